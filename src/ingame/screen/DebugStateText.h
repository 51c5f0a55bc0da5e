#pragma once

#include <map>
#include <string>

#include "foundation/singletons/MonoSingle.h"

class Label;

namespace Corvalis {

/// Lines of state over the board, by key, for a developer to add while hunting a fault.
class DebugStateText final : public MonoSingle<DebugStateText> {
public:
    void SetString(const std::string& key, std::string msg);
    void RemoveString(const std::string& key);

    void Describe(Description& d) override;

private:
    void OnStart() override;
    void Arrange();

    Ref<Label> textPrefab;
    std::map<std::string, Ref<Label>> dic;
};

}  // namespace Corvalis
