#pragma once

#include <string>

namespace engine {

// The calling thread's stack as text, one demangled frame a line, innermost first.
// `skip` leaves out that many frames above the caller.
std::string CaptureStackTrace(int skip = 0);

}  // namespace engine
