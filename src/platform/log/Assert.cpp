#include "platform/log/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log/Log.h"
#include "platform/log/StackTrace.h"

namespace engine {

void FailInvariant(const char* invariant, const char* file, int line) {
    // Written even with the log switched off, and to the standard error too, which is what a
    // crash report keeps.
    const std::string report =
        fmt::format("{}:{}: invariant broken: {}\n{}", file, line, invariant, CaptureStackTrace(1));
    Log::Write(LogLevel::Error, report);
    std::fputs(report.c_str(), stderr);
    std::abort();
}

}  // namespace engine
