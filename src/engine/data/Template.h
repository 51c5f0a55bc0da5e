#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Data;

/// A tree of objects described in a JSON resource; docs/templates.md gives the format. It is named by its
/// path without the ending ("Popups/WinPopup"), read on first use and then kept.
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : path_(std::move(path)) {}

    const std::string& Name() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }
    auto operator<=>(const Template&) const = default;
    bool Exists() const;

    /// Makes the objects, as the last child of `parent` or as a root, and runs their creation hooks. Throws a
    /// DataError that names the file and the field when the template is missing or wrong.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, giving the root's component T.
    template <class T>
    T& Instantiate(SceneObject* parent = nullptr) const {
        std::unique_ptr<SceneObject> root = Build();
        T* component = root->GetComponent<T>();
        if (!component) FailComponent(typeid(T));
        SceneObject::AddToScene(std::move(root), parent);
        return *component;
    }

    /// Makes the objects outside the scene, with no hook run yet. SceneObject::AddToScene brings them in.
    std::unique_ptr<SceneObject> Build() const;
    void Preload() const;

    /// As a field, a template is written as its path.
    void Read(const Data& data);

private:
    [[noreturn]] void FailComponent(const std::type_info& wanted) const;

    std::string path_;
};
