/*
 * Turns keyed poses into a table of evenly spaced rows, and plays a clip by blending two
 * neighbouring rows. On loading, the keys are read and checked, split into one track per channel,
 * shaped into curves and sampled at about 60 rows a second. A mirrored clip skips all that and
 * converts the finished table of its original. The column order of the table is that of the
 * channels, and both the mirroring and the sampling rely on it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/runtime.h"

namespace Engine {
namespace {

constexpr float rowsPerSecond = 60;
constexpr float longestClip = 600;

/// How a key is reached from the one before it.
enum class Arrival { Smooth, Linear, In, Out, Step };

void Describe(EnumDescription<Arrival>& type) {
    type.Values({"Smooth", "Linear", "In", "Out", "Step"});
}

struct PoseKey {
    float time = 0;
    Arrival ease = Arrival::Smooth;
    bool whole = false;  ///< puts the transforms that it leaves out at rest
    Pose pose;
};

struct ValueKey {
    float time;
    Arrival ease;
    Vector4 value;
};

std::vector<PoseKey> ReadKeys(std::span<const Node> nodes, const PoseLibrary& library, const TypeRegistry& types) {
    std::vector<PoseKey> keys;
    ReadContext context;
    for (const Node& node : nodes) {
        PoseKey key;
        const Node& time = node.At("time");
        key.time = ReadAs<float>(time, context);
        if (key.time < 0 || key.time > longestClip) time.Expected(fmt::format("from 0 to {} seconds", longestClip));
        // Times must rise strictly, because CurveOf divides by the gap between neighbouring keys
        // and Track searches them in order.
        if (!keys.empty() && key.time <= keys.back().time) time.Expected("a time after that of the key before");
        if (const Node* ease = node.Find("ease")) ReadValue(key.ease, *ease, context);
        key.whole = node.Find("pose") != nullptr;
        key.pose = library.Read(node, types, {"time", "ease"});
        keys.push_back(std::move(key));
    }
    return keys;
}

// A key that doesn't mention the channel adds nothing, so the curve runs on past it to the next
// key that does. Only a whole pose gives a value to transform channels it leaves out.
std::vector<ValueKey> KeysOf(const Channel& channel, std::span<const PoseKey> poses) {
    std::vector<ValueKey> keys;
    for (const PoseKey& key : poses) {
        // A switch has no values in between, so it jumps whatever ease its key names.
        const Arrival ease = channel.IsSwitch() ? Arrival::Step : key.ease;
        if (const Vector4* value = key.pose.Find(channel)) {
            keys.push_back({key.time, ease, *value});
        } else if (key.whole && channel.IsOfTransform()) {
            // At rest means a scale of 1 and 0 for the other transform channels.
            keys.push_back({key.time, ease, Vector4(channel.kind == Channel::Kind::Scale ? 1 : 0)});
        }
    }
    return keys;
}

/// The keys of three rounds, so that the middle one flows out of the first and into the last.
std::vector<ValueKey> Repeated(std::span<const ValueKey> keys, float length) {
    std::vector<ValueKey> repeated;
    // With length 2 and keys at 0 and 1, the times become -2, -1, 0, 1, 2 and 3.
    for (const float shift : {-length, 0.0f, length}) {
        for (const ValueKey& key : keys) repeated.push_back({key.time + shift, key.ease, key.value});
    }
    return repeated;
}

// Builds a smooth curve through all the points first, then overrides the slopes at both ends of
// each stretch whose later key asks for another ease. Neighbouring stretches keep their own
// slopes.
Curve CurveOf(std::span<const ValueKey> keys, int axis) {
    std::vector<Vector2> points;
    for (const ValueKey& key : keys) points.emplace_back(key.time, key.value[axis]);
    const Curve smooth = Curve::Smooth(points);
    std::vector<Curve::Key> shaped(smooth.Keys().begin(), smooth.Keys().end());
    for (std::size_t i = 1; i < shaped.size(); ++i) {
        const Arrival ease = keys[i].ease;
        if (ease == Arrival::Smooth) continue;
        const float slope = (points[i].y - points[i - 1].y) / (points[i].x - points[i - 1].x);
        // The pair scales the average slope at the start and at the end of the stretch. Going from
        // 0 to 2 in half a second has slope 4, so In leaves at 0 and arrives at 12, Out does the
        // reverse, and Linear keeps 4 at both ends. Step lands on the linear case too, but At
        // answers before its curve is used.
        const Vector2 pace = ease == Arrival::In ? Vector2(0, 3) : ease == Arrival::Out ? Vector2(3, 0) : Vector2(1);
        shaped[i - 1].slopeOut = slope * pace.x;
        shaped[i].slopeIn = slope * pace.y;
    }
    return Curve(std::move(shaped));
}

/// One channel's value at any time.
class Track {
public:
    explicit Track(std::vector<ValueKey> keys) : _keys(std::move(keys)) {
        for (int axis = 0; axis < 4; ++axis) _curves[axis] = CurveOf(_keys, axis);
    }

    Vector4 At(float time) const {
        // A row's time may come out a hair before the key it stands for. Without this margin a
        // step would show its old value for one row longer.
        constexpr float rounding = 0.0001f;
        const auto next = std::ranges::upper_bound(_keys, time + rounding, {}, &ValueKey::time);
        // The ease belongs to the key being approached, so the value before it holds until that
        // key is reached.
        if (next != _keys.begin() && next != _keys.end() && next->ease == Arrival::Step) return std::prev(next)->value;
        Vector4 value;
        for (int axis = 0; axis < 4; ++axis) value[axis] = _curves[axis].Evaluate(time);
        return value;
    }

private:
    std::vector<ValueKey> _keys;
    std::array<Curve, 4> _curves;
};

}  // namespace

void ClipEvent::Describe(Description<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time).AtLeast(0);
    type.Field("on", &ClipEvent::on).Required();
    type.Field("call", &ClipEvent::call);
    type.Field("with", &ClipEvent::with);
    type.Check([](const ClipEvent& event) {
        if (!event.call.IsScalar()) throw Error("an event needs the name of a method to call");
    });
}

void AnimationClip::Describe(Description<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length).Range(0, longestClip);
    type.Field("loop", &AnimationClip::loop);
    type.Field("poses", &AnimationClip::poses);
    type.Field("keys", &AnimationClip::keys);
    type.Field("events", &AnimationClip::events);
    type.Field("mirrorOf", &AnimationClip::mirrorOf);
}

void AnimationClip::OnLoaded(AssetLibrary& assets) {
    if (mirrorOf) return Mirror(*mirrorOf);
    Tabulate(assets.GetRuntime().Types());
    // Checked after Tabulate, which fills in a length that was left out.
    for (const ClipEvent& event : events) {
        if (event.time > length) throw ContentError(event.call.Where(), "the event comes after the clip's end");
    }
}

void AnimationClip::Mirror(const AnimationClip& original) {
    if (length > 0 || loop || poses || !keys.IsNull() || !events.empty()) throw Error("mirrorOf takes no other field");
    length = original.length;
    loop = original.loop;
    events = original.events;
    _steps = original._steps;
    // Channels keep their order, so each value still belongs to the column it came from. The next
    // value's column is the size of the table so far modulo the channel count: with 3 channels,
    // entry 7 is column 1 of row 2.
    for (const Channel& channel : original._channels) _channels.push_back(channel.Mirrored());
    for (const Vector4& value : original._table) {
        _table.push_back(_channels[_table.size() % _channels.size()].Mirrored(value));
    }
}

void AnimationClip::Tabulate(const TypeRegistry& types) {
    const PoseLibrary none;
    const std::vector<PoseKey> poseKeys = ReadKeys(OneOrMore(keys), poses ? *poses : none, types);
    const float lastKey = poseKeys.empty() ? 0 : poseKeys.back().time;
    // A single key at 0 still gives a clip of one sixtieth of a second, so the length is never 0
    // after this.
    if (length == 0) length = std::max(lastKey, 1 / rowsPerSecond);
    if (lastKey > length) OneOrMore(keys).back().At("time").Expected("a time within the clip's length");

    Pose all;
    // Gathers every channel that some key sets. Each column therefore has at least one key of its
    // own, which the calls to front and back below depend on.
    for (const PoseKey& key : poseKeys) all.Cover(key.pose);
    for (const Pose::Setting& setting : all.Settings()) _channels.push_back(setting.channel);

    // Half a second gives 30 steps and 31 rows. Rounding stretches or shrinks the steps a little,
    // so that the last row falls exactly on the clip's end.
    _steps = std::max(1, static_cast<int>(std::lround(length * rowsPerSecond)));
    _table.resize((_steps + 1) * _channels.size());
    for (std::size_t column = 0; column < _channels.size(); ++column) {
        const Channel& channel = _channels[column];
        const std::vector<ValueKey> own = KeysOf(channel, poseKeys);
        // Keys that already span the whole length are not repeated: the last key of one round
        // would fall on the first of the next, and the slope between them would divide by 0.
        const Track track(loop && own.back().time - own.front().time < length ? Repeated(own, length) : own);
        for (int row = 0; row <= _steps; ++row) {
            const Vector4 value = track.At(length * row / _steps);
            // Turns run through the curves as angles, axis by axis, and are packed only when
            // stored.
            const bool isTurn = channel.kind == Channel::Kind::Turn;
            _table[row * _channels.size() + column] = isTurn ? Packed(Euler(Vector3(value))) : value;
        }
    }
}

void AnimationClip::Sample(float progress, std::span<const int> slots, std::span<Vector4> values) const {
    const float place = (loop ? Repeat(progress, 1) : Clamp01(progress)) * _steps;
    // At the very end, place equals the number of steps. Staying on the last but one row makes the
    // blend a full 1 there instead of reading past the table. With 30 steps, a looping progress of
    // 1.25 gives place 7.5, halfway between rows 7 and 8.
    const int row = std::min(static_cast<int>(place), _steps - 1);
    const Vector4* before = _table.data() + row * _channels.size();
    const Vector4* after = before + _channels.size();
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        values[slots[i]] = before[i] == after[i] ? before[i] : Mix(_channels[i].kind, before[i], after[i], place - row);
    }
}

}  // namespace Engine
