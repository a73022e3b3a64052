#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "remote/AirValue.h"
#include "remote/ImageElement.h"
#include "remote/TemplateVariante.h"

namespace game {

// Recolours whole groups of widgets from the colour template a remote whole number picks;
// 0 or less restores every image's authored colour.
class AirTemplate : public engine::Component {
  public:
    std::string ValueName;
    TemplateVariante templateVariante;
    std::map<std::string, UITemplate> UITemplates;
    std::vector<std::string> keysTemp;
    AirValue airValue;

    void onFetchedComplete(const RemoteValue& value);
    void ApplyTemplate(int index);
    void TestVariable(int index) { ApplyTemplate(index); }
    void ReturnToDefault();

  protected:
    void OnCreate() override;
};

}  // namespace game
