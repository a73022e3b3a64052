#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes of the curve arriving at it and leaving
// it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve from time to value through keys joined by cubic Hermite segments, held flat before the
// first key and after the last. A default curve eases in and out from (0, 0) to (1, 1).
class AnimationCurve {
  public:
    AnimationCurve();
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float value);

    // {"keys": [{"time", "value", "inTangent", "outTangent"}...]} or the bare list of keys.
    // Malformed data adds to `errors` and gives the default curve.
    static AnimationCurve FromJson(const nlohmann::json& data, std::vector<std::string>& errors);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keys are kept in time order.
    void AddKey(const Keyframe& key);

  private:
    std::vector<Keyframe> keys_;
};

// A curve field: its list of keys [{"time", "value", "inTangent", "outTangent"}], or an object
// holding them under "keys"; tangents default to 0.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& in, AnimationCurve& out, FieldContext& context);
    static void Write(Json& out, const AnimationCurve& value, FieldContext& context);
};

}  // namespace engine
