/*
 * Applies drawing settings to whole trees of objects and answers questions about them: layer,
 * render queue, sorting order, particles, dimming and visibility. Most functions collect the
 * components below the given object and then read or write each one. DisableObj also records its
 * state as a mark in the object's MetaBase, which IsDiasableObj reads back.
 */
#include "engine/effects/ParticleEmitter.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/MetaBase.h"
#include "foundation/util/Qel_Utill.h"

namespace {

// Only the presence of this key counts; the value stored under it is not read.
constexpr std::string_view kDisabledMark = "DiasableObj";

// Scales the colour of each T in the tree, hidden ones included. Alpha becomes 1 whatever it was
// before.
template <class T>
void Brighten(SceneObject& root, float factor) {
    for (T* graphic : root.GetComponentsInChildren<T>(true)) {
        graphic->color = (graphic->color * factor).WithAlpha(1);
    }
}

}  // namespace

void Qel_Utill::ChangeLayerMask(SceneObject& go, int layer) {
    for (Graphic* graphic : go.GetComponentsInChildren<Graphic>()) graphic->Object().SetLayer(layer);
}

void Qel_Utill::ChangeLayerMask(SceneObject& go, std::string_view layerName) {
    ChangeLayerMask(go, LayerNumber(layerName));
}

void Qel_Utill::ChangeAllLayerMask(SceneObject& go, int layer) {
    go.Visit([layer](SceneObject& object) { object.SetLayer(layer); });
}

int Qel_Utill::GetLayerMask(SceneObject& go) {
    const Graphic* graphic = go.GetComponentInChildren<Graphic>();
    return graphic ? graphic->Object().Layer() : -1;
}

int Qel_Utill::maxRenderQ(SceneObject& go) {
    int highest = -1;
    for (const Graphic* graphic : GetComponentsRecursively<Graphic>(go)) {
        // Graphics without a material are passed over, so -1 remains if none has one.
        if (const Material* material = graphic->SharedMaterial())
            highest = std::max(highest, material->renderQueue);
    }
    return highest;
}

int Qel_Utill::GetMaxRenderQ(SceneObject& go) {
    // A highest queue of 0 is treated like a missing material: both log an error and give the
    // default.
    if (const int highest = maxRenderQ(go); highest > 0) return highest;
    Qel::LogError("renderQ == 0");
    return Material::kDefaultRenderQueue;
}

void Qel_Utill::setRenderQ(SceneObject& go, int q) {
    for (const Graphic* graphic : GetComponentsRecursively<Graphic>(go)) {
        // The queue belongs to the material, not to the graphic, so other graphics that use the
        // same material change with it.
        if (Material* material = graphic->SharedMaterial()) material->renderQueue = q;
    }
}

void Qel_Utill::SetOrderLayer(SceneObject& gameObject, int layer) {
    for (Graphic* graphic : GetComponentsRecursively<Graphic>(gameObject)) graphic->sortingOrder = layer;
}

void Qel_Utill::RunParticles(SceneObject& from, bool isPlay) {
    for (ParticleEmitter* emitter : GetComponentsRecursively<ParticleEmitter>(from)) {
        isPlay ? emitter->Play() : emitter->Stop();
    }
}

void Qel_Utill::DisableObj(SceneObject& btn, bool isDisable) {
    auto& marks = btn.GetOrAddComponent<MetaBase>();
    // Repeating a call must change nothing. Without this test a second dimming would take a
    // channel from 0.4 to 0.2, and one undo would not bring back 0.8.
    if (marks.isContain(kDisabledMark) == isDisable) return;
    isDisable ? marks.AddOrUpdate(kDisabledMark, 1) : marks.Remove(kDisabledMark);

    // Hidden parts are treated too: one shown or hidden between the two calls would else keep the wrong
    // colour.
    for (AnimatedButton* button : btn.GetComponentsInChildren<AnimatedButton>(true))
        button->SetEnabled(!isDisable);
    // The factors cancel out: 0.8 becomes 0.4 and then 0.8 again. Both are powers of two, so
    // ordinary float values come back without rounding.
    const float factor = isDisable ? 0.5f : 2.0f;
    Brighten<Image>(btn, factor);
    Brighten<Label>(btn, factor);
}

bool Qel_Utill::IsDiasableObj(const SceneObject& btn) {
    const auto* marks = btn.GetComponent<MetaBase>();
    return marks && marks->isContain(kDisabledMark);
}

bool Qel_Utill::IsVisibleFrom(const Graphic& renderer, const Camera& camera) {
    return IsVisibleFrom(renderer.WorldBounds(), camera);
}

bool Qel_Utill::IsVisibleFrom(const Rect& bounds, const Camera& camera) {
    // The viewport runs from (0, 0) to (1, 1), so these two corners span what the camera shows in
    // world units.
    const Rect view = Rect::FromCorners(camera.ViewportToWorld(Vec2{0}), camera.ViewportToWorld(Vec2{1}));
    // The static switch makes everything count as visible, wherever it lies.
    return visibleCheckTrue || view.Overlaps(bounds);
}
