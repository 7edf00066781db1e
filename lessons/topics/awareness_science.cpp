/*
 * Ties the picture, card and button kinds of the awareness and science lessons to their sounds and
 * talking forms, and registers them. A topic with pictures and name cards is written as PairRow
 * rows, which pairUp splits into two lists that share their sounds; simpler topics are plain
 * lists. Rows point to their forms, and the tables are function-local statics, so both stay in
 * place for the items made from them. Feeling pictures are made as ShakingExpressionCard, which
 * adds a shake to the talking.
 */
#include "lessons/topics/awareness_science.h"

#include <algorithm>
#include <map>

#include "runtime/world.h"

namespace mc::topics {

namespace params {
// clang-format off
const TalkingParams TalkingPictureCard          {.type = "TalkingPictureCard", .replay = 10, .priority = 1, .swell = 0.3,
                                                 .press = Stop::Nothing, .release = Stop::Own, .end = Stop::Own};
const TalkingParams TalkingPicture              {.type = "TalkingPicture", .replay = 10, .priority = 1,
                                                 .press = Stop::Nothing, .release = Stop::Own, .end = Stop::Own};
const TalkingParams AutoTalkingTipCardAwareness {.type = "AutoTalkingTipCard", .entry = 10, .replay = 10, .priority = 1,
                                                 .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
// Shares its type name with the awareness form, so the name alone does not tell the two apart:
// this one has delays of 20 in place of 10 and priority 0 in place of 1.
const TalkingParams AutoTalkingTipCardScience   {.type = "AutoTalkingTipCard", .entry = 20, .replay = 20, .priority = 0,
                                                 .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
// Field for field the science tip card but for the type name. The shake is not set here: it comes
// from the class, so a row with this form shakes only if it is registered as
// ShakingExpressionCard.
const TalkingParams ShakingExpressionCard       {.type = "ShakingExpressionCard", .entry = 20, .replay = 20, .priority = 0,
                                                 .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
// clang-format on
}  // namespace params

// ---- behaviours ------------------------------------------------------------

void ShakingExpressionCard::onCreate() {
    // A fresh motion drops whatever is left of an earlier shake, so a card created again starts
    // from the motion's initial state.
    motion_ = ShakeMotion{};
    TalkingItem::onCreate();
}

// Runs the shake alone and does not call TalkingItem's step, so anything added to that step will
// not reach these cards.
void ShakingExpressionCard::onStep() { motion_.step(*this); }

void ShakingExpressionCard::onRelease() {
    // The release comes before the frame's steps: this frame is the shake's first.
    motion_.start();
    TalkingItem::onRelease();
}

// Scans the rows in order and returns the first whose sound matches exactly, capitals included: in
// animals(), snd_Jellyfish is found and snd_jellyfish gives null. The pointer leads into rows, so
// it holds only while this object lives and its rows are not changed.
const PairRow* PairedMembers::bySound(const std::string& sound) const {
    for (const auto& r : rows)
        if (r.sound == sound) return &r;
    return nullptr;
}

// ---- member tables -----------------------------------------------------------

namespace {

// Splits the rows into picture rows, which get the form passed in, and name cards, which get
// TalkingNameCardLoud. Only the form's address is stored, so it must outlive the result; a
// temporary would leave dangling pointers.
PairedMembers pairUp(std::vector<PairRow> rows, const TalkingParams& picture) {
    PairedMembers m;
    // The loop below reads m.rows because the argument has been moved from. Rows with one side
    // missing are kept here too, so bySound still finds them.
    m.rows = std::move(rows);
    for (const auto& r : m.rows) {
        // A missing side adds no row, so the two lists can differ in length and an index in one
        // need not fit the other: livingThings() has 8 rows, 8 name cards and 6 pictures. Match
        // them by sound.
        if (!r.picture.empty()) m.pictures.push_back({r.picture, r.sound, &picture});
        if (!r.nameCard.empty()) m.nameCards.push_back({r.nameCard, r.sound, &talking::TalkingNameCardLoud});
    }
    return m;
}

// Gives one form to a whole list, in the list's order. As in pairUp, the form is kept by address
// and not read, so a table may be built before the form is initialized.
std::vector<TalkingRow> withParams(const std::vector<std::pair<const char*, const char*>>& kindSound,
                                   const TalkingParams& params) {
    std::vector<TalkingRow> rows;
    for (const auto& [kind, sound] : kindSound) rows.push_back({kind, sound, &params});
    return rows;
}

}  // namespace

const std::vector<TalkingRow>& myselfPictureCards() {
    // Kind names are keys, so their spelling and prefix are data: changing one, even to tidy it,
    // registers another kind. The two spr_ entries are handled just like the obj_ ones.
    static const std::vector<TalkingRow> rows = withParams(
        {
            {"obj_myself_boy", "snd_my_name_is_rovin"},
            {"obj_myself_girl", "snd_my_name_is_kelvia"},
            {"obj_myself_dog", "snd_dog"},
            {"obj_myself_family", "snd_family"},
            {"obj_myself_i_am_a_boy", "snd_i_am_boy"},
            {"obj_myself_i_ma_a_girl", "snd_i_am_girl"},
            {"spr_myself_apple", "snd_apple"},
            {"spr_myself_orange", "snd_orange"},
            {"obj_myself_boy_draw", "snd_i_like_to_draw"},
            {"obj_myself_girl_read", "snd_i_like_to_read"},
        },
        params::TalkingPictureCard);
    return rows;
}

const std::vector<TalkingRow>& myselfAndSeasonCards() {
    // Two topics share this table, as their cards take the same form. The card numbers do not
    // follow the order of myselfPictureCards(); only a shared sound ties a card to a picture, as
    // with obj_myself_name_03 and obj_myself_boy_draw.
    static const std::vector<TalkingRow> rows = withParams(
        {
            {"obj_myself_name_01", "snd_i_am_3_years_old"},
            {"obj_myself_name_02", "snd_i_have_a_pet_dog"},
            {"obj_myself_name_03", "snd_i_like_to_draw"},
            {"obj_myself_name_04", "snd_i_like_to_read"},
            {"obj_myself_name_05", "snd_orange_is_my_favourite_fruit"},
            {"obj_myself_name_06", "snd_apple_is_my_favourite_fruit"},
            {"obj_myself_name_07", "snd_i_love_my_family"},
            {"obj_myself_name_08", "snd_i_am_5_years_old"},
            {"obj_myself_name_09", "snd_i_am_girl"},
            {"obj_myself_name_10", "snd_i_am_boy"},
            {"obj_myself_name_11", "snd_my_name_is_rovin"},
            {"obj_myself_name_12", "snd_my_name_is_kelvia"},
            {"obj_rainy_season_name", "snd_rainy_season"},
            {"obj_spring_season_name", "snd_spring_season"},
            {"obj_summer_season_name", "snd_summer_season"},
            {"obj_winter_season_name", "snd_winter_season"},
        },
        talking::TalkingCard);
    return rows;
}

const std::vector<TalkingRow>& seasonPictures() {
    static const std::vector<TalkingRow> rows = withParams(
        {
            {"obj_rainy", "snd_rainy_season"},
            {"obj_spring", "snd_spring_season"},
            {"obj_summer", "snd_summer_season"},
            {"obj_winter", "snd_winter_season"},
        },
        params::TalkingPicture);
    return rows;
}

const std::vector<TalkingRow>& tipCards() {
    // The first eight kinds start with obj_ga_gm_ and the other ten with obj_ga_gh_; the form is
    // the same for both groups.
    static const std::vector<TalkingRow> rows = withParams(
        {
            {"obj_ga_gm_cover_cloth", "snd_cover_your_mouth_while"},
            {"obj_ga_gm_follow_rules", "snd_use_zebra_crossing"},
            {"obj_ga_gm_greet_others", "snd_greet_others"},
            {"obj_ga_gm_help_others", "snd_help_others"},
            {"obj_ga_gm_surroundings_cleen", "snd_clean_your_surrounding"},
            {"obj_ga_gm_respect_elders", "snd_respect_elders"},
            {"obj_ga_gm_share_with_frieds", "snd_lets_share"},
            {"obj_ga_gm_thank_you", "snd_say_thank_you"},
            {"obj_ga_gh_bath", "snd_have_bath_regularly"},
            {"obj_ga_gh_comb_hair", "snd_comb_your_hair"},
            {"obj_ga_gh_exercise_daily", "snd_exercise_daily"},
            {"obj_ga_gh_go_to_bet_early", "snd_go_to_bed_early"},
            {"obj_ga_gh_go_to_school", "snd_go_to_school_on_time"},
            {"obj_ga_gh_home_work", "snd_finish_your_work"},
            {"obj_ga_gh_tooth_brush", "snd_brush_your_teeth"},
            {"obj_ga_gh_use_dustbin", "snd_use_dustbin_for_garbbage"},
            {"obj_ga_gh_wash_handds", "snd_wash_your_hands_before_and"},
            {"obj_ga_gh_weak_up_early", "snd_wake_up_early"},
        },
        params::AutoTalkingTipCardAwareness);
    return rows;
}

const PairedMembers& vehicles() {
    // A row is sound, name card, picture. All three are strings, so a swap still compiles but puts
    // the wrong form on each kind. The first row yields the picture obj_ga_trans_bike and the name
    // card obj_ga_trans_bike_name, both with snd_bike.
    static const PairedMembers m = pairUp(
        {
            {"snd_bike", "obj_ga_trans_bike_name", "obj_ga_trans_bike"},
            {"snd_car", "obj_ga_trans_car_name", "obj_ga_trans_car"},
            {"snd_bus", "obj_ga_trans_bus_name", "obj_ga_trans_bus"},
            {"snd_truck", "obj_ga_trans_truck_name", "obj_ga_trans_truck"},
            {"snd_aeroplane", "obj_ga_trans_aeroplane_name", "obj_ga_trans_aeroplane"},
            {"snd_helicopter", "obj_ga_trans_helicopter_name", "obj_ga_trans_helicopter"},
            {"snd_parachute", "obj_ga_trans_parachute_name", "obj_ga_trans_parachute"},
            {"snd_boat", "obj_ga_trans_boat_name", "obj_ga_trans_boat"},
            {"snd_ship", "obj_ga_trans_ship_name", "obj_ga_trans_ship"},
        },
        talking::AutoTalkingPictureSlow);
    return m;
}

const PairedMembers& feelings() {
    // Names are written out in full since the three can differ: snd_enamoured goes with
    // obj_exp_name_enamored and obj_exp_enamored. The pictures carry the shaking form and need the
    // matching class, so registration treats this table apart.
    static const PairedMembers m = pairUp(
        {
            {"snd_ailing", "obj_exp_name_ailing", "obj_exp_ailing"},
            {"snd_angry", "obj_exp_name_angry", "obj_exp_angry"},
            {"snd_astonished", "obj_exp_name_astonished", "obj_exp_astonished"},
            {"snd_calm", "obj_exp_name_calm", "obj_exp_calm"},
            {"snd_crying", "obj_exp_name_crying", "obj_exp_crying"},
            {"snd_enamoured", "obj_exp_name_enamored", "obj_exp_enamored"},
            {"snd_frightened", "obj_exp_name_fightened", "obj_exp_frightened"},
            {"snd_funny", "obj_exp_name_funny", "obj_exp_funny"},
            {"snd_jolly", "obj_exp_name_jolly", "obj_exp_jolly"},
            {"snd_laughing", "obj_exp_name_laughing", "obj_exp_laughing"},
            {"snd_natural", "obj_exp_name_natural", "obj_exp_natural"},
            {"snd_playful", "obj_exp_name_playful", "obj_exp_playful"},
            {"snd_resentful", "obj_exp_name_resentful", "obj_exp_resentful"},
            {"snd_sad", "obj_exp_name_sad", "obj_exp_sad"},
            {"snd_satisfied", "obj_exp_name_satisfied", "obj_exp_satisfied"},
            {"snd_thoughtful", "obj_exp_name_thoughtful", "obj_exp_thoughtful"},
        },
        params::ShakingExpressionCard);
    return m;
}

const std::vector<TalkingRow>& sensesNarration() {
    static const std::vector<TalkingRow> rows = {
        {"obj_senses_body", "snd_five_sense_organs", &talking::AutoSpeakerTitle}};
    return rows;
}

const std::vector<ButtonRow>& senseIcons() {
    // The five icons share the HomeButton form and differ in their kind and in the rm_five_senses_
    // name they carry.
    static const std::vector<ButtonRow> rows = {
        {"obj_senses_ear_icon", &HomeButton, "rm_five_senses_ear"},
        {"obj_senses_eyes_icon", &HomeButton, "rm_five_senses_eyes"},
        {"obj_senses_nose_icon", &HomeButton, "rm_five_senses_nose"},
        {"obj_senses_skin_icon", &HomeButton, "rm_five_senses_skin"},
        {"obj_senses_tongue_icon", &HomeButton, "rm_five_senses_tongue"},
    };
    return rows;
}

const PairedMembers& senses() {
    // These kinds are separate from those of bodyParts(), even for the same organ: obj_senses_nose
    // says snd_nose_to_smell, while obj_body_parts_nose says snd_nose.
    static const PairedMembers m = pairUp(
        {
            {"snd_ears_to_hear", "obj_senses_name_ears", "obj_senses_ear"},
            {"snd_eyes_to_see", "obj_senses_name_eyes", "obj_senses_eyes"},
            {"snd_nose_to_smell", "obj_senses_name_nose", "obj_senses_nose"},
            {"snd_skin_to_feel", "obj_senses_name_skin", "obj_senses_skin"},
            {"snd_tongue_to_taste", "obj_senses_name_tongue", "obj_senses_tongue"},
        },
        params::AutoTalkingTipCardScience);
    return m;
}

const PairedMembers& bodyParts() {
    // Singular and plural vary inside a row, as with snd_knee, obj_body_parts_name_knee and
    // obj_body_parts_knees, so a name cannot be worked out from its neighbours.
    static const PairedMembers m = pairUp(
        {
            {"snd_brain", "obj_body_parts_name_brain", "obj_body_parts_brain"},
            {"snd_heart", "obj_body_parts_name_heart", "obj_body_parts_heart"},
            {"snd_kidneys", "obj_body_parts_name_kidneys", "obj_body_parts_kidneys"},
            {"snd_liver", "obj_body_parts_name_liver", "obj_body_parts_liver"},
            {"snd_lungs", "obj_body_parts_name_lungs", "obj_body_parts_lungs"},
            {"snd_stomach", "obj_body_parts_name_stomach", "obj_body_parts_stomach"},
            {"snd_chest", "obj_body_parts_name_chest", "obj_body_parts_chest"},
            {"snd_ears", "obj_body_parts_name_ear", "obj_body_parts_ears"},
            {"snd_eyes", "obj_body_parts_name_eyes", "obj_body_parts_eyes"},
            {"snd_foot", "obj_body_parts_name_foot", "obj_body_parts_foot"},
            {"snd_head", "obj_body_parts_name_head", "obj_body_parts_head"},
            {"snd_knee", "obj_body_parts_name_knee", "obj_body_parts_knees"},
            {"snd_leg", "obj_body_parts_name_legs", "obj_body_parts_legs"},
            {"snd_nose", "obj_body_parts_name_nose", "obj_body_parts_nose"},
            {"snd_tongue", "obj_body_parts_name_tongue", "obj_body_parts_tongue"},
        },
        params::AutoTalkingTipCardScience);
    return m;
}

const PairedMembers& fruits() {
    // Some picture kinds have a capital, such as obj_fruits_Cherry and obj_fruits_Papaya, while
    // their name cards have none. String comparison tells capitals apart, so the case has to be
    // kept.
    static const PairedMembers m = pairUp(
        {
            {"snd_banana", "obj_fruits_name_banana", "obj_fruits_banana"},
            {"snd_blackberry", "obj_fruits_name_blackberry", "obj_fruits_blackberry"},
            {"snd_blueberry", "obj_fruits_name_blueberry", "obj_fruits_blueberry"},
            {"snd_cherry", "obj_fruits_name_cherry", "obj_fruits_Cherry"},
            {"snd_coconut", "obj_fruits_name_coconut", "obj_fruits_Coconut"},
            {"snd_dragon_fruit", "obj_fruits_name_dragon_fruit", "obj_fruits_dragonfruit"},
            {"snd_figs", "obj_fruits_name_figs", "obj_fruits_figs"},
            {"snd_gooseberry", "obj_fruits_name_gooseberry", "obj_fruits_gooseberry"},
            {"snd_grapes", "obj_fruits_name_grapes", "obj_fruits_grapes"},
            {"snd_jack_fruit", "obj_fruits_name_jackfruit", "obj_fruits_jackfruit"},
            {"snd_kiwi", "obj_fruits_name_kiwi", "obj_fruits_kiwi"},
            {"snd_mango", "obj_fruits_name_mango", "obj_fruits_mango"},
            {"snd_nectarine", "obj_fruits_name_nectarine", "obj_fruits_nectarine"},
            {"snd_papaya", "obj_fruits_name_papaya", "obj_fruits_Papaya"},
            {"snd_pear", "obj_fruits_name_pear", "obj_fruits_pear"},
            {"snd_pineapple", "obj_fruits_name_pineapple", "obj_fruits_pineapple"},
            {"snd_plum", "obj_fruits_name_plum", "obj_fruits_plum"},
            {"snd_pomegranate", "obj_fruits_name_pomogranate", "obj_fruits_pomegranate"},
            {"snd_raspberry", "obj_fruits_name_raspberry", "obj_fruits_raspberry"},
            {"snd_strawberry", "obj_fruits_name_strawberry", "obj_fruits_strawberry"},
            {"snd_watermelon", "obj_fruits_name_watermelon", "obj_fruits_Watermelon"},
        },
        talking::AutoTalkingPictureSlow);
    return m;
}

const PairedMembers& vegetables() {
    // Picture and sound can use different words for one vegetable: snd_cucumber goes with
    // obj_veg_keera, snd_egg_plant with obj_veg_brinjal and snd_capsicum with obj_veg_pepper. The
    // row is what links them.
    static const PairedMembers m = pairUp(
        {
            {"snd_beetroot", "obj_veg_names_beetroot", "obj_veg_beetroot"},
            {"snd_bitter_gourd", "obj_veg_names_bitter_gourd", "obj_veg_bitter_gourd"},
            {"snd_broccoli", "obj_veg_names_broccoli", "obj_veg_broccoli"},
            {"snd_cabbage", "obj_veg_names_cabbage", "obj_veg_cabbage"},
            {"snd_capsicum", "obj_veg_names_caupsicum", "obj_veg_pepper"},
            {"snd_carrot", "obj_veg_names_carrot", "obj_veg_carrot"},
            {"snd_cauliflower", "obj_veg_names_cauliflower", "obj_veg_cauliflower"},
            {"snd_celery", "obj_veg_names_celery", "obj_veg_celery"},
            {"snd_chayote", "obj_veg_names_chayote", "obj_veg_chayote"},
            {"snd_corn", "obj_veg_names_corn", "obj_veg_corn"},
            {"snd_cucumber", "obj_veg_names_cucumber", "obj_veg_keera"},
            {"snd_egg_plant", "obj_veg_names_eggplant", "obj_veg_brinjal"},
            {"snd_garlic", "obj_veg_names_garlic", "obj_veg_garlic"},
            {"snd_ginger", "obj_veg_names_ginger", "obj_veg_ginger"},
            {"snd_green_chilli", "obj_veg_names_green_chilli", "obj_veg_green_chilli"},
            {"snd_honeydew", "obj_veg_names_honeydew", "obj_veg_Honeydew"},
            {"snd_indian_parsley", "obj_veg_names_indian_parsley", "obj_veg_indian_parsley"},
            {"snd_lady_finger", "obj_veg_names_ladies_finger", "obj_veg_ladies_finger"},
            {"snd_lemon", "obj_veg_names_lemon", "obj_veg_lemon"},
            {"snd_mushroom", "obj_veg_names_mushroom", "obj_veg_mashroom"},
            {"snd_onion", "obj_veg_names_onion", "obj_veg_onion"},
            {"snd_potato", "obj_veg_names_potato", "obj_veg_potato"},
            {"snd_pumpkin", "obj_veg_names_pumpkin", "obj_veg_pumpkin"},
            {"snd_radish", "obj_veg_names_radish", "obj_veg_radish"},
            {"snd_red_chilli", "obj_veg_names_redchilli", "obj_veg_red_chilli"},
            {"snd_tomato", "obj_veg_names_tomato", "obj_veg_tomato"},
        },
        talking::AutoTalkingPictureSlow);
    return m;
}

const PairedMembers& animals() {
    static const PairedMembers m = [] {
        // snd_<word>, obj_animal_names_<word> and obj_<word> (obj_birds_<word>
        // for the birds), but for the kinds listed apart; "" is none.
        struct Apart {
            // Both members are full kind names and replace both derived ones, so an entry must
            // also spell out a side that was already right: crow is here for the capital in
            // obj_birds_Crow, yet repeats its regular name card.
            const char* nameCard;
            const char* picture;
        };
        // Keyed by the word exactly as in the list below, so Jellyfish needs its capital and
        // giraffee its double e. A key that matches no word changes nothing and raises no error.
        static const std::map<std::string, Apart> apart = {
            {"butterfly", {"", "obj_butterfly"}},
            {"crow", {"obj_animal_names_crow", "obj_birds_Crow"}},
            {"dog", {"", "obj_dog"}},
            {"dolphin", {"", "obj_dolphin"}},
            {"giraffee", {"obj_animal_names_giraffe", "obj_giraffe"}},
            {"hippopotamus", {"obj_animal_names_hippopotomus", "obj_hippopotamus"}},
            {"Jellyfish", {"obj_animal_names_jellyfish", "obj_jelly_fish"}},
            {"ladybug", {"obj_animal_names_ladybug", "obj_lady_bug"}},
            {"mosquito", {"obj_animal_names_musquito", "obj_mosquito"}},
            {"owl", {"obj_animal_names_owl", "obj_birds_Owl"}},
            {"penguin", {"obj_animal_names_penguins", "obj_penguin"}},
            {"seahorse", {"obj_animal_names_seahorse", "obj_sea_horse"}},
            {"starfish", {"obj_animal_names_starfish", "obj_star_fish"}},
            {"turtle", {"obj_animal_names_tortoise", "obj_tortoise"}},
            {"woodpecker", {"obj_animal_names_woodpecker", "obj_birds_Woodpecker"}},
        };
        // Decides the prefix, not what counts as a bird: duck, hen and turkey are not listed, so
        // their pictures are obj_duck, obj_hen and obj_turkey.
        static const std::vector<std::string> birds = {"dove",   "crow",    "eagle",   "ostrich", "owl",
                                                       "parrot", "peacock", "seagull", "sparrow", "woodpecker"};
        std::vector<PairRow> rows;
        // The 55 words give 55 pictures and 52 name cards, since butterfly, dog and dolphin have
        // no card in this table. The word also forms the sound, which apart cannot change:
        // giraffee says snd_giraffee.
        for (const char* w :
             {"ant",          "bear",   "bee",       "butterfly", "cat",       "cock",        "cow",     "crab",
              "crow",         "dog",    "dolphin",   "dove",      "dragonfly", "duck",        "eagle",   "elephant",
              "fish",         "fly",    "fox",       "giraffee",  "goat",      "grasshopper", "hamster", "hen",
              "hippopotamus", "horse",  "Jellyfish", "kangaroo",  "ladybug",   "lion",        "lobster", "monkey",
              "mosquito",     "mouse",  "octopus",   "ostrich",   "owl",       "parrot",      "peacock", "penguin",
              "pig",          "rabbit", "seagull",   "seahorse",  "shark",     "shrimp",      "sparrow", "spider",
              "starfish",     "tiger",  "turkey",    "turtle",    "whale",     "woodpecker",  "zebra"}) {
            const std::string word = w;
            const bool bird = std::find(birds.begin(), birds.end(), word) != birds.end();
            // For dove this gives snd_dove, obj_animal_names_dove and obj_birds_dove; for ant the
            // picture is obj_ant. The parentheses matter: without them the word would be added to
            // obj_ alone, and a bird's picture would end at obj_birds_.
            PairRow r{"snd_" + word, "obj_animal_names_" + word, (bird ? "obj_birds_" : "obj_") + word};
            // Runs after the derived names are in place and leaves the sound alone: turtle keeps
            // snd_turtle but gets obj_animal_names_tortoise and obj_tortoise.
            if (auto ex = apart.find(word); ex != apart.end()) {
                r.nameCard = ex->second.nameCard;
                r.picture = ex->second.picture;
            }
            rows.push_back(std::move(r));
        }
        return pairUp(std::move(rows), talking::AutoTalkingPictureSlow);
    }();
    return m;
}

const PairedMembers& livingThings() {
    // Butterfly and dolphin have a name card but no picture here, the reverse of animals(). Their
    // sounds have a row in both tables, so what bySound returns for them depends on the table
    // asked.
    static const PairedMembers m = pairUp(
        {
            {"snd_ball", "obj_ln_ball", "spr_non_living_ball"},
            {"snd_bicycle", "obj_ln_bicycle", "obj_non_living_bycycle"},
            {"snd_boy", "obj_ln_boy", "obj_LN_THINGS_boy"},
            {"snd_butterfly", "obj_ln_butterfly", ""},
            {"snd_dog", "obj_ln_dog", "obj_LN_THINGS_dog"},
            {"snd_dolphin", "obj_ln_dolphin", ""},
            {"snd_house", "obj_ln_house", "obj_non_living_house"},
            {"snd_toy", "obj_ln_toy", "obj_non_living_toy"},
        },
        talking::AutoTalkingPictureSlow);
    return m;
}

void registerAwarenessScienceKinds(KindRegistry& reg) {
    using namespace topics;
    // The list holds addresses, so no table is copied into it, and the calls build the tables not
    // yet asked for. A new plain list must be added here for its kinds to be registered.
    for (const auto* table :
         {&myselfPictureCards(), &myselfAndSeasonCards(), &seasonPictures(), &tipCards(), &sensesNarration()})
        registerTalking(reg, *table);
    // Both halves of these topics are plain talkers. The pictures of feelings() need another
    // class, so that topic is registered below.
    for (const PairedMembers* m :
         {&vehicles(), &senses(), &bodyParts(), &fruits(), &vegetables(), &animals(), &livingThings()}) {
        registerTalking(reg, m->pictures);
        registerTalking(reg, m->nameCards);
    }
    // Naming the class here is what makes these pictures shake; their name cards are plain talkers
    // and go the usual way.
    addMembers<ShakingExpressionCard>(reg, feelings().pictures);
    registerTalking(reg, feelings().nameCards);
    registerButtons(reg, senseIcons());
}

}  // namespace mc::topics
