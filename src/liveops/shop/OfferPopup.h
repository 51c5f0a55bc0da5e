#pragma once

#include "foundation/screens/Popup.h"

/// A popup in which offers are taken.
class OfferPopup : public Popup {
public:
    void OnCloseButtonPressed() { Close(); }

    /// The store shows its own progress, so these have nothing to do.
    void OpenLoadingPopup() {}
    void CloseLoadingPopup() {}

    void Describe(Description& d) override;

protected:
    void OnStart() override;
    /// Plays the sound of coins.
    virtual void OnCoinsChanged();
};
