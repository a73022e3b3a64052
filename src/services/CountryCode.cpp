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
    http->Get(endpoint, [done = std::move(done)](const engine::HttpClient::Response& response) {
        std::string failure = response.error;
        if (response.ok) {
            const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
            if (answer.is_object() && answer.contains("countryCode") &&
                answer["countryCode"].is_string()) {
                done(answer["countryCode"].get<std::string>());
                return;
            }
            failure = "the answer holds no text member countryCode";
        }
        Log::Warning("An error happened when trying to get country code : {}", failure);
        done("default");
    });
}

}  // namespace game
