/*
 * Loads animations by name and shares them: the first use of a name reads its data into a
 * process-wide map, and later ones take the same constant contents.
 */
#include "engine/animation/Animation.h"

#include <map>

#include "engine/core/Global.h"
#include "engine/core/Resources.h"
#include "engine/data/Description.h"
#include "engine/data/Pieces.h"

namespace {

Global<std::map<std::string, std::shared_ptr<const Animation::Contents>>> animations;

Animation::Contents ReadContents(const Data& data) {
    Animation::Contents contents;
    contents.clips =
        Clip::ReadAll(data["clips"], [&parts = contents.parts](std::string_view name, const Data&) {
            // Numbers the parts in order of first appearance: the names "a", "b", "a" give 0, 1,
            // 0.
            const size_t index = std::ranges::find(parts, name) - parts.begin();
            if (index == parts.size()) parts.emplace_back(name);
            return index;
        });
    if (const std::optional<Data> start = data.Find("start"); start && !start->IsNull()) {
        contents.start = start->AsString();
        if (!FindClip(contents.clips, contents.start)) start->Fail("there is no such clip");
    }
    return contents;
}

}  // namespace

Animation::Animation(std::string name) : name_(std::move(name)) {
    if (name_.empty()) return;
    // The lookup adds an empty entry that is filled through this reference; if reading throws, it
    // stays null and the next use reads again.
    std::shared_ptr<const Contents>& contents = (*animations)[name_];
    if (!contents)
        contents =
            std::make_shared<const Contents>(ReadContents(LoadWithPieces("Animations/" + name_).Root()));
    contents_ = contents;
}

const Animation::Contents& Animation::Get() const {
    static const Contents kNothing;
    return contents_ ? *contents_ : kNothing;
}

void Animation::Read(const Data& data) {
    const std::string& name = data.AsString();
    // Checked before loading, so that a wrong name is reported at the data that holds it.
    if (!name.empty() && !Resources::Find("Animations/" + name + ".json"))
        data.Fail("there is no such animation");
    *this = Animation(name);
}
