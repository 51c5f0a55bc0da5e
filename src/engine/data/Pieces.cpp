/*
 * Expands a JSON template into one plain tree before any object is read from it. ExpandFile copies
 * a parsed file, fills in its parameters and hands the root to Expand, which replaces a "use" with
 * the expanded piece. The two call each other, and a nesting count ends a cycle. Parameters are
 * filled in before expansion, so "if", "use" and "with" can themselves hold them. Parsed files
 * stay in a shared cache, so a caller must copy one before changing it.
 */
#include "engine/data/Pieces.h"

#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"

namespace {

constexpr int kMaxNesting = 16;

Global<std::unordered_map<std::string, Document>> files;

const Json& FileOf(const std::string& path) {
    auto found = files->find(path);
    // A failed load throws before anything is stored. The reference returned below outlasts later
    // insertions, since an unordered_map does not move its elements.
    if (found == files->end()) found = files->emplace(path, Document::Load(path + ".json")).first;
    return found->second.Root().Raw();
}

/// Removes a member and gives its value; null when it is absent.
Json Take(Json& node, const char* key) {
    Json value = node.contains(key) ? std::move(node[key]) : Json();
    node.erase(key);
    return value;
}

const Json& Parameter(const Json& parameters, const std::string& name) {
    if (!parameters.contains(name)) throw DataError(fmt::format("there is no parameter \"{}\"", name));
    return parameters[name];
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The member of a {"pick": key, ...} that has that key, or else its "else".
Json Pick(const Json& choices) {
    const std::string key = TextOf(choices["pick"]);
    if (choices.contains(key)) return choices[key];
    if (!choices.contains("else")) throw DataError(fmt::format("\"{}\" is not one of the choices", key));
    return choices["else"];
}

/// "$name" becomes the parameter's value, of whatever type; "${name}" inside a text becomes its text.
void Substitute(Json& value, const Json& parameters) {
    if (value.is_structured()) {
        // Members go first, so that a "pick" below already holds its parameter's value.
        for (Json& member : value) Substitute(member, parameters);
        if (value.contains("$class")) {
            const Json component = Take(value, "$class");
            value[TextOf(Parameter(parameters, "class"))] = component;
        }
        if (value.contains("pick")) value = Pick(value);
        return;
    }
    if (!value.is_string()) return;
    auto& text = value.get_ref<std::string&>();
    if (text.size() > 1 && text[0] == '$' && text[1] != '{') {
        value = Parameter(parameters, text.substr(1));
        return;
    }
    // With a = "lo", "${a}/x" has open 0 and length 3; four characters are replaced, giving
    // "lo/x", and the search goes on at 2. A filling is thus not searched for parameters itself.
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const size_t length = text.find('}', open) - open;
        const std::string filling = TextOf(Parameter(parameters, text.substr(open + 2, length - 2)));
        text.replace(open, length + 1, filling);
        open += filling.size();
    }
}

/// The first object of the tree, top down, that `matches`.
template <class Predicate>
Json* FindNode(Json& node, const Predicate& matches) {
    if (matches(node)) return &node;
    if (!node.contains("children")) return nullptr;
    for (Json& child : node["children"]) {
        if (Json* found = FindNode(child, matches)) return found;
    }
    return nullptr;
}

/// Lays an object's keys over those of a piece's object. A component's fields are laid over one by one.
void Overlay(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        // An absent key becomes null here, which push_back turns into an array.
        Json& target = base[key];
        if (key == "children") {
            for (const Json& child : value) target.push_back(child);
        } else if (target.is_object() && value.is_object()) {
            target.update(value);
        } else {
            // A null laid over a component drops it, as ReadBlueprint skips null members.
            target = value;
        }
    }
}

Json Expand(Json node, int nesting);

Json ExpandFile(const std::string& path, const Json& arguments, int nesting) {
    try {
        // The requested template has nesting 0, so 16 levels of pieces below it pass and the next
        // fails.
        if (nesting > kMaxNesting) throw DataError("it uses itself");
        Json root = FileOf(path);
        Json parameters = Take(root, "params");
        for (const auto& [name, value] : arguments.items()) {
            // Called for its check alone: an argument that "params" does not declare throws.
            Parameter(parameters, name);
            parameters[name] = value;
        }
        Substitute(root, parameters);
        // "Popups/WinPopup" gives "WinPopup". Without a slash, npos + 1 wraps to 0 and the whole
        // path is the name.
        if (!root.contains("name")) root["name"] = path.substr(path.rfind('/') + 1);
        return Expand(std::move(root), nesting);
    } catch (const std::exception& error) {
        // Each file adds its name on the way out, as in "A.json: B.json: ...", unless the message
        // already starts with it.
        const std::string_view message = error.what();
        throw DataError(message.starts_with(path + ".json") ? error.what()
                                                            : fmt::format("{}.json: {}", path, message));
    }
}

void ExpandChildren(Json& node, int nesting) {
    if (!node.contains("children")) return;
    Json children = Json::array();
    for (Json& child : node["children"]) {
        if (child.contains("if")) {
            const Json condition = Take(child, "if");
            // Only null, false and the empty text drop the child; the number 0 keeps it.
            if (condition.is_null() || condition == false || condition == "") continue;
        }
        children.push_back(Expand(std::move(child), nesting));
    }
    node["children"] = std::move(children);
}

Json Expand(Json node, int nesting) {
    ExpandChildren(node, nesting);
    if (!node.contains("use")) return node;

    const Json path = Take(node, "use");
    Json piece = ExpandFile(path.get<std::string>(), Take(node, "with"), nesting + 1);

    const Json changes = Take(node, "change");
    // Changes are made before the node's own children are added, so names are sought in the piece
    // alone.
    for (const auto& [name, change] : changes.items()) {
        const std::string& wanted = name;
        Json* target =
            FindNode(piece, [&](const Json& member) { return member.value("name", "") == wanted; });
        if (!target) throw DataError(fmt::format("{} has no object \"{}\" to change", path.dump(), wanted));
        Json expanded = change;
        ExpandChildren(expanded, nesting);
        Overlay(*target, expanded);
    }

    // Sought only after the changes, since adding children can move the objects of an array. The
    // mark goes even when the node brings no children, so an outer use cannot fill this slot.
    Json* slot = FindNode(piece, [](const Json& member) { return member.contains("slot"); });
    if (slot) slot->erase("slot");
    if (node.contains("children")) Overlay(slot ? *slot : piece, {{"children", Take(node, "children")}});
    // The node's remaining keys win over those of the piece's root. A "slot" among them marks the
    // result for the next use further out.
    Overlay(piece, node);
    return piece;
}

}  // namespace

Document LoadWithPieces(const std::string& path) {
    Json root = ExpandFile(path, Json(), 0);
    // The predicate never matches, so the search reaches every object and strips the marks still
    // left.
    FindNode(root, [](Json& member) { return member.erase("slot"), false; });
    return {path + ".json", std::move(root)};
}
