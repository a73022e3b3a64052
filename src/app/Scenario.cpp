/*
 * Reads a run from text and feeds it to the engine frame by frame. Parse tries a line as a start
 * line, then as a clock or end line, then as a dump name or an input step; a line that fits none
 * is reported, and in a recording it ends the reading. The steps stay in file order in steps_,
 * while two sorted index lists say when they fall due. BeginFrame moves forward through both lists
 * and passes the due steps to the pointer or the keyboard. Attach must come first, since
 * BeginFrame does nothing without an engine.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/core/UtcClock.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace app {

using engine::Log;
using Kind = engine::Pointer::EventKind;

namespace {

// An unknown word gives false and leaves `kind` as it was.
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
    // stod reports how many characters it used: all of 12 makes a frame number, 1.5s leaves an s
    // over and makes a time, and 12x is refused. A word that is no number, or one too large for a
    // double, throws and gives false.
    std::size_t used = 0;
    try {
        step.at = std::stod(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    step.atTime = used < word.size() && word.substr(used) == "s";
    // The last comparison is also false for NaN, which stod accepts as a number, so such a step
    // never reaches the sorting in Parse.
    return (step.atTime || used == word.size()) && step.at >= 0.0;
}

// "keydown w" or "keyup w": a key as a development aid takes it (lower case); "space" is the
// space bar.
bool ReadKey(const std::string& kind, std::istringstream& words, Scenario::PointerStep& step) {
    std::string key;
    // The kind is tested before a word is taken, so for press, release or move the stream still
    // stands at the position, which Parse reads next.
    if ((kind != "keydown" && kind != "keyup") || !(words >> key)) return false;
    if (key == "space") key = " ";
    if (key.size() != 1) return false;
    step.key = key[0];
    step.keyDown = kind == "keydown";
    return true;
}

// The rest of the line as one JSON object; none when it is not one.
std::optional<nlohmann::json> ReadObject(std::istringstream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    // With exceptions turned off, a syntax error or an empty rest of the line comes back as a
    // discarded value.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    return object;
}

bool FitsInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<long long>() >= INT_MIN &&
           value.get<long long>() <= INT_MAX;
}

// A store value as the recorder writes it: a whole number, a float (written with a point) or a
// text.
std::optional<engine::KeyValueStore::Value> StoreValue(const nlohmann::json& value) {
    // The JSON type picks the store type: 3 becomes an int and 3.0 a float. Booleans, null, arrays
    // and objects give none, which makes the whole line damaged.
    if (FitsInt(value)) return value.get<int>();
    if (value.is_number_float() && engine::FitsFloat(value.get<double>()))
        return static_cast<float>(value.get<double>());
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

// A start line of JSON ("store {...}"), whose texts may hold a '#': no comment follows it.
bool IsJsonLine(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    return first == "store" || first == "remote" || first == "settings";
}

bool Nothing(std::istringstream& words) {
    std::string rest;
    return !(words >> rest);
}

}  // namespace

// Gives NotOne before taking anything from `words`, so Parse can go on with the same stream. For
// one of its own words it reads the rest of the line too, and anything left over makes the line
// Damaged.
Scenario::Read Scenario::ReadStartLine(const std::string& first, std::istringstream& words) {
    static const std::vector<std::string> kStartWords = {"seed",  "utc",    "scene",   "window",
                                                         "store", "remote", "settings"};
    if (std::find(kStartWords.begin(), kStartWords.end(), first) == kStartWords.end())
        return Read::NotOne;
    Start& start = start_;
    if (first == "seed") {
        // Read as long long, so that -1 or 4294967296 is seen as out of range before the cast to
        // uint32_t.
        long long seed = -1;
        if (!(words >> seed) || seed < 0 || seed > UINT32_MAX || !Nothing(words))
            return Read::Damaged;
        start.seed = static_cast<uint32_t>(seed);
    } else if (first == "utc" || first == "scene") {
        std::string text;
        if (!(words >> text) || !Nothing(words)) return Read::Damaged;
        // Parsed only as a check; the text itself is kept.
        if (first == "utc" && !engine::UtcClock::Parse(text)) return Read::Damaged;
        (first == "utc" ? start.utc : start.scene) = text;
    } else if (first == "window") {
        engine::Screen screen;
        char by = 0;
        // 1280x720 reads as the width, the letter x and the height. A size below 1 or a further
        // word is refused.
        if (!(words >> screen.width >> by >> screen.height) || by != 'x' || screen.width < 1 ||
            screen.height < 1 || !Nothing(words))
            return Read::Damaged;
        start.window = screen;
    } else {
        const std::optional<nlohmann::json> object = ReadObject(words);
        if (!object) return Read::Damaged;
        // Filled apart from start_ and moved in once every value has been read, so a bad value
        // leaves no half-filled store. A later store line replaces the whole store, while remote
        // and settings lines add or overwrite single keys.
        StoreValues store;
        for (const auto& [key, value] : object->items()) {
            if (first == "store") {
                std::optional<engine::KeyValueStore::Value> stored = StoreValue(value);
                if (!stored) return Read::Damaged;
                store[key] = std::move(*stored);
            } else if (first == "remote" && (FitsInt(value) || value.is_string())) {
                start.remote[key] = value.is_string() ? game::RemoteValue(value.get<std::string>())
                                                      : game::RemoteValue(value.get<int>());
            } else if (first == "settings" && value.is_string()) {
                start.settings[key] = value.get<std::string>();
            } else {
                return Read::Damaged;
            }
        }
        if (first == "store") start.store = std::move(store);
    }
    return Read::Done;
}

Scenario::Read Scenario::ReadClockLine(long frame, const std::string& second,
                                       std::istringstream& words) {
    if (second == "end") {
        // Frame 0 is refused because lastFrame takes an endFrame_ of 0 to mean that there was no
        // end line.
        if (!Nothing(words) || frame < 1) return Read::Damaged;
        endFrame_ = frame;
        return Read::Done;
    }
    if (second != "clock") return Read::NotOne;
    // Steps follow on from the ones before, frame after frame.
    if (frame != static_cast<long>(clockSteps_.size()) + 1) return Read::Damaged;
    // Gathered apart, so a line refused halfway adds no steps. The frame check above counts on
    // that: with 60 steps held, only a clock line for frame 61 is accepted.
    std::vector<uint32_t> steps;
    long long step = 0;
    while (words >> step) {
        if (step < 0 || step > UINT32_MAX) return Read::Damaged;
        steps.push_back(static_cast<uint32_t>(step));
    }
    // The loop also stops at a word that is no number: 16667 abc ends it before the end of the
    // line, and the whole line is refused.
    if (steps.empty() || !words.eof()) return Read::Damaged;
    clockSteps_.insert(clockSteps_.end(), steps.begin(), steps.end());
    return Read::Done;
}

long Scenario::lastFrame() const {
    if (endFrame_ > 0) return endFrame_;
    // Without an end line the later of the two wins: 120 clock steps and a press at frame 130 give
    // 130. Steps at game times are left out because they name no frame.
    long last = static_cast<long>(clockSteps_.size());
    for (const PointerStep& step : steps_)
        if (!step.atTime) last = std::max(last, static_cast<long>(step.at));
    return last;
}

Scenario Scenario::Parse(std::istream& input, const std::string& sourceName, bool recording) {
    Scenario scenario;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // The comment is cut off before the words are split, so a line holding only a comment is
        // passed over below like a blank one.
        std::istringstream words(IsJsonLine(line) ? line : line.substr(0, line.find('#')));
        std::string first, second;
        if (!(words >> first)) continue;
        Read read = scenario.ReadStartLine(first, words);
        if (read == Read::NotOne) {
            PointerStep moment;
            // A second stream over the same line, so that trying it as a clock line leaves `words`
            // just after the first word for the dump and step readers.
            std::istringstream rest(words.str());
            rest >> first;
            // A frame number as the recorder writes one; any other moment is no clock line.
            constexpr double kFramesBeyondAnyRun = 1e15;
            if (ReadMoment(first, moment) && !moment.atTime && moment.at < kFramesBeyondAnyRun &&
                moment.at == std::floor(moment.at) && rest >> second)
                read = scenario.ReadClockLine(static_cast<long>(moment.at), second, rest);
        }
        if (read == Read::Done) continue;
        if (read == Read::Damaged) {
            // Falls through to the report below.
        } else if (first == "dump") {
            // The name is the rest of the line, so it may hold spaces, as Enemy Kills does. An
            // empty name goes on to the report.
            std::string name;
            std::getline(words >> std::ws, name);
            if (!name.empty()) {
                scenario.dumpedObjects_.push_back(name);
                continue;
            }
        } else {
            PointerStep step;
            std::string rest;
            const bool stepRead =
                ReadMoment(first, step) && words >> second &&
                (ReadKey(second, words, step) ||
                 (ReadKind(second, step.kind) && words >> step.position.x >> step.position.y));
            // 12 press 100 200 is a step; a further word after the position or the key makes the
            // line unreadable.
            if (stepRead && !(words >> rest)) {
                scenario.steps_.push_back(step);
                continue;
            }
        }
        if (recording) {
            Log::Error(
                "Recording {}:{}: cannot read \"{}\"; the recording is damaged and is not "
                "played",
                sourceName, number, line);
            // Lines count from 1, so 0 can stand for no damage. It is set only for a recording,
            // which is why Load does not refuse a script over its lines.
            scenario.damagedLine_ = number;
            break;
        }
        Log::Error("Scenario {}:{}: cannot read \"{}\"; the line is skipped", sourceName, number,
                   line);
    }
    // Indices go in by file order, and stable_sort keeps that order among equal moments. They also
    // stay right when the scenario is copied, as pointers into steps_ would not.
    for (std::size_t i = 0; i < scenario.steps_.size(); ++i)
        (scenario.steps_[i].atTime ? scenario.byTime_ : scenario.byFrame_).push_back(i);
    for (std::vector<std::size_t>* order : {&scenario.byFrame_, &scenario.byTime_}) {
        std::stable_sort(order->begin(), order->end(), [&](std::size_t a, std::size_t b) {
            return scenario.steps_[a].at < scenario.steps_[b].at;
        });
    }
    return scenario;
}

std::optional<Scenario> Scenario::Load(const std::string& path, bool recording) {
    std::string error;
    const std::optional<std::string> text =
        engine::ReadRegularFile(path, error, recording ? kMaxRecordingBytes : kMaxBytes);
    if (!text) {
        Log::Error("{} {}: not a file that can be read ({})", recording ? "--replay" : "--script",
                   path, error);
        return std::nullopt;
    }
    std::istringstream file(*text);
    Scenario scenario = Parse(file, path, recording);
    if (scenario.damagedLine_ > 0) return std::nullopt;
    return scenario;
}

void Scenario::TakeDue(const std::vector<std::size_t>& order, std::size_t& next, double now) {
    // The order is sorted, so the first step still to come ends the search. `next` never moves
    // back, so a step is delivered once.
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
        // A key of 0 marks a pointer event.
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
