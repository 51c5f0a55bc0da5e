/*
 * Times a piece of work on the steady clock, which changes to the system time do not disturb, and
 * condenses repeated measurements into a median.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// The real time that some work takes.
template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// An even count gives the upper of the two middle values: 4, 1, 3, 2 gives 3. An empty list throws
// from at().
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}
