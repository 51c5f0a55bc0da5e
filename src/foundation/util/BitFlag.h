#pragma once

#include <cstdint>
#include <functional>

/// Thirty-two flags, with a callback that gets the old and the new word whenever they change.
class BitFlag {
public:
    using OnChange = std::function<void(int32_t, int32_t)>;

    BitFlag() = default;
    explicit BitFlag(OnChange onChange) : OnChangeUserFlags(std::move(onChange)) {}

    int32_t Flags() const { return m_Flags; }
    void SetFlags(int32_t value);
    /// Refuses a bit above 31; the other operations take the bit modulo 32.
    int32_t SetUserFlags(int bitFlag);
    int32_t RemoveUserFlags(int bitFlag);
    bool isSetUserFlags(int bitFlag) const;

    OnChange OnChangeUserFlags;

private:
    int32_t m_Flags = 0;
};

/// Marks an enumeration field whose members are combined as bits, for an authoring tool to show as ticks.
struct EnumMask {};
