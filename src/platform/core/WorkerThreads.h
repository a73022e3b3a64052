#pragma once

namespace engine {

// Whether this build may start worker threads. The desktop's may; the web page runs on the
// browser's one thread (no shared memory, so it needs no special headers from its host), where
// work meant for a worker is done on the spot instead.
#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace engine
