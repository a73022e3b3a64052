/*
 * Turns a run into the text that Scenario::Parse reads back. The constructor puts the start lines
 * into text_, and BeginFrame appends each frame's pointer events, key changes and clock steps,
 * whether or not a file is open. Save can therefore open a file at any frame and write the run
 * from its start; after that Write sends new text, within the size limit, to both text_ and the
 * file. Clock steps wait in clockLine_ until a line is full or Stop ends it. A toggle seen in
 * BeginFrame starts saving at once, but stops it only in EndOfFrame.
 */
#include "app/RunRecorder.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/window/Window.h"
#include "services/StoreKeys.h"

namespace app {

using engine::Log;
namespace fs = std::filesystem;

namespace {

// A line names the frame of its first step, so full lines begin at frames 1, 61, 121 and so on,
// unless Stop cuts one short. The reader checks that each line carries on where the steps before
// it ended.
constexpr int kStepsPerClockLine = 60;
// The development keys a recording keeps (the window holds only these as text).
constexpr std::string_view kRecordedKeys = "abcdefghijklmnopqrstuvwxyz0123456789 ";

// Move shares the final return, so each of the three kinds gets a word that ReadKind in
// Scenario.cpp knows.
const char* KindName(engine::Pointer::EventKind kind) {
    switch (kind) {
        case engine::Pointer::EventKind::Press:
            return "press";
        case engine::Pointer::EventKind::Release:
            return "release";
        case engine::Pointer::EventKind::Move:
            break;
    }
    return "move";
}

std::string StartLines(const Scenario::Start& start, const std::vector<std::string>& dumped) {
    using nlohmann::json;
    std::string text = "# A recorded run of Web Hero: webhero --replay FILE plays it again\n";
    if (start.seed) text += fmt::format("seed {}\n", *start.seed);
    if (!start.utc.empty()) text += fmt::format("utc {}\n", start.utc);
    if (!start.scene.empty()) text += fmt::format("scene {}\n", start.scene);
    if (start.window)
        text += fmt::format("window {}x{}\n", start.window->width, start.window->height);
    // These begin as objects because a default json value is null: an empty store must be written
    // as {} for ReadObject to accept the line.
    json store = json::object(), remote = json::object(), settings = json::object();
    if (start.store) {
        for (const auto& [key, value] : *start.store) {
            std::visit([&, &key = key](const auto& held) { store[key] = held; }, value);
            // A float written with a point reads back as a float, even when it is whole.
            if (const float* number = std::get_if<float>(&value))
                store[key] = static_cast<double>(*number);
        }
    }
    for (const auto& [key, value] : start.remote)
        remote[key] = value.isInt() ? json(*value.ToInt()) : json(value.ToString());
    for (const auto& [key, value] : start.settings)
        settings[key] = value;
    // Texts that are not UTF-8 are written replaced (the replay then differs where they count).
    const auto line = [](const char* name, const json& object) {
        return fmt::format("{} {}\n", name,
                           object.dump(-1, ' ', false, json::error_handler_t::replace));
    };
    text += line("store", store) + line("remote", remote) + line("settings", settings);
    for (const std::string& name : dumped)
        text += "dump " + name + "\n";
    return text;
}

}  // namespace

RunRecorder::RunRecorder(engine::Engine& engine, Scenario::Start start,
                         const std::vector<std::string>& dumpedObjects, const SteppedClock* clock)
    : engine_(engine),
      clock_(clock && clock->onWallClock() ? clock : nullptr),
      dumpedObjects_(dumpedObjects),
      text_(StartLines(start, dumpedObjects)) {}

RunRecorder::~RunRecorder() {
    // The scenes are gone by now: there is no end state left to dump.
    dumpBeside_ = false;
    Stop();
}

std::string RunRecorder::FileName(const std::string& utc, int world, int level) {
    // "2027-01-03T12:00:00.000Z": the date and the time to the second, with no ':' in it.
    std::string moment = utc.substr(0, 19);
    for (char& c : moment)
        if (c == ':')
            c = '-';
        else if (c == 'T')
            c = '_';
    return fmt::format("{}_world{}_level{}.txt", moment, world, level);
}

// Stop first closes an earlier recording. The new file still gets the whole run, because the end
// line goes only to the file and never into text_.
bool RunRecorder::Save(const std::string& path) {
    Stop();
    dumpBeside_ = false;
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        Log::Error("Recording: cannot write {}", path);
        file_ = {};
        return false;
    }
    std::error_code error;
    // The error is ignored: the recording goes on even where the permissions cannot be set.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    path_ = path;
    // Flushed here and after each Write, so a run that breaks off leaves in the file what was
    // recorded up to then.
    file_ << text_ << std::flush;
    Log::Info("Recording the run into {}", path);
    return true;
}

std::string RunRecorder::SaveInto(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) {
        Log::Error("Recording: cannot make the folder {} ({})", folder, error.message());
        return {};
    }
    // The level played now, else the one the saved progress names.
    const game::GameManager* manager = game::GameManager::Instance.Get();
    const int world = manager ? manager->world : engine_.store().GetInt("World", 1);
    const int level = manager ? manager->level : engine_.store().GetInt("Level", 1);
    const std::string name = FileName(engine::UtcClock::Format(engine_.utc().Now()), world, level);
    fs::path path = fs::path(folder) / name;
    // The four characters of .txt are cut off to number the copies: a taken world1_level2.txt
    // leads to world1_level2-2.txt, then to world1_level2-3.txt. When exists fails it answers
    // false, which ends the search.
    for (int copy = 2; fs::exists(path, error); ++copy)
        path = fs::path(folder) / (name.substr(0, name.size() - 4) + fmt::format("-{}.txt", copy));
    if (!Save(path.string())) return {};
    // Set after Save, because Save clears it.
    dumpBeside_ = true;
    return path_;
}

void RunRecorder::Stop() {
    if (!saving()) return;
    // Steps still waiting in clockLine_ would be missing from the file if it were closed first.
    EndClockLine();
    const long frames = engine_.time().frameCount();
    file_ << fmt::format("{} end\n", frames);
    file_.close();
    if (!file_) Log::Error("Recording: cannot write {}", path_);
    Log::Info("Recording saved: {} ({} frames)", path_, frames);
    file_ = {};
    if (!dumpBeside_) return;
    // dumpBeside_ is set only for names made by SaveInto, which end in .txt, so the four
    // characters cut here are that ending.
    const std::string dump = path_.substr(0, path_.size() - 4) + ".dump.json";
    if (!WriteStateDump(engine_, dumpedObjects_, dump)) return;
    std::error_code error;
    fs::permissions(dump, fs::perms::owner_read | fs::perms::owner_write, error);
}

void RunRecorder::Write(const std::string& text) {
    // The 64 bytes held back leave room for the end line, which Stop adds to the file outside this
    // count.
    if (text_.size() + text.size() > Scenario::kMaxRecordingBytes - 64) {
        if (saving()) {
            Log::Error("Recording: {} is as long as a replay reads; it ends here", path_);
            Stop();
        }
        return;
    }
    text_ += text;
    if (saving()) file_ << text << std::flush;
}

void RunRecorder::EndClockLine() {
    if (clockSteps_ == 0) return;
    // Cleared before Write, because Write may call Stop, which comes back here and must then find
    // nothing to end.
    clockSteps_ = 0;
    Write(std::exchange(clockLine_, {}) + "\n");
}

void RunRecorder::BeginFrame() {
    const long frame = engine_.time().frameCount();
    std::string text;
    for (const engine::Pointer::Event& event : engine_.pointer().queued())
        text += fmt::format("{} {} {} {}\n", frame, KindName(event.kind), event.position.x,
                            event.position.y);
    // Only changes against keys_ are written: a key down from frame 10 and up again at frame 20
    // gives one keydown and one keyup line. The characters are ASCII, so they index the 128 bits
    // of keys_ directly.
    for (const char key : kRecordedKeys) {
        const bool held = engine_.keyboard().held(key);
        if (held == keys_[static_cast<unsigned char>(key)]) continue;
        keys_[static_cast<unsigned char>(key)] = held;
        text += fmt::format("{} {} {}\n", frame, held ? "keydown" : "keyup",
                            key == ' ' ? std::string("space") : std::string(1, key));
    }
    if (!text.empty()) Write(text);
    if (clock_) {
        if (clockSteps_ == 0) clockLine_ = fmt::format("{} clock", frame);
        clockLine_ += fmt::format(" {}", clock_->lastStep());
        if (++clockSteps_ == kStepsPerClockLine) EndClockLine();
    }
    if (windowFolder.empty()) return;
    bool toggled = false;
    if (auto* window = engine_.GetSystem<engine::Window>()) toggled = window->TakeRecordingToggle();
    const bool switchOn = engine_.store().GetInt(game::storeKeys::kRecordRuns, 0) == 1;
    // Only a change of the switch counts, so F9 still works while the switch stays as it is. If F9
    // has already started a recording, turning the switch on asks for nothing more, because
    // switchOn and saving() then agree.
    if (switchOn != switchOn_) {
        switchOn_ = switchOn;
        toggled = toggled || switchOn != saving();
    }
    if (!toggled) return;
    // Stopped at the end of the frame, so the file ends on the state its replay ends on.
    if (saving())
        stopRequested_ = true;
    else
        SaveInto(windowFolder);
}

void RunRecorder::EndOfFrame() {
    if (std::exchange(stopRequested_, false)) Stop();
}

}  // namespace app
