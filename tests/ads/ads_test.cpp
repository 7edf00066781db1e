// The ad set-up and the triggers through the headless harness: what the
// client is asked and what is logged, on Android and on another system.
#include <gtest/gtest.h>

#include "ads/ads.h"
#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::ads;
using namespace mc::content;
namespace {

// Screens holding the ad kinds in the orders the cases need.
Content adScreens(AdUnitSource units, bool controller) {
    // Builds a small app around the ad kinds alone. The start screen comes first in the list
    // because World::start() opens the first screen, so with controller set the Obj_AdMob item
    // exists before a script's first line runs.
    Content c;
    registerAdsKinds(c.kinds, std::move(units));
    // The kinds are linked once the ad kinds are registered and before a World uses the content.
    c.kinds.link();
    for (const char* k : {"Obj_AdMob", "obj_show_int_ad", "obj_load_banner", "obj_hide_banner"})
        c.sprites.add({k, 1, 1, 0, 0});
    // show_hide and hide_show hold the same two kinds in opposite orders, so the trail tells
    // whether items act in placement order. The plain screen is empty and lets a script leave a
    // screen and come back to it.
    c.screens = {
        {"start", controller ? std::vector<Placement>{{"Obj_AdMob", 0, 0}} : std::vector<Placement>{}},
        {"plain", {}},
        {"interstitial", {{"obj_show_int_ad", 0, 0}}},
        {"show_hide", {{"obj_load_banner", 0, 0}, {"obj_hide_banner", 0, 0}}},
        {"hide_show", {{"obj_hide_banner", 0, 0}, {"obj_load_banner", 0, 0}}},
        {"show", {{"obj_load_banner", 0, 0}}},
        {"hide", {{"obj_hide_banner", 0, 0}}},
    };
    return c;
}

// Decodes one JSON string, quotes and escapes included, by wrapping it as the value of t in an
// object and parsing that. A text that does not parse comes back as a marker with the raw input,
// so the comparison in the test fails and shows it.
std::string jsonText(const std::string& quoted) {
    auto m = parseJsonObject("{\"t\":" + quoted + "}", nullptr);
    return m && m->text("t") ? *m->text("t") : "(not a JSON text: " + quoted + ")";
}

// The client calls ("load_interstitial []") and log lines ("log ...") in
// trace order.
std::vector<std::string> adTrail(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        // The quotes in the search text matter: a logged message that holds such a field has its
        // quotes escaped, so it does not count as a client call.
        if (l.find(R"("ev":"ads")") != std::string::npos) {
            // The line is cut by position, not parsed. The search keys for the call and the
            // arguments are both 8 characters long, and args is taken to be the last field, so
            // dropping the closing brace leaves its value. A line ending in
            // "call":"create_banner","args":[0,0]} gives create_banner [0,0].
            const auto call = l.find(R"("call":")") + 8;
            const auto args = l.find(R"(,"args":)");
            out.push_back(l.substr(call, args - call - 1) + " " + l.substr(args + 8, l.size() - args - 9));
        } else if (const auto t = l.find(R"("ev":"log","text":)"); t != std::string::npos) {
            // The key is 18 characters long and the text runs up to the brace that ends the line,
            // hence 19 off the remaining length. The quotes stay on because jsonText() expects
            // them.
            out.push_back("log " + jsonText(l.substr(t + 18, l.size() - t - 19)));
        }
    }
    return out;
}

// The set-up calls in the order they must come. The two identifiers repeat those in kUnits, so
// both have to change together.
const std::vector<std::string> kSetUp = {
    R"(initialise [])",
    R"(initialise_banner ["unit/banner"])",
    R"(initialise_interstitial ["unit/interstitial"])",
    R"(set_child_directed [1])",
};
const AdUnits kUnits{"unit/banner", "unit/interstitial"};

// The cases run on both systems with the same expected trail after the set-up: message handling
// and triggers must not depend on the system, while the set-up calls come on Android alone.
TEST(Ads, EdgeCasesOnAndroidAndElsewhere) {
    struct Case {
        const char* what;
        bool controller;                 // the start screen holds the set-up item
        // A script may end on its ad or goto line: the expected trails show that the line takes
        // effect without a frames line after it.
        const char* script;              // after the start screen opened
        // Compared in full and in order, so an extra call fails as much as a missing one. The case
        // that goes to show, plain, show and show again expects three create_banner calls: going
        // to the screen already open opens it anew, and the visit to plain adds nothing.
        std::vector<std::string> trail;  // after the set-up's calls
    } cases[] = {
        {"the set-up alone: no banner, no request", true, "frames 30", {}},
        {"no type", true, R"(ad {"event":"initialize"})", {}},
        {"an empty message", true, "ad {}", {}},
        {"another sender", true, R"(ad {"type":"Other","event":"initialize"})", {}},
        {"the sender in small letters", true, R"(ad {"type":"admob","event":"initialize"})", {}},
        {"the sender in capitals", true, R"(ad {"type":"ADMOB","event":"initialize"})", {}},
        {"a number for the sender", true, R"(ad {"type":7,"event":"initialize"})", {}},
        {"initialize requests one interstitial",
         true,
         R"(ad {"type":"AdMob","event":"initialize"})",
         {R"(log Admob: {"type":"AdMob","event":"initialize"})", "load_interstitial []"}},
        {"a second initialize requests again",
         true,
         "ad {\"type\":\"AdMob\",\"event\":\"initialize\"}\nframes 5\nad {\"type\":\"AdMob\",\"event\":\"initialize\"}",
         {R"(log Admob: {"type":"AdMob","event":"initialize"})", "load_interstitial []",
          R"(log Admob: {"type":"AdMob","event":"initialize"})", "load_interstitial []"}},
        {"a banner loaded: logged only",
         true,
         R"(ad {"type":"AdMob","event":"Banner_onAdLoaded"})",
         {R"(log Admob: {"type":"AdMob","event":"Banner_onAdLoaded"})"}},
        {"an interstitial loaded: logged only, not shown",
         true,
         R"(ad {"type":"AdMob","event":"Interstitial_onAdLoaded"})",
         {R"(log Admob: {"type":"AdMob","event":"Interstitial_onAdLoaded"})"}},
        {"a failed load: logged, not requested again",
         true,
         R"(ad {"type":"AdMob","event":"Interstitial_onAdFailedToLoad","code":3})",
         {R"(log Admob: {"type":"AdMob","event":"Interstitial_onAdFailedToLoad","code":3})"}},
        {"no event", true, R"(ad {"type":"AdMob","n":1.5})", {R"(log Admob: {"type":"AdMob","n":1.5})"}},
        {"a number for the event",
         true,
         R"(ad {"event":1,"type":"AdMob"})",
         {R"(log Admob: {"event":1,"type":"AdMob"})"}},
        {"a trigger while one is loaded shows it and requests none",
         true,
         "ad {\"type\":\"AdMob\",\"event\":\"Interstitial_onAdLoaded\"}\ngoto interstitial",
         {R"(log Admob: {"type":"AdMob","event":"Interstitial_onAdLoaded"})", "is_interstitial_loaded []",
          "show_interstitial []"}},
        {"a trigger while none is loaded requests one, before initialize too",
         true,
         "goto interstitial",
         {"is_interstitial_loaded []", "load_interstitial []"}},
        {"the next trigger after a show finds none and requests",
         true,
         "ad {\"type\":\"AdMob\",\"event\":\"Interstitial_onAdLoaded\"}\ngoto interstitial\ngoto plain\ngoto "
         "interstitial",
         {R"(log Admob: {"type":"AdMob","event":"Interstitial_onAdLoaded"})", "is_interstitial_loaded []",
          "show_interstitial []", "is_interstitial_loaded []", "load_interstitial []"}},
        {"banner show then hide, in placement order",
         true,
         "goto show_hide",
         {"create_banner [0,0]", "hide_banner []"}},
        {"banner hide then show, in placement order",
         true,
         "goto hide_show",
         {"hide_banner []", "create_banner [0,0]"}},
        {"hide with no banner", true, "goto hide", {"hide_banner []"}},
        {"create each time the screen opens",
         true,
         "goto show\ngoto plain\ngoto show\ngoto show",
         {"create_banner [0,0]", "create_banner [0,0]", "create_banner [0,0]"}},
        {"no controller when initialize comes: the first trigger requests",
         false,
         "ad {\"type\":\"AdMob\",\"event\":\"initialize\"}\ngoto interstitial",
         {"is_interstitial_loaded []", "load_interstitial []"}},
    };
    for (const char* os : {"android", "linux"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(os) + ": " + c.what);
            // Counts the calls to the unit source. The lambda holds a reference to it, so it is
            // declared before the content and the harness and outlives both.
            int reads = 0;
            const Content content = adScreens(
                [&reads] {
                    ++reads;
                    return kUnits;
                },
                c.controller);
            // Building the harness already opens the start screen, so the set-up calls stand in
            // the trace before the script runs.
            Harness h(content, os);
            h.run(c.script);
            // Both conditions are needed: on linux, or without Obj_AdMob on the start screen, the
            // trail begins with the script's own effects.
            const bool setUp = std::string(os) == "android" && c.controller;
            std::vector<std::string> want = setUp ? kSetUp : std::vector<std::string>{};
            want.insert(want.end(), c.trail.begin(), c.trail.end());
            EXPECT_EQ(adTrail(h), want);
            EXPECT_EQ(reads, setUp ? 1 : 0) << "the identifiers are read by the Android set-up alone";
        }
    }
}

TEST(Ads, TheLogLineIsOneLineThatReadsBackAsTheMessage) {
    // Values that would end the line, close the text early or forge a
    // trace line of their own if written as they come.
    const char* values[] = {
        R"(say \"hi\")",
        R"(back\\slash\\)",
        R"(one\ntwo)",
        R"(x\"}\n{\"f\":1,\"sf\":1,\"ev\":\"ads\",\"call\":\"show_interstitial\",\"args\":[]})",
        R"(\r\t\u0000\u001f\u007f)",
        R"(\u00e9\ud83d\ude00)",
    };
    // The values are raw strings, so their backslashes reach the parser as JSON escapes and become
    // real quotes, line ends and control characters once parsed.
    for (const char* v : values) {
        SCOPED_TRACE(v);
        // The value is used twice, the second time under a key that itself holds a quote, so the
        // escaping of keys is tested too. The event is one that is logged and starts no client
        // call, which leaves a single trail entry to expect.
        const std::string message =
            std::string(R"({"type":"AdMob","event":"Banner_onAdLoaded","detail":")") + v + R"(","q\"k":")" + v + "\"}";
        const auto sent = parseJsonObject(message, nullptr);
        ASSERT_TRUE(sent.has_value());
        const Content content = adScreens([] { return kUnits; }, true);
        Harness h(content, "android");
        // Drops the set-up calls from the trace, so the trail below holds the effects of the
        // message alone.
        h.clear();
        h.run("ad " + message);
        const auto trail = adTrail(h);
        // Written unescaped, the fourth value would put a show_interstitial line of its own into
        // the trace, and the trail would have more than one entry.
        ASSERT_EQ(trail.size(), 1u) << "one log line and no client call";
        // Takes off the "log " that adTrail() puts in front. The 7 used below is the length of
        // "Admob: " with its space.
        const std::string line = trail[0].substr(4);
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos);
        ASSERT_EQ(line.rfind("Admob: ", 0), 0u);
        std::string err;
        const auto back = parseJsonObject(line.substr(7), &err);
        ASSERT_TRUE(back.has_value()) << err << " in " << line;
        // Compares parsed entries and not text, so the log may escape a character differently from
        // the message as long as it reads back the same.
        EXPECT_EQ(back->entries(), sent->entries());
    }
}

TEST(Ads, AMalformedAdLineIsAScriptErrorAtItsLine) {
    // The lines fail for different reasons: no object, an object cut short or followed by more
    // text, values of a kind not taken, bad escapes, a lone surrogate, a raw tab, bytes that are
    // not UTF-8. 1e999 is well-formed JSON but exceeds the largest double, about 1.8e308.
    const char* lines[] = {
        "ad",
        "ad   ",
        R"(ad {"type":)",
        R"(ad {"type":"AdMob","event":"initialize"} and more)",
        R"(ad {"type":["AdMob"],"event":"initialize"})",
        R"(ad {"type":{"a":"AdMob"}})",
        R"(ad {"type":true})",
        R"(ad {"type":null})",
        R"(ad {"type":"AdMob",})",
        R"(ad {'type':'AdMob'})",
        R"(ad {"type":"Ad\qMob"})",
        R"(ad {"type":"Ad\u00"})",
        R"(ad {"type":"\ud83d"})",
        "ad {\"type\":\"Ad\tMob\"}",
        R"(ad {"n":1e999})",
        R"(ad ["AdMob","initialize"])",
        R"(ad "AdMob")",
        "ad {\"type\":\"AdMob\",\"event\":\"\xff\xfe x\"}",
    };
    for (const char* bad : lines) {
        SCOPED_TRACE(bad);
        // World keeps a reference to its Content, so the content is declared before the world and
        // destroyed after it.
        const Content content = adScreens([] { return kUnits; }, true);
        std::ostringstream out;
        HeadlessPlatform platform(out, "android");
        World world(content, platform.platform(), 0);
        platform.attach(&world);
        world.start();
        // The runner is driven directly because the checks below need its RunResult.
        ScriptRunner runner(world, &platform, out);
        // The bad line is the third, as the comment line counts too. A valid initialize and a
        // frame follow it, so a runner that skipped the bad line and went on would leave an Admob:
        // line and a load_interstitial call in the output.
        std::istringstream script(std::string("frames 1\n# then the bad line\n") + bad +
                                  "\nad {\"type\":\"AdMob\",\"event\":\"initialize\"}\nframes 1");
        const RunResult r = runner.run(script);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.error.rfind("script:3: ", 0), 0u) << r.error;
        EXPECT_TRUE(r.error.find("bad ad event: ") != std::string::npos ||
                    r.error.find("ad takes a JSON object") != std::string::npos)
            << r.error;
        // The frame counted is the one before the bad line; the frames 1 after it would raise the
        // number.
        EXPECT_EQ(world.frameNumber(), 1) << "the run stops at the bad line";
        EXPECT_EQ(out.str().find("Admob: "), std::string::npos) << "nothing was delivered";
        EXPECT_EQ(out.str().find("load_interstitial"), std::string::npos);
    }
}

}  // namespace
}  // namespace mc::test
