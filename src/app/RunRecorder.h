#pragma once

#include <bitset>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "app/SteppedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

namespace app {

// Writes a run down as a scenario that `--replay` plays again to the same end: how it started
// (seed, "now", scene, window, every store key, the remote values and the settings that change
// play), then each frame's pointer events and the development keys that changed, and the frame
// steps of a wall clock. It keeps the run from its first frame, so a recording started later
// (F9, or the settings panel's switch) still replays from where the run began; it saves into a
// file named on the command line, or into `folder` named by the date and the level. Added after
// every system that feeds the pointer, so it sees each frame's events as the frame takes them.
class RunRecorder final : public engine::EngineSystem {
  public:
    // `clock` is the run's own when its frames follow the wall clock, else null.
    RunRecorder(engine::Engine& engine, Scenario::Start start,
                const std::vector<std::string>& dumpedObjects, const SteppedClock* clock);
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Saves from now on into `path`, from the run's start; false (logged) when it cannot.
    bool Save(const std::string& path);
    // Saves into a new file of `folder` named by the date and the level; the file, or empty.
    std::string SaveInto(const std::string& folder);
    // Ends the file with the frame the run got to (and, saved into a folder, writes the state
    // dump of that end beside it); it stays as it is from then on. Before the run's end dump.
    void Stop();
    bool saving() const { return file_.is_open(); }
    const std::string& path() const { return path_; }

    // In a window, F9 and the settings panel's switch start and stop saving into this folder;
    // each file saved there gets the state dump of its end beside it (NAME.dump.json).
    std::string windowFolder;

    void BeginFrame() override;
    void EndOfFrame() override;

    // A file name of the date and level, such as 2027-01-03_12-00-00_world1_level2.txt.
    static std::string FileName(const std::string& utc, int world, int level);

  private:
    void Write(const std::string& text);
    void EndClockLine();

    engine::Engine& engine_;
    const SteppedClock* clock_;
    std::vector<std::string> dumpedObjects_;
    bool stopRequested_ = false;
    bool dumpBeside_ = false;
    std::string text_;  // the whole run so far, start lines first
    std::string clockLine_;
    int clockSteps_ = 0;
    std::bitset<128> keys_;
    std::ofstream file_;
    std::string path_;
    bool switchOn_ = false;  // the settings panel's switch, as last seen
};

}  // namespace app
