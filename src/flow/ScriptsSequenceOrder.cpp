/*
 * Runs registered actions in layer order, spread over frames by pauses. AddInvoke files an action
 * under its layer and clears isStarted; OnStart launches the coroutine, which raises the start,
 * progress and end events around the walk. MaxInvokeCount, the number registered, divides the
 * progress and is reset with the lists once the run ends.
 */
#include "flow/ScriptsSequenceOrder.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/log/StackTrace.h"

namespace game {

using engine::Log;

void ScriptsSequenceOrder::OnCreate() {
    Instance = this;
}

void ScriptsSequenceOrder::AddInvoke(std::function<void()> action, engine::GameObject& object,
                                     int layer) {
    auto& list = Invokes[layer];
    if (!list) list = std::make_shared<EntryList>();
    list->push_back({&object, std::move(action)});
    isStarted = false;
    ++MaxInvokeCount;
}

void ScriptsSequenceOrder::OnStart() {
    if (isStarted) return;
    isStarted = true;
    _invokeCount = 0;
    cancellationTokenSource = StartRoutine(Run());
}

void ScriptsSequenceOrder::OnDisable() {
    // The run stops at its pending pause; the remaining entries are not run.
    StopRoutine(cancellationTokenSource);
}

engine::Routine ScriptsSequenceOrder::Run() {
    if (MaxInvokeCount == 0) co_return;
    onSequnceStart.Raise();
    _invokeCount = 0;
    progress = 0.0f;

    InvokesValue.assign(Invokes.begin(), Invokes.end());
    // The comparer's index is 0, so layers 0, 1, -2, 3 run in that order.
    std::sort(InvokesValue.begin(), InvokesValue.end(), game::InvokesValue{});

    for (std::size_t pair = 0; pair < InvokesValue.size(); ++pair) {
        const std::shared_ptr<EntryList> list = InvokesValue[pair].second;
        // The length is read afresh: an action may register more entries for this layer.
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The entry is copied because its action may call AddInvoke, whose push_back can move
            // the list's storage.
            RunEntry(Entry((*list)[i]));
            ++_invokeCount;
            progress = static_cast<float>(_invokeCount) / static_cast<float>(MaxInvokeCount);
            onSequnceProgressing.Raise(progress);
            // With InvokeCount at 5, the first five entries run without a pause and the sixth is
            // the first to wait.
            if (_invokeCount > InvokeCount) {
                co_await engine::WaitRealtime{static_cast<float>(CPUDelay) / 1000.0f};
            }
        }
    }

    MaxInvokeCount = 0;
    Invokes.clear();
    InvokesValue.clear();
    onSequnceEnd.Raise();
}

void ScriptsSequenceOrder::RunEntry(const Entry& entry) {
    const engine::GameObject* object = entry.object.Get();
    // A skipped entry still counts in Run, so the progress can reach 1.
    if (!object || object->IsDestroying() || !entry.action) return;
    // Catching here keeps one failing action from ending the coroutine and dropping the entries
    // behind it.
    try {
        entry.action();
    } catch (const std::exception& error) {
        Log::Error("{} : {}", error.what(), engine::CaptureStackTrace());
    } catch (...) {
        Log::Error("{} : {}", "unknown error", engine::CaptureStackTrace());
    }
}

}  // namespace game
