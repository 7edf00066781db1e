// The 32-voice rule: a new sound with every voice busy takes the voice of the
// lowest-priority sound (the oldest among equals) unless that one ranks higher.
#include <gtest/gtest.h>

#include "runtime/voices.h"

namespace mc::test {

using namespace mc::rt;
namespace {

struct Case {
    const char* what;
    std::vector<int> playing;  // priorities of the 32 busy voices, in start order
    int priority;              // of the new sound
    int evictedVoice;          // -1: dropped
};

TEST(Voices, FullMixerTable) {
    std::vector<int> zeros(32, 0), ones(32, 1), tens(32, 10);
    std::vector<int> mixed(32, 1);
    mixed[5] = 0;
    mixed[20] = 0;
    const Case cases[] = {
        {"equal priorities: the oldest goes", zeros, 0, 0},
        {"higher newcomer takes the oldest lowest", zeros, 1, 0},
        {"lower newcomer is dropped", ones, 0, -1},
        {"lowest first, oldest among them", mixed, 1, 5},
        {"a priority-0 sound can take a priority-0 voice among ones", mixed, 0, 5},
        {"the wrong balloon's no is above everything", ones, 10, 0},
        {"nothing takes a voice from priority 10 but 10", tens, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceTable t;
        for (size_t i = 0; i < c.playing.size(); ++i)
            ASSERT_EQ(t.start(static_cast<int>(i), c.playing[i], false).voice, int(i));
        const auto s = t.start(100, c.priority, false);
        EXPECT_EQ(s.voice, c.evictedVoice);
        if (c.evictedVoice >= 0) {
            EXPECT_EQ(s.evicted, c.evictedVoice);
            EXPECT_EQ(t.voice(s.voice).sound, 100);
        }
        EXPECT_EQ(t.busy(), 32);
    }
}

TEST(Voices, FreeVoiceFirstAndStops) {
    VoiceTable t;
    for (int i = 0; i < 32; ++i) t.start(i % 4, 1, false);
    t.finished(17);
    EXPECT_EQ(t.start(50, 0, false).voice, 17) << "a free voice before any eviction";
    EXPECT_EQ(t.stopSound(2).size(), 8u) << "every copy";
    EXPECT_EQ(t.busy(), 24);
    t.stopAll();
    EXPECT_EQ(t.busy(), 0);
    // The oldest is the one started first, even after voices were reused.
    for (int i = 0; i < 32; ++i) t.start(i, 0, false);
    t.finished(0);
    t.start(99, 0, false);  // takes voice 0, now the newest
    EXPECT_EQ(t.start(98, 0, false).voice, 1);
}

}  // namespace
}  // namespace mc::test
