// The general awareness and general science screens. Every thing, sentence,
// tip or sense has a screen to itself, its picture above its card: the
// pictures say their names by themselves, and two of them on one screen
// would start in the same frame.
#include <stdexcept>

#include "content/builder.h"
#include "lessons/topics/awareness_science.h"

namespace mc::content {

namespace {

using namespace mc::topics;

// A picture, and its sentence or name card below.
constexpr double kSoloPictureY = 430, kSoloPictureW = 640, kSoloPictureH = 520;
// With origins at the centre, the picture fills y 170 to 690 and the card y 740 to 920, which
// leaves 50 between them. The card's 1100 width runs from x 410 to 1510, so it stays clear of the
// paging buttons centred at x 96 and 1824.
constexpr double kSoloCardY = 830, kSoloCardW = 1100, kSoloCardH = 180;
// A thing's name card, under its picture.
constexpr double kNameW = 640, kNameH = 180;

// Scans the table and returns the first row of that kind, by reference. Things keep the row's
// address, so the table must outlive them.
const TalkingRow& rowOf(const std::vector<TalkingRow>& table, const std::string& kind) {
    for (const auto& r : table)
        if (r.kind == kind) return r;
    // A kind named in a page list but absent from its table ends the content build here, rather
    // than leaving a screen without its picture or card.
    throw std::logic_error("no member " + kind);
}

// The picture and name card of one thing on a screen of pairs; either may
// be missing.
struct Thing {
    // Both pointers borrow rows from the member tables and own nothing. Null means the thing has
    // no such part, and thingScreens then leaves that place empty.
    const TalkingRow* picture = nullptr;
    const TalkingRow* nameCard = nullptr;
};

// Goes from a sound to its pair row, then from the row's kind names to the full rows. An empty
// name leaves the pointer null; a name that its table lacks throws in rowOf.
Thing thingOf(const PairedMembers& m, const std::string& sound) {
    const PairRow* row = m.bySound(sound);
    // An unknown sound is an error in the lists below, so it throws instead of dropping a screen
    // and shifting the numbers of those after it.
    if (!row) throw std::logic_error("no thing says " + sound);
    Thing t;
    if (!row->picture.empty()) t.picture = &rowOf(m.pictures, row->picture);
    if (!row->nameCard.empty()) t.nameCard = &rowOf(m.nameCards, row->nameCard);
    return t;
}

// Screens prefix + number, one thing each, in the order given: its picture
// above its name card (either may be missing).
std::vector<ScreenDef> thingScreens(Builder& b, const std::vector<Thing>& things, const std::string& prefix,
                                    bool padded = true) {
    // Registers sprites and sounds in the builder as it goes, but only returns the screens. The
    // caller hands them to run(), which adds the buttons and stores them.
    std::vector<ScreenDef> screens;
    for (size_t i = 0; i < things.size(); ++i) {
        // Numbers start at 1 and follow the order of things. Padded gives rm_pets_01; unpadded
        // gives rm_body_parts_internal_1. Other code finds screens by these names, so reordering a
        // list changes what a name shows.
        ScreenDef s{prefix + (padded ? twoDigits(i + 1) : std::to_string(i + 1)), {}};
        const Thing& t = things[i];
        if (t.picture) {
            b.talking(*t.picture, kSoloPictureW, kSoloPictureH);
            s.items.push_back({t.picture->kind, World::kWidth / 2, kSoloPictureY});
        }
        // The card keeps its lower place even when the picture is missing, so cards do not move
        // about as the child pages through a run.
        if (t.nameCard) {
            b.talking(*t.nameCard, kNameW, kNameH);
            s.items.push_back({t.nameCard->kind, World::kWidth / 2, kSoloCardY});
        }
        screens.push_back(std::move(s));
    }
    return screens;
}

// Keeps the order of the sounds given, which becomes the paging order. A sound listed twice would
// give two screens.
std::vector<Thing> thingsOf(const PairedMembers& m, const std::vector<std::string>& sounds) {
    std::vector<Thing> out;
    for (const auto& s : sounds) out.push_back(thingOf(m, s));
    return out;
}

// Takes the table's own order. Each row is looked up again by its sound, so two rows with one
// sound would both come out as the same thing.
std::vector<Thing> allThings(const PairedMembers& m) {
    std::vector<Thing> out;
    for (const auto& r : m.rows) out.push_back(thingOf(m, r.sound));
    return out;
}

// One picture and its card on a screen of its own.
ScreenDef soloScreen(Builder& b, const std::string& name, const TalkingRow& picture, const TalkingRow& card) {
    // Unlike thingScreens, this needs both rows, and its card is 1100 wide instead of 640, to hold
    // a sentence. The name is used as given, so the caller does the numbering.
    b.talking(picture, kSoloPictureW, kSoloPictureH);
    b.talking(card, kSoloCardW, kSoloCardH);
    return {name, {{picture.kind, 960, kSoloPictureY}, {card.kind, 960, kSoloCardY}}};
}

// Builds one run of twelve screens, rm_my_self_01 to rm_my_self_12, from pairs of a picture and
// the card that goes with it.
void mySelf(Builder& b) {
    // The boy, then the girl, then what they like; the two ages stand by
    // the child who says them.
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"obj_myself_boy", "obj_myself_name_11"},         {"obj_myself_i_am_a_boy", "obj_myself_name_10"},
        {"obj_myself_boy", "obj_myself_name_01"},         {"obj_myself_girl", "obj_myself_name_12"},
        {"obj_myself_i_ma_a_girl", "obj_myself_name_09"}, {"obj_myself_girl", "obj_myself_name_08"},
        {"obj_myself_dog", "obj_myself_name_02"},         {"obj_myself_boy_draw", "obj_myself_name_03"},
        {"obj_myself_girl_read", "obj_myself_name_04"},   {"spr_myself_orange", "obj_myself_name_05"},
        {"spr_myself_apple", "obj_myself_name_06"},       {"obj_myself_family", "obj_myself_name_07"},
    };
    std::vector<ScreenDef> screens;
    // The screen number is the place in pages, not the number in the card's kind: rm_my_self_01
    // shows obj_myself_name_11. The boy's picture stands on screens 01 and 03 and the girl's on 04
    // and 06; their sprite rows are pushed twice with equal values, which addRow in content.cpp
    // accepts.
    for (size_t i = 0; i < pages.size(); ++i)
        screens.push_back(soloScreen(b, "rm_my_self_" + twoDigits(i + 1), rowOf(myselfPictureCards(), pages[i].first),
                                     rowOf(myselfAndSeasonCards(), pages[i].second)));
    b.run(std::move(screens), "obj_GA_home_button");
}

// Makes both kinds from the season's word: "spring" gives the picture obj_spring, the card
// obj_spring_season_name and the screen rm_seasons_01. The cards share a table with those of
// mySelf.
void seasons(Builder& b) {
    std::vector<ScreenDef> screens;
    // Raised before use, so the first season gets 01. The order of the words in the loop sets both
    // the numbers and the paging.
    int n = 0;
    for (const char* season : {"spring", "summer", "rainy", "winter"})
        screens.push_back(soloScreen(b, "rm_seasons_" + twoDigits(++n),
                                     rowOf(seasonPictures(), std::string("obj_") + season),
                                     rowOf(myselfAndSeasonCards(), std::string("obj_") + season + "_season_name")));
    b.run(std::move(screens), "obj_GA_home_button");
}

void transport(Builder& b) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {"rm_transport_air_", {"snd_aeroplane", "snd_helicopter", "snd_parachute"}},
        {"rm_transport_road_", {"snd_bike", "snd_car", "snd_bus", "snd_truck"}},
        {"rm_transport_water_", {"snd_boat", "snd_ship"}},
    };
    // A run() call for each group keeps the paging inside it: the parachute screen, last of the
    // air group, gets no next button, and the road group starts again at 01.
    for (const auto& [prefix, sounds] : runs)
        b.run(thingScreens(b, thingsOf(vehicles(), sounds), prefix), "obj_transport_home_button");
}

// One tip card a screen, large.
void tips(Builder& b, const std::string& kindPrefix, const std::string& screenPrefix) {
    std::vector<ScreenDef> screens;
    for (const auto& r : tipCards()) {
        // The search is held to position 0, so this skips kinds that do not begin with the prefix.
        // Good manners and good habits are taken from the same table this way.
        if (r.kind.rfind(kindPrefix, 0) != 0) continue;
        b.talking(r, 1000, 680);
        // The number comes from the screens made so far, not from the row's place in the table, so
        // skipped rows leave no gaps. A 1000 by 680 card centred here covers y 200 to 880.
        screens.push_back({screenPrefix + twoDigits(screens.size() + 1), {{r.kind, 960, 540}}});
    }
    b.run(std::move(screens), "obj_GA_home_button");
}

void fiveSenses(Builder& b) {
    // The entry screen: the narration above the five icons; a page a sense
    // follows it, each reached by its icon and by paging.
    const TalkingRow& narration = sensesNarration().front();
    // Centred at y 400 with height 440, the narration ends at y 620; the 260 high icons at y 820
    // begin at 690.
    b.talking(narration, 520, 440);
    ScreenDef main{"rm_five_senses_main", {{narration.kind, 960, 400}}};
    const auto& icons = senseIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        // Centres five icons on x 960: 400, 680, 960, 1240 and 1520. The cast must come before the
        // subtraction, since an unsigned i - 2 would wrap round for the first two icons.
        const double x = 960 + (static_cast<double>(i) - 2) * 280;
        main.items.push_back({icons[i].kind, x, 820});
        // An icon is no paging button, so its way to the sense's page is recorded as a link of the
        // section.
        b.link(main.name, icons[i].target);
    }
    // The main screen is handed over only after the loop, which still fills its items and reads
    // its name. It goes first so that paging leads from it into the senses.
    std::vector<ScreenDef> screens = {std::move(main)};
    // Row i of senses() goes with icon i, so the two tables must keep one order, or an icon would
    // open another sense's page. Both pointers are dereferenced below, so each sense needs a
    // picture and a name card.
    for (size_t i = 0; i < senses().rows.size(); ++i) {
        const Thing t = thingOf(senses(), senses().rows[i].sound);
        screens.push_back(soloScreen(b, icons[i].target, *t.picture, *t.nameCard));
    }
    // The icons are registered as plain sprites with labels given here, not through talking(), so
    // this adds no sound rows for them.
    for (const auto& [kind, label] : std::vector<std::pair<const char*, const char*>>{
             {"obj_senses_ear_icon", "ear"},
             {"obj_senses_eyes_icon", "eyes"},
             {"obj_senses_nose_icon", "nose"},
             {"obj_senses_skin_icon", "skin"},
             {"obj_senses_tongue_icon", "tongue"},
         })
        b.sprite(kind, 260, 260, label);
    b.run(std::move(screens), "obj_GS_home_button");
}

// Makes two separate runs, inside and outside the body, which share a way back to one menu but do
// not page into each other.
void bodyParts(Builder& b) {
    const std::vector<std::string> inside = {"snd_brain", "snd_heart", "snd_kidneys",
                                             "snd_liver", "snd_lungs", "snd_stomach"};
    const std::vector<std::string> outside = {"snd_head",  "snd_eyes", "snd_ears", "snd_nose", "snd_tongue",
                                              "snd_chest", "snd_leg",  "snd_knee", "snd_foot"};
    // The topics:: is needed: inside this namespace the plain name finds the function being
    // defined, which hides the table. Passing false gives unpadded names, here
    // rm_body_parts_internal_1 to rm_body_parts_internal_6.
    b.run(thingScreens(b, thingsOf(topics::bodyParts(), inside), "rm_body_parts_internal_", false),
          "obj_work_body_parts_menu");
    b.run(thingScreens(b, thingsOf(topics::bodyParts(), outside), "rm_body_parts_external_", false),
          "obj_work_body_parts_menu");
}

void animals(Builder& b) {
    // The butterfly, dog and dolphin have no animal name card: the living
    // things lesson's cards, which say the same, stand under them.
    auto with = [](std::vector<Thing> things) {
        // A thing without a name card must have a picture, because the picture's sound is the key
        // for the borrowed card. If the living things row has no card either, the pointer stays
        // null and the screen shows the picture alone.
        for (Thing& t : things)
            if (!t.nameCard) t.nameCard = thingOf(livingThings(), t.picture->sound).nameCard;
        return things;
    };
    // Each list is one run in paging order. The sounds are lookup keys, so their spelling and
    // capitals must stay as in the tables; wordsOf lowers the case for display, so snd_Jellyfish
    // reads "jellyfish".
    const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
        {"rm_pets_", {"snd_dog", "snd_cat", "snd_rabbit", "snd_hamster", "snd_mouse"}},
        {"rm_sea_",
         {"snd_fish", "snd_dolphin", "snd_whale", "snd_shark", "snd_octopus", "snd_Jellyfish", "snd_crab",
          "snd_lobster", "snd_shrimp", "snd_starfish", "snd_seahorse", "snd_turtle"}},
        {"rm_wild_",
         {"snd_lion", "snd_tiger", "snd_elephant", "snd_giraffee", "snd_zebra", "snd_monkey", "snd_bear", "snd_fox",
          "snd_kangaroo", "snd_hippopotamus", "snd_penguin"}},
        {"rm_birds_",
         {"snd_parrot", "snd_peacock", "snd_crow", "snd_sparrow", "snd_dove", "snd_owl", "snd_eagle", "snd_woodpecker",
          "snd_seagull", "snd_ostrich"}},
        {"rm_farm_", {"snd_cow", "snd_horse", "snd_goat", "snd_pig", "snd_hen", "snd_cock", "snd_duck", "snd_turkey"}},
        {"rm_insects_",
         {"snd_butterfly", "snd_bee", "snd_ant", "snd_ladybug", "snd_dragonfly", "snd_grasshopper", "snd_fly",
          "snd_mosquito", "snd_spider"}},
    };
    // Names come out as rm_sea_01 to rm_sea_12. The gaps are filled before thingScreens runs,
    // since that is where the borrowed cards get their sprites and sounds. As in bodyParts,
    // topics:: reaches the table behind this function's own name.
    for (const auto& [prefix, sounds] : runs)
        b.run(thingScreens(b, with(thingsOf(topics::animals(), sounds)), prefix), "obj_animals_home_button");
}

void livingAndNonLiving(Builder& b) {
    // The butterfly and the dolphin have no picture here: the animals
    // lessons' pictures, which say the same, stand over their cards.
    auto with = [](std::vector<Thing> things) {
        // The mirror of the helper in animals(): here the card's sound finds the picture, so a
        // thing without a picture must have a card. A borrowed picture is registered again with
        // the size and label it has there, so the two sprite rows agree.
        for (Thing& t : things)
            if (!t.picture) t.picture = thingOf(topics::animals(), t.nameCard->sound).picture;
        return things;
    };
    b.run(thingScreens(b, with(thingsOf(livingThings(), {"snd_boy", "snd_dog", "snd_butterfly", "snd_dolphin"})),
                       "rm_living_things_"),
          "obj_LN_Things_button");
    // This run does not go through the helper, so a thing here shows just the parts that its own
    // row names.
    b.run(thingScreens(b, thingsOf(livingThings(), {"snd_ball", "snd_bicycle", "snd_house", "snd_toy"}),
                       "rm_non_living_things_"),
          "obj_LN_Things_button");
}

// Fills the builder's word table, which labels and sound rows read at the moment they are made. It
// therefore has to run before the lessons: a card registered earlier would keep the words by rule,
// such as "i am boy" for snd_i_am_boy.
void sentences(Builder& b) {
    // What a sentence says where its sound's name is short of it.
    for (const auto& [sound, words] : std::vector<std::pair<const char*, const char*>>{
             {"snd_my_name_is_rovin", "My name is Rovin"},
             {"snd_my_name_is_kelvia", "My name is Kelvia"},
             {"snd_i_am_boy", "I am a boy"},
             {"snd_i_am_girl", "I am a girl"},
             {"snd_i_am_3_years_old", "I am 3 years old"},
             {"snd_i_am_5_years_old", "I am 5 years old"},
             {"snd_i_have_a_pet_dog", "I have a pet dog"},
             {"snd_i_like_to_draw", "I like to draw"},
             {"snd_i_like_to_read", "I like to read"},
             {"snd_orange_is_my_favourite_fruit", "Orange is my favourite fruit"},
             {"snd_apple_is_my_favourite_fruit", "Apple is my favourite fruit"},
             {"snd_i_love_my_family", "I love my family"},
             {"snd_cover_your_mouth_while", "Cover your mouth while you cough or sneeze"},
             {"snd_use_zebra_crossing", "Follow the rules: use the zebra crossing"},
             {"snd_greet_others", "Greet others"},
             {"snd_help_others", "Help others"},
             {"snd_clean_your_surrounding", "Keep your surroundings clean"},
             {"snd_respect_elders", "Respect your elders"},
             {"snd_lets_share", "Let's share with our friends"},
             {"snd_say_thank_you", "Say thank you"},
             {"snd_have_bath_regularly", "Have a bath every day"},
             {"snd_comb_your_hair", "Comb your hair"},
             {"snd_exercise_daily", "Exercise every day"},
             {"snd_go_to_bed_early", "Go to bed early"},
             {"snd_go_to_school_on_time", "Go to school on time"},
             {"snd_finish_your_work", "Finish your homework"},
             {"snd_brush_your_teeth", "Brush your teeth"},
             {"snd_use_dustbin_for_garbbage", "Use the dustbin for garbage"},
             {"snd_wash_your_hands_before_and", "Wash your hands before and after eating"},
             {"snd_wake_up_early", "Wake up early"},
             {"snd_five_sense_organs", "We have five sense organs: eyes, ears, nose, tongue and skin"},
             {"snd_ears_to_hear", "Ears to hear"},
             {"snd_eyes_to_see", "Eyes to see"},
             {"snd_nose_to_smell", "Nose to smell"},
             {"snd_skin_to_feel", "Skin to feel"},
             {"snd_tongue_to_taste", "Tongue to taste"},
         })
        b.words(sound, words);
    // And words whose sound's name is spelt apart from them.
    b.words("snd_giraffee", "giraffe");
    // By rule this would read "egg plant", since an underscore turns into a space.
    b.words("snd_egg_plant", "eggplant");
    b.words("snd_jack_fruit", "jackfruit");
}

}  // namespace

// The order of the calls is the order of the screens in the section. One builder serves them all,
// so a sound used by several lessons gets one row, with the words set at the start.
Section awarenessScienceLessons() {
    Builder b;
    sentences(b);
    mySelf(b);
    seasons(b);
    transport(b);
    tips(b, "obj_ga_gm_", "rm_good_manners_");
    tips(b, "obj_ga_gh_", "rm_good_habits_");
    // The whole table becomes one run in table order, so adding a row to feelings() adds a screen
    // and a new row in the middle renumbers those after it. The fruits and vegetables below work
    // the same way.
    b.run(thingScreens(b, allThings(feelings()), "rm_expressions_"), "obj_GS_home_button");
    fiveSenses(b);
    bodyParts(b);
    b.run(thingScreens(b, allThings(fruits()), "rm_gs_fruits_"), "obj_GS_home_button");
    b.run(thingScreens(b, allThings(vegetables()), "rm_gs_veg_"), "obj_GS_home_button");
    animals(b);
    livingAndNonLiving(b);
    // A member is not moved on return by itself; without std::move the whole section would be
    // copied.
    return std::move(b.section);
}

}  // namespace mc::content
