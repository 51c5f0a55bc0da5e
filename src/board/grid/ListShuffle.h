#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Corvalis {

namespace ListShuffle {

inline Random& Rng() {
    return Random::Rules();
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Rng().Range(0, count)], list[count - 1]);
}

/// Any element of a list that is not empty.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list.at(Rng().Range(0, static_cast<int>(list.size())));
}

}  // namespace ListShuffle

}  // namespace Corvalis
