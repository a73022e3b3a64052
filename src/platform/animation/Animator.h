#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {

class GameObject;

// What a layer is playing: read through its name, tag and normalised time (whole loops before
// the point, the place in the current loop after it). Empty when the layer plays nothing.
struct AnimatorStateInfo {
    const AnimatorLayer* layer = nullptr;
    const AnimatorState* state = nullptr;
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    float speed = 0.0f;

    // The state's name, or "Layer.State".
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    std::string_view name() const;
    std::string_view tag() const;
};

// One animated value of a pose being blended: the weighted sum of its samples and their weight.
template <class T>
struct AnimatorChannel {
    T value;
    float weight = 0.0f;
};

// The cross-fade a layer is in, if any.
struct AnimatorTransitionInfo {
    std::string_view name;
    float normalizedTime = 0.0f;
    bool IsName(std::string_view transitionName) const {
        return !name.empty() && name == transitionName;
    }
};

// Plays an animation controller on an articulated model: the controller's clips move the local
// transforms of named objects below this one, blended across cross-fades, blend motions and
// layers. Game code drives it only through named parameters and reads it through state names and
// tags; clip events call public operations, registered by name, of this object's components.
// It steps once per frame after the frame steps and before the after-frame steps.
class Animator : public Component {
  public:
    // Playback speed; 0 freezes the pose, the clocks and the events.
    float speed = 1.0f;
    // Whether the motion of the clips' root track moves this object.
    bool applyRootMotion = false;

    // Makes the type and its fields known to scene files by name ("controller" names an
    // animation controller asset).
    static void Register();

    // An empty controller (the default) answers every query harmlessly.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController& controller() const { return *controller_; }
    const std::shared_ptr<const AnimatorController>& sharedController() const {
        return controller_;
    }

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;

    // Jumps to a state at once; layer -1 means the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades to a state over `duration` seconds.
    void CrossFade(std::string_view stateName, float duration, int layer = -1);

    // Advances by `deltaTime` seconds of frame time and poses the model; the engine calls this
    // every frame, tests may too.
    void Advance(float deltaTime);
    // Finds the animated objects again (after the model's hierarchy has changed). Objects bound
    // before keep the rest pose they had then.
    void Rebind();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LayerRun {
        int state = -1;
        float time = 0.0f;  // normalised
        int next = -1;      // destination of the running cross-fade
        float nextTime = 0.0f;
        const AnimatorTransition* transition = nullptr;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
        bool entered = true;  // events at the state's very start are still due
        bool nextEntered = true;

        // The destination's share of the pose: 0 outside a cross-fade.
        float FadeWeight() const {
            return next >= 0 && fadeDuration > 0.0f ? std::min(fadeElapsed / fadeDuration, 1.0f)
                                                    : 0.0f;
        }
    };
    // The local transform an object had before it was first animated.
    struct RestPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
    };
    struct Binding {
        std::string path;
        Handle<GameObject> target;
        RestPose rest;
        // Channels some clip of the controller animates: written every frame, at rest when
        // nothing playing animates them.
        bool animatesPosition = false, animatesRotation = false, animatesScale = false;
    };
    struct PendingEvent {
        const AnimationClip* clip;
        const AnimationEvent* event;
    };

    Routine Run();
    // The layer and state that Play or CrossFade names, or {-1, -1} (with a warning).
    std::pair<int, int> FindTarget(std::string_view stateName, int layer,
                                   std::string_view operation) const;
    void Reset();
    int Parameter(std::string_view name) const;
    bool Matches(int parameter, AnimatorParameterType type) const;
    void SetParameter(std::string_view name, float value, AnimatorParameterType type);
    float ParameterValue(std::string_view name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitReached(const AnimatorTransition& transition, int layer) const;
    void TakeTransitions(int layer);
    void StartTransition(int layer, const AnimatorTransition* transition, int destination,
                         float duration, float offset);
    float StateLength(const AnimatorState& state) const;
    float StateSpeed(const AnimatorState& state) const;
    float MotionWeight(const AnimatorState& state, std::size_t index) const;
    void AdvanceLayer(int layer, float deltaTime);
    void CollectEvents(const AnimatorState& state, float from, float to, bool entered);
    void MoveRoot(const AnimatorState& state, float from, float to, float weight);
    void AccumulateState(const AnimatorState& state, float time, float weight);
    void Pose();
    void DispatchEvents();
    int BindingFor(const std::string& path, const std::vector<Binding>& previous);

    std::shared_ptr<const AnimatorController> controller_ = std::make_shared<AnimatorController>();
    std::vector<float> parameters_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
    RoutineId routine_ = 0;
    std::vector<PendingEvent> pendingEvents_;
    mutable std::vector<std::string> warned_;  // unknown parameter names, warned about once
    // Scratch space of one evaluation, kept to avoid allocating every frame.
    struct Channels {
        AnimatorChannel<glm::vec3> position{glm::vec3(0.0f)};
        AnimatorChannel<glm::quat> rotation{glm::quat(0, 0, 0, 0)};
        AnimatorChannel<glm::vec3> scale{glm::vec3(0.0f)};
    };
    std::vector<Channels> layerPose_, finalPose_;
    std::unordered_map<const TransformTrack*, int> trackBindings_;
};

}  // namespace engine
