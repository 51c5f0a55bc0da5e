#include "foundation/util/Qel_Utill.h"

SceneObject* Qel_Utill::findObjectRecursively(SceneObject* from, std::string_view name) {
    if (!from || from->Name() == name) return from;
    for (int i = from->ChildCount() - 1; i >= 0; --i) {
        if (SceneObject* found = findObjectRecursively(&from->Child(i), name)) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> Qel_Utill::findObjectsRecursively(SceneObject* from, std::string_view name) {
    std::vector<SceneObject*> found;
    findObjectsRecursively(from, name, found);
    return found;
}

void Qel_Utill::findObjectsRecursively(SceneObject* from, std::string_view name,
                                       std::vector<SceneObject*>& found) {
    if (!from) return;
    from->Visit([&](SceneObject& object) {
        if (object.Name() == name) found.push_back(&object);
    });
}

SceneObject* Qel_Utill::findObjectRecursivelyToParent(SceneObject& from, std::string_view name) {
    SceneObject* object = &from;
    while (object && object->Name() != name) object = object->Parent();
    return object;
}
