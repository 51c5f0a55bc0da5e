#pragma once

class Data;
class Description;

/// The server's values for play and prices. The shipped ones that never change are Corvalis::KitSettings.
struct GameConfiguration {
    int DefaultBubbleScore = 10;
    /// Multiplies the score of a bubble that falls.
    int DropScore = 2;
    /// For each bubble that falls after the level is won.
    int BonusScore = 500;
    int InitialCoins = 0;

    /// The packs of the booster shop; the rainbow booster is the NukeBomb.
    int CircleBombBoosterAmount = 3;
    int CircleBombBoosterPrice = 300;
    int RainbowBoosterAmount = 3;
    int RainbowBoosterPrice = 200;
    int HorizontalBombBoosterAmount = 3;
    int HorizontalBombBoosterPrice = 400;
    int FireBallBoosterAmount = 3;
    int FireBallBoosterPrice = 300;

    int NumExtraBubbles = 5;
    /// When the shots have run out, and during play.
    int ExtraBubblesCost = 100;
    int MoreBubblesCost = 100;

    float BubbleShootSpeed = 25;
    /// The sizes of the two gauges that give a free booster.
    int FreeCircleBombCount = 20;
    int FreeFireBallCount = 7;

    /// Seconds away, and seconds since the last advert, before a return to the game shows an interstitial.
    float OnAwakeAdWaitSec = 5;
    float MinnimumAdInterval = 30;

    /// A value outside the range that its field allows keeps the default.
    void Describe(Description& d);
    void Read(const Data& data);
};
