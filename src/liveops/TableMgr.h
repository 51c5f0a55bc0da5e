#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "backend/tables/DataBase.h"
#include "foundation/singletons/MonoSingleton.h"

/// The root of a table that is one list of rows.
template <class Row>
struct RowTable : dataBase {
    std::vector<Row> info;

    void Describe(Description& d) {
        dataBase::Describe(d);
        d.Field("info", info);
    }
};

/// The keeper of the table that `Manager::kTable` names. It is loaded on first use.
template <class Manager, class Row>
class TableMgr : public MonoSingleton<Manager> {
public:
    std::optional<RowTable<Row>> data;

    bool Load() {
        data = ReadTable();
        if (data) Prepare(data->info);
        return data.has_value();
    }

    /// Empty when the table is missing.
    std::span<const Row> infos() {
        if (!data && !Load()) return {};
        return data->info;
    }

protected:
    /// The first row that has `value` in `column`, or null.
    template <class Column, class Value>
    Row* FindRow(Column column, const Value& value) {
        if (infos().empty()) return nullptr;
        const auto found = std::ranges::find(data->info, value, column);
        return found == data->info.end() ? nullptr : &*found;
    }

    virtual std::optional<RowTable<Row>> ReadTable() {
        return DataBase::Load<RowTable<Row>>(Manager::kTable);
    }
    /// Completes the rows that have just been read.
    virtual void Prepare(std::vector<Row>&) {}
};
