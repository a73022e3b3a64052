/*
 * Builds curves from keys, evaluates them and converts them to and from JSON. Evaluate searches by
 * time, so the constructor sorts the keys and AddKey inserts in place to keep that order. The
 * field codec reads through FromJson, so curve fields and curves loaded directly follow the same
 * rules.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/file/FileReading.h"

namespace engine {

AnimationCurve::AnimationCurve() : AnimationCurve(EaseInOut(0, 0, 1, 1)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve(
        std::vector<Keyframe>{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Two keys at the same time would divide by zero, so the slope falls back to 0. From (0, 0) to
    // (2, 4) it is 2, and with equal tangents the Hermite segment is a straight line.
    const float slope =
        timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(std::vector<Keyframe>{{timeStart, valueStart, slope, slope},
                                                {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve(std::vector<Keyframe>{{0, value, 0, 0}});
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& data,
                                        std::vector<std::string>& errors) {
    const nlohmann::json* keys = &data;
    // Both accepted layouts end up as one pointer to the key list; a bare list is used as it
    // stands.
    if (data.is_object() && data.contains("keys")) keys = &data["keys"];
    if (!keys->is_array() || keys->empty()) {
        errors.push_back("curve: expected a non-empty list of keys");
        return {};
    }
    std::vector<Keyframe> parsed;
    const auto finite = [](const nlohmann::json& key, const char* name) {
        // The number is checked as a double, before it is narrowed to float.
        const auto found = key.find(name);
        return found != key.end() && found->is_number() && FitsFloat(found->get<double>());
    };
    for (const auto& key : *keys) {
        if (!key.is_object() || !finite(key, "time") || !finite(key, "value")) {
            errors.push_back("curve: every key needs a finite numeric \"time\" and \"value\"");
            // One bad key rejects the whole list, and the caller gets the default easing curve
            // rather than a partial one.
            return {};
        }
        const auto tangent = [&](const char* name) {
            return finite(key, name) ? key[name].get<float>() : 0.0f;
        };
        parsed.push_back({key["time"].get<float>(), key["value"].get<float>(), tangent("inTangent"),
                          tangent("outTangent")});
    }
    return AnimationCurve(std::move(parsed));
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Inserts after existing keys of the same time, as the stable sort in the constructor would.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above guarantee a key on both sides. Since a.time <= time < b.time, the span
    // is above 0 even when keys share a time.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // the default curve at 0.25 just h01 counts: -2 * 0.015625 + 3 * 0.0625 = 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool FieldCodec<AnimationCurve>::Read(const Json& in, AnimationCurve& out, FieldContext& context) {
    std::vector<std::string> errors;
    AnimationCurve curve = AnimationCurve::FromJson(nlohmann::json(in), errors);
    for (const std::string& message : errors)
        context.Error(message);
    // On failure the field keeps the value it had, not the default curve that FromJson returned.
    if (!errors.empty()) return false;
    out = std::move(curve);
    return true;
}

void FieldCodec<AnimationCurve>::Write(Json& out, const AnimationCurve& value,
                                       FieldContext& context) {
    // Writes the bare list form, which FromJson accepts without the "keys" object.
    out = Json::array();
    for (const Keyframe& key : value.keys()) {
        Json& item = out.emplace_back(Json::object());
        FieldCodec<float>::Write(item["time"], key.time, context);
        FieldCodec<float>::Write(item["value"], key.value, context);
        FieldCodec<float>::Write(item["inTangent"], key.inTangent, context);
        FieldCodec<float>::Write(item["outTangent"], key.outTangent, context);
    }
}

}  // namespace engine
