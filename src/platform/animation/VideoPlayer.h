#pragma once

#include <cstdint>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/AssetRef.h"

namespace engine {

// Plays a short clip made in the engine: a keyframed timeline moving the objects of a small
// composition (by their paths under `target`), frame by frame at `frameRate`, on real time so a
// paused game still shows it. UI elements move by their anchored position; other objects by their
// local transform. Headless it steps the same frames, undrawn.
class VideoPlayer : public Component {
  public:
    AssetRef<const AnimationClip> clip;
    // The composition the clip moves; empty, this object.
    Handle<GameObject> target;
    float frameRate = 30.0f;
    bool isLooping = true;
    // Raised each time playback passes the clip's last frame.
    Event<> loopPointReached;

    // Binds the clip and shows its first frame.
    void Prepare();
    static void Register();
    void Play();
    void Pause() { playing_ = false; }
    // Stops and goes back to the first frame.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return prepared_; }

    int64_t frame() const;
    void SetFrame(int64_t frame);
    double time() const { return time_; }
    int64_t frameCount() const;

  protected:
    void OnUpdate() override;

  private:
    void Show();

    double time_ = 0.0;
    bool playing_ = false;
    bool prepared_ = false;
};

}  // namespace engine
