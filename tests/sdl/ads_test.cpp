// The desktop's ad client: no network, so nothing is ever loaded, and one
// log line says so however many screens ask for ads.
#include <gtest/gtest.h>

#include "runtime/sdl/ads.h"

namespace mc::sdl {
namespace {

class Lines : public Logger {
public:
    void log(std::string_view l) override { lines.emplace_back(l); }
    std::vector<std::string> lines;
};

TEST(DesktopAds, NothingIsEverLoadedAndOneLineSaysWhy) {
    Lines log;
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

}  // namespace
}  // namespace mc::sdl
