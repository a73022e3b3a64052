#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Asks the IP-geolocation service of the "geolocationUrl" setting for the player's country and
// tells `done` its code on the main thread; a failure is logged as a warning and answers
// "default", as does an unset endpoint (without a request). The caller's callback checks that
// whoever asked is still there.
void RequestCountryCode(engine::Engine& engine, std::function<void(std::string code)> done);

}  // namespace game
