/*
 * Logs an exception that escapes a coroutine body and swallows it, so whoever resumed the routine
 * just finds it done.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/log/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::Error("step routine stopped by an error: {}", error.what());
    } catch (...) {
        Log::Error("step routine stopped by an unknown error");
    }
}

}  // namespace engine
