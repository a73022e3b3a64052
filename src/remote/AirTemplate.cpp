/*
 * Recolours groups of images by matching group names between `UITemplates` and the chosen
 * template. A fetched number of 0 or less goes to ReturnToDefault, a higher one to ApplyTemplate.
 * Colours are written straight to the images, and the way back is the default colour held in each
 * ImageElement.
 */
#include "remote/AirTemplate.h"

#include <algorithm>

#include "remote/Variants.h"

namespace game {

void AirTemplate::OnCreate() {
    if (ValueName.empty()) return;
    const engine::Handle<AirTemplate> self = this;
    airValue = {0, [self](const RemoteValue& value) {
                    if (self) self->onFetchedComplete(value);
                }};
    RegisterVariant(ValueName, airValue);
}

void AirTemplate::onFetchedComplete(const RemoteValue& value) {
    const auto index = RemoteIndex(value, "AirTemplate", ValueName);
    if (!index) return;
    if (*index <= 0) {
        ReturnToDefault();
    } else {
        ApplyTemplate(*index);
    }
}

void AirTemplate::ApplyTemplate(int index) {
    const std::vector<TemplateVariante::Template>& templates = templateVariante.templates;
    if (templates.empty()) return;
    // With three templates, 7 becomes 2. Position 0 stands for the authored colours, so the
    // template stored there is never applied, and a list of one always restores the defaults.
    index = std::clamp(index, 0, static_cast<int>(templates.size()) - 1);
    if (index < 1) {
        ReturnToDefault();
        return;
    }
    keysTemp.clear();
    for (const auto& [group, elements] : UITemplates)
        keysTemp.push_back(group);
    const TemplateVariante::Template& chosen = templates[index];
    for (const std::string& group : keysTemp) {
        const auto colors = chosen.find(group);
        // A group the template does not name is skipped without a reset, so it keeps what an
        // earlier template gave it.
        if (colors == chosen.end()) continue;
        // The key was copied from this same map, so the [] look-up finds its group and adds none.
        std::vector<ImageElement>& elements = UITemplates[group].imageElements;
        // Images beyond the template's colours keep theirs.
        const std::size_t count = std::min(elements.size(), colors->second.size());
        for (std::size_t j = 0; j < count; ++j)
            elements[j].ChangeElementColor(colors->second[j]);
    }
}

void AirTemplate::ReturnToDefault() {
    for (auto& [group, uiTemplate] : UITemplates)
        uiTemplate.ResetToDefault();
}

}  // namespace game
