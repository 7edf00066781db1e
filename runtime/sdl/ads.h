// The desktop's ad client: there is no ad network for the desktop, so it
// shows nothing, never has an interstitial loaded and reports no event.
#pragma once

#include "runtime/platform.h"

namespace mc::sdl {

using namespace mc::rt;

class DesktopAds final : public AdsClient {
public:
    explicit DesktopAds(Logger& log) : log_(log) {}
    void initialise() override { note(); }
    void initialiseBanner(const std::string&) override { note(); }
    void initialiseInterstitial(const std::string&) override { note(); }
    void setChildDirected(int) override { note(); }
    void loadInterstitial() override { note(); }
    bool isInterstitialLoaded() override { return false; }
    void showInterstitial() override { note(); }
    void createBanner(int, int) override { note(); }
    void hideBanner() override { note(); }

private:
    // Once a run: every menu that asks for an ad would say it again.
    void note();
    Logger& log_;
    bool said_ = false;
};

}  // namespace mc::sdl
