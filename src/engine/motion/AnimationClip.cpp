/*
 * Turns a clip written as a nested table into flat tracks, one curve for one channel of one bone,
 * and a list of events. Read walks the bones and their tracks; ReadKeys gives a track's keys their
 * times and styles, and AddTracks splits the values over the channels that the track's name stands
 * for. Bones are kept as indices into a list that the caller passes in, so clips read with the
 * same list agree on them.
 */
#include "engine/motion/AnimationClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/motion/WrittenTable.h"

namespace engine {
namespace {

/// The neighbouring channels that one written track fills.
struct TrackKind {
    BonePose::Channel first;
    int width = 1;
};

const std::map<std::string, TrackKind> kTrackKinds = {
    {"position", {BonePose::X, 2}},   {"x", {BonePose::X}},           {"y", {BonePose::Y}},
    {"scale", {BonePose::ScaleX, 2}}, {"scaleX", {BonePose::ScaleX}}, {"scaleY", {BonePose::ScaleY}},
    {"color", {BonePose::Red, 3}},    {"alpha", {BonePose::Alpha}},   {"rotation", {BonePose::Rotation}},
    {"active", {BonePose::Active}}};

const std::map<std::string, Curve::Style> kStyles = {
    {"smooth", Curve::Style::Smooth}, {"linear", Curve::Style::Linear}, {"step", Curve::Style::Step}};

template <class T>
const T& Named(const std::map<std::string, T>& known, const Value& name) {
    const auto entry = known.find(name.Text());
    if (entry == known.end()) throw ValueError(fmt::format("unknown word \"{}\"", name.Text()));
    return entry->second;
}

struct WrittenKey {
    float time;
    Vec3 value;
    Curve::Style style;
};

// A switch becomes 0 or 1, and text a colour without its alpha, which has a track of its own.
Vec3 ReadKeyValue(const Value& value) {
    if (value.IsBool()) return Vec3(value.ToBool() ? 1 : 0);
    if (!value.IsText()) return value.ToVector();
    const Color color = value.ToColor();
    return {color.r, color.g, color.b};
}

/// `{ time, value }` or `{ time, x, y }`, and then perhaps a style.
WrittenKey ReadTimedKey(const Table& key, Curve::Style style) {
    std::vector<Value> parts = key.items;
    // With two parts, text in the last place is the value, a colour. From three on it is a style,
    // so { 0.5, 1, "step" } is cut to { 0.5, 1 }.
    if (parts.size() > 2 && parts.back().IsText()) {
        style = Named(kStyles, parts.back());
        parts.pop_back();
    }
    if (parts.size() < 2) throw ValueError("a key needs a time and a value");
    const Vec3 value = parts.size() == 2 ? ReadKeyValue(parts[1]) : Vec3(parts[1].Number(), parts[2].Number(), 0);
    return {parts[0].As<float>(), value, style};
}

std::vector<WrittenKey> ReadKeys(const Value& track, Curve::Style style, bool loops) {
    if (!track.IsTable()) return {{0, ReadKeyValue(track), style}};
    CheckKeys(track, {"style"});
    if (!track["style"].IsNil()) style = Named(kStyles, track["style"]);

    const std::vector<Value>& written = track.GetTable().items;
    if (written.empty()) throw ValueError("no keys");
    // A curve that does not glide round, such as a steady spin, needs a key at each end also in a loop.
    const bool glidesRound = loops && style != Curve::Style::Linear;
    // Four untimed keys stand at 0, 0.25, 0.5 and 0.75 when the curve glides round, since Curve
    // closes the gap to 1, and otherwise at 0, 1/3, 2/3 and 1. The max keeps a single key from
    // dividing by 0.
    const float spacing = 1.f / std::max<size_t>(1, glidesRound ? written.size() : written.size() - 1);
    std::vector<WrittenKey> keys;
    for (const Value& key : written) {
        const WrittenKey next = key.IsTable() ? ReadTimedKey(key.GetTable(), style)
                                              : WrittenKey{keys.size() * spacing, ReadKeyValue(key), style};
        // The small excess over 1 leaves room for rounding. Equal times are refused because Curve
        // divides by the gap between neighbours.
        if (next.time < 0 || next.time > 1.001f || (!keys.empty() && next.time <= keys.back().time))
            throw ValueError("the times of keys must rise from 0 to 1");
        keys.push_back(next);
    }
    return keys;
}

void AddTracks(AnimationClip& clip, int bone, TrackKind kind, const Value& track) {
    // A switch has nothing between on and off, so its tracks hold a value until the next key
    // unless another style is written.
    const Curve::Style style = kind.first == BonePose::Active ? Curve::Style::Step : Curve::Style::Smooth;
    const std::vector<WrittenKey> written = ReadKeys(track, style, clip.loops);
    for (int i = 0; i < kind.width; ++i) {
        std::vector<Curve::Key> keys;
        for (const WrittenKey& key : written) keys.push_back({key.time, key.value[i], key.style});
        clip.tracks.push_back(
            {bone, static_cast<BonePose::Channel>(kind.first + i), Curve(std::move(keys), clip.loops ? 1 : 0)});
    }
}

} // namespace

AnimationClip AnimationClip::Read(const Value& written, std::vector<std::string>& boneNames) {
    CheckKeys(written, {"seconds", "loop", "bones", "events"});
    AnimationClip clip;
    clip.seconds = Field(written, "seconds", clip.seconds);
    clip.loops = written["loop"].IsTruthy();
    // Put this way round, the test also refuses NaN. Animator::Advance divides by this length.
    if (!(clip.seconds > 0)) throw ValueError("a clip must last some seconds");

    for (const auto& bone : written["bones"].As<Table>().entries) {
        const int index = IndexAdding(boneNames, bone.key.Text());
        for (const auto& track : bone.value.GetTable().entries)
            Within(bone.key.Text() + "." + track.key.ToText(),
                   [&] { AddTracks(clip, index, Named(kTrackKinds, track.key), track.value); });
    }
    for (const Value& event : written["events"].As<Table>().items) {
        const Table& parts = event.GetTable();
        clip.events.push_back({parts.Get(1).As<float>(), parts.Get(2).Text(), parts.Get(3)});
    }
    // Animator::FireEvents calls in list order, so events must stand by time; those at the same
    // time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &Event::time);
    return clip;
}

} // namespace engine
