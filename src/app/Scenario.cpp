#include "app/Scenario.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/file/FileReading.h"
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

// "keydown w" or "keyup w": a key as a development aid takes it (lower case); "space" is the
// space bar.
bool ReadKey(const std::string& kind, std::istringstream& words, Scenario::PointerStep& step) {
    std::string key;
    if ((kind != "keydown" && kind != "keyup") || !(words >> key)) return false;
    if (key == "space") key = " ";
    if (key.size() != 1) return false;
    step.key = key[0];
    step.keyDown = kind == "keydown";
    return true;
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
            const bool read =
                ReadMoment(first, step) && words >> second &&
                (ReadKey(second, words, step) ||
                 (ReadKind(second, step.kind) && words >> step.position.x >> step.position.y));
            if (read && !(words >> rest)) {
                scenario.steps_.push_back(step);
                continue;
            }
        }
        Log::Error("Scenario {}:{}: cannot read \"{}\"; the line is skipped", sourceName, number,
                   line);
    }
    for (std::size_t i = 0; i < scenario.steps_.size(); ++i)
        (scenario.steps_[i].atTime ? scenario.byTime_ : scenario.byFrame_).push_back(i);
    for (std::vector<std::size_t>* order : {&scenario.byFrame_, &scenario.byTime_}) {
        std::stable_sort(order->begin(), order->end(), [&](std::size_t a, std::size_t b) {
            return scenario.steps_[a].at < scenario.steps_[b].at;
        });
    }
    return scenario;
}

std::optional<Scenario> Scenario::Load(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = engine::ReadRegularFile(path, error, kMaxBytes);
    if (!text) {
        Log::Error("--script {}: not a file that can be read ({})", path, error);
        return std::nullopt;
    }
    std::istringstream file(*text);
    return Parse(file, path);
}

void Scenario::TakeDue(const std::vector<std::size_t>& order, std::size_t& next, double now) {
    for (; next < order.size() && steps_[order[next]].at <= now; ++next)
        due_.push_back(order[next]);
}

void Scenario::BeginFrame() {
    if (!engine_) return;
    due_.clear();
    // The engine has begun this frame's time already; a timed event is due once the frames
    // before this one have reached it.
    const double now = std::exchange(previousFrameTime_, engine_->time().time());
    TakeDue(byFrame_, nextByFrame_, double(engine_->time().frameCount()));
    TakeDue(byTime_, nextByTime_, now);
    // Events due together go out in file order, so events of one frame keep their order.
    std::sort(due_.begin(), due_.end());
    for (std::size_t i : due_) {
        const PointerStep& step = steps_[i];
        if (step.key == 0) {
            engine_->pointer().Push({step.kind, step.position});
        } else if (step.keyDown) {
            engine_->keyboard().Press(step.key);
        } else {
            engine_->keyboard().Release(step.key);
        }
    }
}

}  // namespace app
