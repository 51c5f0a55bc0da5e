#pragma once

#include "foundation/screens/BaseScreen.h"

class Toggle;

/// The base of the popups that ask the player to agree to the terms and to the privacy policy. The back key
/// does not close them.
class ConsentPopup : public Popup {
public:
    static bool HasAccepted();
    static void Accept();

    void OnToggle1() { OnAgreementChanged(); }
    void OnToggle2() { OnAgreementChanged(); }

    void Describe(Description& d) override;

protected:
    template <class T>
    static void Open(std::function<void(T*)> onLoad, Action onClose) {
        BaseScreen::Pop<T>([onLoad = std::move(onLoad), onClose = std::move(onClose)](T* popup) {
            popup->onClosePop = onClose;
            if (onLoad) onLoad(popup);
        });
    }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Unless overridden, agreeing to both closes the popup.
    virtual void OnAgreementChanged();
    bool AgreesToBoth() const;

private:
    Ref<Toggle> agreeToggle1;
    Ref<Toggle> agreeToggle2;
    Action onClosePop;
};
