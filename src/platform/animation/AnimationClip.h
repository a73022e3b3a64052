#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/OperationArgument.h"

namespace engine {

struct VectorKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

struct RotationKey {
    float time = 0.0f;
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keys of the local transform of one object below the animated one, by its path of names
// ("Arm/Hand"); the empty path is the animated object itself, whose motion is root motion.
// A channel without keys is not animated.
struct TransformTrack {
    std::string path;
    std::vector<VectorKey> position;
    std::vector<RotationKey> rotation;
    std::vector<VectorKey> scale;
};

// A public operation called by name when playback passes its time (seconds into the clip), with
// the argument it takes, if any (checked against the receiver when it is called).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    engine::OperationArgument argument;
};

// A keyframe animation of an articulated model: its objects' local transforms over `length`
// seconds, interpolated linearly between keys (rotations spherically), held beyond the keys.
class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    // {"name", "length", "loop", "tracks": [{"path", "keys": [{"time", "position": [x, y, z],
    // "rotation": [Euler degrees], "scale"}]}], "events": [{"time", "function", "argument"}]}.
    // Faults add to `errors`; what could be read is kept.
    static AnimationClip FromJson(const nlohmann::json& data, std::vector<std::string>& errors);
    // Reads a clip file, logging every fault with the file's name; nullptr when it cannot be read
    // at all.
    static std::shared_ptr<AnimationClip> LoadFromFile(const std::string& path);

    static glm::vec3 Sample(const std::vector<VectorKey>& keys, float time);
    static glm::quat Sample(const std::vector<RotationKey>& keys, float time);
};

}  // namespace engine
