#pragma once

namespace game {

// Registers the publisher services' components (the facade's start-up, the consent panel, the
// analytics manager, the attribution milestones, the analytics buttons, the cross-promotion
// handler, the local advert) by the names scene files use; called once at start.
void RegisterServicesComponents();

}  // namespace game
