/*
 * Shows debug text as a column of labels, one per key, cloned from a template that is itself kept
 * hidden. A key's first text creates its label and lays the column out again; later texts only
 * replace the words.
 */
#include "ingame/screen/DebugStateText.h"

#include "engine/data/Description.h"
#include "engine/text/Label.h"

namespace Corvalis {

REGISTER_COMPONENT(DebugStateText);

namespace {

constexpr float kLineSpacing = 1.5f;

}  // namespace

void DebugStateText::Describe(Description& d) {
    d.Field("textPrefab", textPrefab);
}

void DebugStateText::OnStart() {
    textPrefab->Object().SetActive(false);
}

void DebugStateText::SetString(const std::string& key, std::string msg) {
    Ref<Label>& line = dic[key];
    if (!line) {
        line = Clone(textPrefab->Object(), &Object()).GetComponent<Label>();
        line->Object().SetActive(true);
        Arrange();
    }
    line->SetText(std::move(msg));
}

void DebugStateText::RemoveString(const std::string& key) {
    if (const auto entry = dic.extract(key)) entry.mapped()->Object().Destroy();
    Arrange();
}

// Lines follow child order, not key order. With a font size of 20 they stand at y 0, 30 and 60.
void DebugStateText::Arrange() {
    float y = 0;
    for (SceneObject* line : Object().Children()) {
        if (line == &textPrefab->Object()) continue;
        line->SetLocalPosition({line->LocalPosition().x, y});
        y += textPrefab->style.fontSize * kLineSpacing;
    }
}

}  // namespace Corvalis
