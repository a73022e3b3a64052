/*
 * Runs the start-up of the publisher services as a chain. Creation claims the instance, the start
 * begins the pre-bidding wait, and the update that ends the wait calls Init, which loads the
 * switches, starts mediation and then finishes with attribution and analytics. Consent from the
 * panel arrives later through a callback, so adverts may start after onServicesStarted has been
 * raised. The outcome is kept in the store, and a later start reads it there instead of asking
 * again.
 */
#include "services/VexloManager.h"

#include "platform/core/Engine.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloAnalytics.h"
#include "services/VexloGdpr.h"

namespace game {

using engine::Log;

namespace {

// Only the exact text "0" means not ready; an unset setting or any other text counts as ready.
bool PreBiddingReady() {
    return Settings::Get("preBiddingAvailable") != "0";
}

// The identifier of this machine, or a fixed text where it has none.
std::string DeviceIdentifier() {
    std::string error;
    std::optional<std::string> id = engine::ReadRegularFile("/etc/machine-id", error, 256);
    if (!id || id->empty()) return "unknown-device";
    // Trailing newlines and spaces are cut because the identifier is hashed, and a stray character
    // would give the hash a different input.
    while (!id->empty() && (id->back() == '\n' || id->back() == ' '))
        id->pop_back();
    return *id;
}

}  // namespace

void VexloManager::OnCreate() {
    if (_instance) {
        // Only the duplicate component is destroyed; its object and the other components on it
        // stay.
        engine().Destroy(*this);
        return;
    }
    _instance = this;
    if (!gameObject().parent()) engine().DontDestroyOnLoad(gameObject());
    VexloMax::EarlySetup();
}

void VexloManager::OnStart() {
    // For a duplicate the waiting flag stays false, so its updates do nothing either.
    if (_instance != this) return;
    Log::Info("Tracking Callback");
    waitingForPreBidding_ = true;
    // Checked at once, so a ready pre-bidding service starts everything within this call instead
    // of at the next update.
    OnUpdate();
}

void VexloManager::OnUpdate() {
    if (!waitingForPreBidding_) return;
    const bool ready = PreBiddingReady();
    if (!ready && amazonWaitTimer > 0.0f) {
        // Unscaled time keeps the wait moving while the game's time scale is 0. Once the timer has
        // reached 0 or less, the next check falls through and starts without pre-bidding.
        amazonWaitTimer -= engine().time().unscaledDeltaTime();
        return;
    }
    // Cleared before Init runs, so later updates return early and the services are not started a
    // second time.
    waitingForPreBidding_ = false;
    if (ready) {
        useAmazonAds = true;
        // The time waited is the timer's default of 6 s less what is left: with 4.5 left it logs
        // 1.50 s.
        Log::Info("VexloManager : pre-bidding ready after {:.2f} s", 6.0f - amazonWaitTimer);
    } else {
        Log::Warning("VexloManager : pre-bidding not ready; adverts start without it");
    }
    Init();
}

void VexloManager::Init() {
    settings = VexloSettings::Load();
    if (settings.useMax) {
        engine::Handle<VexloManager> self = this;
        // The subscription must come before StartMediation, which raises the event inside its own
        // call; a later subscriber would miss it.
        VexloMax::onSdkInitialized.Subscribe(*this, [self](ConsentState state) {
            if (self) self->OnMediationStarted(state);
        });
        VexloMax::StartMediation();
    }
    FinishTracking();
}

void VexloManager::FinishTracking() {
    VexloAnalytics::NewServiceEvent(engine(), "attribution", "initialised");
    if (!GameAnalyticsManager::Instance)
        engine().persistentScene().CreateObject("Analytics").AddComponent<GameAnalyticsManager>();
    const std::string device = DeviceIdentifier();
    VexloAnalytics::NewDesignEvent(
        engine(), "IDs",
        {{"AdjustID", VexloAnalytics::HashedIdentifier("attribution " + device)},
         {"MaxID", VexloAnalytics::HashedIdentifier(device)}});
    if (settings.useOgury && settings.useOguryGdpr) Log::Info("Lunch Thumbnail");
    VexloAnalytics::NewServiceEvent(engine(), "social", "initialised");
    onServicesStarted.Raise();
}

void VexloManager::RecommendToAFriend() {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushDesigneEvent("FBRecommandToAfriend", "Open");
    VexloAnalytics::NewServiceEvent(engine(), "social", "recommend");
}

void VexloManager::OnMediationStarted(ConsentState state) {
    engine::KeyValueStore& store = engine().store();
    if (store.HasKey("NeedGDPR")) {
        // Settled on an earlier start: the answer given then stands.
        const bool asked = store.GetInt("NeedGDPR") == 1;
        // A stored "NeedGDPR" of 0 gives consent whatever "GDPRConsent" holds; with 1, only a
        // stored answer of 1 does.
        VexloMax::SetHasUserConsent(engine(), !asked || store.GetInt("GDPRConsent") == 1);
    } else if (state == ConsentState::Applies) {
        if (settings.usePublisherGdpr && VexloGdpr::Instance) {
            Log::Info("VexloManager : the consent panel asks the player");
            engine::Handle<VexloManager> self = this;
            VexloGdpr::Instance->onValidated.Subscribe(*this, [self](bool consent) {
                if (self) self->EndGDPR(consent);
            });
            VexloGdpr::Instance->ShowGDPR();
            // Adverts are not started on this path; EndGDPR starts them when the player has
            // answered.
            return;
        }
        // No panel to ask with (the second provider is not there offline): no consent, and no
        // adverts this run.
        Log::Info("VexloManager : consent applies and no panel asks; adverts wait");
        store.SetInt("GDPRAnswered", 0);
        store.SetInt("NeedGDPR", 1);
        VexloMax::SetHasUserConsent(engine(), false);
        return;
    } else {
        if (state == ConsentState::DoesNotApply) store.SetInt("NeedGDPR", 0);
        // Unknown is not consent: adverts start, not personalised, and the question stays open.
        VexloMax::SetHasUserConsent(engine(), state == ConsentState::DoesNotApply);
    }
    VexloMax::InitializeAds(engine(), useAmazonAds);
}

// Finishes what OnMediationStarted left open. "NeedGDPR" is stored together with the answer, so
// the next start takes the stored branch and does not show the panel. Consent is set before the
// adverts start, the same order as on the other path.
void VexloManager::EndGDPR(bool consent) {
    engine::KeyValueStore& store = engine().store();
    store.SetInt("GDPRAnswered", 1);
    store.SetInt("NeedGDPR", 1);
    // The local mediation service remembers the answer, as an outside one would.
    store.SetInt("GDPRConsent", consent ? 1 : 0);
    VexloMax::SetHasUserConsent(engine(), consent);
    VexloMax::InitializeAds(engine(), useAmazonAds);
}

}  // namespace game
