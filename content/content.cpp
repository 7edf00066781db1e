#include "content/content.h"

#include "app/buttons.h"
#include "lessons/english/english.h"

namespace mc::content {

namespace {

void add(Content& c, Section s) {
    for (auto& screen : s.screens) c.screens.push_back(std::move(screen));
    for (auto& sprite : s.sprites) c.sprites.add(std::move(sprite));
    for (auto& sound : s.sounds) c.sounds.add(std::move(sound));
}

}  // namespace

Content build() {
    Content c;
    registerAppKinds(c.kinds);
    registerEnglishKinds(c.kinds);
    c.kinds.link();
    // The screen order: the title first, the main menu right after it.
    add(c, titleAndMenus());
    add(c, englishLessons());
    return c;
}

const Content& app() {
    static const Content c = build();
    return c;
}

}  // namespace mc::content
