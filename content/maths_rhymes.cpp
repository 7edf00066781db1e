// The maths lesson screens (numbers, numbers tracing, concepts, shapes), the
// colours of General Awareness, the rhyme pages and the stories: one table
// row or rule a screen, with the sprites and sounds of every kind they show.
#include <map>

#include "content/builder.h"
#include "lessons/topics/maths_rhymes.h"
#include "lessons/topics/numbers.h"
#include "lessons/topics/rhymes.h"

namespace mc::content {

namespace {

using namespace mc::topics;

constexpr double kMidX = World::kWidth / 2, kMidY = World::kHeight / 2;
constexpr int kLastNumber = 100;

void numberKinds(Builder& b) {
    // The controller is never drawn or touched: an empty box.
    for (const auto& c : numbers::controllers()) b.sprite(c.kind, 0, 0, "");
    // The number's card, the digits standing on it: the tap area of the
    // lesson, the announcer of the tracing screens.
    for (const auto& s : numbers::screenSpeakers()) b.sprite(s.kind, 1080, 460, "");
    for (size_t d = 0; d < numbers::digitKinds().size(); ++d)
        b.sprite(numbers::digitKinds()[d], 280, 400, std::to_string(d));
    for (const auto& l : numbers::parityLabels()) b.talking(l, 320, 160);
    for (int n = 0; n <= kLastNumber; ++n) b.sound(numbers::numberSound(n));
}

void numbersLesson(Builder& b) {
    std::vector<ScreenDef> screens;
    for (int n = 0; n <= kLastNumber; ++n)
        screens.push_back({numbers::lessonScreen(n), {{numbers::controllers().front().kind, kMidX, kMidY}}});
    b.run(std::move(screens), "obj_numbers_menu_button");
}

void numbersTracing(Builder& b) {
    // The number to trace, in the same digits and places as the lesson.
    std::vector<ScreenDef> screens;
    for (int n = 0; n <= kLastNumber; ++n) {
        ScreenDef s{numbers::tracingScreen(n), {{"obj_numbers_ctrl", kMidX, kMidY}}};
        for (const LayoutCreation& c : numbers::digitsOf(n)) s.items.push_back({c.kind, c.x, c.y});
        screens.push_back(std::move(s));
    }
    b.run(std::move(screens), "obj_numbers_menu_button");
}

// A pair a screen: each concept's picture over its word.
void concepts(Builder& b) {
    struct Size {
        double w, h;
    };
    // The first of a pair is drawn bigger, taller, ... where size tells it.
    const std::map<std::string, Size> pictures = {
        {"big", {560, 560}},
        {"small", {240, 240}},
        {"tall", {500, 640}},
        {"short", {260, 260}},
    };
    const auto& areas = conceptTapAreas();
    const auto& labels = conceptLabels();
    for (size_t i = 0; i + 1 < areas.size(); i += 2) {
        const auto& [first, second] = conceptPairs()[i / 2];
        ScreenDef s{"rm_" + first + "_" + second + "_01", {}};
        for (size_t k = 0; k < 2; ++k) {
            const std::string& word = k == 0 ? first : second;
            const auto size = pictures.count(word) ? pictures.at(word) : Size{440, 440};
            const double x = k == 0 ? 560 : 1360;
            b.talking(areas[i + k], size.w, size.h);
            b.talking(labels[i + k], 320, 160);
            s.items.push_back({areas[i + k].kind, x, 470});
            s.items.push_back({labels[i + k].kind, x, 870});
        }
        b.run({std::move(s)}, "obj_pre_maths_home_button");
    }
}

// One picture a screen: pictures of one group on one screen would all say
// their names in the same frame.
void onePerScreen(Builder& b, const std::vector<TalkingRow>& rows, const std::string& prefix, const char* home) {
    std::vector<ScreenDef> screens;
    for (size_t i = 0; i < rows.size(); ++i) {
        b.talking(rows[i], 640, 640);
        screens.push_back({prefix + twoDigits(i + 1), {{rows[i].kind, kMidX, kMidY}}});
    }
    b.run(std::move(screens), home);
}

// The traditional verses, sung or spoken; each loops for as long as its
// page is open.
const std::map<std::string, std::string>& verses() {
    static const std::map<std::string, std::string> v = {
        {"snd_abc_the_alphabet_song",
         "A B C D E F G, H I J K L M N O P, Q R S, T U V, W X, Y and Z. "
         "Now I know my A B C. Next time won't you sing with me?"},
        {"snd_finger_family_song",
         "Daddy finger, daddy finger, where are you? Here I am, here I am. How do you do? "
         "Mummy finger, mummy finger, where are you? Here I am, here I am. How do you do? "
         "Brother finger, brother finger, where are you? Here I am, here I am. How do you do? "
         "Sister finger, sister finger, where are you? Here I am, here I am. How do you do? "
         "Baby finger, baby finger, where are you? Here I am, here I am. How do you do?"},
        {"snd_baa_baa_black_sheep",
         "Baa, baa, black sheep, have you any wool? Yes sir, yes sir, three bags full. "
         "One for the master, and one for the dame, and one for the little boy who lives down the lane. "
         "Baa, baa, black sheep, have you any wool? Yes sir, yes sir, three bags full."},
        {"snd_twinkle_twinkle_little_star",
         "Twinkle, twinkle, little star, how I wonder what you are! Up above the world so high, "
         "like a diamond in the sky. Twinkle, twinkle, little star, how I wonder what you are! "
         "When the blazing sun is gone, when he nothing shines upon, then you show your little light, "
         "twinkle, twinkle, all the night. Twinkle, twinkle, little star, how I wonder what you are!"},
        {"snd_jack_and_jill",
         "Jack and Jill went up the hill to fetch a pail of water. Jack fell down and broke his crown, "
         "and Jill came tumbling after. Up Jack got, and home did trot, as fast as he could caper. "
         "He went to bed to mend his head with vinegar and brown paper."},
    };
    return v;
}

// The page's picture, the song's player in a corner and the replay button
// under the picture; the silent back button leads to the rhymes menu.
void rhymes(Builder& b) {
    const auto& player = rhymes::players().front();
    const auto& replay = rhymes::replayButtons().front();
    b.sprite(player.kind, 160, 160, "music");
    b.sprite(replay.kind, 200, 200, "again");
    const auto& songs = rhymes::RhymeSongs().rows();
    for (size_t i = 0; i < songs.size(); ++i) {
        const std::string& picture = rhymes::pagePictures()[i];
        b.words(songs[i].sound, verses().at(songs[i].sound));
        b.sound(songs[i].sound, SoundKind::Song);
        b.sprite(picture, 860, 640, wordsOf(songs[i].sound));
        b.run({{songs[i].name, {{player.kind, kNextX, kHomeY}, {picture, kMidX, 480}, {replay.kind, kMidX, 950}}}},
              "obj_back_rhymes_btn");
    }
}

// Our own retellings, a few short sentences a page.
const std::map<std::string, std::vector<std::string>>& storyText() {
    static const std::map<std::string, std::vector<std::string>> t = {
        {"TC",
         {"One hot summer day, a crow was very thirsty. He flew and flew, looking for water.",
          "At last he found a pot in a garden. But the water was low, and his beak could not reach it.",
          "The crow had an idea. He picked up small stones, one by one.",
          "He dropped the stones into the pot. Plop, plop, plop! The water rose higher and higher.",
          "At last the water was high enough. The crow drank and drank, and then he flew away happy."}},
        {"hare_tortoise",
         {"A hare liked to show off. I am the fastest of all, he said, and he laughed at the slow tortoise.",
          "Let us have a race, said the tortoise. All the animals came to watch.",
          "The hare ran far ahead. I have lots of time, he said, and he lay down for a nap.",
          "The tortoise did not stop. Step by step, slowly and steadily, he walked on.",
          "The hare woke up and ran, but the tortoise was already there. Slow and steady wins the race."}},
        {"Ant_and_Grasshopper",
         {"All summer long, the ant worked hard. She carried grain to her home, one piece at a time.",
          "The grasshopper sang and played all day. Why work on such a sunny day, he asked.",
          "I am saving food for the winter, said the ant. The grasshopper laughed and played on.",
          "Then winter came. Snow covered the fields, and the grasshopper had nothing to eat.",
          "The kind ant shared her food with him. Now the grasshopper knew to get ready for the cold days."}},
        {"elephant_and_friends",
         {"An elephant was new in the forest. He wanted to make some friends.",
          "Will you be my friend, he asked a monkey. You are too big to swing in the trees, said the monkey.",
          "He asked a frog and a rabbit. You are too big to play with us, they said.",
          "One day a tiger came, and all the animals ran away. The elephant stood tall and told the tiger to go.",
          "The tiger ran off. Thank you, said the animals. You are just the right size to be our friend."}},
        {"lion_and_mouse",
         {"A lion was sleeping in the forest. A little mouse ran over his nose and woke him up.",
          "The lion caught the mouse in his big paw. Please let me go, said the mouse. One day I may help you.",
          "The lion laughed. How can a little mouse help me? But he let the mouse go.",
          "Some days later, the lion was caught in a hunter's net. He roared and roared, but he could not get out.",
          "The mouse heard him and chewed the ropes with her sharp teeth. The lion was free. Little friends can be "
          "great friends."}},
    };
    return t;
}

// A story is a run of pages, each a picture card that tells its part; the
// silent back button leads to the stories menu.
void storyPages(Builder& b) {
    for (const Story& s : stories()) {
        const auto& text = storyText().at(s.name);
        std::vector<ScreenDef> screens;
        for (size_t i = 0; i < s.pages.size(); ++i) {
            const StoryPage& p = s.pages[i];
            b.words(p.card.sound, i < text.size() ? text[i] : "");
            b.talking(p.card, 1200, 760);
            screens.push_back({p.screen, {{p.card.kind, kMidX, kMidY}}});
        }
        b.run(std::move(screens), "obj_back_stories_btn");
    }
}

}  // namespace

Section mathsAndRhymeLessons() {
    Builder b;
    for (const auto& c : colours()) b.words(c.sound, c.sound.substr(std::string("snd_colors_").size()));
    numberKinds(b);
    numbersLesson(b);
    numbersTracing(b);
    concepts(b);
    onePerScreen(b, shapes(), "rm_shapes_", "obj_maths_home_button");
    onePerScreen(b, colours(), "rm_ga_colors_", "obj_GA_home_button");
    rhymes(b);
    storyPages(b);
    return std::move(b.section);
}

}  // namespace mc::content
