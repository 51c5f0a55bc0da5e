/*
 * Builds a level on the playing field and fits the camera to it. CreateLevel sets the view width
 * from the columns, hands the layout to GameLogic, fills the board, and lets GameScroll hang it
 * before the parts that depend on its place are set up. FitToView derives the camera, stage and
 * sky from viewWidth_, the display and the intro's progress, so it runs again whenever one of
 * these changes. Clear stops the rules and the scroll before the pools take their objects back.
 */
#include "play/field/Playfield.h"

#include "backend/records/UserInfoMgr.h"
#include "board/BubbleFactory.h"
#include "board/BubblePool.h"
#include "board/bubbles/Bubble.h"
#include "board/effects/FxPool.h"
#include "board/grid/Level.h"
#include "board/levels/LevelInfo.h"
#include "engine/data/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Display.h"
#include "foundation/log/Qel.h"
#include "foundation/pools/ObjectPool.h"
#include "play/aim/Shooter.h"
#include "play/field/Backdrop.h"
#include "play/field/GameScroll.h"
#include "play/launcher/PlayerBubbles.h"
#include "play/launcher/SpineCharacter.h"
#include "play/rules/GameLogic.h"

namespace Corvalis {

REGISTER_COMPONENT(Playfield);

namespace {

/// The height of the view's top edge, in view widths. A view of 9:16 is then centred on the origin.
constexpr float kTopEdge = 16.0f / 9 / 2;
/// The board hangs this much lower, so that the top bar never cuts into the top row of a short level.
constexpr float kTopBarClearance = 0.03f;
/// The intro is as long as a flight of the camera from this far in front of the board, so never under 2 s.
constexpr float kIntroDepth = 10;
constexpr float kIntroSpeed = 5;

float ViewWidthFor(int columns) {
    return kBubbleSize * static_cast<float>(columns) * kColumnPitch * kViewWidthRatio;
}

}  // namespace

void Playfield::Describe(Description& d) {
    d.Field("gameLogic", gameLogic);
    d.Field("gameScroll", gameScroll);
    d.Field("playerBubbles", playerBubbles);
    d.Field("shooter", shooter);
    d.Field("bubbleFactory", bubbleFactory);
    d.Field("bubblePool", bubblePool);
    d.Field("fxPool", fxPool);
    d.Field("backdrop", backdrop);
    d.Field("character", character);
    d.Field("camera", camera);
    d.Field("cameraRig", cameraRig);
    d.Field("stage", stage);
}

void Playfield::OnCreate() {
    MonoSingle::OnCreate();
    // FitToView scales by this width, so it needs a value before there is a level.
    viewWidth_ = ViewWidthFor(LevelInfo::kDefaultColumns);
    FitToView();
    Display::Resized().Add(this, [this] { FitToView(); });
}

// Never less than kWidestRatio, however wide the window is.
float Playfield::HeightWidthRatio() {
    return std::max(Display::WindowSize().y / Display::WindowSize().x, kWidestRatio);
}

// Half of one column's share of the display: 720 wide with 10 columns gives 36. This is in display
// units, not world units.
float Playfield::BallRadius() {
    return Display::Size().x / static_cast<float>(2 * GameLogic::layoutInfo.Columns);
}

std::vector<ObjectPool*> Playfield::Pools() const {
    std::vector<ObjectPool*> pools = bubblePool->Object().GetComponentsInChildren<ObjectPool>();
    std::ranges::copy(fxPool->Object().GetComponentsInChildren<ObjectPool>(), std::back_inserter(pools));
    return pools;
}

void Playfield::InitializeObjectPools() {
    for (ObjectPool* pool : Pools()) pool->Initialize();
}

void Playfield::ResetObjectPools(bool init) {
    // Hidden objects too, which a pool's own reset would pass over.
    for (ObjectPool* pool : Pools()) {
        for (PooledObject* pooled : pool->Object().GetComponentsInChildren<PooledObject>(true))
            pooled->ReturnToPool();
    }
    // A second pass, so that no pool is set up again before the objects of all pools are back.
    if (init) std::ranges::for_each(Pools(), &ObjectPool::Init);
}

void Playfield::Open(PlayScreen& screen) {
    gameLogic->SetScreen(screen);
    InitializeObjectPools();
}

void Playfield::CreateLevel(std::shared_ptr<LevelInfo> info) {
    const auto level = std::make_shared<Level>(*info);
    // LayoutFor reads viewWidth_, so this comes before the layout is made.
    viewWidth_ = ViewWidthFor(level->Columns);
    gameLogic->SetGameInfo(level, info, LayoutFor(*level));
    bubbleFactory->PreLevelInitialize(*info);
    // The bubbles must be on the board before GameScroll takes it, since it reads the ground row
    // and places them at once.
    FillBoard(*info);
    gameScroll->SetGameInfo(level);
    bubbleFactory->PostLevelInitialize(*level);
    shooter->Initialize(GameLogic::layoutInfo.TileHeight);
    Qel::LogFormat("Screen ratio : {}", HeightWidthRatio());

    backdrop->ShowTheme(info->Number, UserInfoMgr::isSpecialStage());
    character->SetCurrentCharacterType(*info);
    // How far the top row rises above the pivot once the board hangs in place; zero for a board
    // short enough to be held at the pivot.
    introHeight_ = gameScroll->GetTopRowHeight() - gameScroll->TopPivotPosY();
    SetIntroProgress(0);
    // Comes last because it gives up info, which the lines above still read.
    playerBubbles->Initialize(std::move(info));
}

ScreenLayoutInfo Playfield::LayoutFor(const Level& level) const {
    // The share of the display above the safe area: an area that ends at 1900 of 2000 gives 0.05,
    // and ViewTop drops by that share of the view height.
    const float cutOut = 1 - Display::SafeArea().Max().y / Display::Size().y;
    return {.TileWidth = kBubbleSize,
            .TileHeight = kBubbleSize,
            .TotalWidth = viewWidth_ / kViewWidthRatio,
            .TotalHeight = kBubbleSize * static_cast<float>(level.Rows) * kRowPitch,
            .Columns = level.Columns,
            .ShowRow = level.ShowRow,
            .ViewTop = viewWidth_ * (kTopEdge - kTopBarClearance) - cutOut * ViewHeight()};
}

void Playfield::FillBoard(const LevelInfo& info) {
    for (int row = 0; row < info.Rows; ++row) {
        for (int column = 0; column < info.RowWidth(row); ++column) {
            // A tile for which the factory gives no bubble leaves its cell empty.
            if (Bubble* bubble = bubbleFactory->CreateBubble(info.Tiles[row].Tiles[column].get()))
                gameLogic->AddBubble(*bubble, row, column, true);
        }
    }
}

void Playfield::Clear() {
    gameLogic->Reset();
    gameScroll->Reset();
    playerBubbles->Reset();
    bubbleFactory->Reset();
    ResetObjectPools(true);
}

float Playfield::IntroSeconds() const {
    // A board that rises 24 above the pivot gives hypot(24, 10) / 5 = 5.2 seconds.
    return std::hypot(introHeight_, kIntroDepth) / kIntroSpeed;
}

void Playfield::SetIntroProgress(float progress) {
    // Stored before FitToView, which reads it: at 0 the camera is introHeight_ above its resting
    // place, at 1 it has arrived.
    introProgress_ = progress;
    character->SetEntrance(progress);
    FitToView();
}

float Playfield::ViewHeight() const {
    return viewWidth_ * Display::Size().y / Display::Size().x;
}

void Playfield::FitToView() {
    const float height = ViewHeight();
    // Keeps the top edge fixed, so a taller display shows more below. With a width of 9 the top is
    // at 8: a height of 16 centres on 0, and a height of 20 on -2.
    const Vec2 center{0, viewWidth_ * kTopEdge - height / 2};
    camera->SetOrthographicSize(height / 2);
    cameraRig->SetPosition(center + Vec2{0, introHeight_ * (1 - introProgress_)});

    // World units per canvas unit. The stage is scaled by it and its height divided by it, so it
    // covers exactly the view.
    const float unit = viewWidth_ / Canvas::kWidth;
    stage->SetPosition(center);
    stage->SetLocalScale(unit);
    stage->SetSize({Canvas::kWidth, height / unit});
    // The highest point the camera sees, at the start of the intro.
    backdrop->ReachUpTo(viewWidth_ * kTopEdge + introHeight_);
    playerBubbles->CheckIpadPosDummy();
    playerBubbles->FollowSlots();
}

}  // namespace Corvalis
