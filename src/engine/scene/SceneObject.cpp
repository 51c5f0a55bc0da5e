/*
 * Keeps the tree of scene objects, who owns them, and whether they are active. An object is owned
 * by its parent's children_ or, without a parent, by the World's roots_; Siblings gives that list,
 * and each move takes the owner out of one place and puts it in another. isActiveInScene_ is
 * stored, so a change must go through PropagateActivity, and then SyncLiveness tells the
 * components. Destroyed objects and components leave their lists at once, but are handed to the
 * World to be freed at the end of the frame.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace {

struct LayerNames {
    // A layer's number is its place in this list, so "Default" is 0.
    std::vector<std::string> names{"Default"};
};
Global<LayerNames> layers;

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    return std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    // The object must be in the list; the result is used without a check. The others keep their
    // order.
    const auto owner = FindOwner(owners, owned);
    std::unique_ptr<T> taken = std::move(*owner);
    owners.erase(owner);
    return taken;
}

}  // namespace

int LayerNumber(std::string_view name) {
    auto& names = layers->names;
    const auto index = std::ranges::find(names, name) - names.begin();
    // A new name goes to the end, where index already points: the first one after "Default"
    // becomes 1. Asking for an unknown name therefore registers it.
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return AddToScene(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::AddToScene(std::unique_ptr<SceneObject> owned, SceneObject* parent) {
    if (parent && parent->isBeingDestroyed_) {
        throw std::logic_error("Cannot put " + owned->name_ + " under the destroyed object " + parent->name_);
    }
    SceneObject& object = *owned;
    object.parent_ = parent;
    object.Siblings().push_back(std::move(owned));
    object.Moved();
    // Under a parent that is not in the scene yet, no hook runs; they all wait until the root of
    // that tree is added.
    if (parent && !parent->isInScene_) return object;

    // The whole subtree is marked before the first hook runs, so no hook finds it half added.
    object.Visit([](SceneObject& member) { member.isInScene_ = true; });
    object.PropagateActivity();
    // A list of its own, as hooks may attach or discard components. Discarded ones stay in memory
    // until the end of the frame, so the pointers hold.
    const std::vector<Component*> components = object.SubtreeComponents();
    for (Component* component : components) component->Create();
    for (Component* component : components) component->SyncLiveness();
    return object;
}

void SceneObject::Destroy() {
    if (isBeingDestroyed_) return;
    // Marked before any hook, so that a hook that calls Destroy on a member of this subtree
    // returns at once.
    Visit([](SceneObject& member) { member.isBeingDestroyed_ = true; });
    PropagateActivity();

    const std::vector<Component*> components = SubtreeComponents();
    // All are marked first, so DestroyComponent does nothing when called from the hooks below.
    // Every OnDisable then comes before the first OnDestroy.
    for (Component* component : components) component->isBeingDestroyed_ = true;
    for (Component* component : components) component->SyncLiveness();
    for (Component* component : components) component->NotifyDestroyed();

    Visit([](SceneObject& member) {
        member.Expire();
        for (const auto& component : member.components_) component->Expire();
    });
    World::Get().FreeAtEndOfFrame(LeaveSiblings());
}

void SceneObject::EndUse() {
    // Nothing is deactivated or taken from the tree here; only the lifetimes end.
    Visit([](SceneObject& member) {
        member.EndLifetimes();
        for (const auto& component : member.components_) component->EndLifetimes();
    });
}

void SceneObject::SetActive(bool active) {
    if (active == isActive_) return;
    isActive_ = active;
    RefreshActivity();
}

void SceneObject::PropagateActivity() {
    // A member reads its parent's fresh result, so Visit has to reach parents before their
    // children. Under an inactive parent, a child stays inactive whatever its own isActive_ says.
    Visit([](SceneObject& member) {
        member.isActiveInScene_ = member.isActive_ && member.isInScene_ && !member.isBeingDestroyed_ &&
                                  (!member.parent_ || member.parent_->isActiveInScene_);
    });
}

void SceneObject::RefreshActivity() {
    const bool wasActive = isActiveInScene_;
    PropagateActivity();
    // Descendants depend on the rest of the scene only through this object, so if its state is
    // unchanged, theirs is too. Switching an object under an inactive parent ends here.
    if (isActiveInScene_ == wasActive) return;
    for (Component* component : SubtreeComponents()) component->SyncLiveness();
}

std::vector<Component*> SceneObject::SubtreeComponents() {
    std::vector<Component*> components;
    Visit([&](SceneObject& member) {
        for (const auto& component : member.components_) components.push_back(component.get());
    });
    return components;
}

// Runs no hooks; that is left to Awaken. The component's constructor has already run when object_
// is set, so it cannot use Object().
Component& SceneObject::Attach(ComponentFactory factory) {
    Component& component = *components_.emplace_back(factory());
    component.object_ = this;
    component.factory_ = factory;
    return component;
}

void SceneObject::Awaken(Component& component) {
    // On an object outside the scene the component just waits, and AddToScene creates it later.
    if (!isInScene_ || isBeingDestroyed_) return;
    component.Create();
    component.SyncLiveness();
}

void SceneObject::Discard(Component& component) {
    // The component is still in memory when this returns, so it can destroy itself from one of its
    // own methods.
    World::Get().FreeAtEndOfFrame(TakeOut(components_, &component));
}

SceneObject::Family& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : World::Get().roots_;
}

std::unique_ptr<SceneObject> SceneObject::LeaveSiblings() {
    return TakeOut(Siblings(), this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (isBeingDestroyed_ || (parent && parent->isBeingDestroyed_)) return;
    // IsWithin also counts the object itself, so it cannot become its own parent either.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(name_ + " cannot be its own ancestor");
    // With the same parent, only the place among the siblings changes.
    if (parent == parent_) return MoveToFront();

    // The world pose depends on the parent, so it is read before the parent changes.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    std::unique_ptr<SceneObject> self = LeaveSiblings();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    Moved();

    if (keepWorldPose) {
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1};
        // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. If the parent's
        // scale is zero on either axis there is no such value, and the local scale stays as it
        // was.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that OnEnable and OnDisable see the new parent and the final pose.
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(children_.size());
    std::ranges::transform(children_, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(FindOwner(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (isBeingDestroyed_) return;
    std::unique_ptr<SceneObject> self = LeaveSiblings();
    Family& siblings = Siblings();
    // The object is already out, so the index counts only the others. Of three siblings two are
    // left, and 0 to 2 are valid; 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

void SceneObject::MoveToFront() {
    // The count still includes this object and is one too many once it is out; SetSiblingIndex
    // clamps it to the end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Searches breadth first through all descendants, so the shallowest match wins. Each part of a
// path may lie at any depth below the one before: "a/b" finds a b anywhere under an a, and if the
// first a has none, the search goes on to the next.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<SceneObject*> queue = Children();
    for (size_t next = 0; next < queue.size(); ++next) {
        SceneObject* candidate = queue[next];
        if (candidate->name_ == name) {
            if (slash == std::string_view::npos) return candidate;
            if (SceneObject* found = candidate->Find(path.substr(slash + 1))) return found;
        }
        // The queue grows during the loop, which is why it is walked by index.
        for (const auto& child : candidate->children_) queue.push_back(child.get());
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    // Built from the root down, as in "Root/Panel/Button".
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}
