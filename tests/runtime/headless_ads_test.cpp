// The headless ad client: every call is one trace line, and "is an
// interstitial loaded" follows the network events the script delivers.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/headless/headless.h"

namespace mc::test {

using namespace mc::rt;
namespace {

// Sets the pairs in the order given. A key listed twice would keep its first place and its last
// value, since set replaces.
KeyValueMap event(std::initializer_list<std::pair<const char*, KeyValue>> entries) {
    KeyValueMap m;
    for (const auto& [k, v] : entries) m.set(k, v);
    return m;
}

// The one pair of values that counts as loaded in the cases below. Both texts must match to the
// letter, so "admob" does not.
const KeyValueMap kLoaded = event({{"type", std::string("AdMob")}, {"event", std::string("Interstitial_onAdLoaded")}});

TEST(HeadlessAds, EveryCallIsOneTraceLineWithItsArguments) {
    std::ostringstream out;
    HeadlessPlatform p(out, "android");
    AdsClient& ads = p;
    ads.initialise();
    // The quote inside the id checks escaping: the trace has to write it with a backslash, or the
    // line would not be valid JSON.
    ads.initialiseBanner("ca-b\"1");
    // An empty id is still an argument and is traced as [""], not as an empty list.
    ads.initialiseInterstitial("");
    ads.setChildDirected(1);
    ads.loadInterstitial();
    // Asking is traced too, which is why the next test compares the trace with the empty string
    // before it asks.
    ads.isInterstitialLoaded();
    ads.showInterstitial();
    ads.createBanner(0, 0);
    ads.hideBanner();
    EXPECT_EQ(out.str(),
              R"({"f":0,"sf":0,"ev":"ads","call":"initialise","args":[]}
{"f":0,"sf":0,"ev":"ads","call":"initialise_banner","args":["ca-b\"1"]}
{"f":0,"sf":0,"ev":"ads","call":"initialise_interstitial","args":[""]}
{"f":0,"sf":0,"ev":"ads","call":"set_child_directed","args":[1]}
{"f":0,"sf":0,"ev":"ads","call":"load_interstitial","args":[]}
{"f":0,"sf":0,"ev":"ads","call":"is_interstitial_loaded","args":[]}
{"f":0,"sf":0,"ev":"ads","call":"show_interstitial","args":[]}
{"f":0,"sf":0,"ev":"ads","call":"create_banner","args":[0,0]}
{"f":0,"sf":0,"ev":"ads","call":"hide_banner","args":[]}
)");
}

// The loaded state is a flag, not a count: two loaded events followed by one show leave nothing
// loaded.
TEST(HeadlessAds, LoadedFromTheNetworksLoadedEventUntilTheNextShow) {
    struct Case {
        const char* what;
        std::vector<KeyValueMap> events;
        bool showFirst;  // show once after the events
        bool loaded;
    } cases[] = {
        {"nothing delivered", {}, false, false},
        {"loaded", {kLoaded}, false, true},
        {"loaded, then shown", {kLoaded}, true, false},
        {"loaded twice, shown once", {kLoaded, kLoaded}, true, false},
        {"a banner loaded",
         {event({{"type", std::string("AdMob")}, {"event", std::string("Banner_onAdLoaded")}})},
         false,
         false},
        {"another sender",
         {event({{"type", std::string("Other")}, {"event", std::string("Interstitial_onAdLoaded")}})},
         false,
         false},
        {"the sender in other letters",
         {event({{"type", std::string("admob")}, {"event", std::string("Interstitial_onAdLoaded")}})},
         false,
         false},
        {"no sender", {event({{"event", std::string("Interstitial_onAdLoaded")}})}, false, false},
        {"a number for the sender",
         {event({{"type", 7.0}, {"event", std::string("Interstitial_onAdLoaded")}})},
         false,
         false},
        {"a number for the event", {event({{"type", std::string("AdMob")}, {"event", 1.0}})}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream out;
        // A new platform for each case, so a flag set by one row cannot carry over into the next.
        HeadlessPlatform p(out, "linux");
        for (const auto& e : c.events) p.noteAdEvent(e);
        EXPECT_EQ(out.str(), "") << "the stand-in makes no event of its own";
        if (c.showFirst) p.showInterstitial();
        EXPECT_EQ(p.isInterstitialLoaded(), c.loaded);
        EXPECT_EQ(p.isInterstitialLoaded(), c.loaded) << "asking does not change the answer";
        // Runs in both states: the request must not raise a flag that is down, nor lower one that
        // is up.
        p.loadInterstitial();
        EXPECT_EQ(p.isInterstitialLoaded(), c.loaded) << "a request alone loads nothing";
    }
}

}  // namespace
}  // namespace mc::test
