/*
 * Turns the current call stack into readable text, one frame a line. In a browser the runtime
 * supplies the finished text; elsewhere the return addresses are collected, looked up as symbol
 * strings and demangled one by one.
 */
#include "platform/log/StackTrace.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <cxxabi.h>
#include <execinfo.h>
#endif

#include <cstdlib>
#include <memory>

namespace engine {

#ifdef __EMSCRIPTEN__

// The browser's own trace of the JavaScript and WebAssembly frames, already demangled.
std::string CaptureStackTrace(int) {
    // The first call, without a buffer, only gives the size needed; the second fills the string.
    const int size = emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_DEMANGLE, nullptr, 0);
    std::string trace(size > 0 ? std::size_t(size) : 0, '\0');
    if (size > 0) emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_DEMANGLE, trace.data(), size);
    while (!trace.empty() && (trace.back() == '\0' || trace.back() == '\n'))
        trace.pop_back();
    return trace;
}

#else

namespace {

// backtrace_symbols gives "binary(mangled+0xoff) [0xaddr]": demangle the part in parentheses.
std::string Demangle(const char* symbol) {
    std::string line = symbol;
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    // "game(_Z3runv+0x1a) [0x4011]" yields "_Z3runv" and becomes "  at run() (game)"; a frame
    // without a name, "game(+0x1a) [0x4011]", was returned unchanged above.
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name) return line;
    return "  at " + std::string(name.get()) + " (" + line.substr(0, open) + ")";
}

}  // namespace

std::string CaptureStackTrace(int skip) {
    constexpr int kMaxFrames = 48;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // One allocation holds the array and its strings, so freeing the array frees both.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    std::string trace;
    if (!symbols) return trace;
    // Frame 0 is this function itself. FailInvariant passes 1, so its trace starts at i = 2, with
    // its own caller.
    for (int i = 1 + skip; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += Demangle(symbols.get()[i]);
    }
    return trace;
}

#endif

}  // namespace engine
