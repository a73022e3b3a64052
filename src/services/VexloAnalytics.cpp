/*
 * Turns each kind of event into a JSON object and passes it to Append, which stamps the time and
 * writes it to the event log as one line. The "kind" member tells the lines apart: design,
 * progression, ad, or the name of an outside service. HashedIdentifier stands apart and only
 * computes a digest.
 */
#include "services/VexloAnalytics.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/DateText.h"
#include "services/EventLog.h"

namespace game {

using engine::Log;

namespace {

// Without an EventLog system the event is dropped quietly, so callers need no check of their own.
void Append(engine::Engine& engine, nlohmann::json event) {
    EventLog* log = engine.GetSystem<EventLog>();
    if (!log) return;
    event["time"] = DateText(std::chrono::system_clock::now());
    // Replaced, not thrown on: a text that is not UTF-8 must not lose the event.
    log->Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::json FieldsObject(const VexloAnalytics::Fields& fields) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : fields)
        object[name] = value;
    return object;
}

}  // namespace

void VexloAnalytics::NewDesignEvent(engine::Engine& engine, std::string_view eventPath,
                                    std::string_view value) {
    // The empty braces are an empty Fields map, which leads to the fuller overload.
    NewDesignEvent(engine, eventPath, {}, value);
}

void VexloAnalytics::NewDesignEvent(engine::Engine& engine, std::string_view eventPath,
                                    const Fields& fields, std::string_view value) {
    Log::Info("VexloAnalytic : Send Design Event {}", eventPath);
    nlohmann::json event{{"kind", "design"}, {"event", eventPath}, {"value", value}};
    // The member is left out when there are no fields, so a reader of the log must treat "fields"
    // as optional.
    if (!fields.empty()) event["fields"] = FieldsObject(fields);
    Append(engine, std::move(event));
}

void VexloAnalytics::NewProgressionEvent(engine::Engine& engine, std::string_view status,
                                         std::string_view levelName) {
    // A braced list whose items are all pairs starting with a text becomes a JSON object; an item
    // of another shape would turn the whole into an array.
    Append(engine, {{"kind", "progression"}, {"status", status}, {"level", levelName}});
}

void VexloAnalytics::NewAdEvent(engine::Engine& engine, int action, int type) {
    Log::Info("VexloAnalytic : Send Ad Event {} {}", action, type);
    // The codes are written as plain numbers: a clicked rewarded video is action 1, type 2.
    Append(engine, {{"kind", "ad"}, {"action", action}, {"type", type}});
}

void VexloAnalytics::NewServiceEvent(engine::Engine& engine, std::string_view service,
                                     std::string_view event, const Fields& fields) {
    // The service name itself becomes the kind, so one called "design" or "ad" would blend in with
    // those events.
    nlohmann::json line{{"kind", service}, {"event", event}};
    if (!fields.empty()) line["fields"] = FieldsObject(fields);
    Append(engine, std::move(line));
}

std::string VexloAnalytics::HashedIdentifier(std::string_view identifier) {
    // FNV-1a over 64 bits, twice with different offsets: a digest that names the same device
    // the same way across runs and does not give the identifier back.
    auto fnv = [identifier](uint64_t hash) {
        for (const char c : identifier) {
            // The cast keeps bytes above 127 from being sign-extended where char is signed, which
            // would flip the upper bits and change the digest between platforms.
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ULL;
        }
        return hash;
    };
    char text[40];
    // Each half is padded with zeros to 16 hex digits, so the digest is 32 characters long and
    // fits the buffer with its terminator. Changing either offset would give known devices new
    // names in the log.
    std::snprintf(text, sizeof text, "%016llx%016llx",
                  static_cast<unsigned long long>(fnv(0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(fnv(0x84222325cbf29ce4ULL)));
    return text;
}

}  // namespace game
