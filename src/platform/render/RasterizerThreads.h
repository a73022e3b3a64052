#pragma once

namespace engine {

// Mesa's software rasterizer (llvmpipe) runs one thread a core and deals the screen's tiles out
// to them as each finishes one. Left to the scheduler, two of them are now and then woken onto
// the same core, where they take turns while another core idles: on two cores that doubles the
// drawing of one frame in four. Pinning each to a core of its own, of those the process may run
// on, keeps them side by side. Returns how many threads were pinned (none where the driver
// runs no such threads, or the system cannot say which they are). Only on request: two copies of
// the game on a shared desktop would otherwise pin their threads to the same cores.
int PinRasterizerThreads();

}  // namespace engine
