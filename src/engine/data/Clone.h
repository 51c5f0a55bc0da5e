#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

/// From the objects and components of a subtree to their clones. Anything outside it maps to itself.
class CloneMap {
public:
    void Add(const Referent& source, Referent& clone) { clones_[&source] = &clone; }

    template <class T>
    T* operator()(T* source) const {
        const auto found = clones_.find(source);
        return found == clones_.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Referent*, Referent*> clones_;
};

/// A copy of an object and its descendants, with the present values of their described fields.
SceneObject& Clone(const SceneObject& source, SceneObject* parent);
