#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A badge that lights while its feature has something to collect.
class RedDot final : public Component {
public:
    Ref<SceneObject> imageGo;
    /// Names the test that lights it; RedDot.cpp lists them.
    std::string m_EventType;
    bool isTweenScale = true;

    void UpdateData();
    void UpdateRedDot() { UpdateData(); }

    void Describe(Description& d) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
