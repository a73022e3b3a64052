/*
 * Plays a controller's state machines on the objects below the animated one. While enabled, a
 * routine calls Advance once a frame: it steps each layer's state, cross-fade and transitions,
 * gathers the events passed on the way, blends the layers into one pose, writes it to the bound
 * objects and then calls the events' operations. State times are normalised, so 1 is one pass
 * through the state, while clips are sampled in seconds. The entries of layers_ and parameters_
 * share their indices with the controller's lists, so a change of controller must go through
 * Reset, which also has the tracks bound anew.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/AssetRef.h"

namespace engine {

namespace {

// Events past a huge step are not replayed loop after loop.
constexpr int kMaxLoopsPerStep = 64;

// Turns seconds of playback into a time within the clip, whose length must be above 0. A clip that
// doesn't loop is held at its ends. A looping one wraps: with a length of 2, 5 seconds gives 5 - 2
// * 2 = 1, and -0.5 gives 1.5 because floor rounds down.
float ClipTime(const AnimationClip& clip, float seconds) {
    if (!clip.loop) return std::clamp(seconds, 0.0f, clip.length);
    return seconds - std::floor(seconds / clip.length) * clip.length;
}

// q and -q are the same rotation, but in a sum they would cancel each other out. Flipping q to the
// side of the sum so far lets quaternions be blended by adding them.
glm::quat Aligned(const glm::quat& sum, const glm::quat& q) {
    return glm::dot(sum, q) < 0.0f ? -q : q;
}

// A weighted sum of samples completed with the rest pose up to full weight.
glm::vec3 Completed(const glm::vec3& sum, float weight, const glm::vec3& rest) {
    // With a sum of 1.2 from samples weighing 0.6 and a rest of 1, the rest adds 0.4 and gives
    // 1.6. A weight above 1 adds no rest, as the max stops the remainder at 0.
    return sum + std::max(1.0f - weight, 0.0f) * rest;
}
glm::quat Completed(const glm::quat& sum, float weight, const glm::quat& rest) {
    return glm::normalize(sum + std::max(1.0f - weight, 0.0f) * Aligned(sum, rest));
}

glm::vec3 Mix(const glm::vec3& from, const glm::vec3& to, float t) {
    return from + (to - from) * t;
}
glm::quat Mix(const glm::quat& from, const glm::quat& to, float t) {
    // A layer at full weight simply replaces what lies below it.
    if (t >= 1.0f) return to;
    return glm::normalize(glm::slerp(from, to, t));
}

template <class T>
void Accumulate(AnimatorChannel<T>& channel, const T& sample, float weight) {
    channel.value += weight * sample;
    channel.weight += weight;
}
// This overload is preferred to the template for rotations, so that a sample is aligned with the
// sum before it is added.
void Accumulate(AnimatorChannel<glm::quat>& channel, const glm::quat& sample, float weight) {
    channel.value += weight * Aligned(channel.value, sample);
    channel.weight += weight;
}

// The weighted mean of a channel's samples.
glm::vec3 Mean(const AnimatorChannel<glm::vec3>& channel) {
    // Divides by the weight, so the channel must have received samples; LayOver returns before
    // this for one that has not.
    return channel.value / channel.weight;
}
glm::quat Mean(const AnimatorChannel<glm::quat>& channel) {
    // Scaling a quaternion leaves its direction alone, so normalising the sum does the work of
    // dividing by the weight.
    return glm::normalize(channel.value);
}

// What a layer animates only in part (a cross-fade from a state that leaves the value alone, a
// blend towards an empty motion) shows the layers below through in the same part; over no layer
// below, it shows the rest pose.
template <class T>
void LayOver(const AnimatorChannel<T>& layer, const T& rest, float layerWeight,
             AnimatorChannel<T>& result) {
    // A channel this layer leaves alone keeps what the layers below gave it.
    if (layer.weight <= 0.0f) return;
    if (result.weight <= 0.0f) {
        // The first layer to reach a channel has nothing below it, so its missing share is filled
        // from the rest pose. The result then counts as complete, which sends later layers to the
        // mix below.
        result.value = Mix(rest, Completed(layer.value, layer.weight, rest), layerWeight);
        result.weight = 1.0f;
        return;
    }
    // With 10 below, and a layer of weight 0.5 whose only sample, 20, came in at 0.5, the mean is
    // 20 and the factor 0.25, which gives 12.5.
    result.value = Mix(result.value, Mean(layer), layerWeight * std::min(layer.weight, 1.0f));
}

// A channel that some state animates but no playing state touches goes back to its rest pose
// instead of staying where the last state left it.
template <class T>
const T& PoseOrRest(const AnimatorChannel<T>& channel, const T& rest) {
    return channel.weight > 0.0f ? channel.value : rest;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (!state) return false;
    if (stateName == state->name) return true;
    // "Layer.State"
    const std::string_view layerName = layer ? std::string_view(layer->name) : std::string_view();
    // The size is compared first, so the indexing and the second substr stay within the text: for
    // layer "Base" and state "Run" it must be 4 + 1 + 3 = 8.
    return stateName.size() == layerName.size() + 1 + state->name.size() &&
           stateName.substr(0, layerName.size()) == layerName &&
           stateName[layerName.size()] == '.' &&
           stateName.substr(layerName.size() + 1) == state->name;
}

// A state without a tag matches nothing, not even an empty tag.
bool AnimatorStateInfo::IsTag(std::string_view stateTag) const {
    return state && !state->tag.empty() && state->tag == stateTag;
}

// The view points into the controller's data and must not outlive it.
std::string_view AnimatorStateInfo::name() const {
    return state ? std::string_view(state->name) : std::string_view();
}

std::string_view AnimatorStateInfo::tag() const {
    return state ? std::string_view(state->tag) : std::string_view();
}

// The controller is set through SetController and not as a plain field, so that assigning it also
// resets the playback.
void Animator::Register() {
    ComponentRegistry::Global()
        .Register<Animator>("Animator")
        .Property("controller", &Animator::sharedController, &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion);
}

// Resets only when there are no layers yet, so an animator that is disabled and enabled again goes
// on from the state and time where it stopped.
void Animator::OnEnable() {
    if (layers_.empty() && !controller_->empty()) Reset();
    routine_ = StartRoutine(Run());
}

void Animator::OnDisable() {
    StopRoutine(routine_);
}

// The wait comes before the step, so enabling the animator doesn't itself advance it. The loop has
// no end of its own; OnDisable stops it.
Routine Animator::Run() {
    for (;;) {
        co_await NextFrame{};
        Advance(engine().time().deltaTime());
    }
}

// A null controller is replaced by an empty one, so the other methods can use controller_ without
// a null check.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = controller ? std::move(controller) : std::make_shared<AnimatorController>();
    Reset();
}

// Returns to the controller's start: parameters at their defaults and each layer in its default
// state, or at -1 when it has no states. Running cross-fades and weights given by SetLayerWeight
// are lost.
void Animator::Reset() {
    parameters_.clear();
    for (const AnimatorParameter& parameter : controller_->parameters)
        parameters_.push_back(parameter.defaultValue);
    layers_.clear();
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers[i];
        LayerRun run;
        run.state = layer.states.empty() ? -1 : layer.defaultState;
        run.weight = i == 0 ? 1.0f : layer.defaultWeight;
        layers_.push_back(run);
    }
    // The bindings are keyed by the tracks of the controller bound before, so Advance must bind
    // again before it poses.
    bound_ = false;
}

// Parameters.

int Animator::Parameter(std::string_view name) const {
    const int index = controller_->FindParameter(name);
    // Warns once per name, since the same missing parameter may be asked for every frame. An empty
    // controller gives no warning.
    if (index < 0 && !controller_->empty() &&
        std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("Animator on \"{}\": no parameter \"{}\"", gameObject().name(), name);
    }
    return index;
}

// Bools and triggers are both flags and answer to either kind of call, as controllers authored
// for the game expect; numbers keep to their own type.
bool Animator::Matches(int parameter, AnimatorParameterType type) const {
    const auto isFlag = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    const AnimatorParameterType own = controller_->parameters[parameter].type;
    // So GetBool can read a trigger and SetTrigger can set a bool, but SetFloat leaves an Int
    // parameter unchanged and GetInteger gives 0 for a Float one.
    return own == type || (isFlag(own) && isFlag(type));
}

// Values of all types are kept as floats, flags as 0 or 1, so one setter serves them all. An
// unknown name or a type that doesn't match changes nothing.
void Animator::SetParameter(std::string_view name, float value, AnimatorParameterType type) {
    const int index = Parameter(name);
    if (index >= 0 && Matches(index, type)) parameters_[index] = value;
}

float Animator::ParameterValue(std::string_view name, AnimatorParameterType type) const {
    const int index = Parameter(name);
    return index >= 0 && Matches(index, type) ? parameters_[index] : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, value ? 1.0f : 0.0f, AnimatorParameterType::Bool);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, value, AnimatorParameterType::Float);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(name, static_cast<float>(value), AnimatorParameterType::Int);
}
void Animator::SetTrigger(std::string_view name) {
    SetParameter(name, 1.0f, AnimatorParameterType::Trigger);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParameter(name, 0.0f, AnimatorParameterType::Trigger);
}
bool Animator::GetBool(std::string_view name) const {
    return ParameterValue(name, AnimatorParameterType::Bool) != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    return ParameterValue(name, AnimatorParameterType::Float);
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(ParameterValue(name, AnimatorParameterType::Int));
}

// Layers and state information.

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_->FindLayer(layerName);
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The first layer always plays in full.
    if (layer > 0 && layer < layerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The info points into the controller's data, so it is valid only while that controller lives. It
// carries the normalised time, the length in seconds under the current blend, and the state's
// speed times the animator's.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return {};
    const AnimatorLayer& data = controller_->layers[layer];
    const AnimatorState& state = data.states[layers_[layer].state];
    return {&data, &state, layers_[layer].time, StateLength(state), StateSpeed(state) * speed};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const AnimatorLayer& data = controller_->layers[layer];
    const AnimatorState& state = data.states[layers_[layer].next];
    return {&data, &state, layers_[layer].nextTime, StateLength(state), StateSpeed(state) * speed};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

// A cross-fade started by CrossFade has no transition behind it and so an empty name. Its progress
// is still reported: 0.1 of 0.4 seconds gives 0.25.
AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& run = layers_[layer];
    return {run.transition ? std::string_view(run.transition->name) : std::string_view(),
            run.fadeDuration > 0.0f ? run.fadeElapsed / run.fadeDuration : 1.0f};
}

// A negative layer searches the layers in order and takes the first that has the state; otherwise
// just the given layer is tried. A miss returns {-1, -1}, so callers must test the result before
// they index with it.
std::pair<int, int> Animator::FindTarget(std::string_view stateName, int layer,
                                         std::string_view operation) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        if (const int state = controller_->FindState(i, stateName); state >= 0) return {i, state};
    }
    if (!controller_->empty())
        Log::Warning("Animator on \"{}\": no state \"{}\" to {}", gameObject().name(), stateName,
                     operation);
    return {-1, -1};
}

// Jumps at once and drops a running cross-fade. The time is normalised, so 0.5 starts halfway
// through whatever the length is. Marking the state as entered lets events lying exactly at the
// start time fire on the next forward step.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const auto [found, state] = FindTarget(stateName, layer, "play");
    if (found < 0) return;
    LayerRun& run = layers_[found];
    run.state = state;
    run.time = normalizedTime;
    run.next = -1;
    run.entered = true;
}

// Passes no transition, so no trigger is used up. The duration is in seconds after scaling by the
// animator's speed; zero or less switches at once.
void Animator::CrossFade(std::string_view stateName, float duration, int layer) {
    const auto [found, state] = FindTarget(stateName, layer, "cross-fade to");
    if (found >= 0) StartTransition(found, nullptr, state, duration, 0.0f);
}

// The state machine.

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // Every condition must hold, so a transition without conditions passes here and depends on its
    // exit time alone.
    for (const AnimatorCondition& condition : transition.conditions) {
        const float value = parameters_[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case AnimatorCondition::Mode::If:
                holds = value != 0.0f;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = value == 0.0f;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorTransition& transition, int layer) const {
    if (!transition.hasExitTime) return true;
    const LayerRun& run = layers_[layer];
    const AnimatorState& state = controller_->layers[layer].states[run.state];
    // The first motion's clip decides whether the state counts as looping. With an exit time of
    // 0.75, a looping state at 2.8 may leave because 0.8 is past it, while at 3.1 it has to wait
    // for 3.75.
    const bool loops =
        !state.motions.empty() && state.motions.front().clip && state.motions.front().clip->loop;
    // Below 1 on a looping state the exit comes round again every loop.
    if (loops && transition.exitTime < 1.0f)
        return run.time - std::floor(run.time) >= transition.exitTime;
    // Here the total time counts: an exit time of 1.5 on a looping state waits until the middle of
    // the second loop.
    return run.time >= transition.exitTime;
}

void Animator::StartTransition(int layer, const AnimatorTransition* transition, int destination,
                               float duration, float offset) {
    LayerRun& run = layers_[layer];
    if (transition) {
        // Triggers are used up by the transition that they let through.
        for (const AnimatorCondition& condition : transition->conditions) {
            // Done for an instant switch too, as a trigger left set could let a transition through
            // again on a later step. Bools keep their value.
            if (controller_->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
                parameters_[condition.parameter] = 0.0f;
        }
    }
    // Without time to fade over, or a state to fade from, the destination becomes the playing
    // state straight away.
    if (duration <= 0.0f || run.state < 0) {
        run.state = destination;
        run.time = offset;
        run.next = -1;
        run.entered = true;
        return;
    }
    // The playing state keeps running during the fade. AdvanceLayer puts the destination in its
    // place once fadeElapsed reaches fadeDuration.
    run.next = destination;
    run.nextTime = offset;
    run.nextEntered = true;
    run.transition = transition;
    run.fadeElapsed = 0.0f;
    run.fadeDuration = duration;
}

// Starts at most one transition per call, the first in list order that passes, so the order in the
// controller is the priority. Nothing is taken during a cross-fade; a trigger set meanwhile stays
// set and can act when the fade is over.
void Animator::TakeTransitions(int layer) {
    LayerRun& run = layers_[layer];
    if (run.state < 0 || run.next >= 0) return;
    const AnimatorLayer& data = controller_->layers[layer];
    // Any-state transitions come first; they lead back to the playing state only when allowed.
    const auto take = [&](const std::vector<AnimatorTransition>& transitions, bool anyState) {
        for (const AnimatorTransition& transition : transitions) {
            if (anyState && transition.destination == run.state && !transition.canTransitionToSelf)
                continue;
            if (!ConditionsHold(transition) || !ExitReached(transition, layer)) continue;
            StartTransition(layer, &transition, transition.destination, transition.duration,
                            transition.offset);
            return true;
        }
        return false;
    };
    if (!take(data.anyStateTransitions, true)) take(data.states[run.state].transitions, false);
}

// The product may be 0, which holds the state still, or negative, which runs it backwards.
float Animator::StateSpeed(const AnimatorState& state) const {
    return state.speed * (state.speedParameter >= 0 ? parameters_[state.speedParameter] : 1.0f);
}

// A motion's share of its state: all of it for a single motion; along the blend parameter,
// linear between neighbouring thresholds and held at the ends.
float Animator::MotionWeight(const AnimatorState& state, std::size_t index) const {
    // The list must not be empty; callers ensure this by passing an index into it. The ranges
    // below rely on thresholds in rising order.
    const auto& motions = state.motions;
    const std::size_t last = motions.size() - 1;
    if (motions.size() == 1 || state.blendParameter < 0) return index == 0 ? 1.0f : 0.0f;
    const float value = parameters_[state.blendParameter];
    if (value <= motions.front().threshold) return index == 0 ? 1.0f : 0.0f;
    if (value >= motions.back().threshold) return index == last ? 1.0f : 0.0f;
    // Gives the part of the upper of two neighbours. With thresholds 0, 1 and 3 and a value of
    // 1.5, motion 2 gets 0.5 / 2 = 0.25, motion 1 the other 0.75 and motion 0 nothing.
    const auto share = [&](std::size_t low) {
        const float from = motions[low].threshold, to = motions[low + 1].threshold;
        return to > from ? (value - from) / (to - from) : 1.0f;
    };
    // Ranges are open below and closed above, so a value on a threshold falls into one range
    // alone: at 1 in that example, motion 1 gets everything and motions 0 and 2 get 0.
    if (index > 0 && value > motions[index - 1].threshold && value <= motions[index].threshold)
        return share(index - 1);
    if (index < last && value > motions[index].threshold && value <= motions[index + 1].threshold)
        return 1.0f - share(index);
    return 0.0f;
}

// Weighs the clip lengths by the motions' shares, so the pace follows the blend: 0.75 of a 1
// second clip and 0.25 of a 2 second one make a pass of 1.25 seconds.
float Animator::StateLength(const AnimatorState& state) const {
    float length = 0.0f;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (state.motions[i].clip) length += MotionWeight(state, i) * state.motions[i].clip->length;
    }
    // A state without clips still keeps time, a second per loop.
    return length > 0.0f ? length : 1.0f;
}

void Animator::AdvanceLayer(int layer, float deltaTime) {
    LayerRun& run = layers_[layer];
    if (run.state < 0) return;
    const AnimatorLayer& data = controller_->layers[layer];
    const AnimatorState& state = data.states[run.state];
    // Read before this step adds to the fade, so the root motion of both states is weighed by the
    // same value and their shares add up to 1.
    const float fade = run.FadeWeight();

    const float from = run.time;
    // Seconds become normalised time here: 0.1 seconds at speed 1 in a state 2 seconds long adds
    // 0.05.
    run.time += deltaTime * StateSpeed(state) / StateLength(state);
    CollectEvents(state, from, run.time, run.entered);
    if (layer == 0 && applyRootMotion) MoveRoot(state, from, run.time, 1.0f - fade);
    // The flag survives a step that doesn't move time forward, because CollectEvents gathers
    // nothing then and the events at the start are still due.
    if (run.time > from) run.entered = false;

    if (run.next >= 0) {
        const AnimatorState& next = data.states[run.next];
        const float nextFrom = run.nextTime;
        run.nextTime += deltaTime * StateSpeed(next) / StateLength(next);
        CollectEvents(next, nextFrom, run.nextTime, run.nextEntered);
        if (layer == 0 && applyRootMotion) MoveRoot(next, nextFrom, run.nextTime, fade);
        if (run.nextTime > nextFrom) run.nextEntered = false;
        run.fadeElapsed += deltaTime;
        // The destination takes over with the time and the entered flag it has reached, so it
        // neither restarts nor fires its start events twice.
        if (run.fadeElapsed >= run.fadeDuration) {
            run.state = run.next;
            run.time = run.nextTime;
            run.entered = run.nextEntered;
            run.next = -1;
            run.transition = nullptr;
        }
    }
    // Comes last, so exit times are tested against the new time, and a state whose fade has just
    // ended can start its own transition in the same step.
    TakeTransitions(layer);
}

// Events of the state's heaviest motion whose times playback passed, (from, to] in normalised
// time; a state just entered also fires those at its very start.
void Animator::CollectEvents(const AnimatorState& state, float from, float to, bool entered) {
    // A state that stands still or runs backwards fires no events.
    if (to <= from || state.motions.empty()) return;
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < state.motions.size(); ++i) {
        // The strict comparison keeps the earlier motion when two weigh the same. Using one motion
        // alone stops blended clips with similar events from firing them twice.
        if (MotionWeight(state, i) > MotionWeight(state, heaviest)) heaviest = i;
    }
    const AnimationClip* clip = state.motions[heaviest].clip.get();
    if (!clip || clip->events.empty()) return;
    const float start = from * clip->length, end = to * clip->length;
    const auto passed = [&](float time) {
        return (time > start || (entered && time == start)) && time <= end;
    };
    if (!clip->loop) {
        for (const AnimationEvent& event : clip->events) {
            if (passed(event.time)) pendingEvents_.push_back({clip, &event});
        }
        return;
    }
    // For a clip of 2 seconds and a step from 0.9 to 1.3, start is 1.8 and end 2.6, so loops 0 and
    // 1 are checked. An event at 0.5 falls at 0.5 and 2.5, and the second lies within the step.
    const int firstLoop = static_cast<int>(std::floor(start / clip->length));
    const int lastLoop =
        std::min(static_cast<int>(std::floor(end / clip->length)), firstLoop + kMaxLoopsPerStep);
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip->events) {
            if (passed(loop * clip->length + event.time)) pendingEvents_.push_back({clip, &event});
        }
    }
}

// Moves this object by the root track's travel between two normalised times.
void Animator::MoveRoot(const AnimatorState& state, float from, float to, float weight) {
    // A time that runs backwards is let through and moves the object back.
    if (weight <= 0.0f || to == from) return;
    glm::vec3 delta(0.0f);
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const AnimationClip* clip = state.motions[i].clip.get();
        const float share = MotionWeight(state, i);
        if (!clip || share <= 0.0f) continue;
        for (const TransformTrack& track : clip->tracks) {
            if (!track.path.empty() || track.position.empty()) continue;
            const float start = from * clip->length, end = to * clip->length;
            glm::vec3 travel = AnimationClip::Sample(track.position, ClipTime(*clip, end)) -
                               AnimationClip::Sample(track.position, ClipTime(*clip, start));
            // Wrapping throws the sampled position back at each loop, so one loop's full travel is
            // added per wrap. With a root going from 0 to 2 in 2 seconds, a step from 0.9 to 1.1
            // samples 0.2 - 1.8 = -1.6, and the one wrap adds 2, which leaves 0.4.
            if (clip->loop) {
                const float loops =
                    std::floor(end / clip->length) - std::floor(start / clip->length);
                travel += loops * (AnimationClip::Sample(track.position, clip->length) -
                                   AnimationClip::Sample(track.position, 0.0f));
            }
            delta += share * travel;
        }
    }
    Transform& own = transform();
    // The travel is in the object's own axes, so it is turned by the local rotation first and the
    // object moves the way it faces.
    own.SetLocalPosition(own.localPosition() + own.localRotation() * (delta * weight));
}

// Posing.

int Animator::BindingFor(const std::string& path, const std::vector<Binding>& previous) {
    // Tracks with the same path share one binding, so the clips of all states and layers meet in
    // the same channels.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (bindings_[i].path == path) return static_cast<int>(i);
    }
    Binding binding;
    binding.path = path;
    GameObject* target = gameObject().Find(path);
    if (target) {
        // After a change of controller the transform may still hold an animated pose. For an
        // object bound before, the old rest pose is carried over so that this pose isn't taken for
        // the rest.
        const auto before = std::find_if(previous.begin(), previous.end(),
                                         [&](const Binding& b) { return b.target == target; });
        const Transform& now = target->transform();
        binding.target = target;
        binding.rest = before != previous.end()
                           ? before->rest
                           : RestPose{now.localPosition(), now.localRotation(), now.localScale()};
    } else {
        Log::Warning("Animator on \"{}\": no object \"{}\" to animate", gameObject().name(), path);
    }
    // A path without an object gets a binding too, so it is warned about once per bind and not for
    // every track. Pose passes over it.
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size()) - 1;
}

// Binds the tracks of every state, playing or not, so a rest pose is read before a newly bound
// object is first posed. Tracks are keyed by their address, which relies on the controller keeping
// its clips unchanged.
void Animator::Rebind() {
    std::vector<Binding> previous;
    previous.swap(bindings_);
    trackBindings_.clear();
    for (const AnimatorLayer& layer : controller_->layers) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorMotion& motion : state.motions) {
                if (!motion.clip) continue;
                for (const TransformTrack& track : motion.clip->tracks) {
                    // The root track moves the animated object through MoveRoot, and just when
                    // applyRootMotion is on, so it gets no binding.
                    if (track.path.empty()) continue;
                    const int index = BindingFor(track.path, previous);
                    trackBindings_[&track] = index;
                    // The flags collect what the clips animate together, so that Pose leaves the
                    // remaining channels of the object to other code.
                    bindings_[index].animatesPosition |= !track.position.empty();
                    bindings_[index].animatesRotation |= !track.rotation.empty();
                    bindings_[index].animatesScale |= !track.scale.empty();
                }
            }
        }
    }
    bound_ = true;
}

void Animator::AccumulateState(const AnimatorState& state, float time, float weight) {
    if (weight <= 0.0f) return;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const AnimationClip* clip = state.motions[i].clip.get();
        const float w = weight * MotionWeight(state, i);
        if (!clip || w <= 0.0f) continue;
        // Each clip is read at the same fraction of its own length, which keeps blended clips in
        // step: at 0.5, a clip of 1 second is read at 0.5 and one of 2 seconds at 1.
        const float clipTime = ClipTime(*clip, time * clip->length);
        for (const TransformTrack& track : clip->tracks) {
            auto found = trackBindings_.find(&track);
            if (found == trackBindings_.end()) continue;
            Channels& channels = layerPose_[found->second];
            // A channel without keys must add no weight, or the zero that Sample returns would be
            // blended in.
            if (!track.position.empty())
                Accumulate(channels.position, AnimationClip::Sample(track.position, clipTime), w);
            if (!track.rotation.empty())
                Accumulate(channels.rotation, AnimationClip::Sample(track.rotation, clipTime), w);
            if (!track.scale.empty())
                Accumulate(channels.scale, AnimationClip::Sample(track.scale, clipTime), w);
        }
    }
}

// Works in two buffers indexed like bindings_: layerPose_ gathers the samples of one layer, and
// finalPose_ holds the layers laid over one another from first to last. Transforms are written
// once, after all layers are in.
void Animator::Pose() {
    finalPose_.assign(bindings_.size(), Channels{});
    for (int layer = 0; layer < layerCount(); ++layer) {
        const LayerRun& run = layers_[layer];
        const float layerWeight = layer == 0 ? 1.0f : run.weight;
        if (run.state < 0 || layerWeight <= 0.0f) continue;
        const AnimatorLayer& data = controller_->layers[layer];
        const float fade = run.FadeWeight();
        layerPose_.assign(bindings_.size(), Channels{});
        AccumulateState(data.states[run.state], run.time, 1.0f - fade);
        if (run.next >= 0) AccumulateState(data.states[run.next], run.nextTime, fade);

        // The layer lays itself over the layers below by its weight (see LayOver).
        for (std::size_t b = 0; b < bindings_.size(); ++b) {
            const Binding& binding = bindings_[b];
            LayOver(layerPose_[b].position, binding.rest.position, layerWeight,
                    finalPose_[b].position);
            LayOver(layerPose_[b].rotation, binding.rest.rotation, layerWeight,
                    finalPose_[b].rotation);
            LayOver(layerPose_[b].scale, binding.rest.scale, layerWeight, finalPose_[b].scale);
        }
    }
    for (std::size_t b = 0; b < bindings_.size(); ++b) {
        const Binding& binding = bindings_[b];
        GameObject* target = binding.target.Get();
        // The object was not found when binding or is gone since.
        if (!target) continue;
        const Channels& pose = finalPose_[b];
        Transform& transform = target->transform();
        if (binding.animatesPosition)
            transform.SetLocalPosition(PoseOrRest(pose.position, binding.rest.position));
        if (binding.animatesRotation)
            transform.SetLocalRotation(PoseOrRest(pose.rotation, binding.rest.rotation));
        if (binding.animatesScale)
            transform.SetLocalScale(PoseOrRest(pose.scale, binding.rest.scale));
    }
}

// Calls each event's operation on every component of this object that has it registered.
void Animator::DispatchEvents() {
    // A receiver may change the controller that the events point into.
    const std::shared_ptr<const AnimatorController> keepAlive = controller_;
    // The list is taken out of the member first, so nothing a receiver does to pendingEvents_ can
    // disturb the loop.
    std::vector<PendingEvent> events;
    events.swap(pendingEvents_);
    for (const PendingEvent& pending : events) {
        bool received = false;
        // A receiver may add components; walk a copy of the list as it stood.
        std::vector<Handle<Component>> receivers;
        for (const auto& component : gameObject().components())
            receivers.emplace_back(component.get());
        for (const Handle<Component>& receiver : receivers) {
            Component* component = receiver.Get();
            // An earlier receiver may have destroyed this one.
            if (!component) continue;
            // typeid on the object gives its actual class, so operations are looked up for the
            // derived type and not for Component.
            const ComponentType* type = ComponentRegistry::Global().Find(typeid(*component));
            const ComponentType::Operation* operation =
                type ? type->FindOperation(pending.event->functionName) : nullptr;
            if (!operation) continue;
            received = true;
            (*operation)(*component, pending.event->argument);
        }
        if (!received)
            Log::Error("Animation event \"{}\" of clip \"{}\" on \"{}\" has no receiver",
                       pending.event->functionName, pending.clip->name, gameObject().name());
    }
}

void Animator::Advance(float deltaTime) {
    if (controller_->empty()) return;
    if (layers_.empty()) Reset();
    if (!bound_) Rebind();
    // A negative animator speed counts as 0, so reverse playback comes from a state's own speed
    // alone.
    const float step = std::max(deltaTime * speed, 0.0f);
    // Layers share the parameters and advance in order, so a trigger used up by an earlier layer
    // is already off for the later ones in this step.
    for (int layer = 0; layer < layerCount(); ++layer)
        AdvanceLayer(layer, step);
    Pose();
    // Must stay last: a receiver may call Play or SetController, which would change the layers and
    // the controller under the steps above.
    DispatchEvents();
}

}  // namespace engine
