#include "ads/ads.h"

#include "kit/build_settings.h"
#include "runtime/world.h"

namespace mc::ads {

AdUnits builtAdUnits() { return {MIRTLECOVE_BANNER_ID, MIRTLECOVE_INTERSTITIAL_ID}; }

namespace {

// Nothing to see: the ad items are never drawn.
void hide(Item& item) { item.visible = false; }

bool isText(const KeyValueMap& m, const char* key, const char* value) {
    const std::string* v = m.text(key);  // a number is never equal
    return v && *v == value;
}

}  // namespace

void AdsController::onCreate() {
    hide(*this);
    persistent = true;
    World& w = world();
    // The title opened again would make a second one: the first keeps the
    // run's set-up and its events.
    if (w.count(kindName()) > 1) {
        w.destroy(*this);
        return;
    }
    // The app holds ad unit identifiers for Android alone.
    if (w.osType() != "android") return;
    const AdUnits units = units_();
    AdsClient& ads = w.ads();
    ads.initialise();
    ads.initialiseBanner(units.banner);
    ads.initialiseInterstitial(units.interstitial);
    ads.setChildDirected(1);
    // The first interstitial waits for the client's "initialize".
}

void AdsController::onAsync(const KeyValueMap& message) {
    if (!isText(message, "type", kAdSender)) return;
    // The map is the network's text: encoded, a quote or a line break in it
    // stays inside this one line.
    world().log("Admob: " + toJson(message));
    if (isText(message, "event", kAdInitialised)) world().ads().loadInterstitial();
}

//                                        name                   action
const AdTriggerType InterstitialTrigger{"InterstitialTrigger", AdAction::ShowOrLoadInterstitial};
const AdTriggerType BannerShowTrigger{"BannerShowTrigger", AdAction::CreateBanner};
const AdTriggerType BannerHideTrigger{"BannerHideTrigger", AdAction::HideBanner};

void AdTrigger::onCreate() {
    hide(*this);
    AdsClient& ads = world().ads();
    switch (row_.type->action) {
        case AdAction::ShowOrLoadInterstitial:
            if (ads.isInterstitialLoaded())
                ads.showInterstitial();
            else
                ads.loadInterstitial();
            break;
        case AdAction::CreateBanner: {
            const int banner_type = 0;
            ads.createBanner(banner_type, 0);
            break;
        }
        case AdAction::HideBanner: ads.hideBanner(); break;
    }
}

const std::vector<AdTriggerRow>& adTriggers() {
    static const std::vector<AdTriggerRow> rows = {
        {"obj_show_int_ad", &InterstitialTrigger},
        {"obj_load_banner", &BannerShowTrigger},
        {"obj_hide_banner", &BannerHideTrigger},
    };
    return rows;
}

void registerAdsKinds(KindRegistry& reg) { registerAdsKinds(reg, builtAdUnits); }

void registerAdsKinds(KindRegistry& reg, AdUnitSource units) {
    KindDef controller;
    controller.name = AdsController::kKind;
    controller.make = [units = std::move(units)] { return std::make_unique<AdsController>(units); };
    reg.add(std::move(controller));
    addMembers<AdTrigger>(reg, adTriggers());
}

}  // namespace mc::ads
