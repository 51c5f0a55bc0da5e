#include "foundation/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "foundation/ui/ImageAnimation.h"

namespace {

constexpr std::string_view kAnimatedPrefix = "gif";
constexpr int kAnimatedFrames = 3;

/// One tag of mark-up found in a text: where it stands, and its two values.
struct Tag {
    size_t begin = 0, end = 0;
    std::string first, second;
};

bool IsBlank(char letter) {
    return std::isspace(static_cast<unsigned char>(letter)) != 0;
}

/// A size as a picture tag writes it: digits with at most one point inside or before them, and perhaps "%".
bool IsSize(std::string_view text) {
    if (text.ends_with('%')) text.remove_suffix(1);
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    return !text.empty() && isDigit(text.back()) && std::ranges::count(text, '.') <= 1 &&
           std::ranges::all_of(text, [&](char letter) { return isDigit(letter) || letter == '.'; });
}

/// The size that begins at `at` and ends before `after`, and where `after` ends; nothing when they are not
/// there.
std::optional<std::pair<std::string_view, size_t>> ReadSize(std::string_view text, size_t at,
                                                            std::string_view after) {
    const size_t end = std::min(text.find_first_not_of("0123456789.%", at), text.size());
    if (!IsSize(text.substr(at, end - at)) || text.substr(end, after.size()) != after) return std::nullopt;
    return std::pair{text.substr(at, end - at), end + after.size()};
}

/// The first `<quad name=N size=S width=W/>` from `from` on, with the shortest name that lets the rest
/// follow. Written out rather than as a regular expression, whose matcher recurses once a letter and runs out
/// of stack on a long text. Each search reads the text once.
std::optional<Tag> FindPicture(std::string_view text, size_t from) {
    constexpr std::string_view kOpen = "<quad name=", kSize = " size=", kWidth = " width=", kClose = "/>";
    const size_t begin = text.find(kOpen, from);
    if (begin == std::string_view::npos) return std::nullopt;
    // A later tag could only end where this one could, so when this one finds no end, none does.
    const size_t name = begin + kOpen.size();
    for (size_t size = text.find(kSize, name + 1); size != std::string_view::npos;
         size = text.find(kSize, size + 1)) {
        const auto shown = ReadSize(text, size + kSize.size(), kWidth);
        const auto width = shown ? ReadSize(text, shown->second, kClose) : std::nullopt;
        if (width)
            return Tag{begin, width->second, std::string(text.substr(name, size - name)),
                       std::string(shown->first)};
    }
    return std::nullopt;
}

/// The first `<a href=T>text</a>` from `from` on, the target without blanks or ">".
std::optional<Tag> FindLink(std::string_view text, size_t from) {
    constexpr std::string_view kOpen = "<a href=", kClose = "</a>";
    for (size_t begin = text.find(kOpen, from); begin != std::string_view::npos;) {
        const size_t target = begin + kOpen.size();
        size_t shown = target;
        while (shown < text.size() && text[shown] != '>' && !IsBlank(text[shown])) ++shown;
        if (shown < text.size() && text[shown] == '>' && shown > target) {
            const size_t close = text.find(kClose, shown + 1);
            // With no end after this tag, there is none after a later one either.
            if (close == std::string_view::npos) return std::nullopt;
            return Tag{begin, close + kClose.size(), std::string(text.substr(target, shown - target)),
                       std::string(text.substr(shown + 1, close - shown - 1))};
        }
        // A later tag whose target begins inside this one's ends where this one does, and fails alike.
        begin = text.find(kOpen, shown + 1 - kOpen.size());
    }
    return std::nullopt;
}

/// Copies a text, letting `replace` append what stands for each tag that `find` finds.
template <class Find, class Replace>
std::string Rewrite(const std::string& text, Find find, Replace replace) {
    std::string output;
    size_t rest = 0;
    for (std::optional<Tag> tag; (tag = find(text, rest)); rest = tag->end) {
        output.append(text, rest, tag->begin - rest);
        replace(*tag, output);
    }
    return output.append(text, rest);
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
    if (Text() == reading_.source) return reading_;

    reading_ = {};
    reading_.source = Text();
    const std::string withBlanks = Rewrite(Text(), FindPicture, [&](const Tag& tag, std::string& output) {
        reading_.pictures.push_back({tag.first, std::strtof(tag.second.c_str(), nullptr)});
        output += fmt::format("<quad size={}/>", reading_.pictures.back().size);
    });
    reading_.outputText = Rewrite(withBlanks, FindLink, [&](const Tag& link, std::string& output) {
        output += "<color=blue>";
        reading_.links.push_back({output.size(), output.size() + link.second.size(), link.first});
        output += link.second + "</color>";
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
