#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace ListExtension {

/// Any element, or null from an empty list.
template <class T>
const T* Random(const std::vector<T>& lst) {
    return lst.empty() ? nullptr : &lst[::Random::Rules().Range(0, static_cast<int>(lst.size()))];
}

/// Swaps two random elements `count` times; by default as often as the list is long.
template <class T>
void Shuffle(std::vector<T>& lst, int count = 0) {
    const int size = static_cast<int>(lst.size());
    if (size == 0) return;
    for (int swaps = count > 0 ? count : size; swaps > 0; --swaps) {
        const int first = ::Random::Rules().Range(0, size);
        const int second = ::Random::Rules().Range(0, size);
        if (first != second) std::swap(lst[first], lst[second]);
    }
}

}  // namespace ListExtension
