/*
 * Steps a keyframed clip in whole frames and writes each frame's pose onto the objects its tracks
 * name by path. The clock time_, in seconds, is the only playback position kept: OnUpdate advances
 * it, SetFrame sets it from a frame number, and frame() derives the current index from it. Show
 * samples the tracks at that frame's start, so a change of the clock becomes visible only once
 * Show runs.
 */
#include "platform/animation/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VideoPlayer::Register() {
    ComponentRegistry::Global()
        .Register<VideoPlayer>("VideoPlayer")
        .Field("clip", &VideoPlayer::clip)
        .Field("target", &VideoPlayer::target)
        .Field("frameRate", &VideoPlayer::frameRate)
        .Field("isLooping", &VideoPlayer::isLooping);
}

void VideoPlayer::Prepare() {
    prepared_ = clip && clip->length > 0.0f && frameRate > 0.0f;
    Show();
}

void VideoPlayer::Play() {
    if (!prepared_) Prepare();
    playing_ = prepared_;
}

void VideoPlayer::Stop() {
    playing_ = false;
    SetFrame(0);
}

int64_t VideoPlayer::frameCount() const {
    if (!clip || frameRate <= 0.0f) return 0;
    // Rounds up so that a partial last frame counts: 1.01 s at 30 frames per second is 30.3,
    // giving 31 frames, numbered 0 to 30.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(clip->length * frameRate)));
}

int64_t VideoPlayer::frame() const {
    const int64_t last = std::max<int64_t>(0, frameCount() - 1);
    // A finished clip rests with the clock at its full length, one past the last index: 2 s at 30
    // gives 60, held to 59.
    return std::min(last, static_cast<int64_t>(time_ * frameRate));
}

void VideoPlayer::SetFrame(int64_t frame) {
    const int64_t last = std::max<int64_t>(0, frameCount() - 1);
    time_ = frameRate > 0.0f ? static_cast<double>(std::clamp<int64_t>(frame, 0, last)) / frameRate
                             : 0.0;
    Show();
}

void VideoPlayer::OnUpdate() {
    if (!playing_ || !clip) return;
    const int64_t before = frame();
    time_ += engine().time().unscaledDeltaTime();
    if (time_ >= clip->length) {
        if (isLooping) {
            // Carries the overshoot into the next pass: a 2 s clip at 2.25 s goes on from 0.25 s.
            time_ = std::fmod(time_, static_cast<double>(clip->length));
        } else {
            time_ = clip->length;
            playing_ = false;
        }
        // Raised once per update, after the clock and playing_ have changed, so handlers see the
        // new state.
        loopPointReached.Raise();
    }
    if (frame() != before) Show();
}

void VideoPlayer::Show() {
    if (!clip) return;
    GameObject* root = target ? target.Get() : &gameObject();
    // Frames are shown whole: the pose at the start of the current frame.
    const float at = static_cast<float>(static_cast<double>(frame()) / frameRate);
    for (const TransformTrack& track : clip->tracks) {
        GameObject* object = track.path.empty() ? root : root->Find(track.path);
        if (!object) continue;
        Transform& own = object->transform();
        RectTransform* rect = object->GetComponent<RectTransform>();
        if (!track.position.empty()) {
            const glm::vec3 position = AnimationClip::Sample(track.position, at);
            if (rect)
                rect->anchoredPosition = glm::vec2(position);
            else
                own.SetLocalPosition(position);
        }
        if (!track.rotation.empty())
            own.SetLocalRotation(AnimationClip::Sample(track.rotation, at));
        if (!track.scale.empty()) own.SetLocalScale(AnimationClip::Sample(track.scale, at));
    }
}

}  // namespace engine
