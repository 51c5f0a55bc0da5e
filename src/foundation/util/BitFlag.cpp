/*
 * Setting and removing a bit both go through SetFlags, which stores the new word before it calls
 * the callback, and calls it only if the word differs.
 */
#include "foundation/util/BitFlag.h"

#include <utility>

#include "foundation/log/Qel.h"

namespace {

constexpr int kLastBit = 31;

int32_t Bit(int number) {
    // Masking wraps the number, so 33 means bit 1. The unsigned 1 can be shifted into bit 31.
    return static_cast<int32_t>(1u << (number & kLastBit));
}

}  // namespace

void BitFlag::SetFlags(int32_t value) {
    const int32_t old = std::exchange(m_Flags, value);
    if (old != value && OnChangeUserFlags) OnChangeUserFlags(old, value);
}

int32_t BitFlag::SetUserFlags(int bitFlag) {
    if (bitFlag > kLastBit) {
        Qel::LogError("bitFlag>31");
    } else {
        SetFlags(m_Flags | Bit(bitFlag));
    }
    return m_Flags;
}

int32_t BitFlag::RemoveUserFlags(int bitFlag) {
    SetFlags(m_Flags & ~Bit(bitFlag));
    return m_Flags;
}

bool BitFlag::isSetUserFlags(int bitFlag) const {
    return (m_Flags & Bit(bitFlag)) != 0;
}
