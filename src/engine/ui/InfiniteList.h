#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/data/Template.h"
#include "engine/ui/ScrollView.h"

/// The component on the root of an InfiniteList's item.
class ListItem : public Component {
public:
    /// The item now stands for this record.
    virtual void UpdateItemData(const std::any& record) = 0;
    /// There is no record left for it.
    virtual void Hide() = 0;
};

/// A scroll view over any number of records, shown by the few items that it takes to fill the window. The
/// items are the first children of the content, so whatever else is put there is drawn over them.
class InfiniteList final : public ScrollView {
public:
    Template item;
    /// The height of one item.
    float itemSize = 100;
    /// The first record is at the bottom instead of the top.
    bool growsUpward = false;

    int Count() const { return static_cast<int>(records_.size()); }
    void Add(std::any record) { Insert(Count(), std::move(record)); }
    void Insert(int index, std::any record);
    /// Removes as many of `count` records from `index` on as there are.
    void Remove(int index, int count = 1);
    void Clear() { Remove(0, Count()); }

    /// Centres the view `offset` beyond the middle of a record's item, towards the later records.
    void ScrollTo(int index, float offset = 0);
    /// Hands every item its record again.
    void UpdateContents();
    /// The items that stand for a record.
    std::vector<ListItem*> Items() const;
    /// Puts the items in drawing order, backmost first.
    void SortItems(const std::function<bool(const ListItem&, const ListItem&)>& isBehind);

    void Describe(Description& d) override;

private:
    static constexpr int kNoRecord = -1;

    struct Slot {
        Ref<ListItem> item;
        int record = kNoRecord;
    };

    void OnStart() override { FollowContent(); }
    void FollowContent() override;

    void FitContent();
    void MakeSlots();
    void Bind(size_t slot, int record);
    /// The edge from which the records count, as a fraction of the content's height.
    float StartEdge() const { return growsUpward ? 0 : 1; }
    /// The height in the content of the point that lies `distance` along the records.
    float HeightAt(float distance) const { return growsUpward ? distance : -distance; }

    std::vector<std::any> records_;
    std::vector<Slot> slots_;
    bool areItemsStale_ = false;
};
