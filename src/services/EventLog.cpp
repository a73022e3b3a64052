/*
 * Appends event lines to a size-bounded file from a background thread. Append queues a line under
 * the mutex and wakes the writer, which takes the whole queue as one batch and writes it unlocked.
 * Without a writer thread, Append does the file work itself.
 */
#include "services/EventLog.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/core/WorkerThreads.h"
#include "platform/log/Log.h"

namespace game {

using engine::Log;

EventLog::EventLog(std::string path, std::size_t maxBytes, std::size_t maxQueued)
    : path_(std::move(path)), maxBytes_(maxBytes), maxQueued_(maxQueued) {
    if (engine::kWorkerThreads) writer_ = std::thread([this] { Write(); });
}

EventLog::~EventLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The writer empties the queue before it ends, so this join can wait on the disk.
    if (writer_.joinable()) writer_.join();
}

void EventLog::Append(std::string line) {
    if (!writer_.joinable()) {
        WriteLine(line);
        file_.flush();
        if (!file_) failed_ = true;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (queue_.size() >= maxQueued_) {
            ++dropped_;
            return;
        }
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void EventLog::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the writer takes a batch out before writing it, and `writing_`
    // stays above zero until that batch is flushed.
    written_.wait(lock, [this] { return queue_.empty() && writing_ == 0; });
}

std::size_t EventLog::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void EventLog::EndOfFrame() {
    if (reported_ || !failed_) return;
    reported_ = true;
    Log::Error("EventLog: {} cannot be written; events are lost", path_);
}

void EventLog::Open() {
    if (opened_) return;
    opened_ = true;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    size_ = std::filesystem::file_size(path_, error);
    // A file that does not exist yet counts as empty.
    if (error) size_ = 0;
    file_.open(path_, std::ios::app);
}

void EventLog::WriteLine(const std::string& line) {
    Open();
    std::error_code error;
    // The extra 1 is the line break. With a limit of 100 and 90 bytes written, a 9-byte line still
    // fits and a 10-byte one starts a new file. An empty file takes a line of any length.
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        file_.close();
        std::filesystem::rename(path_, path_ + ".old", error);
        file_.open(path_, std::ios::trunc);
        size_ = 0;
    }
    file_ << line << '\n';
    size_ += line.size() + 1;
}

void EventLog::Write() {
    Open();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) break;
        std::vector<std::string> lines(std::make_move_iterator(queue_.begin()),
                                       std::make_move_iterator(queue_.end()));
        queue_.clear();
        writing_ = lines.size();
        // Released during the disk work so that Append does not wait for it.
        lock.unlock();
        for (const std::string& line : lines)
            WriteLine(line);
        file_.flush();
        if (!file_) failed_ = true;
        lock.lock();
        writing_ = 0;
        written_.notify_all();
    }
}

}  // namespace game
