#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log, written through spdlog: information to standard output, warnings and errors to
// standard error, and every line to the log file while one is open. Debug lines, the traces of
// what the game does step by step, go to the log file only. It can be switched off as a
// whole (the start scene does so in release builds); listeners see every line that is written,
// which is how tests and the headless dump observe it. Used from the main thread only.
class Log {
  public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void SetEnabled(bool enabled);
    static bool Enabled();

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled()) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Also writes every line to `path` until CloseFile, keeping the files of the `runsKept` - 1
    // runs before beside it (webhero.log, then webhero.1.log …). False, logged, when the file
    // cannot be opened.
    static bool OpenFile(const std::string& path, int runsKept);
    static void CloseFile();

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace engine
