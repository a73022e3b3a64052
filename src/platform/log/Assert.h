#pragma once

namespace engine {

// Logs a broken invariant with its place and the stack, then stops the process.
[[noreturn]] void FailInvariant(const char* invariant, const char* file, int line);

}  // namespace engine

// An invariant the engine relies on. Debug builds stop at the first broken one, logged with its
// place and stack; release builds compile the check away without evaluating it.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition) static_cast<void>(sizeof(condition))
#else
#define ENGINE_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::FailInvariant(#condition, __FILE__, __LINE__))
#endif
