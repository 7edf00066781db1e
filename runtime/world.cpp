/*
 * Runs the game world: it holds the live items, takes them through the phases of a frame and opens
 * screens. Handlers may create or destroy items and ask for another screen in the middle of a
 * phase, so such changes are made to be harmless to the loop that is running. New items go at the
 * end of items_, destroyed ones are only marked until compact(), and a screen request waits for
 * the end of the frame. Loops that call handlers therefore go by index up to a count taken
 * beforehand.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace mc::rt {

namespace {
// Returned by reference for names that have no value, so it has to outlive the calls.
const GlobalValue kUnset;
const std::string kNoScreen;

bool hits(const Item& it, double x, double y) { return it.alive() && it.box().contains(x, y); }
}  // namespace

World::World(const Content& content, Platform platform, uint64_t runSeed)
    : content_(content), platform_(platform), random_(runSeed), runSeed_(runSeed) {
    // emplace keeps the first entry, so a repeated screen name leads to its first screen.
    for (size_t i = 0; i < content_.screens.size(); ++i)
        screenIndex_.emplace(content_.screens[i].name, static_cast<int>(i));
    for (const auto& g : content_.globals) {
        globals_.emplace(g, GlobalValue{});
        globalOrder_.push_back(g);
    }
    // Only saves regrowth. Items are held by pointer, so references to them stay good when the
    // vector grows.
    items_.reserve(256);
    drawOrder_.reserve(256);
}

World::~World() = default;

// ---- screens -------------------------------------------------------------

const std::string& World::screenName() const {
    return screen_ >= 0 ? content_.screens[static_cast<size_t>(screen_)].name : kNoScreen;
}

int World::screenIndexOf(std::string_view name) const {
    auto it = screenIndex_.find(std::string(name));
    return it == screenIndex_.end() ? -1 : it->second;
}

bool World::screenExists(std::string_view name) const { return screenIndexOf(name) >= 0; }

int World::screenIndexOrLog(std::string_view name) {
    const int i = screenIndexOf(name);
    if (i < 0) log("no screen named " + std::string(name) + "; staying on " + screenName());
    return i;
}

void World::requestScreen(std::string_view name) {
    // Only notes the wish: a later request in the same frame replaces it, and an unknown name
    // leaves an earlier one standing.
    if (const int i = screenIndexOrLog(name); i >= 0) request_ = {Request::Kind::Index, i};
}

void World::requestScreen(std::string_view prefix, int64_t number) {
    // Prefix "level" with number 3 asks for "level3".
    requestScreen(std::string(prefix) + std::to_string(number));
}

void World::requestNext() {
    if (screen_ + 1 >= static_cast<int>(content_.screens.size())) {
        log("no screen after " + screenName());
        return;
    }
    // Counted from the open screen, not from a pending request, so two calls in one frame still
    // move on by one.
    request_ = {Request::Kind::Index, screen_ + 1};
}

void World::requestPrevious() {
    if (screen_ <= 0) {
        log("no screen before " + screenName());
        return;
    }
    request_ = {Request::Kind::Index, screen_ - 1};
}

void World::requestRestart() {
    // Goes through the ordinary screen change, so persistent items survive and the screen's
    // placements are created again beside them.
    if (screen_ >= 0) request_ = {Request::Kind::Index, screen_};
}

void World::requestScreenAtFrameEnd(std::string_view name) {
    // Kept apart from request_, because frame() lets it win over any ordinary request, whichever
    // was made first.
    if (const int i = screenIndexOrLog(name); i >= 0) override_ = {Request::Kind::Index, i};
}

void World::start() {
    // frame() calls this too when nobody has, so a second call must do nothing.
    if (started_) return;
    started_ = true;
    if (content_.screens.empty()) {
        log("the screen order is empty");
        return;
    }
    openScreen(0);
}

void World::openScreen(int index) {
    changing_ = true;
    screen_ = index;
    screenFrame_ = 0;
    const ScreenDef& s = content_.screens[static_cast<size_t>(index)];
    if (platform_.trace) platform_.trace->screen(s.name);
    for (const Placement& p : s.items) {
        const KindDef* def = content_.kinds.find(p.kind);
        if (!def) {
            log("screen " + s.name + " places unknown kind " + p.kind);
            continue;
        }
        // onCreate runs inside this call, when the placements after this one do not exist yet.
        // Code that needs the whole screen belongs in onScreenStart.
        createKind(*def, p.x, p.y, p.depth, &p);
    }
    changing_ = false;
    // Includes persistent items carried over and items created during placement. Those created by
    // a start handler lie past n and get no call.
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
        if (items_[i]->alive_) items_[i]->onScreenStart();
}

void World::changeScreen() {
    const int target = request_.index;
    request_ = {};
    // Screen end for everyone, persistent items too; then drop the others
    // without their destroyed handlers.
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
        if (items_[i]->alive_) items_[i]->onScreenEnd();
    // Survivors keep their order and ids. The assignment to items_ frees the rest, so pointers to
    // them are dead from here on.
    std::vector<std::unique_ptr<Item>> kept;
    for (auto& it : items_)
        if (it->alive_ && it->persistent) kept.push_back(std::move(it));
    items_ = std::move(kept);
    // A request made while the screen ends is not carried over.
    request_ = {};
    // The request is already cleared, so one made while the new screen opens stands until the end
    // of the next frame.
    openScreen(target);
}

// Keeps the order of the living, which nth(), firstExact() and the drawing of equal depths depend
// on. It frees memory, so it must not run while a loop over items_ is calling handlers.
void World::compact() {
    auto dead = std::remove_if(items_.begin(), items_.end(), [](const auto& it) { return !it->alive_; });
    items_.erase(dead, items_.end());
}

// ---- items ---------------------------------------------------------------

const SpriteDef* World::spriteOf(const KindDef& kind) const {
    // A kind that names no sprite uses the one that bears its own name.
    return content_.sprites.find(kind.sprite.empty() ? kind.name : kind.sprite);
}

// The item is filled in and added to items_ before onCreate, so the handler can already find it
// through the world. The raw pointer stays good if that handler creates more items. Should the
// handler destroy its own item, the pointer returned is to a dead item that lasts until compact().
Item* World::createKind(const KindDef& def, double x, double y, double depth, const Placement* placed) {
    std::unique_ptr<Item> item = def.make ? def.make() : nullptr;
    if (!item) {
        log("kind " + def.name + " has no behaviour");
        return nullptr;
    }
    item->world_ = this;
    item->kind_ = &def;
    item->sprite_ = spriteOf(def);
    item->id_ = nextId_++;
    item->x = item->xstart = x;
    item->y = item->ystart = y;
    item->depth = depth;
    if (placed) {
        item->xscale = placed->xscale;
        item->yscale = placed->yscale;
    }
    if (platform_.trace) platform_.trace->create(def.name, item->id_, x, y, depth, def.asset);
    Item* raw = item.get();
    items_.push_back(std::move(item));
    raw->onCreate();
    return raw;
}

const KindDef* World::kindOrLog(std::string_view kind) const {
    const KindDef* def = content_.kinds.find(kind);
    // insert() reports true only the first time, so an unknown kind is logged once and not in each
    // frame. The prefix keeps it apart from the sound and asset keys in the same set.
    if (!def && warned_.insert("kind:" + std::string(kind)).second)
        platform_.log->log("unknown kind " + std::string(kind));
    return def;
}

Item* World::create(std::string_view kind, double x, double y, double depth) {
    const KindDef* def = kindOrLog(kind);
    return def ? createKind(*def, x, y, depth, nullptr) : nullptr;
}

Item* World::createAsset(int asset, double x, double y, double depth) {
    const KindDef* def = content_.kinds.byAsset(asset);
    if (!def) {
        log("no kind with asset number " + std::to_string(asset));
        return nullptr;
    }
    return createKind(*def, x, y, depth, nullptr);
}

// alive_ is cleared before onDestroy, so a handler that destroys the same item again returns at
// the first line. The object itself stays until compact(), which lets loops and references in the
// current phase go on using it.
void World::destroy(Item& item) {
    if (!item.alive_) return;
    item.alive_ = false;
    for (int& t : item.timers_) t = -1;
    if (platform_.trace) platform_.trace->destroy(item.kindName(), item.id_);
    item.onDestroy();
}

void World::destroyKind(std::string_view kind) {
    const KindDef* def = kindOrLog(kind);
    if (!def) return;
    // Items of this kind created by the destroyed handlers lie past n and survive.
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
        if (items_[i]->alive_ && items_[i]->isKindOf(*def)) destroy(*items_[i]);
}

bool World::exists(std::string_view kind) const { return nth(kind, 0) != nullptr; }

int World::count(std::string_view kind) const {
    const KindDef* def = kindOrLog(kind);
    if (!def) return 0;
    int n = 0;
    for (const auto& it : items_) n += it->alive_ && it->isKindOf(*def);
    return n;
}

Item* World::nth(std::string_view kind, int n) const {
    const KindDef* def = kindOrLog(kind);
    if (!def || n < 0) return nullptr;
    // n drops only on a match, because && stops at the first false test. With n = 1 the first
    // match lowers it to 0 and the second is returned.
    for (const auto& it : items_)
        if (it->alive_ && it->isKindOf(*def) && n-- == 0) return it.get();
    return nullptr;
}

Item* World::firstExact(std::string_view kind, int n) const {
    // Compares the kind's name itself, where nth() asks isKindOf, and logs nothing for an unknown
    // name.
    for (const auto& it : items_)
        if (it->alive_ && it->kindName() == kind && n-- == 0) return it.get();
    return nullptr;
}

bool World::pointInKind(std::string_view kind, double x, double y) const {
    const KindDef* def = kindOrLog(kind);
    if (!def) return false;
    for (const auto& it : items_)
        if (it->isKindOf(*def) && hits(*it, x, y)) return true;
    return false;
}

Item* World::findId(int64_t id) const {
    // A destroyed item is not found, even while it still waits in items_ for compact().
    for (const auto& it : items_)
        if (it->id_ == id && it->alive_) return it.get();
    return nullptr;
}

size_t World::liveCount() const {
    // items_.size() would be too high during a frame, as it includes the destroyed.
    size_t n = 0;
    for (const auto& it : items_) n += it->alive_;
    return n;
}

// ---- the frame -----------------------------------------------------------

void World::postAsync(KeyValueMap message) { asyncQueue_.push_back(std::move(message)); }

// A timer above 0 is counting, 0 is due and -1 is off. One set to 3 is due at the third countdown.
void World::timersPhase() {
    // Count down first, then fire, so that a timer armed by another item's
    // timer handler in this phase is not counted in it.
    const size_t n = items_.size();
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        Item& it = *items_[i];
        if (!it.alive_) continue;
        for (int k = 0; k < Item::kTimers; ++k) {
            int& t = it.timers_[k];
            // A bit in heldBack_ makes its timer miss this one countdown; the bits are cleared
            // below, so it counts from the next frame.
            if (t > 0 && !(it.heldBack_ & (1u << k)) && --t == 0) any = true;
        }
        it.heldBack_ = 0;
    }
    if (!any) return;
    for (size_t i = 0; i < n; ++i) {
        Item& it = *items_[i];
        for (int k = 0; k < Item::kTimers; ++k) {
            if (!it.alive_) break;
            // Read again at firing time, so a timer that an earlier handler switched off or set
            // anew does not fire.
            if (it.timers_[k] == 0) {
                // Switched off before the call, so that the handler can arm the same timer again
                // without its value being overwritten.
                it.timers_[k] = -1;
                it.onTimer(k);
            }
        }
    }
}

void World::pointerPhase(const FrameInput& in) {
    // std::clamp would hand a NaN straight through, so anything not finite becomes 0 first.
    pointer_.x = std::clamp(std::isfinite(in.x) ? in.x : 0.0, 0.0, kWidth);
    pointer_.y = std::clamp(std::isfinite(in.y) ? in.y : 0.0, 0.0, kHeight);
    pointer_.pressed = in.press;
    pointer_.released = in.release;
    const size_t n = items_.size();
    // The pointer moved first: items it left hear so before any press.
    for (size_t i = 0; i < n; ++i) {
        Item& it = *items_[i];
        if (!it.alive_) continue;
        // Tested in each frame, so an item that moves away from under a still pointer hears of it
        // too.
        const bool inside = it.box().contains(pointer_.x, pointer_.y);
        const bool left = it.pointerInside_ && !inside;
        it.pointerInside_ = inside;
        if (left) it.onPointerLeave();
    }
    // Both may come in one frame; the press then goes first and held ends false. Hits are tested
    // just before each call, so an item that an earlier handler moved or destroyed is judged as it
    // now stands.
    if (in.press) {
        pointer_.held = true;
        for (size_t i = 0; i < n; ++i)
            if (hits(*items_[i], pointer_.x, pointer_.y)) items_[i]->onPress();
    }
    if (in.release) {
        pointer_.held = false;
        for (size_t i = 0; i < n; ++i)
            if (hits(*items_[i], pointer_.x, pointer_.y)) items_[i]->onRelease();
        for (size_t i = 0; i < n; ++i)
            if (items_[i]->alive_) items_[i]->onGlobalRelease();
    }
}

// Touching is one-sided: a hears of b only if a asked for b's kind. Boxes are read afresh for each
// pair, so a move made in onTouch counts for the pairs after it.
void World::touchPhase() {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
        Item& a = *items_[i];
        if (!a.alive_ || a.touches_.empty()) continue;
        // By index, over the kinds asked for before this phase: a touch
        // handler may ask for more, which count from the next frame.
        const size_t kinds = a.touches_.size();
        for (size_t t = 0; t < kinds && a.alive_; ++t) {
            const KindDef* k = a.touches_[t];
            for (size_t j = 0; j < n && a.alive_; ++j) {
                Item& b = *items_[j];
                if (&b == &a || !b.alive_ || !b.isKindOf(*k)) continue;
                if (a.box().overlaps(b.box())) a.onTouch(b);
            }
        }
    }
}

void World::drawPhase() {
    // Raw pointers are enough here, because compact() runs only after drawing.
    drawOrder_.clear();
    for (const auto& it : items_)
        if (it->alive_ && it->visible) drawOrder_.push_back(it.get());
    // Higher depth first (lower is in front); equal depths in creation order.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const Item* a, const Item* b) { return a->depth > b->depth; });
    Renderer& r = *platform_.renderer;
    r.beginFrame();
    for (Item* it : drawOrder_)
        if (it->alive_) it->onDraw();
    r.endFrame();
}

void World::frame(const FrameInput& input) {
    if (!started_) start();
    ++frame_;
    ++screenFrame_;
    if (!asyncQueue_.empty()) {
        beforeTimers_ = true;
        // The swap empties the queue, so a message posted by a handler waits for the next frame
        // and cannot disturb the vector being walked.
        asyncNow_.swap(asyncQueue_);
        for (const KeyValueMap& m : asyncNow_) {
            // Counted anew for each message, so an item created by one message's handler receives
            // those that follow.
            const size_t n = items_.size();
            for (size_t i = 0; i < n; ++i)
                if (items_[i]->alive_) items_[i]->onAsync(m);
        }
        asyncNow_.clear();
        beforeTimers_ = false;
    }
    timersPhase();
    pointerPhase(input);
    {
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (items_[i]->alive_) items_[i]->onStep();
    }
    touchPhase();
    drawPhase();
    platform_.audio->endFrame();
    // Comes after all the phases, whose loops need the indexes to hold, and before a screen
    // change.
    compact();
    if (override_.kind != Request::Kind::None) {
        request_ = override_;
        override_ = {};
    }
    // Once quitting, no new screen is opened.
    if (request_.kind != Request::Kind::None && !quitting_) changeScreen();
}

// ---- services ------------------------------------------------------------

void World::play(std::string_view sound, int priority, bool loop) {
    const SoundDef* s = content_.sounds.find(sound);
    if (!s) {
        // play() and stop() share this key, so a missing sound is logged once for both.
        if (warned_.insert("sound:" + std::string(sound)).second) log("unknown sound " + std::string(sound));
        return;
    }
    platform_.audio->play(*s, priority, loop);
}

void World::playAsset(int asset, int priority, bool loop) {
    const SoundDef* s = content_.sounds.byAsset(asset);
    if (!s) {
        if (warned_.insert("asset:" + std::to_string(asset)).second)
            log("no sound with asset number " + std::to_string(asset));
        return;
    }
    platform_.audio->play(*s, priority, loop);
}

void World::stop(std::string_view sound) {
    const SoundDef* s = content_.sounds.find(sound);
    if (!s) {
        if (warned_.insert("sound:" + std::string(sound)).second) log("unknown sound " + std::string(sound));
        return;
    }
    platform_.audio->stop(*s);
}

void World::stopAll() { platform_.audio->stopAll(); }

int64_t World::micros() const { return platform_.clock->micros(); }

void World::reseedFromClock() {
    // The run seed keeps headless runs (virtual clock) reproducible per seed.
    // The count of reseeds keeps two reseeds at one clock reading (the
    // headless clock moves once a frame) from restarting one sequence.
    ++reseeds_;
    // Unsigned products wrap, and multiplying by an odd number keeps different counts different,
    // so two reseeds at one clock reading get different seeds.
    random_.seed_with(static_cast<uint64_t>(micros()) ^ (runSeed_ * 0x9E3779B97F4A7C15ull) ^
                      (reseeds_ * 0xD1B54A32D192ED03ull));
}

void World::openUrl(const std::string& url) { platform_.os->openUrl(url); }
void World::shareText(const std::string& text) { platform_.os->shareText(text); }
void World::quit() {
    if (quitting_) return;
    // Set before the call, so the platform is asked once. The current frame still finishes its
    // phases.
    quitting_ = true;
    platform_.os->quit();
}
std::string World::osType() const { return platform_.os->type(); }

void World::log(std::string_view line) { platform_.log->log(line); }

const GlobalValue& World::global(std::string_view name) const {
    auto it = globals_.find(std::string(name));
    // Reading an unknown name does not add it.
    return it == globals_.end() ? kUnset : it->second;
}

void World::setGlobal(std::string_view name, GlobalValue value) {
    auto [it, fresh] = globals_.try_emplace(std::string(name));
    // A name the content did not list joins the order at the end, so that globals() reports it.
    if (fresh) globalOrder_.emplace_back(name);
    it->second = std::move(value);
}

std::vector<std::pair<std::string, const GlobalValue*>> World::globals() const {
    std::vector<std::pair<std::string, const GlobalValue*>> out;
    // The pointers lead into globals_ itself, so they show later changes to the values.
    for (const auto& name : globalOrder_) out.emplace_back(name, &globals_.at(name));
    return out;
}

}  // namespace mc::rt
