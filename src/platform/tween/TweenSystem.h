#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/core/ObjectTable.h"
#include "platform/tween/Ease.h"

namespace engine {

class Component;
class Engine;

using TweenId = uint64_t;

// Runs every tween of an engine, once per frame at its end (after the frame's destructions, so a
// tween whose owner component has been destroyed is simply dropped). Add it once at start-up:
// `engine.AddSystem<TweenSystem>(engine)`. Tweens are started through Tween.h.
class TweenSystem final : public EngineSystem {
  public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    // The engine's tween system; logs an error and answers nullptr when none was added.
    static TweenSystem* Of(const Engine& engine);

    // A tween of `duration` seconds owned by `owner`. `begin` runs when the delay is over (tweens
    // of transforms read their start value there); `apply` gets the eased progress every step and
    // answers false when its target has gone, which ends the tween without completion.
    TweenId Start(const Component& owner, float duration, std::function<void()> begin,
                  std::function<bool(float)> apply);

    void SetEase(TweenId id, Ease ease);
    void SetDelay(TweenId id, float seconds);
    void SetIgnoreTimeScale(TweenId id, bool ignore);
    void OnStep(TweenId id, std::function<void()> callback);
    void OnComplete(TweenId id, std::function<void()> callback);
    // A tween kept after it ends can be played again either way (panels that open and close).
    void SetAutoKill(TweenId id, bool autoKill);
    void PlayForward(TweenId id);
    void PlayBackwards(TweenId id);
    // Ends a tween; `complete` first puts it at its end and runs its step and completion callbacks.
    void Kill(TweenId id, bool complete = false);
    bool IsActive(TweenId id) const;

    std::size_t activeTweens() const;

    void EndOfFrame() override;

  private:
    struct Entry {
        TweenId id = 0;
        ObjectId owner;
        float duration = 0.0f;
        std::function<void()> begin;
        std::function<bool(float)> apply;
        std::function<void()> onStep;
        std::function<void()> onComplete;
        Ease ease = Ease::OutQuad;
        float delay = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = false;
        bool autoKill = true;
        bool backwards = false;
        bool playing = true;
        bool begun = false;
        bool over = false;  // completed or killed; removed after the pass
    };

    Entry* Find(TweenId id);
    const Entry* Find(TweenId id) const;
    bool OwnerAlive(const Entry& entry) const;
    void Advance(Entry& entry, float deltaTime);
    void Begin(Entry& entry);
    void Apply(Entry& entry);
    void AdoptStarted();

    Engine& engine_;
    // Deques: callbacks append while an entry of either list is being advanced or killed, and
    // appending to a deque leaves references to its entries valid.
    std::deque<Entry> tweens_;
    // Tweens started while the pass runs join the list after it, and start next frame.
    std::deque<Entry> started_;
    bool advancing_ = false;
    TweenId nextId_ = 1;
};

}  // namespace engine
