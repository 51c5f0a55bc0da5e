/*
 * Writes a package's amounts into five labels, matched by index alone, so the labels must be bound
 * as coins, bomb, nuke bomb, horizontal bomb and fireball.
 */
#include "liveops/shop/PackageContents.h"

#include "backend/kit/IapItem.h"
#include "engine/data/Description.h"
#include "engine/text/Label.h"
#include "foundation/util/NumberText.h"

REGISTER_COMPONENT(PackageContents);

void PackageContents::Describe(Description& d) {
    d.Field("packageItemsText", packageItemsText);
}

void PackageContents::Show(const IapItem& package) {
    // Only the coins get the "G"; a count of 2 bombs reads "X 2".
    const std::array amounts{WithThousands(package.NumCoins) + "G", std::to_string(package.NumBomb),
                             std::to_string(package.NumNukeBomb), std::to_string(package.NumHorizontalBomb),
                             std::to_string(package.NumFireBall)};
    for (size_t i = 0; i < amounts.size(); ++i) packageItemsText[i]->SetText("X " + amounts[i]);
}
