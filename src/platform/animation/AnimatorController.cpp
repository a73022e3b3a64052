/*
 * Builds an animation controller from JSON and answers name lookups on it. Parameters are read
 * first, then layers with their states and transitions, so that names in the data can be resolved
 * to indexes as each layer is read. Clips come last, since binding one walks the states already
 * built. Loading from disk adds a second pass that fetches clips the JSON did not embed. Faults in
 * the data are gathered as messages and the offending piece is skipped or given a fallback, so a
 * partly wrong description still yields a controller.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/animation/JsonReader.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {

namespace {

// The keys are the exact spellings accepted in the data; lookup is case-sensitive, so "bool" is
// reported as an error.
const std::map<std::string_view, AnimatorParameterType> kParameterTypes = {
    {"Float", AnimatorParameterType::Float},
    {"Int", AnimatorParameterType::Int},
    {"Bool", AnimatorParameterType::Bool},
    {"Trigger", AnimatorParameterType::Trigger},
};

const std::map<std::string_view, AnimatorCondition::Mode> kConditionModes = {
    {"If", AnimatorCondition::Mode::If},           {"IfNot", AnimatorCondition::Mode::IfNot},
    {"Greater", AnimatorCondition::Mode::Greater}, {"Less", AnimatorCondition::Mode::Less},
    {"Equals", AnimatorCondition::Mode::Equals},   {"NotEqual", AnimatorCondition::Mode::NotEqual},
};

// Linear search that returns the first match, so when two items share a name the later one cannot
// be reached by name. The result is a position in the container, or -1, and stays meaningful only
// while the container's order does.
template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Clip names become file names: only plain names are looked up.
bool PlainName(const std::string& name) {
    // Dots and slashes are refused, so "../walk" cannot lead out of the clips folder while
    // "walk_fast 2" passes. The parameter is unsigned char because std::isalnum is undefined for
    // negative values, which a plain char may hold.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == ' ' || c == '_' || c == '-';
    });
}

// Fills the controller it is given by reference, which must outlive it. ReadParameters has to run
// before ReadLayer, because speeds, blends and conditions look their parameters up in the
// controller's list.
class ControllerReader {
  public:
    explicit ControllerReader(AnimatorController& controller) : controller_(controller) {}

    void ReadParameters(const JsonReader& reader) {
        for (const JsonReader& entry : reader.List("parameters")) {
            if (!entry.valid()) continue;
            entry.OnlyKeys({"name", "type", "default"});
            AnimatorParameter parameter;
            parameter.name = entry.String("name");
            const std::string type = entry.String("type", "Bool");
            auto found = kParameterTypes.find(type);
            if (parameter.name.empty() || found == kParameterTypes.end()) {
                entry.Error(
                    "a parameter needs a \"name\" and a \"type\" of Float, Int, Bool or "
                    "Trigger");
                continue;
            }
            parameter.type = found->second;
            // Every default is stored as a float, with a Bool as 1 or 0. A Trigger starts at 0
            // whatever "default" says.
            parameter.defaultValue = parameter.type == AnimatorParameterType::Bool
                                         ? (entry.Bool("default", false) ? 1.0f : 0.0f)
                                     : parameter.type == AnimatorParameterType::Trigger
                                         ? 0.0f
                                         : entry.Number("default", 0.0f);
            controller_.parameters.push_back(std::move(parameter));
        }
    }

    void ReadLayer(const JsonReader& reader) {
        reader.OnlyKeys({"name", "weight", "states", "defaultState", "anyStateTransitions"});
        AnimatorLayer layer;
        layer.name = reader.String("name", "Base Layer");
        // The layer is appended only at the end of this method, so an empty list here means this
        // is the first one. It defaults to full weight, while later layers stay at 0 unless the
        // data or a caller raises them.
        layer.defaultWeight = reader.Number("weight", controller_.layers.empty() ? 1.0f : 0.0f);
        const std::vector<JsonReader> states = reader.List("states");
        // Names first, so transitions may lead to states declared after them.
        for (const JsonReader& entry : states) {
            AnimatorState state;
            state.name = entry.String("name");
            // A nameless state is reported but still added, which keeps layer.states[i] matched
            // with states[i] in the loop below.
            if (state.name.empty()) entry.Error("a state needs a \"name\"");
            layer.states.push_back(std::move(state));
        }
        // No state is added from here on, so the reference passed to ReadState and the destination
        // indexes stay valid.
        for (std::size_t i = 0; i < states.size(); ++i)
            ReadState(states[i], layer, layer.states[i]);
        const std::string defaultState = reader.String("defaultState");
        if (!defaultState.empty()) {
            // An unknown name falls back to the first state after the error; without the key, the
            // layer keeps its initial defaultState.
            layer.defaultState = IndexByName(layer.states, defaultState);
            if (layer.defaultState < 0) {
                reader.Error("no default state \"" + defaultState + "\"");
                layer.defaultState = 0;
            }
        }
        for (const JsonReader& entry : reader.List("anyStateTransitions"))
            ReadTransition(entry, layer, layer.anyStateTransitions);
        if (layer.states.empty()) reader.Error("a layer needs at least one state");
        controller_.layers.push_back(std::move(layer));
    }

  private:
    // Resolves a name to an index and checks that the parameter's type is one the caller can use.
    // A missing name and a wrong type give the same error and -1.
    int Parameter(const JsonReader& reader, const std::string& name,
                  std::initializer_list<AnimatorParameterType> types) const {
        const int index = controller_.FindParameter(name);
        // The index test must come first: it keeps -1 from being used as a subscript.
        if (index < 0 || std::find(types.begin(), types.end(),
                                   controller_.parameters[index].type) == types.end()) {
            reader.Error("no parameter \"" + name + "\" of a suitable type");
            return -1;
        }
        return index;
    }

    void ReadState(const JsonReader& reader, AnimatorLayer& layer, AnimatorState& state) {
        if (!reader.valid()) return;
        reader.OnlyKeys({"name", "tag", "speed", "speedParameter", "clip", "blend", "transitions"});
        state.tag = reader.String("tag");
        state.speed = reader.Number("speed", 1.0f);
        const std::string speedParameter = reader.String("speedParameter");
        // Looked up only when given, so leaving the key out is not an error.
        if (!speedParameter.empty())
            state.speedParameter =
                Parameter(reader, speedParameter, {AnimatorParameterType::Float});
        const std::string clip = reader.String("clip");
        // A single clip is stored as a motion with threshold 0. If the state also has a blend,
        // this motion joins the blended ones and is sorted with them.
        if (!clip.empty()) state.motions.push_back({clip, nullptr, 0.0f});
        if (const auto blend = reader.Object("blend"); blend && blend->valid()) {
            blend->OnlyKeys({"parameter", "motions"});
            state.blendParameter =
                Parameter(*blend, blend->String("parameter"), {AnimatorParameterType::Float});
            for (const JsonReader& entry : blend->List("motions")) {
                entry.OnlyKeys({"clip", "threshold"});
                const std::string motionClip = entry.String("clip");
                if (motionClip.empty()) {
                    entry.Error("a blended motion needs a \"clip\"");
                    continue;
                }
                state.motions.push_back({motionClip, nullptr, entry.Number("threshold", 0.0f)});
            }
            // Leaves the motions in ascending threshold order whatever order the data uses: 5, 0,
            // 2 becomes 0, 2, 5. The stable sort keeps equal thresholds in the order they were
            // read.
            std::stable_sort(
                state.motions.begin(), state.motions.end(),
                [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        }
        for (const JsonReader& entry : reader.List("transitions"))
            ReadTransition(entry, layer, state.transitions);
    }

    // Appends to the list only after everything has been read, so each early return drops the
    // whole transition.
    void ReadTransition(const JsonReader& reader, const AnimatorLayer& layer,
                        std::vector<AnimatorTransition>& into) const {
        if (!reader.valid()) return;
        reader.OnlyKeys(
            {"to", "name", "duration", "offset", "exitTime", "canTransitionToSelf", "conditions"});
        AnimatorTransition transition;
        const std::string to = reader.String("to");
        transition.destination = IndexByName(layer.states, to);
        if (transition.destination < 0) {
            reader.Error("no destination state \"" + to + "\"");
            return;
        }
        transition.name = reader.String("name");
        // A negative duration is clamped to 0.
        transition.duration = std::max(reader.Number("duration", 0.25f), 0.0f);
        transition.offset = reader.Number("offset", 0.0f);
        // The presence of the key decides whether there is an exit time; the 1.0 stored without it
        // is just a filler.
        transition.hasExitTime = reader.Has("exitTime");
        transition.exitTime = reader.Number("exitTime", 1.0f);
        transition.canTransitionToSelf = reader.Bool("canTransitionToSelf", false);
        for (const JsonReader& entry : reader.List("conditions")) {
            // A bad condition discards the transition instead of just itself, since a transition
            // with one condition fewer would be taken more readily than the data asks.
            if (!entry.valid()) return;
            entry.OnlyKeys({"mode", "parameter", "threshold"});
            const std::string mode = entry.String("mode", "If");
            auto found = kConditionModes.find(mode);
            if (found == kConditionModes.end()) {
                entry.Error("unknown condition mode \"" + mode + "\"");
                return;
            }
            // If and IfNot test Bool or Trigger parameters, while the other modes compare Float or
            // Int ones. "Greater" on a Bool is therefore an error.
            const bool onFlag = found->second == AnimatorCondition::Mode::If ||
                                found->second == AnimatorCondition::Mode::IfNot;
            const int parameter =
                onFlag ? Parameter(entry, entry.String("parameter"),
                                   {AnimatorParameterType::Bool, AnimatorParameterType::Trigger})
                       : Parameter(entry, entry.String("parameter"),
                                   {AnimatorParameterType::Float, AnimatorParameterType::Int});
            if (parameter < 0) return;
            transition.conditions.push_back(
                {parameter, found->second, entry.Number("threshold", 0.0f)});
        }
        into.push_back(std::move(transition));
    }

    AnimatorController& controller_;
};

}  // namespace

// Problems are appended to the errors and reading goes on, so the returned controller can be
// incomplete and the caller should look at the list.
AnimatorController AnimatorController::FromJson(const nlohmann::json& data,
                                                std::vector<std::string>& errors) {
    AnimatorController controller;
    const JsonReader reader(data, "controller", errors);
    if (!reader.valid()) return controller;
    reader.OnlyKeys({"name", "parameters", "layers", "clips"});
    controller.name = reader.String("name");
    ControllerReader parts(controller);
    parts.ReadParameters(reader);
    for (const JsonReader& layer : reader.List("layers")) {
        if (layer.valid()) parts.ReadLayer(layer);
    }
    if (controller.layers.empty()) reader.Error("a controller needs at least one layer");
    // Embedded clips must follow the layers, because BindClip only reaches motions that already
    // exist. When two share a name, the later one replaces the earlier.
    for (const JsonReader& entry : reader.List("clips")) {
        if (!entry.valid()) continue;
        auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(entry.node(), errors));
        controller.BindClip(clip->name, clip);
    }
    return controller;
}

// The result is never null: a file that cannot be read is logged and gives an empty controller.
std::shared_ptr<AnimatorController> AnimatorController::LoadFromFile(const std::string& path) {
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    const std::optional<nlohmann::json> data = ReadJsonFile<nlohmann::json>(path, error);
    if (!data) {
        Log::Error("Animation controller {} {}", path, error);
        return controller;
    }
    std::vector<std::string> errors;
    *controller = FromJson(*data, errors);
    for (const std::string& message : errors)
        Log::Error("Animation controller {}: {}", path, message);

    // The clips folder sits beside the folder holding the controller: "anim/controllers/hero.json"
    // looks in "anim/clips".
    const std::filesystem::path clipsFolder =
        std::filesystem::path(path).parent_path().parent_path() / "clips";
    for (AnimatorLayer& layer : controller->layers) {
        for (AnimatorState& state : layer.states) {
            for (AnimatorMotion& motion : state.motions) {
                // Already bound, either by an embedded clip or by an earlier turn of this loop, as
                // BindClip serves all motions of the same name. Each file is thus loaded once.
                if (motion.clip) continue;
                if (!PlainName(motion.clipName)) {
                    Log::Error("Animation controller {}: clip name \"{}\" is not a plain name",
                               path, motion.clipName);
                    // The motion keeps its null clip here, so code using motions cannot count on a
                    // clip being set.
                    continue;
                }
                auto clip = AnimationClip::LoadFromFile(
                    (clipsFolder / (motion.clipName + ".json")).string());
                // An empty clip stands in for one that failed to load, which leaves the motion
                // non-null and stops later motions of that name from trying the file again.
                if (!clip) clip = std::make_shared<AnimationClip>();
                controller->BindClip(motion.clipName, clip);
            }
        }
    }
    return controller;
}

// Gives the clip to every motion with exactly this name, in all layers, replacing what was bound
// before. The motions share one clip object, and a name that no motion uses changes nothing.
void AnimatorController::BindClip(const std::string& clipName,
                                  std::shared_ptr<const AnimationClip> clip) {
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& state : layer.states) {
            for (AnimatorMotion& motion : state.motions) {
                if (motion.clipName == clipName) motion.clip = clip;
            }
        }
    }
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    return IndexByName(parameters, parameterName);
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    return IndexByName(layers, layerName);
}

int AnimatorController::FindState(int layer, std::string_view stateName) const {
    // A layer index out of range, including the -1 that FindLayer returns for an unknown name,
    // gives -1 as well, so the two lookups can be chained without a check between them.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    return IndexByName(layers[layer].states, stateName);
}

}  // namespace engine
