// The member tables of the awareness and science lessons: every kind says
// the sound the lesson gives it, with its type's group, and the names keep
// the spelling the lessons give them.
#include <gtest/gtest.h>

#include <set>

#include "content/content.h"
#include "lessons/topics/awareness_science.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::content;
namespace {

using namespace mc::topics;
using namespace mc::topics::params;

// One expected row: a kind, the sound its item must say, and the parameter object its type takes
// its behaviour from. The first test below makes an item from each row and compares all three.
struct Member {
    const char* kind;
    const char* sound;
    // Held as an address because the test asks for the very same object. Two groups with equal
    // values would still count as different, so a kind moved to a look-alike group is caught.
    const TalkingParams* group;
};

// The rows a slip of the pen would break: names spelt apart from their
// sounds, shared sounds, and a few that follow the rules.
const std::vector<Member>& members() {
    // Built once, on the first call, and handed out by reference, so the loops that walk it may
    // keep references to its rows. A kind may have its own row even when its sound already stands
    // in another: snd_ears has a picture row and a name card row.
    static const std::vector<Member> m = {
        // my self and seasons
        {"obj_myself_boy", "snd_my_name_is_rovin", &TalkingPictureCard},
        {"obj_myself_i_ma_a_girl", "snd_i_am_girl", &TalkingPictureCard},
        {"spr_myself_apple", "snd_apple", &TalkingPictureCard},
        {"spr_myself_orange", "snd_orange", &TalkingPictureCard},
        {"obj_myself_girl_read", "snd_i_like_to_read", &TalkingPictureCard},
        {"obj_myself_name_01", "snd_i_am_3_years_old", &talking::TalkingCard},
        {"obj_myself_name_05", "snd_orange_is_my_favourite_fruit", &talking::TalkingCard},
        {"obj_myself_name_08", "snd_i_am_5_years_old", &talking::TalkingCard},
        {"obj_myself_name_09", "snd_i_am_girl", &talking::TalkingCard},
        {"obj_myself_name_12", "snd_my_name_is_kelvia", &talking::TalkingCard},
        {"obj_rainy_season_name", "snd_rainy_season", &talking::TalkingCard},
        {"obj_rainy", "snd_rainy_season", &TalkingPicture},
        {"obj_winter", "snd_winter_season", &TalkingPicture},
        // manners and habits
        {"obj_ga_gm_cover_cloth", "snd_cover_your_mouth_while", &AutoTalkingTipCardAwareness},
        {"obj_ga_gm_follow_rules", "snd_use_zebra_crossing", &AutoTalkingTipCardAwareness},
        {"obj_ga_gm_surroundings_cleen", "snd_clean_your_surrounding", &AutoTalkingTipCardAwareness},
        {"obj_ga_gm_share_with_frieds", "snd_lets_share", &AutoTalkingTipCardAwareness},
        {"obj_ga_gh_go_to_bet_early", "snd_go_to_bed_early", &AutoTalkingTipCardAwareness},
        {"obj_ga_gh_home_work", "snd_finish_your_work", &AutoTalkingTipCardAwareness},
        {"obj_ga_gh_use_dustbin", "snd_use_dustbin_for_garbbage", &AutoTalkingTipCardAwareness},
        {"obj_ga_gh_wash_handds", "snd_wash_your_hands_before_and", &AutoTalkingTipCardAwareness},
        {"obj_ga_gh_weak_up_early", "snd_wake_up_early", &AutoTalkingTipCardAwareness},
        // transport
        {"obj_ga_trans_parachute", "snd_parachute", &talking::AutoTalkingPictureSlow},
        {"obj_ga_trans_parachute_name", "snd_parachute", &talking::TalkingNameCardLoud},
        {"obj_ga_trans_bike", "snd_bike", &talking::AutoTalkingPictureSlow},
        // expressions
        {"obj_exp_enamored", "snd_enamoured", &topics::params::ShakingExpressionCard},
        {"obj_exp_name_enamored", "snd_enamoured", &talking::TalkingNameCardLoud},
        {"obj_exp_frightened", "snd_frightened", &topics::params::ShakingExpressionCard},
        {"obj_exp_name_fightened", "snd_frightened", &talking::TalkingNameCardLoud},
        // senses and body parts
        {"obj_senses_body", "snd_five_sense_organs", &talking::AutoSpeakerTitle},
        {"obj_senses_ear", "snd_ears_to_hear", &AutoTalkingTipCardScience},
        {"obj_senses_name_ears", "snd_ears_to_hear", &talking::TalkingNameCardLoud},
        {"obj_senses_skin", "snd_skin_to_feel", &AutoTalkingTipCardScience},
        {"obj_body_parts_ears", "snd_ears", &AutoTalkingTipCardScience},
        {"obj_body_parts_name_ear", "snd_ears", &talking::TalkingNameCardLoud},
        {"obj_body_parts_knees", "snd_knee", &AutoTalkingTipCardScience},
        {"obj_body_parts_name_knee", "snd_knee", &talking::TalkingNameCardLoud},
        {"obj_body_parts_legs", "snd_leg", &AutoTalkingTipCardScience},
        {"obj_body_parts_name_legs", "snd_leg", &talking::TalkingNameCardLoud},
        {"obj_body_parts_kidneys", "snd_kidneys", &AutoTalkingTipCardScience},
        // fruits
        {"obj_fruits_Cherry", "snd_cherry", &talking::AutoTalkingPictureSlow},
        {"obj_fruits_Coconut", "snd_coconut", &talking::AutoTalkingPictureSlow},
        {"obj_fruits_dragonfruit", "snd_dragon_fruit", &talking::AutoTalkingPictureSlow},
        {"obj_fruits_name_dragon_fruit", "snd_dragon_fruit", &talking::TalkingNameCardLoud},
        {"obj_fruits_name_jackfruit", "snd_jack_fruit", &talking::TalkingNameCardLoud},
        {"obj_fruits_Papaya", "snd_papaya", &talking::AutoTalkingPictureSlow},
        {"obj_fruits_name_pomogranate", "snd_pomegranate", &talking::TalkingNameCardLoud},
        {"obj_fruits_pomegranate", "snd_pomegranate", &talking::AutoTalkingPictureSlow},
        {"obj_fruits_Watermelon", "snd_watermelon", &talking::AutoTalkingPictureSlow},
        // vegetables, paired by sound
        {"obj_veg_pepper", "snd_capsicum", &talking::AutoTalkingPictureSlow},
        {"obj_veg_names_caupsicum", "snd_capsicum", &talking::TalkingNameCardLoud},
        {"obj_veg_keera", "snd_cucumber", &talking::AutoTalkingPictureSlow},
        {"obj_veg_brinjal", "snd_egg_plant", &talking::AutoTalkingPictureSlow},
        {"obj_veg_names_eggplant", "snd_egg_plant", &talking::TalkingNameCardLoud},
        {"obj_veg_Honeydew", "snd_honeydew", &talking::AutoTalkingPictureSlow},
        {"obj_veg_ladies_finger", "snd_lady_finger", &talking::AutoTalkingPictureSlow},
        {"obj_veg_names_ladies_finger", "snd_lady_finger", &talking::TalkingNameCardLoud},
        {"obj_veg_mashroom", "snd_mushroom", &talking::AutoTalkingPictureSlow},
        {"obj_veg_names_redchilli", "snd_red_chilli", &talking::TalkingNameCardLoud},
        {"obj_veg_red_chilli", "snd_red_chilli", &talking::AutoTalkingPictureSlow},
        // animals: the rule, the birds and every kind spelt apart
        {"obj_lion", "snd_lion", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_lion", "snd_lion", &talking::TalkingNameCardLoud},
        {"obj_birds_dove", "snd_dove", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_dove", "snd_dove", &talking::TalkingNameCardLoud},
        {"obj_birds_sparrow", "snd_sparrow", &talking::AutoTalkingPictureSlow},
        {"obj_butterfly", "snd_butterfly", &talking::AutoTalkingPictureSlow},
        {"obj_dog", "snd_dog", &talking::AutoTalkingPictureSlow},
        {"obj_dolphin", "snd_dolphin", &talking::AutoTalkingPictureSlow},
        {"obj_birds_Crow", "snd_crow", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_crow", "snd_crow", &talking::TalkingNameCardLoud},
        {"obj_giraffe", "snd_giraffee", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_giraffe", "snd_giraffee", &talking::TalkingNameCardLoud},
        {"obj_hippopotamus", "snd_hippopotamus", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_hippopotomus", "snd_hippopotamus", &talking::TalkingNameCardLoud},
        {"obj_jelly_fish", "snd_Jellyfish", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_jellyfish", "snd_Jellyfish", &talking::TalkingNameCardLoud},
        {"obj_lady_bug", "snd_ladybug", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_musquito", "snd_mosquito", &talking::TalkingNameCardLoud},
        {"obj_mosquito", "snd_mosquito", &talking::AutoTalkingPictureSlow},
        {"obj_birds_Owl", "snd_owl", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_penguins", "snd_penguin", &talking::TalkingNameCardLoud},
        {"obj_penguin", "snd_penguin", &talking::AutoTalkingPictureSlow},
        {"obj_sea_horse", "snd_seahorse", &talking::AutoTalkingPictureSlow},
        {"obj_star_fish", "snd_starfish", &talking::AutoTalkingPictureSlow},
        {"obj_animal_names_tortoise", "snd_turtle", &talking::TalkingNameCardLoud},
        {"obj_tortoise", "snd_turtle", &talking::AutoTalkingPictureSlow},
        {"obj_birds_Woodpecker", "snd_woodpecker", &talking::AutoTalkingPictureSlow},
        // living and non-living things
        {"spr_non_living_ball", "snd_ball", &talking::AutoTalkingPictureSlow},
        {"obj_non_living_bycycle", "snd_bicycle", &talking::AutoTalkingPictureSlow},
        {"obj_LN_THINGS_boy", "snd_boy", &talking::AutoTalkingPictureSlow},
        {"obj_LN_THINGS_dog", "snd_dog", &talking::AutoTalkingPictureSlow},
        {"obj_ln_butterfly", "snd_butterfly", &talking::TalkingNameCardLoud},
        {"obj_ln_dolphin", "snd_dolphin", &talking::TalkingNameCardLoud},
        {"obj_ln_toy", "snd_toy", &talking::TalkingNameCardLoud},
    };
    return m;
}

// Looks the kind up in the app's content and makes a new item of it, which the caller owns. An
// unknown kind gives null instead of a failure here, so each caller has to check the result before
// using it. The item is not put on a screen, so only what it holds from its making can be tested.
std::unique_ptr<Item> make(const std::string& kind) {
    const KindDef* def = content::app().kinds.find(kind);
    return def ? def->make() : nullptr;
}

// Goes from the name to the finished item, through the same lookup of kinds the app's content
// offers, so it tests the registration and the item together. The table sizes and the rows
// themselves are checked further down.
TEST(ScienceMembers, EveryKindSaysItsSoundWithItsGroup) {
    for (const Member& m : members()) {
        auto item = make(m.kind);
        // An ASSERT, since the lines below use the item; it ends the whole test at the first kind
        // that is not registered. The EXPECTs further down let the loop go on, so one run can list
        // several wrong sounds or groups.
        ASSERT_NE(item, nullptr) << m.kind << " is not registered";
        // Sound and group are read through TalkingItem, so a kind registered as some other sort of
        // item gives null here and stops the test at the next line.
        const auto* t = dynamic_cast<const TalkingItem*>(item.get());
        ASSERT_NE(t, nullptr) << m.kind;
        EXPECT_EQ(t->sound(), m.sound) << m.kind;
        // Compares addresses, not values: the item must refer to the shared group object itself. A
        // copy of the group inside the item would fail even with every value the same. The message
        // prints the type of the group that was found instead.
        EXPECT_EQ(&t->params(), m.group) << m.kind << " is a " << t->params().type;
    }
    // The group says nothing about the class of the item, so one expression card is also checked
    // for its class. The name is written out in full because a class in topics and a group in
    // topics::params are both called ShakingExpressionCard, and with both namespaces in use the
    // bare name would be ambiguous. The temporary item lives until the comparison is done.
    EXPECT_NE(dynamic_cast<const mc::topics::ShakingExpressionCard*>(make("obj_exp_sad").get()), nullptr);
}

// Guards the odd spellings from the other side: a lookup under the tidied name must give null.
// Renaming a kind, or adding a second one under the usual spelling, fails here. Letter case counts
// too: obj_fruits_Cherry is a member above, while obj_fruits_cherry must not be found.
TEST(ScienceMembers, NamesAreNotCorrected) {
    // Spelt as the lessons spell them, so no kind under the usual spelling.
    for (const char* kind : {"obj_animal_names_butterfly",
                             "obj_animal_names_dog",
                             "obj_animal_names_dolphin",
                             "obj_LN_THINGS_butterfly",
                             "obj_LN_THINGS_dolphin",
                             "obj_birds_crow",
                             "obj_crow",
                             "obj_giraffee",
                             "obj_animal_names_giraffee",
                             "obj_animal_names_turtle",
                             "obj_turtle",
                             "obj_exp_name_frightened",
                             "obj_exp_enamoured",
                             "obj_fruits_name_pomegranate",
                             "obj_veg_names_capsicum",
                             "obj_veg_names_red_chilli",
                             "obj_veg_mushroom",
                             "obj_myself_i_am_a_girl",
                             "obj_ga_gh_go_to_bed_early",
                             "obj_lion_name",
                             "obj_fruits_cherry"})
        EXPECT_EQ(content::app().kinds.find(kind), nullptr) << kind;
}

// Checks the lesson tables directly, without making items: the size of each, the group of every
// row, that no kind comes twice in all the tables together, and that no sound comes twice within
// one table.
TEST(ScienceMembers, TablesHoldEveryMemberWithItsGroup) {
    // One lesson table with what it should hold. The label is used only in failure messages.
    struct Table {
        const char* what;
        // Points at the lesson's own table, so nothing is copied and the rows checked are the ones
        // the lessons use.
        const std::vector<TalkingRow>* rows;
        // Written out as a number and not taken from the table, so a member added or lost by
        // accident shows up. Adding one on purpose means raising the count here.
        size_t size;
        const TalkingParams* group;
    };
    // Pictures and name cards of a subject are separate tables and need not be equally long:
    // animals have 55 pictures and 52 name cards, living things 6 pictures and 8 name cards. The
    // sizes also fit the paging runs of the screens: the six animal runs have 5, 12, 11, 10, 8 and
    // 9 screens, 55 together, and the 18 tip cards match 8 screens of manners and 10 of habits.
    const std::vector<Table> tables = {
        {"my self pictures", &myselfPictureCards(), 10, &TalkingPictureCard},
        {"sentence and season cards", &myselfAndSeasonCards(), 16, &talking::TalkingCard},
        {"season pictures", &seasonPictures(), 4, &TalkingPicture},
        {"tip cards", &tipCards(), 18, &AutoTalkingTipCardAwareness},
        {"vehicle pictures", &vehicles().pictures, 9, &talking::AutoTalkingPictureSlow},
        {"vehicle names", &vehicles().nameCards, 9, &talking::TalkingNameCardLoud},
        {"expression cards", &feelings().pictures, 16, &topics::params::ShakingExpressionCard},
        {"feeling names", &feelings().nameCards, 16, &talking::TalkingNameCardLoud},
        {"sense pictures", &senses().pictures, 5, &AutoTalkingTipCardScience},
        {"sense names", &senses().nameCards, 5, &talking::TalkingNameCardLoud},
        {"body part pictures", &bodyParts().pictures, 15, &AutoTalkingTipCardScience},
        {"body part names", &bodyParts().nameCards, 15, &talking::TalkingNameCardLoud},
        {"fruit pictures", &fruits().pictures, 21, &talking::AutoTalkingPictureSlow},
        {"fruit names", &fruits().nameCards, 21, &talking::TalkingNameCardLoud},
        {"vegetable pictures", &vegetables().pictures, 26, &talking::AutoTalkingPictureSlow},
        {"vegetable names", &vegetables().nameCards, 26, &talking::TalkingNameCardLoud},
        {"animal pictures", &animals().pictures, 55, &talking::AutoTalkingPictureSlow},
        {"animal names", &animals().nameCards, 52, &talking::TalkingNameCardLoud},
        {"living things pictures", &livingThings().pictures, 6, &talking::AutoTalkingPictureSlow},
        {"living things names", &livingThings().nameCards, 8, &talking::TalkingNameCardLoud},
    };
    // Stands outside the loop because a kind must be unique over all the tables, not just in its
    // own. With every row in order it ends up holding 353 kinds, the sum of the sizes above.
    std::set<std::string> kinds;
    for (const auto& t : tables) {
        EXPECT_EQ(t.rows->size(), t.size) << t.what;
        // Starts empty for each table, because a picture and its name card say the same sound from
        // two different tables, which is right. Only a repeat inside one table is an error.
        std::set<std::string> sounds;
        for (const auto& r : *t.rows) {
            // The row keeps a pointer to its group, so this too compares addresses. It ties the
            // table to the group, where the first test ties the finished item to it.
            EXPECT_EQ(r.params, t.group) << r.kind;
            // The second half of what insert returns is false when the kind is already in the set,
            // so the message names the repeated kind. That covers a repeat within one table as
            // well as one across two.
            EXPECT_TRUE(kinds.insert(r.kind).second) << r.kind << " is in two tables";
            sounds.insert(r.sound);
        }
        // A set drops repeats, so two rows with one sound leave it smaller than the table: 21
        // fruit pictures with one sound used twice would give 20 sounds. The message names the
        // table but not the sound.
        EXPECT_EQ(sounds.size(), t.rows->size()) << t.what << ": one member a sound";
    }
    // The paired subjects keep their rows besides the two card tables. The count equals the longer
    // side: 55 for animals, with 55 pictures and 52 name cards, and 8 for living things, with 6
    // pictures and 8 name cards. So a row may lack one of its cards: butterfly and dolphin have
    // the name cards obj_ln_butterfly and obj_ln_dolphin, but no picture under obj_LN_THINGS_.
    EXPECT_EQ(animals().rows.size(), 55u);
    EXPECT_EQ(livingThings().rows.size(), 8u);
}

// Compares the sounds of two items with each other, not with a written name, so a sound may be
// renamed for both kinds at once and this still holds. What it catches is one of the two drifting
// away from the other.
TEST(ScienceMembers, SoundsThatTwoKindsShare) {
    // Pairs chain together: obj_dog stands in three of them, so obj_dog, obj_ln_dog,
    // obj_LN_THINGS_dog and obj_myself_dog must all say one sound.
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"obj_rainy", "obj_rainy_season_name"},
        {"obj_spring", "obj_spring_season_name"},
        {"obj_summer", "obj_summer_season_name"},
        {"obj_winter", "obj_winter_season_name"},
        {"obj_myself_boy", "obj_myself_name_11"},
        {"obj_myself_girl", "obj_myself_name_12"},
        {"obj_myself_i_am_a_boy", "obj_myself_name_10"},
        {"obj_myself_i_ma_a_girl", "obj_myself_name_09"},
        {"obj_myself_boy_draw", "obj_myself_name_03"},
        {"obj_myself_girl_read", "obj_myself_name_04"},
        {"obj_butterfly", "obj_ln_butterfly"},
        {"obj_dog", "obj_ln_dog"},
        {"obj_dolphin", "obj_ln_dolphin"},
        {"obj_dog", "obj_LN_THINGS_dog"},
        {"obj_myself_dog", "obj_dog"},
    };
    for (const auto& [a, b] : pairs) {
        auto ia = make(a), ib = make(b);
        // Both items are used through references on the next line, so a kind that is not
        // registered must stop the test here.
        ASSERT_TRUE(ia && ib) << a << " " << b;
        // Casting to a reference throws when an item is not a TalkingItem, where a pointer cast
        // would give null. GoogleTest reports the exception as a failure of this test, so no null
        // check is needed.
        EXPECT_EQ(dynamic_cast<TalkingItem&>(*ia).sound(), dynamic_cast<TalkingItem&>(*ib).sound()) << a << " " << b;
    }
}

// Checks each icon twice: the row in the lesson's table, with its type and target page, and the
// item made from its kind, which has to be a navigation button and not a talking card.
TEST(ScienceMembers, SenseIconsAreHomeButtonsOpeningTheirPages) {
    // Listed in the order the lesson's table must have, since the two are compared index by index
    // below. Swapping two icons there fails even if both are still right.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"obj_senses_ear_icon", "rm_five_senses_ear"},       {"obj_senses_eyes_icon", "rm_five_senses_eyes"},
        {"obj_senses_nose_icon", "rm_five_senses_nose"},     {"obj_senses_skin_icon", "rm_five_senses_skin"},
        {"obj_senses_tongue_icon", "rm_five_senses_tongue"},
    };
    // An ASSERT because the loop indexes the lesson's table by the length of this list; a shorter
    // table would be read past its end.
    ASSERT_EQ(senseIcons().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(senseIcons()[i].kind, want[i].first);
        // Compared by address, as the groups are: the icon must use the shared HomeButton type
        // itself.
        EXPECT_EQ(senseIcons()[i].type, &HomeButton) << want[i].first;
        EXPECT_EQ(senseIcons()[i].target, want[i].second);
        // The row alone does not show what is registered under the kind, so an item is made as
        // well. A class derived from NavigationButton passes too.
        EXPECT_NE(dynamic_cast<const NavigationButton*>(make(want[i].first).get()), nullptr) << want[i].first;
    }
}

// Every member stands on a screen of the section, with its sprite, and its
// sound is in the table with the words it says.
TEST(ScienceMembers, EveryMemberIsPlacedDrawnAndVoiced) {
    const content::Section s = content::awarenessScienceLessons();
    // Gathers the kinds of every screen of the section. A set is enough, because a kind may stand
    // on several screens and only its presence is asked for.
    std::set<std::string> placed;
    for (const auto& screen : s.screens)
        for (const auto& p : screen.items) placed.insert(p.kind);
    // Holds addresses of rows inside the lesson tables. The loops that fill it must take each row
    // by reference; a copy would be gone by the time the rows are checked below.
    std::vector<const TalkingRow*> rows;
    // The tables that do not come as pairs. The narration of the senses is in this list but not in
    // the size test above, so this is where its rows are checked.
    for (const auto* t :
         {&myselfPictureCards(), &myselfAndSeasonCards(), &seasonPictures(), &tipCards(), &sensesNarration()})
        for (const auto& r : *t) rows.push_back(&r);
    // Each paired subject adds both its sides to the same list, so pictures and name cards get the
    // same checks.
    for (const PairedMembers* m :
         {&vehicles(), &feelings(), &senses(), &bodyParts(), &fruits(), &vegetables(), &animals(), &livingThings()}) {
        for (const auto& r : m->pictures) rows.push_back(&r);
        for (const auto& r : m->nameCards) rows.push_back(&r);
    }
    // Placement is looked for in the awareness and science section alone, but sprites and sounds
    // in the content of the whole app. A kind that stands only on another section's screen
    // therefore counts as not placed.
    const Content& c = content::app();
    for (const TalkingRow* r : rows) {
        EXPECT_TRUE(placed.count(r->kind)) << r->kind << " stands on no screen";
        // The sprite is looked up under the kind's own name, so a renamed kind needs its sprite
        // renamed along with it, odd spelling included.
        EXPECT_NE(c.sprites.find(r->kind), nullptr) << r->kind;
        const SoundDef* d = c.sounds.find(r->sound);
        // The definition is read on the next line, so a missing sound ends the test here, while a
        // missing place or sprite only marks a failure and goes on.
        ASSERT_NE(d, nullptr) << r->sound;
        EXPECT_FALSE(d->words.empty()) << r->sound;
    }
    // Icons have no talking row and so no sound of their own to look up; only their place is
    // checked.
    for (const auto& icon : senseIcons()) EXPECT_TRUE(placed.count(icon.kind)) << icon.kind;
}

// The spelling of a sound's name must not leak into its words: snd_giraffee says "giraffe". Some
// names are also cut short, and snd_wash_your_hands_before_and has to say the whole sentence. The
// text must match exactly, capitals included.
TEST(ScienceMembers, SoundsSayTheirWords) {
    const std::vector<std::pair<const char*, const char*>> words = {
        {"snd_giraffee", "giraffe"},
        {"snd_Jellyfish", "jellyfish"},
        {"snd_egg_plant", "eggplant"},
        {"snd_i_am_boy", "I am a boy"},
        {"snd_cover_your_mouth_while", "Cover your mouth while you cough or sneeze"},
        {"snd_use_dustbin_for_garbbage", "Use the dustbin for garbage"},
        {"snd_wash_your_hands_before_and", "Wash your hands before and after eating"},
        {"snd_lady_finger", "lady finger"},
        {"snd_turtle", "turtle"},
    };
    for (const auto& [sound, said] : words) {
        const SoundDef* d = content::app().sounds.find(sound);
        ASSERT_NE(d, nullptr) << sound;
        EXPECT_EQ(d->words, said) << sound;
    }
}

}  // namespace
}  // namespace mc::test
