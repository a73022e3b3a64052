/*
 * Keeps delayed calls and suspended routines in two lists and works through them in Run: due calls
 * first, then routines whose wait is over, then removal of finished entries. Entries hold the
 * owner's id instead of a pointer, so the owner is looked up again before each use. While Run is
 * going, cancelling and stopping only mark entries, because the loops index into the vectors;
 * Sweep erases them afterwards.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// The downcast holds because the ids stored here come from Component references. An owner awaiting
// destruction still resolves in the table, so it is ruled out separately.
Component* Resolve(ObjectId id) {
    auto* owner = static_cast<Component*>(ObjectTable::Resolve(id));
    return owner && !owner->IsDestroying() ? owner : nullptr;
}

}  // namespace

// `due` is an absolute value on the scaled clock, not a delay. A repeat of zero or less makes a
// single call.
void Scheduler::Invoke(const Component& owner, std::string_view operation, double due, float repeat,
                       OperationArgument argument) {
    invokes_.push_back({owner.Id(), std::string(operation), due, repeat, std::move(argument)});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view operation) {
    for (Invocation& call : invokes_) {
        if (call.owner == owner.Id() && (operation.empty() || call.operation == operation)) {
            call.cancelled = true;
        }
    }
    // Erasing during Run would shift entries under RunInvokes, which relies on a count taken at
    // its start.
    if (!running_) std::erase_if(invokes_, [](const Invocation& call) { return call.cancelled; });
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& call) {
        return !call.cancelled && call.owner == owner.Id() &&
               (operation.empty() || call.operation == operation);
    });
}

RoutineId Scheduler::StartRoutine(const Component& owner, Routine routine, const Time& time) {
    if (routine.Done()) return 0;
    const RoutineId id = nextRoutineId_++;
    // The first step runs at once, inside this call, not at the next Run. The id is returned even
    // if the routine ends here; stopping it later then simply matches nothing.
    routine.Resume(time.time(), time.unscaledTime(), time.frameCount());
    // Routines that finish without ever waiting need no entry.
    if (!routine.Done()) routines_.push_back({id, owner.Id(), std::move(routine)});
    return id;
}

void Scheduler::StopRoutine(RoutineId id) {
    for (RoutineEntry& entry : routines_) {
        if (entry.id == id) entry.stopped = true;
    }
    // Erasing an entry destroys its coroutine frame, so a routine that stops itself while
    // RunRoutines resumes it must only be marked.
    if (!running_) Sweep();
}

void Scheduler::StopAllRoutines(const Component& owner) {
    bool stopped = false;
    for (RoutineEntry& entry : routines_) {
        if (entry.owner == owner.Id() && !entry.stopped) entry.stopped = stopped = true;
    }
    if (stopped && !running_) Sweep();
}

void Scheduler::Forget(const Component& owner) {
    CancelInvoke(owner, {});
    StopAllRoutines(owner);
}

// `until` is read against the clock named by the kind: a NextFrame wait begun in frame 10 holds 11
// and is ready once frameCount reaches it.
bool Scheduler::Ready(const RoutineWait& wait, const Time& time) {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return time.frameCount() >= wait.until;
        case RoutineWait::Kind::ScaledTime:
            return time.time() >= wait.until;
        case RoutineWait::Kind::UnscaledTime:
            return time.unscaledTime() >= wait.until;
    }
    return true;
}

void Scheduler::Run(const Time& time) {
    running_ = true;
    RunInvokes(time);
    RunRoutines(time);
    running_ = false;
    Sweep();
}

void Scheduler::RunInvokes(const Time& time) {
    // Calls scheduled while this runs wait for the next frame, even with no delay.
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > time.time()) continue;
        Component* owner = Resolve(invokes_[i].owner);
        if (!owner) {
            invokes_[i].cancelled = true;
            continue;
        }
        // Copy first: the call may schedule more and reallocate the list.
        const std::string operation = invokes_[i].operation;
        const OperationArgument argument = invokes_[i].argument;
        // The entry is updated before the call, so an operation that cancels itself is not
        // overruled afterwards. The next due time counts from the previous one, not from now,
        // which avoids drift: due 1.0 with repeat 0.5, run at 2.2, becomes 1.5 and fires again in
        // the next Run, once per Run until caught up.
        if (invokes_[i].repeat > 0.0f) {
            invokes_[i].due += invokes_[i].repeat;
        } else {
            invokes_[i].cancelled = true;
        }
        owner->CallOperation(operation, argument);
    }
}

void Scheduler::RunRoutines(const Time& time) {
    // Routines started by the calls in RunInvokes are already counted here; those started during
    // this loop wait for the next Run.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        if (!Resolve(routines_[i].owner)) {
            routines_[i].stopped = true;
            continue;
        }
        if (!Ready(routines_[i].routine.wait(), time)) continue;
        // Resuming may start routines and reallocate the list: index again afterwards.
        routines_[i].routine.Resume(time.time(), time.unscaledTime(), time.frameCount());
        // A finished coroutine must not be resumed again, and the mark keeps it out until Sweep.
        if (routines_[i].routine.Done()) routines_[i].stopped = true;
    }
}

void Scheduler::Sweep() {
    std::erase_if(invokes_, [](const Invocation& call) { return call.cancelled; });
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.stopped; });
}

}  // namespace engine
