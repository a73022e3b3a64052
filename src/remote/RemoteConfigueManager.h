#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "remote/AirValue.h"
#include "services/VexloRemoteConfig.h"

namespace game {

// The registry of remote values: components register a key with its default while they are
// created; the services layer sends the defaults, fetches, and each fetched value goes back to
// the component that registered its key.
class RemoteConfigueManager : public engine::Component {
  public:
    static inline engine::Handle<RemoteConfigueManager> Instance;

    VexloRemoteConfig::Values values;
    std::map<std::string, AirValue, std::less<>> airValues;

    // A key already registered is refused with a logged error; the first registration stays.
    void AddAirValue(const std::string& valueName, AirValue airValue);
    void FetchConfigValues();
    void LoadValuesFromAirValues();
    void FetchComplete();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    int servicesSubscription_ = 0;
};

}  // namespace game
