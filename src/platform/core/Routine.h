#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

// Names a started step routine; 0 for none.
using RoutineId = uint64_t;

// What a suspended step routine waits for before the scheduler resumes it.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime };
    Kind kind = Kind::NextFrame;
    double until = 0.0;  // frame number, or clock value (scaled or unscaled), ending the wait
};

// Awaitables for step routines: `co_await WaitSeconds{0.5f};`. A routine waits for a condition
// by checking it once a frame: `while (!ready()) co_await NextFrame{};`. (There is deliberately
// no condition awaitable: g++ 12 destroys a lambda temporary inside a co_await expression twice.)
struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealtime {
    float seconds;
};

// A step routine: a C++20 coroutine that runs on the main thread and waits a time, a frame or a
// condition between its steps. It belongs to the component that started it and stops with it.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        double scaledNow = 0.0;  // clock values the scheduler sets before each resumption
        double unscaledNow = 0.0;
        long frameNow = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame) {
            wait = {RoutineWait::Kind::NextFrame, static_cast<double>(frameNow + 1)};
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = {RoutineWait::Kind::ScaledTime, scaledNow + w.seconds};
            return {};
        }
        std::suspend_always await_transform(WaitRealtime w) {
            wait = {RoutineWait::Kind::UnscaledTime, unscaledNow + w.seconds};
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the routine until its next wait (or its end).
    void Resume(double scaledNow, double unscaledNow, long frameNow) {
        promise_type& promise = handle_.promise();
        promise.scaledNow = scaledNow;
        promise.unscaledNow = unscaledNow;
        promise.frameNow = frameNow;
        // A local copy: the routine may be moved (its list reallocated) while it runs.
        Handle running = handle_;
        running.resume();
    }
    const RoutineWait& wait() const { return handle_.promise().wait; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace engine
