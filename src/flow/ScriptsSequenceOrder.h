#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace game {

// Orders two (layer, list) pairs by how far each layer lies from `index`: nearer first.
class InvokesValue {
  public:
    int index = 0;

    template <class Pair>
    bool operator()(const Pair& a, const Pair& b) const {
        return Distance(a.first) < Distance(b.first);
    }

  private:
    int Distance(int layer) const { return layer > index ? layer - index : index - layer; }
};

// Runs the set-up actions that components of a freshly created scene registered, layer by
// layer from the lowest, at the scene's first frame. After the first InvokeCount entries it
// pauses CPUDelay ms after each entry, so a scene with many components spreads its set-up over
// frames; the loading screen reads the progress.
class ScriptsSequenceOrder : public engine::Component {
  public:
    struct Entry {
        engine::Handle<engine::GameObject> object;  // only tested for liveness
        std::function<void()> action;
    };
    using EntryList = std::vector<Entry>;

    static inline engine::Handle<ScriptsSequenceOrder> Instance;

    engine::Event<> onSequnceStart;
    engine::Event<float> onSequnceProgressing;
    engine::Event<> onSequnceEnd;
    int CPUDelay = 10;
    int InvokeCount = 5;
    bool isStarted = false;
    float progress = 0.0f;
    // Each layer's list is shared with the run's sorted copy, so an action registered during a
    // run joins it when its layer is still being walked or still to come.
    std::map<int, std::shared_ptr<EntryList>> Invokes;
    // The running sequence; stopping it cancels its pending pause.
    engine::RoutineId cancellationTokenSource = 0;
    std::vector<std::pair<int, std::shared_ptr<EntryList>>> InvokesValue;
    int MaxInvokeCount = 0;
    int _invokeCount = 0;

    void AddInvoke(std::function<void()> action, engine::GameObject& object, int layer);
    float Progress() const { return progress; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

  private:
    engine::Routine Run();
    void RunEntry(const Entry& entry);
};

}  // namespace game
