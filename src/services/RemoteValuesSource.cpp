/*
 * Gathers remote values from a file and, when possible, a URL, and hands the merged result to one
 * callback. Fetch reads the file first and parks its values with the callback in `pending_`; the
 * HTTP answer or BeginFrame's timeout, whichever comes first, passes through Finish, which empties
 * `pending_`. An answer that finds no matching pending fetch is dropped.
 */
#include "services/RemoteValuesSource.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"

namespace game {

using engine::Log;

RemoteValuesSource::RemoteValuesSource(engine::Engine& engine, std::string filePath,
                                       std::string url, float timeoutSeconds)
    : engine_(engine),
      filePath_(std::move(filePath)),
      url_(std::move(url)),
      timeoutSeconds_(timeoutSeconds) {}

VexloRemoteConfig::Values RemoteValuesSource::Parse(std::string_view text,
                                                    std::string_view origin) {
    VexloRemoteConfig::Values values;
    // Checked before parsing, so an oversized text costs no parse; exactly 65536 bytes still pass.
    if (text.size() > kMaxBytes) {
        Log::Error("Remote values: {} is longer than {} bytes; it is ignored", origin, kMaxBytes);
        return values;
    }
    std::string error;
    const std::optional<nlohmann::json> parsed = engine::ParseJson<nlohmann::json>(text, error);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Remote values: {} {}; it is ignored", origin,
                   parsed ? "is not a JSON object" : error);
        return values;
    }
    for (const auto& [key, value] : parsed->items()) {
        // Counts accepted members, so ones left out below use no room. The test precedes the
        // insert: 256 good members pass silently, and one more member ends the loop.
        if (values.size() == kMaxValues) {
            Log::Error("Remote values: {} holds more than {} values; the rest are ignored", origin,
                       kMaxValues);
            break;
        }
        if (value.is_string()) {
            // A text stays a text even when it holds digits; RemoteValue::ToInt converts it on
            // demand.
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() &&
                   value.get<long long>() >= std::numeric_limits<int>::min() &&
                   value.get<long long>() <= std::numeric_limits<int>::max()) {
            // The range test above comes before this narrowing: 3000000000 is logged and left out
            // instead of wrapping to another int. 5.0 and true are no integers in JSON terms and
            // are left out too.
            values[key] = static_cast<int>(value.get<long long>());
        } else {
            Log::Error(
                "Remote values: {} gives \"{}\" a value that is neither a text nor a whole "
                "number; it is ignored",
                origin, key);
        }
    }
    return values;
}

void RemoteValuesSource::Fetch(Done done) {
    VexloRemoteConfig::Values fromFile;
    std::error_code missing;
    if (std::filesystem::exists(filePath_, missing)) {
        std::string error;
        if (std::optional<std::string> text =
                engine::ReadRegularFile(filePath_, error, kMaxBytes)) {
            fromFile = Parse(*text, filePath_);
        } else {
            Log::Error("Remote values: {}; the defaults stay", error);
        }
    }
    engine::HttpClient* http = engine_.GetSystem<engine::HttpClient>();
    if (url_.empty() || !http) {
        if (!url_.empty()) Log::Error("Remote values: no HTTP client; the URL is not asked");
        // Drops an earlier fetch still waiting, so its late answer cannot call its `done` after
        // this one.
        pending_.reset();
        done(std::move(fromFile));
        return;
    }
    const int id = nextId_++;
    // Stored before the request is made, so the callback finds it; overwriting an earlier entry is
    // what replaces that fetch.
    pending_ = Pending{std::move(done), std::move(fromFile), engine_.time().unscaledTime(), id};
    http->Get(url_, [this, id](const engine::HttpClient::Response& response) {
        // Late (timed out) or replaced: the fetch it answered is over.
        if (!pending_ || pending_->id != id) return;
        // The file's values are the base and the answer overlays them key by key: file a=1, b=2
        // with answer b=5 gives a=1, b=5. An unreadable answer parses to nothing and changes
        // nothing.
        VexloRemoteConfig::Values values = pending_->fromFile;
        if (response.ok) {
            for (auto& [key, value] : Parse(response.body, "the remote values URL's answer"))
                values[key] = std::move(value);
        } else {
            // Not curl's text: it may name the host, which is part of a setting.
            Log::Warning("Remote values: the URL failed (HTTP status {}); the file's values stay",
                         response.status);
        }
        Finish(std::move(values));
    });
}

void RemoteValuesSource::BeginFrame() {
    if (!pending_ || engine_.time().unscaledTime() - pending_->startedAt < timeoutSeconds_) return;
    Log::Warning("Remote values: the URL did not answer within {} s; the file's values stay",
                 timeoutSeconds_);
    Finish(std::move(pending_->fromFile));
}

void RemoteValuesSource::Finish(VexloRemoteConfig::Values values) {
    // The callback is moved out and `pending_` cleared before the call, so a `done` that starts
    // another Fetch does not have its new entry wiped.
    Done done = std::move(pending_->done);
    pending_.reset();
    done(std::move(values));
}

}  // namespace game
