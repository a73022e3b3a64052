/*
 * Makes the remote-value components known to the global component registry under string names.
 * Each entry lists the members that can be set as fields and the methods that can be called as
 * operations. Members left out, such as each `airValue`, are filled in by the components' own
 * code.
 */
#include "remote/RemoteComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "remote/ABTestHandler.h"
#include "remote/AdVarianteAB.h"
#include "remote/AirColor.h"
#include "remote/AirGameVersionManager.h"
#include "remote/AirTemplate.h"
#include "remote/AirVariante.h"
#include "remote/NamedMapCodec.h"
#include "remote/RemoteConfigueManager.h"

namespace game {

// The strings repeat the C++ names, odd spellings included. They are separate from the members, so
// renaming a member leaves its string as it was, while changing a string breaks data that uses the
// old one.
void RegisterRemoteComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // Registered without fields; AirGameVersionManager finds it through its static Instance and
    // adds values to it in code.
    registry.Register<RemoteConfigueManager>("RemoteConfigueManager");
    // These two give the key and the default under which the version is registered. Neither
    // changes the version in force, which onFetcheValueReturn sets to 0 whatever was fetched.
    registry.Register<AirGameVersionManager>("AirGameVersionManager")
        .Field("ValueName", &AirGameVersionManager::ValueName)
        .Field("defaultValue", &AirGameVersionManager::defaultValue);
    // The flags are fields too, so they can start with authored values. FetchCallback overwrites
    // the daily challenge and connection reward flags; an authored true in the others survives it.
    registry.Register<ABTestHandler>("ABTestHandler")
        .Field("dailyChallengesHandler", &ABTestHandler::dailyChallengesHandler)
        .Field("keyFTUEHandler", &ABTestHandler::keyFTUEHandler)
        .Field("skinFTUEHandler", &ABTestHandler::skinFTUEHandler)
        .Field("unlockRandomSkinHandler", &ABTestHandler::unlockRandomSkinHandler)
        .Field("dailyConnectionRewardsHandler", &ABTestHandler::dailyConnectionRewardsHandler)
        .Field("ratePopupHandler", &ABTestHandler::ratePopupHandler)
        .Field("dcBtn", &ABTestHandler::dcBtn)
        .Field("featureName", &ABTestHandler::featureName)
        .Field("isDCVariantEnabled", &ABTestHandler::isDCVariantEnabled)
        .Field("isFTUEVariantEnabled", &ABTestHandler::isFTUEVariantEnabled)
        .Field("isBonusLevelsVariantEnabled", &ABTestHandler::isBonusLevelsVariantEnabled)
        .Field("isBossRedesignVariantEnabled", &ABTestHandler::isBossRedesignVariantEnabled)
        .Field("isRateAppVariantEnabled", &ABTestHandler::isRateAppVariantEnabled)
        .Field("isRandomSkinUnlockVariantEnabled", &ABTestHandler::isRandomSkinUnlockVariantEnabled)
        .Field("isDailyConnectionRewardsVariantEnabled",
               &ABTestHandler::isDailyConnectionRewardsVariantEnabled)
        .Field("isImprovedHapticsVariantEnabled", &ABTestHandler::isImprovedHapticsVariantEnabled)
        .Field("isOutlineVariantEnabled", &ABTestHandler::isOutlineVariantEnabled)
        .Field("isKeyVisualFeedbackVariantEnabled",
               &ABTestHandler::isKeyVisualFeedbackVariantEnabled)
        .Field("isNewObjectInteractionVariantEnabled",
               &ABTestHandler::isNewObjectInteractionVariantEnabled);
    // `countryCode` can be authored, but a reply replaces it. Calling SetAdActive draws again, so
    // outside France a repeated call may swap A and B.
    registry.Register<AdVarianteAB>("AdVarianteAB")
        .Field("inGameAdsObjectA", &AdVarianteAB::inGameAdsObjectA)
        .Field("inGameAdsObjectB", &AdVarianteAB::inGameAdsObjectB)
        .Field("inGameAdsObjectC", &AdVarianteAB::inGameAdsObjectC)
        .Field("countryCode", &AdVarianteAB::countryCode)
        .Operation("GetPlayerCountryCode", &AdVarianteAB::GetPlayerCountryCode)
        .Operation("SetAdActive", &AdVarianteAB::SetAdActive);
    // `ValueName` and `defaultIndex` must be in place before OnCreate, which reads them once to
    // register the value; with an empty name it registers nothing.
    registry.Register<AirVariante>("AirVariante")
        .Field("ValueName", &AirVariante::ValueName)
        .Field("defaultIndex", &AirVariante::defaultIndex)
        .Field("varitantes", &AirVariante::varitantes)
        .Operation("ReturnToDefault", &AirVariante::ReturnToDefault);
    // The component colours nothing itself, so `airColorEvent` is its only way out.
    // ReturnToDefault raises it with `defaultColor` even when the list has colours.
    registry.Register<AirColor>("AirColor")
        .Field("ValueName", &AirColor::ValueName)
        .Field("colorTempleteVariante", &AirColor::colorTempleteVariante)
        .Field("airColorEvent", &AirColor::airColorEvent)
        .Field("defaultColor", &AirColor::defaultColor)
        .Operation("ReturnToDefault", &AirColor::ReturnToDefault);
    // `UITemplates` is a map keyed by name, the kind NamedMapCodec.h reads from a JSON object, so
    // one malformed group is left out while the others load. `keysTemp` is a work list:
    // ApplyTemplate clears and refills it, so authored content there does not last.
    registry.Register<AirTemplate>("AirTemplate")
        .Field("ValueName", &AirTemplate::ValueName)
        .Field("templateVariante", &AirTemplate::templateVariante)
        .Field("UITemplates", &AirTemplate::UITemplates)
        .Field("keysTemp", &AirTemplate::keysTemp)
        .Operation("ReturnToDefault", &AirTemplate::ReturnToDefault);
}

}  // namespace game
