#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "remote/AirValue.h"
#include "services/VexloRemoteConfig.h"

namespace game {

// The registry of remote values of a scene: components register a key with its default while
// they are created; the services layer sends the defaults, fetches, and each fetched value goes
// back to the component that registered its key. A key registered once the run's fetch has
// ended (a world scene's) gets the value in force at once.
class RemoteConfigueManager : public engine::Component {
  public:
    static inline engine::Handle<RemoteConfigueManager> Instance;

    VexloRemoteConfig::Values values;
    std::map<std::string, AirValue, std::less<>> airValues;
    // Raised once per fetch, after every fetched value has been handed out.
    engine::Event<> onFetchComplete;

    // A key already registered is refused with a logged error; the first registration stays.
    void AddAirValue(const std::string& valueName, AirValue airValue);
    void FetchConfigValues();
    void LoadValuesFromAirValues();
    // Registers every marked field of the components of the loaded scenes' active objects.
    void GetMonobehaviorAirValues();
    void FetchComplete();
    // Marked fields are found by the scan; nothing is left to do here.
    void AddAirValueFromAttributes() {}

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    bool sentDefaults_ = false;  // this registry's defaults went with the run's fetch
};

}  // namespace game
