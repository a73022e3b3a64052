#include "platform/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A run that logs more than this starts a new file of its own, as the next run would.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

bool enabled = true;

// Information lines go to standard output, warnings and errors to standard error; all of them,
// and the debug lines, go to the log file while one is open.
struct Loggers {
    std::shared_ptr<spdlog::logger> information =
        Make(std::make_shared<spdlog::sinks::stdout_color_sink_mt>());
    std::shared_ptr<spdlog::logger> problems =
        Make(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    std::shared_ptr<spdlog::logger> details = Make(nullptr);
    spdlog::sink_ptr file;

    // A logger writing to `console`, or to the log file only when there is none.
    static std::shared_ptr<spdlog::logger> Make(spdlog::sink_ptr console) {
        auto logger = console ? std::make_shared<spdlog::logger>("", std::move(console))
                              : std::make_shared<spdlog::logger>("");
        logger->set_level(spdlog::level::debug);
        // A player may send the file after a crash: every line is on disk once written.
        logger->flush_on(spdlog::level::debug);
        return logger;
    }
};
Loggers& TheLoggers() {
    static Loggers loggers;
    return loggers;
}

int nextListenerId = 1;
std::vector<std::pair<int, Log::Listener>>& Listeners() {
    static std::vector<std::pair<int, Log::Listener>> listeners;
    return listeners;
}

}  // namespace

void Log::SetEnabled(bool value) {
    enabled = value;
}
bool Log::Enabled() {
    return enabled;
}

void Log::Write(LogLevel level, std::string_view message) {
    Loggers& loggers = TheLoggers();
    switch (level) {
        case LogLevel::Debug:
            loggers.details->debug("{}", message);
            break;
        case LogLevel::Info:
            loggers.information->info("{}", message);
            break;
        case LogLevel::Warning:
            loggers.problems->warn("{}", message);
            break;
        case LogLevel::Error:
            loggers.problems->error("{}", message);
            break;
    }
    // A copy, so a listener may remove itself while being told.
    auto listeners = Listeners();
    for (auto& [id, listener] : listeners)
        listener(level, message);
}

bool Log::OpenFile(const std::string& path, int runsKept) {
    CloseFile();
    Loggers& loggers = TheLoggers();
    // The file holds what a player sends along with a report: it is theirs alone to read.
    spdlog::file_event_handlers forTheUserOnly;
    forTheUserOnly.after_open = [](const spdlog::filename_t&, std::FILE* file) {
        ::fchmod(::fileno(file), S_IRUSR | S_IWUSR);
    };
    const std::size_t runsBefore = std::size_t(std::max(runsKept - 1, 0));
    std::string rotationFailure;
    try {
        // Opening moves the earlier runs' files up by one (path, then name.1.ext …).
        loggers.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            path, kMaxFileBytes, runsBefore, true, forTheUserOnly);
    } catch (const spdlog::spdlog_ex& error) {
        rotationFailure = error.what();
    }
    // Another copy started at the same moment may be moving the same files: this one writes on
    // into the current file rather than run without any.
    if (!loggers.file) {
        try {
            loggers.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                path, kMaxFileBytes, runsBefore, false, forTheUserOnly);
        } catch (const spdlog::spdlog_ex& error) {
            Error("Log: no log file at {}: {}", path, error.what());
            return false;
        }
    }
    for (const auto& logger : {loggers.information, loggers.problems, loggers.details})
        logger->sinks().push_back(loggers.file);
    if (!rotationFailure.empty())
        Warning("Log: the earlier runs' logs were not moved up ({}); this run adds to {}",
                rotationFailure, path);
    return true;
}

void Log::CloseFile() {
    Loggers& loggers = TheLoggers();
    if (!loggers.file) return;
    for (const auto& logger : {loggers.information, loggers.problems, loggers.details})
        std::erase(logger->sinks(), loggers.file);
    loggers.file.reset();
}

int Log::AddListener(Listener listener) {
    Listeners().emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void Log::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
