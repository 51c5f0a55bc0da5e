#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"

/// What the backend needs of the screens above it. The application sets these at start-up.
struct BackendHooks {
    static BackendHooks& Get();

    /// Shows a term in the one-button alert.
    std::function<void(const std::string& term)> showAlert = [](const std::string&) {};

    std::function<bool()> isPurchaseInProgress = [] { return false; };
    /// Whether the offer to remove adverts follows this many interstitials.
    std::function<bool(int count)> isAdsFreeOfferDue = [](int) { return false; };
    std::function<void(Action onClosed)> openAdsFreeOffer = [](Action onClosed) { onClosed(); };

    /// `onDone` may be empty.
    std::function<void(const std::string& message, Action onDone)> showCompanionToast = [](const std::string&,
                                                                                           Action) {};
};
