#include "platform/log/Log.h"

#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace engine {

namespace {

bool enabled = true;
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
    switch (level) {
        case LogLevel::Info:
            spdlog::info("{}", message);
            break;
        case LogLevel::Warning:
            spdlog::warn("{}", message);
            break;
        case LogLevel::Error:
            spdlog::error("{}", message);
            break;
    }
    // A copy, so a listener may remove itself while being told.
    auto listeners = Listeners();
    for (auto& [id, listener] : listeners)
        listener(level, message);
}

int Log::AddListener(Listener listener) {
    Listeners().emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void Log::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
