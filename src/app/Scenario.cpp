#include "app/Scenario.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/log/Log.h"

namespace app {

using engine::Log;
using Kind = engine::Pointer::EventKind;

namespace {

bool ReadKind(const std::string& word, Kind& kind) {
    if (word == "press")
        kind = Kind::Press;
    else if (word == "release")
        kind = Kind::Release;
    else if (word == "move")
        kind = Kind::Move;
    else
        return false;
    return true;
}

// "12" is frame 12, "1.5s" is 1.5 s of game time.
bool ReadMoment(const std::string& word, Scenario::PointerStep& step) {
    std::size_t used = 0;
    try {
        step.at = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    step.atTime = used < word.size() && word.substr(used) == "s";
    return (step.atTime || used == word.size()) && step.at >= 0.0;
}

}  // namespace

Scenario Scenario::Parse(std::istream& input, const std::string& sourceName) {
    Scenario scenario;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first, second;
        if (!(words >> first)) continue;
        if (first == "dump") {
            std::string name;
            std::getline(words >> std::ws, name);
            if (!name.empty()) {
                scenario.dumpedObjects_.push_back(name);
                continue;
            }
        } else {
            PointerStep step;
            std::string rest;
            if (ReadMoment(first, step) && words >> second && ReadKind(second, step.kind) &&
                words >> step.position.x >> step.position.y && !(words >> rest)) {
                scenario.steps_.push_back(step);
                continue;
            }
        }
        Log::Error("Scenario {}:{}: cannot read \"{}\"; the line is skipped", sourceName, number,
                   line);
    }
    scenario.delivered_.assign(scenario.steps_.size(), false);
    return scenario;
}

Scenario Scenario::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Log::Error("Scenario {}: cannot open the file; no events are played", path);
        return {};
    }
    return Parse(file, path);
}

void Scenario::BeginFrame() {
    if (!engine_) return;
    // The engine has begun this frame's time already; a timed event is due once the frames
    // before this one have reached it.
    const long frame = engine_->time().frameCount();
    const double now = std::exchange(previousFrameTime_, engine_->time().time());
    // Due events go out in file order, so events of one frame keep their order.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const PointerStep& step = steps_[i];
        if (delivered_[i] || (step.atTime ? step.at > now : step.at > frame)) continue;
        engine_->pointer().Push({step.kind, step.position});
        delivered_[i] = true;
    }
}

}  // namespace app
