/*
 * Builds animation clips from JSON and reads values out of their keys. FromJson collects faults as
 * it goes and replaces or leaves out what it can't use; LoadFromFile logs them under the file's
 * path. The keys of each channel are sorted on load, because Sample finds the keys around a time
 * by binary search. Sample takes plain seconds and knows nothing of looping, so the caller wraps
 * the time first.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/animation/JsonReader.h"
#include "platform/core/Transform.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {

namespace {

// Index of the key at or before `time` and the fraction towards the next; keys are non-empty.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return {0, 0.0f};
    // A fraction of 0 tells Sample not to read the key after the index, which doesn't exist at the
    // last key.
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    // The checks above leave a time strictly between the first and last key, so next is neither
    // begin nor end. With keys at 0, 1 and 3 and a time of 1.5, next is the key at 3, the index 1
    // and the fraction 0.5 / 2 = 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const std::size_t index = (next - keys.begin()) - 1;
    const float span = next->time - keys[index].time;
    return {index, span > 0.0f ? (time - keys[index].time) / span : 0.0f};
}

// The stable sort keeps keys of equal time in file order, so two keys at one time make a jump from
// the first value to the second.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

// An empty list gives zero, which would be wrong for a scale, so callers check for keys before
// they use the result.
glm::vec3 AnimationClip::Sample(const std::vector<VectorKey>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    const auto [index, fraction] = Locate(keys, time);
    if (fraction == 0.0f) return keys[index].value;
    return keys[index].value + (keys[index + 1].value - keys[index].value) * fraction;
}

glm::quat AnimationClip::Sample(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return glm::quat(1, 0, 0, 0);
    const auto [index, fraction] = Locate(keys, time);
    if (fraction == 0.0f) return keys[index].value;
    return glm::normalize(glm::slerp(keys[index].value, keys[index + 1].value, fraction));
}

AnimationClip AnimationClip::FromJson(const nlohmann::json& data,
                                      std::vector<std::string>& errors) {
    AnimationClip clip;
    const JsonReader reader(data, "clip", errors);
    if (!reader.valid()) return clip;
    reader.OnlyKeys({"name", "length", "loop", "tracks", "events"});
    clip.name = reader.String("name");
    clip.length = reader.Number("length", 1.0f);
    // Playback divides by the length, so zero or less is replaced by 1.
    if (clip.length <= 0.0f) {
        reader.Error("\"length\" must be above 0");
        clip.length = 1.0f;
    }
    clip.loop = reader.Bool("loop", true);
    for (const JsonReader& trackReader : reader.List("tracks")) {
        if (!trackReader.valid()) continue;
        trackReader.OnlyKeys({"path", "keys"});
        TransformTrack track;
        track.path = trackReader.String("path");
        for (const JsonReader& key : trackReader.List("keys")) {
            if (!key.valid()) continue;
            key.OnlyKeys({"time", "position", "rotation", "scale"});
            const float time = key.Number("time", 0.0f);
            // Each channel has its own key list, so a key that names just a rotation adds no
            // position at that time.
            if (auto position = key.Vector("position")) track.position.push_back({time, *position});
            if (auto rotation = key.Vector("rotation"))
                track.rotation.push_back({time, Transform::QuatFromEuler(*rotation)});
            if (auto scale = key.Vector("scale")) track.scale.push_back({time, *scale});
        }
        SortByTime(track.position);
        SortByTime(track.rotation);
        SortByTime(track.scale);
        clip.tracks.push_back(std::move(track));
    }
    for (const JsonReader& event : reader.List("events")) {
        if (!event.valid()) continue;
        event.OnlyKeys({"time", "function", "argument"});
        const std::string function = event.String("function");
        if (function.empty()) {
            event.Error("an event needs the \"function\" it calls");
            continue;
        }
        engine::OperationArgument argument;
        // An event whose argument can't be read is dropped whole instead of being called without
        // it.
        if (event.Has("argument") &&
            !engine::ArgumentFromJson(event.node()["argument"], argument)) {
            event.Error("an event's \"argument\" is an int, float, bool or string");
            continue;
        }
        clip.events.push_back({event.Number("time", 0.0f), function, std::move(argument)});
    }
    SortByTime(clip.events);
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFromFile(const std::string& path) {
    std::string error;
    const std::optional<nlohmann::json> data = ReadJsonFile<nlohmann::json>(path, error);
    if (!data) {
        Log::Error("Animation clip {} {}", path, error);
        return nullptr;
    }
    std::vector<std::string> errors;
    auto clip = std::make_shared<AnimationClip>(FromJson(*data, errors));
    for (const std::string& message : errors)
        Log::Error("Animation clip {}: {}", path, message);
    return clip;
}

}  // namespace engine
