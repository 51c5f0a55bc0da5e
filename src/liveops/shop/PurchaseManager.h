#pragma once

#include <string>

#include "backend/kit/IapItem.h"
#include "foundation/singletons/MonoSingleton.h"
#include "liveops/shop/Offer.h"

/// Takes offers at the store and grants them, whichever popups are open by then.
class PurchaseManager final : public MonoSingleton<PurchaseManager> {
public:
    /// From taking an offer until the store has answered.
    static inline bool InProgress = false;

    /// The catalogue's row, or null.
    static const IapItem* FindOffer(std::string_view offer);
    /// What joining the VIP club grants.
    static const IapItem& VipGift();
    /// Ends a membership whose period has run out. Nothing is saved.
    static void EndExpiredVip();

    /// "PurchaseSuccess" or "PurchaseFail" follows, with the offer, after this call has returned. An offer
    /// that the store has not answered yet is not taken again (a second tap on its button is logged and
    /// ignored), so it is never paid for twice.
    void Purchase(const std::string& offer);
    void ProcessPurchase(const std::string& offer);

private:
    void OnStart() override;
};
