/*
 * Turns the data of clips into tracks of keys, and tracks at a given time into changes of poses. A
 * clip's members are either settings or tracks. Reading gives each track at least one key and
 * keeps the keys in order of time, and Track::Apply relies on both when it searches them. The
 * names of following clips are checked once all clips are read.
 */
#include "engine/animation/Clip.h"

#include "engine/data/Description.h"

namespace {

constexpr Ease kDefaultEase = Ease::InOutSine;
constexpr float kDefaultFade = 0.08f;
// Members with these names are not read as tracks. A setting left out of this list would be taken
// for a channel and fail.
constexpr std::array<std::string_view, 5> kSettings{"length", "loop", "next", "fade", "ease"};
/// In the order of Channel.
constexpr std::array<std::string_view, 8> kChannelNames{"position", "x",     "y",     "rotation",
                                                        "scale",    "color", "alpha", "sprite"};

template <class T>
T Setting(const Data& clip, std::string_view name, T otherwise) {
    const std::optional<Data> value = clip.Find(name);
    return value ? value->As<T>() : otherwise;
}

// Single numbers go into x whatever their channel, and Track::Apply takes them from there: even a
// Y key is read from value.x.
Track::Key ReadKey(Channel channel, float time, const Data& value, Ease ease) {
    Track::Key key{.time = time, .sprite = {}, .ease = ease};
    if (channel == Channel::Sprite) {
        key.sprite = value.As<Sprite>();
    } else if (channel == Channel::Color) {
        const auto color = value.As<Color>();
        key.value = {color.r, color.g, color.b, color.a};
    } else if (channel == Channel::Position || channel == Channel::Scale) {
        key.value = {value.As<Vec2>(), 0, 0};
    } else {
        key.value.x = value.AsFloat();
    }
    return key;
}

std::vector<Track::Key> ReadKeys(Channel channel, const Data& data, Ease ease) {
    // A lone value such as [3, 4] becomes one key at time 0, while [[0, 1], [0.5, 2]] is a list of
    // keys, because its first element is an array.
    const bool hasKeys = data.IsArray() && !data.Elements().empty() && data.Elements().front().IsArray();
    if (!hasKeys) return {ReadKey(channel, 0, data, ease)};

    std::vector<Track::Key> keys;
    for (const Data& key : data.Elements()) {
        const std::vector<Data> items = key.Elements();
        if (items.size() != 2 && items.size() != 3) key.Fail("a key is [time, value] or [time, value, ease]");
        const float time = items[0].AsFloat();
        // Equal times are allowed and make a jump; a first key before 0 is refused.
        if (time < (keys.empty() ? 0 : keys.back().time)) key.Fail("keys must be in order of time");
        keys.push_back(ReadKey(channel, time, items[1], items.size() == 3 ? items[2].As<Ease>() : ease));
    }
    return keys;
}

/// `title` is "part.channel", or the channel alone for the part without a name.
Track ReadTrack(std::string_view title, const Data& data, Ease ease, const Clip::PartFinder& findPart) {
    // The last dot splits the title, so a part's name may itself hold dots: "arm.left.x" is
    // channel x of "arm.left".
    const size_t dot = title.rfind('.');
    const bool namesPart = dot != std::string_view::npos;
    const auto name = std::ranges::find(kChannelNames, namesPart ? title.substr(dot + 1) : title);
    if (name == kChannelNames.end()) data.Fail("this is neither a setting nor a channel of a clip");
    const auto channel = static_cast<Channel>(name - kChannelNames.begin());
    return {findPart(namesPart ? title.substr(0, dot) : "", data), channel, ReadKeys(channel, data, ease)};
}

Clip ReadClip(std::string_view name, const Data& data, const Clip::PartFinder& findPart) {
    Clip clip;
    clip.name = name;
    // Read ahead of the tracks, because keys without an ease of their own take this one.
    const Ease ease = Setting(data, "ease", kDefaultEase);
    for (const auto& [title, value] : data.Members()) {
        if (value.IsNull() || std::ranges::count(kSettings, title)) continue;
        clip.tracks.push_back(ReadTrack(title, value, ease, findPart));
        // Without a "length", the clip ends with its latest key: tracks that end at 0.4 and 0.7
        // give 0.7.
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
    clip.length = Setting(data, "length", clip.length);
    clip.loops = Setting(data, "loop", false);
    clip.next = Setting<std::string>(data, "next", "");
    clip.fade = Setting(data, "fade", kDefaultFade);
    return clip;
}

}  // namespace

void Track::Apply(float time, Pose& pose) const {
    // The first key later than `time`: with keys at 0, 0.5 and 1, a time of 0.5 gives the key at
    // 1, and `last` is the one at 0.5. Before the first key and after the last, the nearest key's
    // value holds. Between keys the divisor below stays above zero even when times repeat, as
    // `next` is later than `time` and `last` is not.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& last = next == keys.begin() ? *next : next[-1];
    glm::vec4 value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        value = Lerp(value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }
    switch (channel) {
        case Channel::Position: pose.position += Vec2(value); break;
        case Channel::X: pose.position.x += value.x; break;
        case Channel::Y: pose.position.y += value.x; break;
        case Channel::Rotation: pose.rotation += value.x; break;
        case Channel::Scale: pose.scale *= Vec2(value); break;
        case Channel::Color: pose.color = pose.color * Color{value.r, value.g, value.b, value.a}; break;
        case Channel::Alpha: pose.alpha = Clamp01(value.x); break;
        // Sprites switch at their key without blending. The pose points into this track, which
        // must outlive it.
        case Channel::Sprite: pose.sprite = &last.sprite; break;
    }
}

std::vector<Clip> Clip::ReadAll(const Data& data, const PartFinder& findPart) {
    std::vector<Clip> clips;
    for (const auto& [name, clip] : data.Members()) {
        if (!clip.IsNull()) clips.push_back(ReadClip(name, clip, findPart));
    }
    // Checked after reading, since a clip may name one that comes later in the data.
    for (const Clip& clip : clips) {
        if (!clip.next.empty() && !FindClip(clips, clip.next))
            data[clip.name]["next"].Fail("there is no such clip");
    }
    return clips;
}

void Clip::Apply(float time, std::span<Pose> poses) const {
    for (const Track& track : tracks) track.Apply(time, poses[track.part]);
}

const Clip* FindClip(std::span<const Clip> clips, std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found != clips.end() ? &*found : nullptr;
}
