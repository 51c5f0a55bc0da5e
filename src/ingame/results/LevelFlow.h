#pragma once

#include "backend/server/Packets.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

class Component;
class Image;
class Label;
class Popup;

namespace Corvalis {

struct LevelInfo;

/// What the popups before, during and after a level do alike.
namespace LevelFlow {

/// The number that the player knows a level by: special stages count from 1 too.
int ShownNumber(int level);
void ShowTitle(Label& title, int level);
/// The sentence and the picture of the level's last goal.
void ShowGoal(Label& text, Image& picture, const LevelInfo& info);

/// Goes to the map that the level was entered from, by a screen transition on `owner`.
void LeaveForMap(Component& owner);
/// When a special stage cannot be played for want of a life, opens the lives shop and gives true.
bool AskForLives();
/// These do nothing on any screen but the game's.
void OpenTopCanvas();
void CloseTopCanvas();

/// Flies that many shots from a point of the world to the launcher, whose counter follows them in.
void FlyShots(int shots, Vec2 from, Action onArrival);
/// The same, and then goes on with the lost level.
void ContinueWith(int shots, Vec2 from);

/// Whether the popup that holds `control`, if any, still takes presses: it is neither going nor waiting for
/// an advert's answer. A button clicks a moment after its press, so a press that follows another at once may
/// come when it no longer does.
bool IsOffered(const Component& control);

/// Shows a rewarded advert from `offer`, which takes no presses until the answer has come. When the advert
/// has earned its reward, counts it and runs `onReward`.
void WatchAdvert(Popup& offer, ADD_COUNT_TYPE placement, Action onReward);
/// A player of the companion service gets a point, and time to read of it with the input locked. Then, or at
/// once for anyone else, `next` runs.
void AwardCompanionPoint(Lifetime owner, Action next);
/// The next start of a level gets extra jolts.
void GrantAdvertJolts();

}  // namespace LevelFlow

}  // namespace Corvalis
