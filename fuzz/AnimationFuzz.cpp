// Animation controllers and clips: parsed, read, and the clips sampled. One source, two targets:
// WEBHERO_FUZZ_CLIP reads the input as a clip.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/file/FileReading.h"

namespace {

// Tries each track before its start, at both ends, halfway and past the end: a clip of length 2 is
// read at -1, 0, 1, 2 and 4. The results are dropped, since only the reading itself is exercised.
void Sample(const engine::AnimationClip& clip) {
    for (const engine::TransformTrack& track : clip.tracks) {
        for (float time : {-1.0f, 0.0f, 0.5f * clip.length, clip.length, 2.0f * clip.length}) {
            engine::AnimationClip::Sample(track.position, time);
            engine::AnimationClip::Sample(track.rotation, time);
            engine::AnimationClip::Sample(track.scale, time);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Folder() is called for its side effect, switching the log off; the static runs it on the
    // first input only.
    static const bool quiet = (fuzz::Folder(), true);
    (void)quiet;
    std::string error;
    const std::optional<nlohmann::json> json =
        engine::ParseJson<nlohmann::json>(fuzz::Text(data, size), error);
    if (!json) return 0;
    // Messages gathered here are never looked at, so a clip or controller that reported errors is
    // still sampled.
    std::vector<std::string> errors;
#ifdef WEBHERO_FUZZ_CLIP
    Sample(engine::AnimationClip::FromJson(*json, errors));
#else
    const engine::AnimatorController controller =
        engine::AnimatorController::FromJson(*json, errors);
    for (const engine::AnimatorLayer& layer : controller.layers) {
        for (const engine::AnimatorState& state : layer.states) {
            for (const engine::AnimatorMotion& motion : state.motions) {
                // A motion can come without a clip, so the pointer is tested before it is
                // followed.
                if (motion.clip) Sample(*motion.clip);
            }
        }
    }
#endif
    return 0;
}
