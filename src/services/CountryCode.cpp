#include "services/CountryCode.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "services/Settings.h"

namespace game {

using engine::Log;

void RequestCountryCode(engine::Engine& engine, std::function<void(std::string code)> done) {
    const std::string endpoint = Settings::Get("geolocationUrl");
    engine::HttpClient* http = engine.GetSystem<engine::HttpClient>();
    // No endpoint is the shipped setting, not a failure: no request, the default country.
    if (endpoint.empty()) {
        done("default");
        return;
    }
    if (!http) {
        Log::Warning("An error happened when trying to get country code : no HTTP client");
        done("default");
        return;
    }
    http->Get(
        endpoint,
        [done = std::move(done)](const engine::HttpClient::Response& answer) {
            if (!answer.ok)
                Log::Warning("An error happened when trying to get country code : {}",
                             answer.error);
            done(answer.ok ? answer.body : "default");
        },
        [](engine::HttpClient::Response& answer) {
            // The answer may be large: it is parsed on the worker, down to the code alone.
            if (!answer.ok) return;
            const nlohmann::json parsed = nlohmann::json::parse(answer.body, nullptr, false);
            answer.ok = parsed.is_object() && parsed.contains("countryCode") &&
                        parsed["countryCode"].is_string();
            answer.body = answer.ok ? parsed["countryCode"].get<std::string>() : std::string();
            if (!answer.ok) answer.error = "the answer holds no text member countryCode";
        });
}

}  // namespace game
