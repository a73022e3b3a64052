#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "remote/AirValue.h"

namespace game {

// Shows exactly one of several alternative objects, chosen by a remote whole number; 0 or less
// shows `defaultIndex`, beyond the list the last one.
class AirVariante : public engine::Component {
  public:
    std::string ValueName;
    int defaultIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> varitantes;
    AirValue airValue;

    void onFetchedComplete(const RemoteValue& value);
    void TestVariable(int index);
    void ReturnToDefault() { TestVariable(defaultIndex); }

  protected:
    void OnCreate() override;

  private:
    void Show(int index);
};

}  // namespace game
