#include "foundation/ui/RichText.h"

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "foundation/ui/ImageAnimation.h"

namespace {

constexpr std::string_view kAnimatedPrefix = "gif";
constexpr int kAnimatedFrames = 3;

/// Copies a text, letting `replace` append what stands for each match.
template <class Replace>
std::string Rewrite(const std::string& text, const std::regex& pattern, Replace replace) {
    std::string output;
    auto rest = text.begin();
    for (std::smatch match; std::regex_search(rest, text.end(), match, pattern); rest = match[0].second) {
        output.append(rest, match[0].first);
        replace(match, output);
    }
    return output.append(rest, text.end());
}

/// An image keeps the sprite that it has when the name finds none.
void ShowPicture(Image& image, const std::string& name) {
    const size_t mark = name.find('#');
    const std::string atlas = name.substr(0, mark) + "/";
    const std::string spriteName = mark == std::string::npos ? "" : name.substr(mark + 1);
    const auto find = [&](const std::string& wanted) {
        const Sprite found = Sprite::Find(atlas + wanted);
        return found ? found : image.sprite;
    };

    image.sprite = find(spriteName);
    image.SetEnabled(static_cast<bool>(image.sprite));
    if (spriteName.starts_with(kAnimatedPrefix)) {
        std::vector<Sprite> frames;
        frames.reserve(kAnimatedFrames);
        for (int frame = 0; frame < kAnimatedFrames; ++frame)
            frames.push_back(find(fmt::format("{}_{}", spriteName.substr(0, spriteName.find('_')), frame)));
        ImageAnimation::Begin(image, frames);
    } else if (auto* animation = image.GetComponent<ImageAnimation>()) {
        animation->DestroyComponent();
    }
}

}  // namespace

REGISTER_COMPONENT(RichText);

void RichText::Describe(Description& d) {
    Label::Describe(d);
    d.Field("onHrefClick", onHrefClick);
}

const RichText::Reading& RichText::Read() const {
    static const std::regex picturePattern(
        R"(<quad name=([\s\S]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?)/>)");
    static const std::regex linkPattern(R"(<a href=([^>\s]+)>([\s\S]*?)</a>)");
    if (Text() == reading_.source) return reading_;

    reading_ = {};
    reading_.source = Text();
    const std::string withBlanks =
        Rewrite(Text(), picturePattern, [&](const std::smatch& tag, std::string& output) {
            reading_.pictures.push_back({tag[1], std::strtof(tag.str(2).c_str(), nullptr)});
            output += fmt::format("<quad size={}/>", reading_.pictures.back().size);
        });
    reading_.outputText = Rewrite(withBlanks, linkPattern, [&](const std::smatch& link, std::string& output) {
        output += "<color=blue>";
        reading_.links.push_back({output.size(), output.size() + link.str(2).size(), link[1]});
        output += link.str(2) + "</color>";
    });
    return reading_;
}

void RichText::OnLateUpdate() {
    const bool lostImages = std::erase_if(m_ImagesPool, [](const Image* image) { return !image; }) > 0;
    if (lostImages || picturedText_ != Text()) ShowPictures();
    if (!Read().pictures.empty()) PlacePictures();
}

void RichText::ShowPictures() {
    picturedText_ = Text();
    const std::vector<Picture>& pictures = Read().pictures;
    if (m_ImagesPool.empty() && !pictures.empty()) {
        for (Image* image : Object().GetComponentsInChildren<Image>(true)) m_ImagesPool.emplace_back(image);
    }
    while (m_ImagesPool.size() < pictures.size()) {
        SceneObject& object = SceneObject::Create("Picture", &Object());
        object.SetLayer(Object().Layer());
        m_ImagesPool.emplace_back(&object.AddComponent<Image>());
    }

    for (size_t i = 0; i < m_ImagesPool.size(); ++i) {
        Image& image = *m_ImagesPool[i];
        image.Object().SetActive(i < pictures.size());
        if (i >= pictures.size()) continue;
        image.Object().SetSize(Vec2{pictures[i].size});
        ShowPicture(image, pictures[i].name);
    }
}

void RichText::PlacePictures() {
    const std::vector<Rect> blanks = PlaceholderRects();
    for (size_t i = 0; i < std::min({blanks.size(), Read().pictures.size(), m_ImagesPool.size()}); ++i) {
        SceneObject& image = m_ImagesPool[i]->Object();
        image.SetLocalPosition(blanks[i].Center() - Object().LocalRect().Center());
        image.SetLocalScale(FittedFontSize() / style.fontSize);
    }
}

void RichText::OnClick(const PointerEvent& event) {
    const auto isTapped = [point = event.LocalTo(Object())](const Rect& box) { return box.Contains(point); };
    for (const HrefInfo& link : Read().links) {
        if (std::ranges::none_of(RangeRects(link.startIndex, link.endIndex), isTapped)) continue;
        Log::Error(link.name);
        return onHrefClick.Invoke(link.name);
    }
}
