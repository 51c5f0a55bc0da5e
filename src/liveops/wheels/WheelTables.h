#pragma once

#include "engine/core/Random.h"
#include "liveops/TableMgr.h"
#include "liveops/rewards/Reward.h"

/// A wedge's chance, out of kCertain.
struct WheelPiece {
    static constexpr int kCertain = 100;

    float percent = 0;
    /// The sum of the chances up to and including this one.
    float accPercent = 0;
};

struct RoulettePiece : WheelPiece {
    Reward reward;

    void Describe(Description& d);
};

struct BubbleRoulettePiece : WheelPiece {
    /// The bubbles that it wins.
    int count = 0;

    void Describe(Description& d);
};

using RouletteInfo = RowTable<RoulettePiece>;
using BubbleRouletteInfo = RowTable<BubbleRoulettePiece>;

/// The wedges of a wheel, in their order round it.
template <class Manager, class Piece>
class WheelTableMgr : public TableMgr<Manager, Piece> {
public:
    static constexpr int kCertain = WheelPiece::kCertain;

    int GetRandomIndex() { return IndexForDraw(Random::Rules().Range(0, kCertain)); }

    /// A draw beyond the sum of the chances lands on the first wedge.
    int IndexForDraw(int draw) {
        const auto pieces = this->infos();
        const auto won =
            std::ranges::find_if(pieces, [&](const Piece& piece) { return piece.accPercent > draw; });
        return won == pieces.end() ? 0 : static_cast<int>(won - pieces.begin());
    }

private:
    void Prepare(std::vector<Piece>& pieces) override {
        float sum = 0;
        for (Piece& piece : pieces) piece.accPercent = sum += piece.percent;
        if (sum != kCertain) Qel::LogErrorFormat("{}  accPer != 100f", Manager::kTable);
    }
};

/// The lobby's wheel. Its table is built in: no content patch changes it.
class RouletteMgr final : public WheelTableMgr<RouletteMgr, RoulettePiece> {
public:
    static constexpr auto kTable = "RouletteInfo";

private:
    std::optional<RouletteInfo> ReadTable() override;
};

class BubbleRouletteInfoMgr final : public WheelTableMgr<BubbleRouletteInfoMgr, BubbleRoulettePiece> {
public:
    static constexpr auto kTable = "BubbleRouletteInfo";
};
