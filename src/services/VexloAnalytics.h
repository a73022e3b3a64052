#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// The analytics side of the services facade. Offline every event goes to the engine's local
// event log (when it has one) as a line of JSON; the design events are logged too.
class VexloAnalytics {
  public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    static void NewDesignEvent(engine::Engine& engine, std::string_view eventPath,
                               std::string_view value = {});
    static void NewDesignEvent(engine::Engine& engine, std::string_view eventPath,
                               const Fields& fields, std::string_view value = {});
    // `status` is "Start", "Complete" or "Fail".
    static void NewProgressionEvent(engine::Engine& engine, std::string_view status,
                                    std::string_view levelName);
    static void NewAdEvent(engine::Engine& engine, int action, int type);
    // An event of another outside service ("attribution", "social", "consent", "revenue" and
    // the like), with its fields.
    static void NewServiceEvent(engine::Engine& engine, std::string_view service,
                                std::string_view event, const Fields& fields = {});

    // A device identifier as the event log keeps it: a one-way digest, never the identifier.
    static std::string HashedIdentifier(std::string_view identifier);
};

}  // namespace game
