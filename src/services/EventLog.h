#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/EngineSystem.h"

namespace game {

// The local stand-in of the analytics and attribution services: each event is one line of JSON
// appended to a file in the data folder, for a developer to read. Appending only queues the
// line; a writer thread puts it on disk, so a slow disk never holds up a frame (a build without
// worker threads, the web page's, writes it at once into its in-memory folder). The file is
// bounded: past `maxBytes` it moves aside to "<file>.old" (replacing the one before) and a new
// one starts. Lines queued faster than the writer keeps up with, beyond `maxQueued`, are dropped
// and counted.
class EventLog final : public engine::EngineSystem {
  public:
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxQueued = 4096;

    explicit EventLog(std::string path, std::size_t maxBytes = kMaxBytes,
                      std::size_t maxQueued = kMaxQueued);
    // Writes what is queued, then stops the writer.
    ~EventLog() override;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // One event, a JSON object on one line (no line break inside).
    void Append(std::string line);
    // Blocks until every line appended so far is on disk (tests, benchmarks, exit).
    void Flush();

    const std::string& path() const { return path_; }
    std::size_t dropped() const;
    // Reports, once, a file the writer could not write (logging stays on the main thread).
    void EndOfFrame() override;

  private:
    void Write();
    // Opens the file once, for the writer; appends one line, moving a full file aside.
    void Open();
    void WriteLine(const std::string& line);

    std::string path_;
    std::size_t maxBytes_, maxQueued_;
    mutable std::mutex mutex_;  // guards the queue, the counters and stopping_
    std::condition_variable wake_, written_;
    std::deque<std::string> queue_;
    std::size_t writing_ = 0, dropped_ = 0;
    bool stopping_ = false;
    std::atomic<bool> failed_{false};
    bool reported_ = false;
    std::ofstream file_;  // the writer's alone
    std::uintmax_t size_ = 0;
    bool opened_ = false;
    std::thread writer_;
};

}  // namespace game
