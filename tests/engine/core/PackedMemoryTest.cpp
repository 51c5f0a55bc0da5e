/*
 * Draws objects from PackedMemory through a type with its own operator new and delete, then looks
 * at their addresses and contents. One test checks that neighbours are aligned, close together and
 * apart from each other, the other that a freed place is reused for its own size only.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/PackedMemory.h"

namespace {

struct Piece {
    static void* operator new(size_t size) { return PackedMemory::Allocate(size); }
    // The sized form of delete is used because Free needs the size that was allocated as well as
    // the pointer.
    static void operator delete(void* memory, size_t size) { PackedMemory::Free(memory, size); }

    char bytes[40];
};

TEST(PackedMemoryTest, ObjectsMadeInTurnLieSideBySideWithoutOverlapping) {
    std::vector<Piece*> pieces;
    for (int i = 0; i < 200; ++i) {
        pieces.push_back(new Piece);
        // With 200 pieces each fill value fits in a byte and is unique, so any overlap shows as a
        // foreign value.
        std::memset(pieces.back()->bytes, i, sizeof(Piece::bytes));
    }
    for (Piece* piece : pieces) EXPECT_EQ(reinterpret_cast<uintptr_t>(piece) % alignof(std::max_align_t), 0u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(std::ranges::all_of(pieces[i]->bytes, [&](char c) { return c == static_cast<char>(i); }))
            << "piece " << i << " was written over";
    }
    // Most neighbours are one rounded size apart; only a new block may start elsewhere.
    int apart = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
        // The 40 bytes of a piece, rounded up to a multiple of 16, make 48.
        apart += reinterpret_cast<char*>(pieces[i]) - reinterpret_cast<char*>(pieces[i - 1]) == 48 ? 0 : 1;
    }
    // Allows 200 / 64 + 1 = 4 jumps to a new block.
    EXPECT_LE(apart, 200 / 64 + 1);
    // Last first, so that a repeated run is handed the same places in the same order.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) delete *piece;
}

TEST(PackedMemoryTest, AFreedPlaceGoesToTheNextObjectOfItsSizeOnly) {
    Piece* first = new Piece;
    delete first;
    void* other = PackedMemory::Allocate(100);
    Piece* second = new Piece;
    EXPECT_EQ(second, first);
    EXPECT_NE(other, static_cast<void*>(first));
    delete second;
    PackedMemory::Free(other, 100);
}

}  // namespace
