// An item placed on a screen. Behaviour types derive from Item and override
// the handlers they have; the runtime calls them in the frame order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/json.h"

namespace mc::rt {

class World;
struct KindDef;
struct SpriteDef;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return !(right > left && bottom > top); }
    bool contains(double x, double y) const { return !empty() && x >= left && x < right && y >= top && y < bottom; }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

class Item {
public:
    static constexpr int kTimers = 3;

    Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;
    virtual ~Item() = default;

    // Event handlers; the default does nothing (draw: the item's sprite).
    virtual void onCreate() {}
    virtual void onStep() {}
    virtual void onDraw();
    virtual void onTimer(int /*n*/) {}
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual void onPointerLeave() {}
    virtual void onGlobalRelease() {}
    virtual void onTouch(Item& /*other*/) {}
    virtual void onScreenStart() {}
    virtual void onScreenEnd() {}
    virtual void onDestroy() {}
    virtual void onAsync(const KeyValueMap& /*message*/) {}

    // The item's named state for `dump` (grab, wiggle, growth, ...); nothing
    // by default.
    virtual void fields(JsonObject& /*out*/) const {}

    // Timers count frames; n <= 0 switches the timer off.
    void setTimer(int n, int frames);
    int timer(int n) const { return n >= 0 && n < kTimers ? timers_[n] : -1; }

    World& world() const { return *world_; }
    const KindDef& kind() const { return *kind_; }
    const std::string& kindName() const;
    bool isKindOf(const KindDef& k) const;
    int64_t id() const { return id_; }
    bool alive() const { return alive_; }
    // The box at the item's position and scale (normalised; empty without a sprite).
    Box box() const;
    const SpriteDef* sprite() const { return sprite_; }
    void setSprite(const SpriteDef* s) { sprite_ = s; }

    // Asks for touch events with items of the kind (and its children).
    void touchKind(const std::string& kind);

    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    double depth = 0;
    int imageIndex = 0;
    bool visible = true;
    double alpha = 1;
    uint32_t blendColour = 0xFFFFFF;
    bool persistent = false;

private:
    friend class World;
    World* world_ = nullptr;
    const KindDef* kind_ = nullptr;
    const SpriteDef* sprite_ = nullptr;
    int64_t id_ = 0;
    bool alive_ = true;
    bool pointerInside_ = false;
    int timers_[kTimers] = {-1, -1, -1};
    unsigned heldBack_ = 0;  // timers armed in this frame's first phase
    std::vector<const KindDef*> touches_;
};

}  // namespace mc::rt
