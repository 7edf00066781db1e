// The desktop's ad client: no network, so nothing is ever loaded, and one
// log line says so however many screens ask for ads.
#include <gtest/gtest.h>

#include <sstream>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/sdl/ads.h"
#include "runtime/world.h"
#include "tests/support/log_lines.h"

namespace mc::sdl {
namespace {

TEST(DesktopAds, NothingIsEverLoadedAndOneLineSaysWhy) {
    test::LogLines log;
    DesktopAds ads(log);
    for (int round = 0; round < 2; ++round) {
        ads.initialise();
        ads.initialiseBanner("banner");
        ads.initialiseInterstitial("interstitial");
        ads.setChildDirected(1);
        ads.loadInterstitial();
        EXPECT_FALSE(ads.isInterstitialLoaded());
        ads.showInterstitial();
        ads.createBanner(0, 0);
        ads.hideBanner();
        EXPECT_FALSE(ads.isInterstitialLoaded());
    }
    EXPECT_EQ(log.lines, std::vector<std::string>{"no ad network on the desktop: ad calls do nothing"});
}

TEST(DesktopAds, TheAppOnTheDesktopAsksAndShowsNothing) {
    // The set-up (as on Android), a network event and a menu's interstitial.
    std::ostringstream trace;
    HeadlessPlatform headless(trace, "android");
    test::LogLines log;
    DesktopAds ads(log);
    Platform p = headless.platform();
    p.ads = &ads;
    World w(content::app(), p, 1);
    w.start();
    KeyValueMap loaded;
    loaded.set("type", std::string("AdMob"));
    loaded.set("event", std::string("Interstitial_onAdLoaded"));
    w.postAsync(loaded);
    w.requestScreenAtFrameEnd("rm_English_Menu");
    for (int i = 0; i < 3; ++i) w.frame({});
    ASSERT_EQ(w.screenName(), "rm_English_Menu");
    EXPECT_FALSE(ads.isInterstitialLoaded());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(trace.str().find("\"ev\":\"ads\""), std::string::npos) << "the desktop's client traces nothing";
}

}  // namespace
}  // namespace mc::sdl
