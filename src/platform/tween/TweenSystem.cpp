/*
 * Advances tweens in a pass at the end of the frame: an entry waits out its delay, runs begin
 * once, moves its elapsed time and hands the eased progress to its callbacks. Callbacks may start,
 * change or kill tweens, so ended entries are just marked over and erased after the pass, and new
 * ones wait in a second list until then. Lookups by id treat entries marked over as absent.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace engine {

TweenSystem* TweenSystem::Of(const Engine& engine) {
    TweenSystem* system = engine.GetSystem<TweenSystem>();
    if (!system) Log::Error("Tween started without a TweenSystem: add one to the engine first");
    return system;
}

TweenId TweenSystem::Start(const Component& owner, float duration, std::function<void()> begin,
                           std::function<bool(float)> apply) {
    Entry entry;
    entry.id = nextId_++;
    entry.owner = owner.Id();
    entry.duration = std::max(duration, 0.0f);
    entry.begin = std::move(begin);
    entry.apply = std::move(apply);
    (advancing_ ? started_ : tweens_).push_back(std::move(entry));
    return nextId_ - 1;
}

TweenSystem::Entry* TweenSystem::Find(TweenId id) {
    return const_cast<Entry*>(std::as_const(*this).Find(id));
}

const TweenSystem::Entry* TweenSystem::Find(TweenId id) const {
    for (const auto* list : {&tweens_, &started_}) {
        for (const Entry& entry : *list) {
            if (entry.id == id) return entry.over ? nullptr : &entry;
        }
    }
    return nullptr;
}

void TweenSystem::SetEase(TweenId id, Ease ease) {
    if (Entry* entry = Find(id)) entry->ease = ease;
}

void TweenSystem::SetDelay(TweenId id, float seconds) {
    if (Entry* entry = Find(id)) entry->delay = std::max(seconds, 0.0f);
}

void TweenSystem::SetIgnoreTimeScale(TweenId id, bool ignore) {
    if (Entry* entry = Find(id)) entry->ignoreTimeScale = ignore;
}

void TweenSystem::OnStep(TweenId id, std::function<void()> callback) {
    if (Entry* entry = Find(id)) entry->onStep = std::move(callback);
}

void TweenSystem::OnComplete(TweenId id, std::function<void()> callback) {
    if (Entry* entry = Find(id)) entry->onComplete = std::move(callback);
}

void TweenSystem::SetAutoKill(TweenId id, bool autoKill) {
    if (Entry* entry = Find(id)) entry->autoKill = autoKill;
}

// Continues from the current elapsed time. A kept tween already at its end gets one more step
// there and completes again.
void TweenSystem::PlayForward(TweenId id) {
    if (Entry* entry = Find(id)) {
        entry->backwards = false;
        entry->playing = true;
    }
}

// Retraces from where the tween stands: reversed at 0.5 of 2 seconds, it needs 0.5 seconds to
// reach its start, where onComplete is not called.
void TweenSystem::PlayBackwards(TweenId id) {
    if (Entry* entry = Find(id)) {
        entry->backwards = true;
        entry->playing = true;
    }
}

void TweenSystem::Kill(TweenId id, bool complete) {
    Entry* entry = Find(id);
    if (!entry) return;
    if (!complete || !OwnerAlive(*entry)) {
        entry->over = true;
        return;
    }
    // Callbacks may start tweens; they wait in started_ so that `entry` stays valid.
    const bool outerPass = std::exchange(advancing_, true);
    // A tween killed during its delay has not read its start value yet, so begin must come before
    // the final step.
    Begin(*entry);
    entry->elapsed = entry->duration;
    entry->backwards = false;
    Apply(*entry);
    advancing_ = outerPass;
    // Inside another pass the new tweens must stay in started_, as appending to tweens_ would
    // invalidate the iterators of the loop in EndOfFrame.
    if (!outerPass) AdoptStarted();
}

bool TweenSystem::IsActive(TweenId id) const {
    return Find(id) != nullptr;
}

std::size_t TweenSystem::activeTweens() const {
    const auto live = [](const Entry& entry) { return !entry.over; };
    return std::count_if(tweens_.begin(), tweens_.end(), live) +
           std::count_if(started_.begin(), started_.end(), live);
}

bool TweenSystem::OwnerAlive(const Entry& entry) const {
    const Object* owner = ObjectTable::Resolve(entry.owner);
    return owner && !owner->IsDestroying();
}

void TweenSystem::EndOfFrame() {
    advancing_ = true;
    const Time& time = engine_.time();
    // Callbacks only append to started_, so references into tweens_ stay valid during the pass.
    for (Entry& entry : tweens_) {
        if (!entry.over)
            Advance(entry, entry.ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime());
    }
    advancing_ = false;
    std::erase_if(tweens_, [](const Entry& entry) { return entry.over; });
    // Tweens killed while waiting in started_ are adopted too; the next pass skips and erases
    // them.
    AdoptStarted();
}

void TweenSystem::AdoptStarted() {
    for (Entry& entry : started_)
        tweens_.push_back(std::move(entry));
    started_.clear();
}

void TweenSystem::Begin(Entry& entry) {
    if (entry.begun) return;
    // Set before the call, so a begin that completes its own tween does not run twice.
    entry.begun = true;
    if (entry.begin) entry.begin();
}

void TweenSystem::Advance(Entry& entry, float deltaTime) {
    // Checked before the playing flag, so paused tweens are dropped with their owner too.
    if (!OwnerAlive(entry)) {
        entry.over = true;
        return;
    }
    if (!entry.playing) return;
    if (entry.delay > 0.0f) {
        entry.delay -= deltaTime;
        if (entry.delay > 0.0f) return;
        // The part of the frame beyond the delay counts: with 0.1 left and a frame of 0.25, delay
        // becomes -0.15 and the tween starts with 0.15 seconds.
        deltaTime = -entry.delay;
        entry.delay = 0.0f;
    }
    Begin(entry);
    entry.elapsed = entry.backwards ? std::max(entry.elapsed - deltaTime, 0.0f)
                                    : std::min(entry.elapsed + deltaTime, entry.duration);
    Apply(entry);
}

// Applies the current progress; at the end it completes (played forwards) and is removed, or
// pauses there when it is kept.
void TweenSystem::Apply(Entry& entry) {
    // At the end elapsed equals duration, so the division gives exactly 1; a zero duration avoids
    // 0/0 and counts as finished.
    const float progress = entry.duration > 0.0f ? entry.elapsed / entry.duration : 1.0f;
    if (entry.apply && !entry.apply(EaseValue(entry.ease, progress))) entry.over = true;
    // The value's receiver may have killed the tween.
    if (entry.over) return;
    if (entry.onStep) entry.onStep();
    if (entry.over) return;
    const bool atEnd = entry.backwards ? entry.elapsed <= 0.0f : progress >= 1.0f;
    if (!atEnd) return;
    // State is settled before onComplete runs: the callback may play a kept tween again, and
    // clearing playing afterwards would cancel that.
    entry.playing = false;
    if (entry.autoKill) entry.over = true;
    if (!entry.backwards && entry.onComplete) entry.onComplete();
}

}  // namespace engine
