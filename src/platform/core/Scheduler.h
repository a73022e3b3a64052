#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ObjectTable.h"
#include "platform/core/OperationArgument.h"
#include "platform/core/Routine.h"

namespace engine {

class Component;
class Time;

// Delayed calls by name and step routines, each owned by a component. Run once per frame after
// the frame steps; owners destroyed in the meantime are simply passed over.
class Scheduler {
  public:
    void Invoke(const Component& owner, std::string_view operation, double due, float repeat,
                OperationArgument argument = {});
    // An empty name cancels every delayed call of the owner.
    void CancelInvoke(const Component& owner, std::string_view operation);
    bool IsInvoking(const Component& owner, std::string_view operation) const;

    RoutineId StartRoutine(const Component& owner, Routine routine, const Time& time);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Component& owner);

    // Everything the owner had scheduled ends now.
    void Forget(const Component& owner);

    void Run(const Time& time);

    std::size_t pendingInvokes() const { return invokes_.size(); }
    std::size_t runningRoutines() const { return routines_.size(); }

  private:
    struct Invocation {
        ObjectId owner;
        std::string operation;
        double due;
        float repeat;  // seconds between repeats; negative for a single call
        OperationArgument argument;
        bool cancelled = false;
    };
    struct RoutineEntry {
        RoutineId id;
        ObjectId owner;
        Routine routine;
        bool stopped = false;
    };

    static bool Ready(const RoutineWait& wait, const Time& time);
    void RunInvokes(const Time& time);
    void RunRoutines(const Time& time);
    void Sweep();

    std::vector<Invocation> invokes_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    bool running_ = false;
};

}  // namespace engine
