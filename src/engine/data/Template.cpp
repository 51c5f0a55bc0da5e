/*
 * Makes object trees from templates in two stages. The expanded document is first read into a
 * Blueprint, which is cached by path, so names, layers and component keys are checked once. Each
 * Build then makes fresh objects from it and reads the components' fields in a second pass,
 * because references need the finished tree. The tree stays outside the scene until Instantiate
 * adds it.
 */
#include "engine/data/Template.h"

#include <unordered_map>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/data/Description.h"
#include "engine/data/Pieces.h"
#include "engine/data/PlacementReader.h"

namespace {

constexpr std::string_view kEnabledKey = "enabled";

/// One object of a template, read as far as it can be without making it.
struct Blueprint {
    struct Part {
        ComponentFactory factory;
        // Kept unread, since its references can only be resolved among the objects of one
        // particular build.
        Data fields;
    };

    std::string name;
    Placement placement;
    int layer = 0;
    bool isActive = true;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

Blueprint ReadBlueprint(const Data& node, std::string defaultName) {
    Blueprint blueprint;
    blueprint.name = std::move(defaultName);
    blueprint.placement = ReadPlacement(node);
    for (const auto& [key, value] : node.Members()) {
        // A null member counts as absent, which lets a using template remove a component of its
        // piece.
        if (value.IsNull() || IsPlacementKey(key)) continue;
        if (key == "name") {
            blueprint.name = value.AsString();
        } else if (key == "active") {
            blueprint.isActive = value.AsBool();
        } else if (key == "layer") {
            blueprint.layer = LayerNumber(value.AsString());
        } else if (key == "children") {
            for (const Data& child : value.Elements())
                blueprint.children.push_back(ReadBlueprint(child, "Object"));
        } else if (const ComponentFactory factory = ComponentRegistry::Find(key)) {
            // An array stands for several components of the same kind, one for each element.
            for (const Data& fields : value.IsArray() ? value.Elements() : std::vector{value}) {
                blueprint.parts.push_back({factory, fields});
            }
        } else if (key != "note") {
            value.Fail("there is no such component or key");
        }
    }
    return blueprint;
}

struct LoadedTemplate {
    explicit LoadedTemplate(const std::string& path)
        : document(LoadWithPieces(path)),
          root(ReadBlueprint(document.Root(), path.substr(path.rfind('/') + 1))) {}

    // Must be declared before root, whose initialiser reads from it.
    Document document;
    Blueprint root;
};

Global<std::unordered_map<std::string, LoadedTemplate>> cache;

const Blueprint& BlueprintOf(const std::string& path) {
    // The template is loaded only when the path is new. If loading throws, no entry is left
    // behind, and the next call tries again.
    return cache->try_emplace(path, path).first->second.root;
}

using UnreadFields = std::vector<std::pair<Component*, Data>>;

// Goes depth first and adds each component to `unread` with its fields, scoped to its own object
// so that references are sought outward from there. The pointers stay good because the objects
// live on the heap and only their owners change.
std::unique_ptr<SceneObject> MakeObjects(const Blueprint& blueprint, UnreadFields& unread) {
    auto object = SceneObject::CreateDetached(blueprint.name);
    object->SetPlacement(blueprint.placement);
    object->SetLayer(blueprint.layer);
    object->SetActive(blueprint.isActive);
    for (const auto& [factory, fields] : blueprint.parts) {
        unread.emplace_back(&object->Attach(factory), fields.InScope(object.get()));
    }
    for (const Blueprint& child : blueprint.children) {
        SceneObject::AddToScene(MakeObjects(child, unread), object.get());
    }
    return object;
}

}  // namespace

// Does not parse the file, so a template with faulty contents still exists.
bool Template::Exists() const {
    return cache->contains(path_) || Resources::Find(path_ + ".json");
}

void Template::Preload() const {
    BlueprintOf(path_);
}

std::unique_ptr<SceneObject> Template::Build() const {
    // Fields are read only once every object is there, so that a reference may point anywhere in the tree.
    UnreadFields unread;
    std::unique_ptr<SceneObject> root = MakeObjects(BlueprintOf(path_), unread);
    // If a field fails here, the exception destroys the detached tree, and the scene has seen
    // nothing of it.
    for (const auto& [component, fields] : unread) {
        Description::Of(*component).Read(fields, kEnabledKey);
        // Without the key the component keeps its own state; null counts as enabled.
        if (const auto enabled = fields.Find(kEnabledKey))
            component->SetEnabled(enabled->IsNull() || enabled->AsBool());
    }
    return root;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return SceneObject::AddToScene(Build(), parent);
}

// Stores the path without loading the template, so templates can name each other in their fields
// without endless loading.
void Template::Read(const Data& data) {
    path_ = data.AsString();
    if (!Exists()) data.Fail("there is no template \"" + path_ + "\"");
}

void Template::FailComponent(const std::type_info& wanted) const {
    throw DataError(path_ + ".json: its root has no " + TypeName(wanted));
}
