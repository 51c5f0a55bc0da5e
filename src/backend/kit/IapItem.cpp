/*
 * Lists the fields of a shop offer under the names by which a Description handles them; the
 * shipped settings reach these through their own IapItems field.
 */
#include "backend/kit/IapItem.h"

#include "engine/data/Description.h"

void IapItem::Describe(Description& d) {
    d.Field("StoreId", StoreId);
    d.Field("NumCoins", NumCoins);
    d.Field("Discount", Discount);
    d.Field("MostPopular", MostPopular);
    d.Field("Percent", Percent);
    d.Field("IAPIcon", IAPIcon);
    d.Field("Coinshop", Coinshop);
    d.Field("Package", Package);
    d.Field("PackageName", PackageName);
    d.Field("NumBomb", NumBomb);
    d.Field("NumNukeBomb", NumNukeBomb);
    d.Field("NumHorizontalBomb", NumHorizontalBomb);
    d.Field("NumFireBall", NumFireBall);
}
