#include "services/EventLog.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace game {

using engine::Log;

EventLog::EventLog(std::string path, std::size_t maxBytes, std::size_t maxQueued)
    : path_(std::move(path)), maxBytes_(maxBytes), maxQueued_(maxQueued) {
    writer_ = std::thread([this] { Write(); });
}

EventLog::~EventLog() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void EventLog::Append(std::string line) {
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

void EventLog::Write() {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error) size = 0;
    std::ofstream file(path_, std::ios::app);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) break;
        std::vector<std::string> lines(std::make_move_iterator(queue_.begin()),
                                       std::make_move_iterator(queue_.end()));
        queue_.clear();
        writing_ = lines.size();
        lock.unlock();
        for (const std::string& line : lines) {
            if (size > 0 && size + line.size() + 1 > maxBytes_) {
                file.close();
                std::filesystem::rename(path_, path_ + ".old", error);
                file.open(path_, std::ios::trunc);
                size = 0;
            }
            file << line << '\n';
            size += line.size() + 1;
        }
        file.flush();
        if (!file) failed_ = true;
        lock.lock();
        writing_ = 0;
        written_.notify_all();
    }
}

}  // namespace game
