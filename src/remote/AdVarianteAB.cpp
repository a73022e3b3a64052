/*
 * Picks the advertising objects to show once the player's country is known. OnStart requests the
 * code, the reply stores it and raises `onCountryCodeFetchResult`, and the subscription made in
 * OnCreate then runs SetAdActive. Until a reply comes, the objects stay as the scene has them.
 */
#include "remote/AdVarianteAB.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/CountryCode.h"

namespace game {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AdVarianteAB::OnCreate() {
    const engine::Handle<AdVarianteAB> self = this;
    onCountryCodeFetchResult.Subscribe(*this, [self] {
        if (self) self->SetAdActive();
    });
}

void AdVarianteAB::GetPlayerCountryCode() {
    const engine::Handle<AdVarianteAB> self = this;
    RequestCountryCode(engine(), [self](std::string code) {
        // The reply may come after the component is gone; the handle then tests false and the
        // reply is dropped.
        if (!self) return;
        // Stored before the event is raised, because SetAdActive reads it.
        self->countryCode = std::move(code);
        self->onCountryCodeFetchResult.Raise();
    });
}

void AdVarianteAB::SetAdActive() {
    const int r = engine().random().Range(0, 2);
    engine::Log::Info("SetAdActive {}", r);
    // With "FR" the draw does not matter; elsewhere 1 shows A and 0 shows B.
    const bool providerA = r == 1 || countryCode == "FR";
    SetShown(inGameAdsObjectA, providerA);
    SetShown(inGameAdsObjectB, !providerA);
    SetShown(inGameAdsObjectC, false);
}

}  // namespace game
