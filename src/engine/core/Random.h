#pragma once

#include <cstdint>
#include <random>

/// A seeded source of chance that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0) : generator_(seed) {}

    /// For whatever decides boards, scores and prizes.
    static Random& Rules();
    /// For looks alone, so that a change to an effect never changes a game.
    static Random& Looks();
    /// For the missions' new goals, which a win may draw as a level ends: a stream of their own, so that they
    /// never change a game.
    static Random& Missions();
    static void SeedAll(uint64_t seed);

    /// From `min` up to, but not including, `end`; `min` when that range is empty.
    int Range(int min, int end);
    float Range(float min, float max);
    /// From 0 up to, but not including, 1.
    float Value();

private:
    std::mt19937_64 generator_;
};
