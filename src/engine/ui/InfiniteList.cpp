/*
 * Shows a long row of records with a few items that are bound to new records as the content
 * scrolls. Insert and Remove resize the content and mark the items stale; FollowContent then works
 * out which records lie around the window and binds those that changed. It runs in every late
 * update and after every jump, so several edits in a frame cost one rebinding.
 */
#include "engine/ui/InfiniteList.h"

#include <algorithm>
#include <utility>

#include "engine/data/Description.h"

namespace {

/// Items kept beyond those that fill the window, so that art which overhangs an item never pops in.
constexpr int kSpareItems = 2;

}  // namespace

REGISTER_COMPONENT(InfiniteList);

void InfiniteList::Describe(Description& d) {
    ScrollView::Describe(d);
    d.Field("item", item);
    d.Field("itemSize", itemSize);
    d.Field("growsUpward", growsUpward);
}

void InfiniteList::Insert(int index, std::any record) {
    records_.insert(records_.begin() + std::clamp(index, 0, Count()), std::move(record));
    // Later records move to other indices, and a slot remembers just its index, so comparing
    // indices would miss the change.
    areItemsStale_ = true;
    FitContent();
}

void InfiniteList::Remove(int index, int count) {
    const int first = std::clamp(index, 0, Count());
    // The end is clamped to at least `first`, so a negative count removes nothing. Removing 5 from
    // index 2 of 4 records takes the last two.
    records_.erase(records_.begin() + first, records_.begin() + std::clamp(index + count, first, Count()));
    areItemsStale_ = true;
    FitContent();
}

void InfiniteList::ScrollTo(int index, float offset) {
    CenterOn(HeightAt((static_cast<float>(index) + 0.5f) * itemSize + offset));
}

void InfiniteList::UpdateContents() {
    areItemsStale_ = true;
    FollowContent();
}

// The order is that of the slots, not of the records.
std::vector<ListItem*> InfiniteList::Items() const {
    std::vector<ListItem*> items;
    for (const Slot& slot : slots_) {
        if (slot.record != kNoRecord) items.push_back(slot.item);
    }
    return items;
}

void InfiniteList::SortItems(const std::function<bool(const ListItem&, const ListItem&)>& isBehind) {
    std::vector<ListItem*> items = Items();
    std::ranges::sort(items, [&](const ListItem* a, const ListItem* b) { return isBehind(*a, *b); });
    int index = 0;
    for (ListItem* shown : items) shown->Object().SetSiblingIndex(index++);
}

void InfiniteList::FitContent() {
    Placement placement = content->GetPlacement();
    // With anchors and pivot on the start edge, the content grows away from the first record, and
    // its local position is the distance scrolled, which FollowContent relies on.
    placement.anchorMin.y = placement.anchorMax.y = placement.pivot.y = StartEdge();
    placement.size.y = static_cast<float>(Count()) * itemSize;
    content->SetPlacement(placement);
}

void InfiniteList::FollowContent() {
    ScrollView::FollowContent();
    MakeSlots();
    const int slotCount = static_cast<int>(slots_.size());
    const float viewMiddle = HeightAt(-content->LocalPosition().y) + Window().Size().y / 2;
    const int centred =
        static_cast<int>(std::lround(viewMiddle / itemSize - static_cast<float>(slotCount) / 2));
    // With items of 100, 7 slots and a view middle of 1250, this is 12.5 - 3.5 = 9, so records 9
    // to 15 are bound.
    const int first = std::clamp(centred, 0, std::max(Count() - slotCount, 0));

    // A record always has the same slot, so scrolling by one item rebinds one item.
    const bool areStale = std::exchange(areItemsStale_, false);
    for (int index = first; index < first + slotCount; ++index) {
        // One step further, record 16 takes the slot that record 9 leaves, as both give 2 modulo
        // 7. When slots are added the modulus changes, and the comparison below rebinds what has
        // moved.
        const auto slot = static_cast<size_t>(index % slotCount);
        const int record = index < Count() ? index : kNoRecord;
        if (areStale || slots_[slot].record != record) Bind(slot, record);
    }
}

void InfiniteList::MakeSlots() {
    const int filling = static_cast<int>(std::ceil(Window().Size().y / itemSize));
    // Slots are added but not taken away; those without a record are hidden by Bind.
    while (std::cmp_less(slots_.size(), std::min(filling + kSpareItems, Count()))) {
        ListItem& made = item.Instantiate<ListItem>(content);
        made.Object().SetSiblingIndex(0);
        slots_.push_back({&made});
    }
}

void InfiniteList::Bind(size_t slot, int record) {
    slots_[slot].record = record;
    ListItem& shown = *slots_[slot].item;
    if (record == kNoRecord) return shown.Hide();

    Placement placement = shown.Object().GetPlacement();
    placement.anchorMin.y = placement.anchorMax.y = StartEdge();
    placement.size.y = itemSize;
    // The first term is the item's middle, the second shifts it to the pivot. Counting from the
    // top, record 2 of height 100 has its middle at -250, and a pivot at the upper edge goes to
    // -200.
    placement.position.y =
        HeightAt((static_cast<float>(record) + 0.5f) * itemSize) + (placement.pivot.y - 0.5f) * itemSize;
    shown.Object().SetPlacement(placement);
    shown.UpdateItemData(records_[static_cast<size_t>(record)]);
}
