#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "services/VexloRemoteConfig.h"

namespace engine {
class Engine;
}

namespace game {

// Where a fetch of remote values finds them offline: a JSON file in the data folder, and, when
// a URL is set, the same JSON answered by it, asked for off the main thread. The URL's values
// win over the file's; an answer that does not come within the timeout, fails or cannot be read
// leaves the file's values (logged; neither the URL nor any value of a setting is logged).
//
// Both hold one JSON object of keys to texts or whole numbers, at most `kMaxBytes` long and
// `kMaxValues` members; any other member is logged and left out.
class RemoteValuesSource final : public engine::EngineSystem {
  public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxValues = 256;
    using Done = std::function<void(VexloRemoteConfig::Values)>;

    RemoteValuesSource(engine::Engine& engine, std::string filePath, std::string url,
                       float timeoutSeconds);

    // Calls `done` once, with the values found, on the main thread: at once without a URL,
    // else when it answers or times out. A fetch asked for while one is under way replaces it;
    // the earlier one's `done` is never called.
    void Fetch(Done done);
    // The values of a JSON text; `origin` names it in the log.
    static VexloRemoteConfig::Values Parse(std::string_view text, std::string_view origin);

    void BeginFrame() override;

  private:
    void Finish(VexloRemoteConfig::Values values);

    engine::Engine& engine_;
    std::string filePath_, url_;
    float timeoutSeconds_;
    struct Pending {
        Done done;
        VexloRemoteConfig::Values fromFile;
        double startedAt = 0.0;
        int id = 0;
    };
    std::optional<Pending> pending_;
    int nextId_ = 1;
};

}  // namespace game
