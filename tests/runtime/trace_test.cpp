// The headless trace: key order, asset numbers, dump, and drawing order.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/recorder.h"

namespace mc::test {
namespace {

// Makes each traced call once, all in one timer event, so the order of the calls here is the order
// of the lines the test expects.
class Speaker : public Item {
public:
    // One frame's delay puts the calls in frame 1, apart from the create lines of frame 0.
    void onCreate() override { setTimer(0, 1); }
    void onTimer(int) override {
        // The number 524 finds snd_praise_1 through its entry in content(), and the line then
        // carries an asset key. The song below is played by name and gets none.
        world().playAsset(524, 1);
        world().play("snd_song", 0, true);
        world().stop("snd_song");
        world().stopAll();
        world().openUrl("https://example.test/a?b=1");
        world().shareText("say \"hi\"");
        // Printed as 3, without a fraction. s_muted is declared but not set, so the dump shows it
        // as null.
        world().setGlobal("s_brushsize", 3.0);
    }
};

Content content() {
    Content c;
    c.kinds.add({"speaker", [] { return std::make_unique<Speaker>(); }});
    c.kinds.add({"quizcard", [] { return std::make_unique<Item>(); }, "", "", 1059});
    c.kinds.link();
    // Size 100 by 50 with the origin at its centre: placed at (200.5, 300) and stretched to twice
    // its width, it gives the box 100.5 to 300.5 across and 275 to 325 down.
    c.sprites.add({"speaker", 100, 50, 50, 25});
    c.sprites.add({"quizcard", 10, 10, 0, 0});
    c.sounds.add({"snd_praise_1", "well done", SoundKind::Speech, 524});
    c.sounds.add({"snd_song", "la la", SoundKind::Song});
    c.globals = {"s_brushsize", "s_muted"};
    c.screens = {{"rm_a", {{"speaker", 200.5, 300, -3, 2, 1}}}};
    return c;
}

// Whole lines are compared as text, so a change in key order or number format fails here too.
TEST(Trace, LinesAndKeysAsTheHarnessPrintsThem) {
    Content c = content();
    Harness h(c);
    // The first screen already holds the speaker with id 1, so this card gets id 2, still in frame
    // 0.
    h.world().createAsset(1059, 1, 2, 0);
    h.run("frames 1\ndump");
    const std::vector<std::string> want = {
        R"({"f":0,"sf":0,"ev":"screen","name":"rm_a"})",
        R"({"f":0,"sf":0,"ev":"create","kind":"speaker","id":1,"x":200.5,"y":300,"depth":-3})",
        R"({"f":0,"sf":0,"ev":"create","kind":"quizcard","id":2,"x":1,"y":2,"depth":0,"asset":1059})",
        R"({"f":1,"sf":1,"ev":"play","sound":"snd_praise_1","prio":1,"loop":false,"asset":524})",
        R"({"f":1,"sf":1,"ev":"play","sound":"snd_song","prio":0,"loop":true})",
        R"({"f":1,"sf":1,"ev":"stop","sound":"snd_song"})",
        R"({"f":1,"sf":1,"ev":"stop_all"})",
        R"({"f":1,"sf":1,"ev":"url","url":"https://example.test/a?b=1"})",
        R"({"f":1,"sf":1,"ev":"share","text":"say \"hi\""})",
        R"({"f":1,"sf":1,"ev":"item","kind":"speaker","id":1,"x":200.5,"y":300,"xscale":2,"yscale":1,"depth":-3,"angle":0,"bbox":[100.5,275,300.5,325]})",
        R"({"f":1,"sf":1,"ev":"item","kind":"quizcard","id":2,"x":1,"y":2,"xscale":1,"yscale":1,"depth":0,"angle":0,"bbox":[1,2,11,12]})",
        R"({"f":1,"sf":1,"ev":"globals","s_brushsize":3,"s_muted":null})",
    };
    EXPECT_EQ(h.lines(), want);
}

// An item with named state shows it in the dump; one without shows no key.
class Grabber : public Item {
public:
    void fields(JsonObject& out) const override { out.num("grab", 1).str("dir", "y"); }
};

TEST(Trace, DumpShowsTheNamedStateOfItemsThatHaveIt) {
    Content c = content();
    c.kinds.add({"grabber", [] { return std::make_unique<Grabber>(); }});
    c.kinds.link();
    c.sprites.add({"grabber", 10, 10, 5, 5});
    Harness h(c);
    // A 10 by 10 sprite with its origin at (5, 5) covers 45 to 55 and 55 to 65 here.
    h.world().create("grabber", 50, 60, 0);
    h.world().createAsset(1059, 1, 2, 0);
    h.run("dump grabber\ndump quizcard");
    // Asking for the item event as well leaves out the create line, which names the same kind.
    const auto grabber = h.grep({R"("ev":"item")", R"("kind":"grabber")"});
    ASSERT_EQ(grabber.size(), 1u);
    // The two closing braces in the searched text show that the fields are the last key of the
    // line.
    EXPECT_NE(grabber[0].find(R"("bbox":[45,55,55,65],"fields":{"grab":1,"dir":"y"}})"), std::string::npos)
        << grabber[0];
    const auto plain = h.grep({R"("ev":"item")", R"("kind":"quizcard")"});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].find("fields"), std::string::npos) << plain[0];
}

TEST(Trace, ScriptTargetsAreBoxCentresAndNthItems) {
    Content c = content();
    Harness h(c);
    h.world().createAsset(1059, 100, 100, 0);
    h.world().createAsset(1059, 500, 500, 0);
    // The number after # counts from one: the second card starts at 500 and is 10 wide, so its
    // centre is 505. The first would give 105.
    h.run("move quizcard#2");
    EXPECT_EQ(h.world().pointer().x, 505);
    h.run("move speaker");
    EXPECT_EQ(h.world().pointer().x, 200.5);
    EXPECT_EQ(h.world().pointer().y, 300);
}

TEST(DrawOrder, HigherDepthFirstAndEqualDepthsInCreationOrder) {
    Content c;
    for (const char* k : {"back", "mid1", "mid2", "front", "hidden"}) {
        c.kinds.add({k, [] { return std::make_unique<Item>(); }});
        c.sprites.add({k, 10, 10, 0, 0});
    }
    // Placed out of drawing order on purpose of the check: "front" comes first but has the lowest
    // depth, and must be drawn last. The two at depth 0 keep the order they have here.
    c.screens = {
        {"rm", {{"front", 0, 0, -50}, {"mid1", 0, 0, 0}, {"back", 0, 0, 10}, {"mid2", 0, 0, 0}, {"hidden", 0, 0, 5}}}};
    std::ostringstream out;
    HeadlessPlatform hp(out, "linux");
    RecordingRenderer rec;
    Platform p = hp.platform();
    // Only the renderer is replaced; the other services stay the headless ones.
    p.renderer = &rec;
    World w(c, p);
    w.start();
    // The item exists only once the world has started. Its depth of 5 would put it between "back"
    // and "mid1" if it were drawn.
    w.firstExact("hidden")->visible = false;
    w.frame({});
    EXPECT_EQ(rec.sprites, (std::vector<std::string>{"back", "mid1", "mid2", "front"}));
}

}  // namespace
}  // namespace mc::test
