// The ad network set-up and the items that show and hide ads. The set-up
// item lives for the whole run; each trigger makes its one client call when
// its screen opens. None of them draws or takes input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/item.h"
#include "runtime/json.h"
#include "runtime/kinds.h"

namespace mc::ads {

using namespace mc::rt;

// The publisher's ad unit identifiers.
struct AdUnits {
    std::string banner;
    std::string interstitial;
};
// Asked for only when the set-up runs, so that no other system reads them.
using AdUnitSource = std::function<AdUnits()>;
// The identifiers the app was built with.
AdUnits builtAdUnits();

// The ad network's sender and the events the app reads.
inline constexpr const char* kAdSender = "AdMob";
inline constexpr const char* kAdInitialised = "initialize";

class AdsController : public Item {
public:
    static constexpr const char* kKind = "Obj_AdMob";
    explicit AdsController(AdUnitSource units) : units_(std::move(units)) {}
    void onCreate() override;
    void onAsync(const KeyValueMap& message) override;

private:
    AdUnitSource units_;
};

enum class AdAction { ShowOrLoadInterstitial, CreateBanner, HideBanner };

struct AdTriggerType {
    const char* name;
    AdAction action;
};

extern const AdTriggerType InterstitialTrigger;
extern const AdTriggerType BannerShowTrigger;
extern const AdTriggerType BannerHideTrigger;

struct AdTriggerRow {
    std::string kind;
    const AdTriggerType* type;
};

class AdTrigger : public Item {
public:
    explicit AdTrigger(const AdTriggerRow& row) : row_(row) {}
    void onCreate() override;

private:
    const AdTriggerRow& row_;
};

const std::vector<AdTriggerRow>& adTriggers();

void registerAdsKinds(KindRegistry& reg);
// The same with other identifiers (tests).
void registerAdsKinds(KindRegistry& reg, AdUnitSource units);

}  // namespace mc::ads
