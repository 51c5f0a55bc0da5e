#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Where an object sits in its parent. Every object has a rectangle, which is empty unless it is given a size
/// or stretched between anchors, so board pieces and interface elements are placed by the same rules.
struct Placement {
    /// From the anchor to the pivot.
    Vec2 position{0};
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1};
    /// Added to the span between the anchors; with both anchors at one point, simply the size.
    Vec2 size{0};
    /// Fractions of the parent's rectangle, from its lower left.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    /// The fraction of its own rectangle at which the object's origin lies.
    Vec2 pivot{0.5f};
};

/// The number of a named layer; "Default" is 0.
int LayerNumber(std::string_view name);

/// A node of the scene: it owns its components and its children. Hold it by Ref.
class SceneObject final : public Referent {
public:
    /// A new, empty, active object: the last child of `parent`, or a root of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// An object outside the scene. Its components get no hooks until AddToScene.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    static SceneObject& AddToScene(std::unique_ptr<SceneObject> owned, SceneObject* parent);
    ~SceneObject() override;

    /// Runs the disable and destroy hooks of the whole subtree and empties every Ref to it, at once. The
    /// memory stays until the end of the frame, so an object may destroy itself.
    void Destroy();
    /// A root marked this way survives scene changes.
    void KeepAcrossScenes() { isKept_ = true; }
    /// Ends every Lifetime bound to this subtree. A pool calls it when it takes the object back.
    void EndUse();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Its own switch.
    bool IsActive() const { return isActive_; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInScene() const { return isActiveInScene_; }
    void SetActive(bool active);

    // Family

    SceneObject* Parent() const { return parent_; }
    /// Becomes the last child of `parent`, or a root.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A copy, safe to walk while children come and go.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The nearest descendant of that name; "Panel/Title" is the nearest Title below the nearest Panel.
    SceneObject* Find(std::string_view path) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Visits this object and then its descendants, first child first. The visitor must not change the tree.
    template <class Visitor>
    void Visit(Visitor&& visitor, bool includeInactive = true) {
        visitor(*this);
        for (const auto& child : children_) {
            if (includeInactive || child->isActive_) child->Visit(visitor, includeInactive);
        }
    }

    // Components

    /// `configure` sets the component's fields before its first hook runs.
    template <class T, class Configure = void (*)(T&)>
    T& AddComponent(Configure configure = [](T&) {}) {
        T& component = static_cast<T&>(Attach(&MakeComponent<T>));
        configure(component);
        Awaken(component);
        return component;
    }
    /// AddComponent in two halves, for a class that is only known at run time.
    Component& Attach(ComponentFactory factory);
    void Awaken(Component& component);

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }
    /// On this object or the first descendant that has one.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Visit([&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); },
              includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        const auto gather = [&](SceneObject& object) {
            for (const auto& component : object.components_) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        };
        Visit(gather, includeInactive);
        return found;
    }

    // Placement in the parent

    const Placement& GetPlacement() const { return placement_; }
    void SetPlacement(const Placement& placement);
    Vec2 LocalPosition() const { return placement_.position; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return placement_.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return placement_.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// The size of its rectangle, the span between its anchors included.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// From the anchors to the rectangle's lower left and upper right corners.
    Vec2 OffsetMin() const { return placement_.position - placement_.size * placement_.pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + placement_.size; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Its rectangle in its own space.
    Rect LocalRect() const;

    // Placement in the world

    const Affine& LocalToWorld() const;
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }
    /// Has `watcher` called the moment that this object or an ancestor moves. There is room for one.
    void WatchMoves(std::function<void()> watcher);

private:
    friend class Component;
    friend class World;
    using Family = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    Family& Siblings() const;
    std::unique_ptr<SceneObject> LeaveSiblings();
    std::vector<Component*> SubtreeComponents();
    void PropagateActivity();
    void RefreshActivity();
    void Discard(Component& component);

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Moved();
    void RefreshWorldPose() const;

    std::string name_;
    SceneObject* parent_ = nullptr;
    Family children_;
    std::vector<std::unique_ptr<Component>> components_;
    Placement placement_;
    std::function<void()> moveWatcher_;
    int layer_ = 0;
    bool isActive_ = true;
    bool isActiveInScene_ = false;
    bool isInScene_ = false;
    bool isBeingDestroyed_ = false;
    bool isKept_ = false;

    mutable bool isPoseStale_ = true;
    mutable Affine localToWorld_;
    mutable Vec2 size_{0};
};
