#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers as 0 or 1
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;  // index into the controller's parameters
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string name;
    int destination = 0;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    float duration = 0.25f;  // seconds of cross-fade
    float offset = 0.0f;     // normalised time the destination starts at
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source before which it cannot start
    bool canTransitionToSelf = false;  // any-state transitions only
};

// One clip of a state, or one of a blend between clips along a float parameter.
struct AnimatorMotion {
    std::string clipName;
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying the speed, or none
    // One motion plays as it is; several blend by `blendParameter` across their thresholds.
    std::vector<AnimatorMotion> motions;
    int blendParameter = -1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always plays at full weight
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

// The shared, read-only description of a state machine: parameters, layers, states and
// transitions. Animators hold it by shared pointer and keep their own running state.
class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // {"name", "parameters": [{"name", "type": "Float" | "Int" | "Bool" | "Trigger", "default"}],
    //  "layers": [{"name", "weight", "defaultState", "states": [{"name", "tag", "speed",
    //  "speedParameter", "clip" | "blend": {"parameter", "motions": [{"clip", "threshold"}]},
    //  "transitions": [{"to", "name", "duration", "offset", "exitTime", "conditions":
    //  [{"parameter", "mode": "If" | "IfNot" | "Greater" | "Less" | "Equals" | "NotEqual",
    //  "threshold"}]}]}], "anyStateTransitions": [...]}], "clips": [clips held inline]}.
    // Faults add to `errors` naming where they are; a controller that cannot be read at all is
    // empty, which answers every query harmlessly.
    static AnimatorController FromJson(const nlohmann::json& data,
                                       std::vector<std::string>& errors);
    // Reads a controller file, then the clips its states name that it does not hold itself from
    // the clips folder beside its own folder (controllers/Enemy.json -> clips/Walk.json). Every
    // fault is logged with the file's name.
    static std::shared_ptr<AnimatorController> LoadFromFile(const std::string& path);

    // Gives every motion that names `clipName` its clip.
    void BindClip(const std::string& clipName, std::shared_ptr<const AnimationClip> clip);

    int FindParameter(std::string_view parameterName) const;
    int FindLayer(std::string_view layerName) const;
    int FindState(int layer, std::string_view stateName) const;
    bool empty() const { return layers.empty(); }
};

}  // namespace engine
