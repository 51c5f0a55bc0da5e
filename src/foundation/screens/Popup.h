#pragma once

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "foundation/events/Callback.h"

class Animator;
class BaseScreen;

/// The base of popups, on the root of a template in Resources/Popups. A subclass that overrides a hook, or
/// Close, calls the base.
class Popup : public Component {
public:
    static constexpr float kPanelFadeSeconds = 0.2f;
    /// How long a popup with an animator takes to leave once closed.
    static constexpr float kCloseSeconds = 0.5f;
    /// The names of a popup's panel and its character in its template.
    static constexpr std::string_view kPanel = "Window";
    static constexpr std::string_view kMascot = "Mascot";

    /// Whether the back key closes it.
    bool UseBackKey = true;
    Ref<BaseScreen> ParentScreen;
    Event<> OnOpen;
    Event<> OnClose;

    /// A second call does nothing. From the first on, the popup takes neither touches nor the back key.
    virtual void Close();
    bool IsClosing() const { return isClosing_; }

    /// Gives the back key an action other than Close; set `UseBackKey` to false with it.
    void SubscribeBackKeyHandler(Callback<> func);

    /// The dimming panel that comes and goes with it.
    SceneObject* BackPanel() const { return _back_panel; }
    void SetBackPanel(SceneObject* panel);

    /// Whether the banner advert shows while it is open.
    virtual bool ShowsBanner() const { return true; }
    /// Whether it has a place for the rectangle advert.
    virtual bool CarriesMRec() const { return false; }
    /// Whether the ad-removal button may show over it.
    virtual bool AllowsNoAdButton() const { return true; }

    /// Moves it, with its panel, off the screen and back.
    void SetAside(bool aside);
    bool IsAside() const { return isAside_; }
    /// The character that peeks over its panel, if it has one.
    SceneObject* Mascot() const { return Object().Find(kMascot); }
    /// Hides the character while another popup with one lies over it.
    void ShowMascot(bool isShown);

    void Describe(Description& d) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Animator> animator;

private:
    void UnsubscribeBackKey();
    void FadeOutBackPanel();
    void Leave();

    Ref<SceneObject> _back_panel;
    Callback<> backKeyAction;
    bool isClosing_ = false;
    bool isAside_ = false;
};
