// The scene runtime: screens in a fixed order, the items of the current
// screen, the frame loop and the services behaviours call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/tables.h"

namespace mc::rt {

struct Placement {
    std::string kind;
    double x = 0, y = 0;
    double depth = 0;
    double xscale = 1, yscale = 1;
};

struct ScreenDef {
    std::string name;
    std::vector<Placement> items;
};

// Everything the app ships: the screen order, kinds and tables.
struct Content {
    std::vector<ScreenDef> screens;  // in screen order
    KindRegistry kinds;
    SpriteTable sprites;
    SoundTable sounds;
    FontTable fonts;
    std::vector<std::string> globals;  // names of the global values, in dump order
    // Ways between screens that no placed button shows (advances, buttons an
    // item creates), as (from, to): the content checks walk them.
    std::vector<std::pair<std::string, std::string>> links;
};

// A global value: unset, a number or a text.
using GlobalValue = std::variant<std::monostate, double, std::string>;

struct Pointer {
    double x = 0, y = 0;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // came up this frame
};

// The pointer as a back end reports it for one frame.
struct FrameInput {
    double x = 0, y = 0;
    bool press = false;
    bool release = false;
};

class World {
public:
    static constexpr double kWidth = 1920, kHeight = 1080;

    World(const Content& content, Platform platform, uint64_t runSeed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Opens the first screen in screen order (before frame 1).
    void start();
    // Runs one frame with the given pointer input.
    void frame(const FrameInput& input);
    // Queues an asynchronous message for the next frame's first phase.
    void postAsync(KeyValueMap message);
    bool quitting() const { return quitting_; }

    // Frames: f counts from 1 for the first frame; sf is 0 while a screen opens.
    int64_t frameNumber() const { return frame_; }
    int64_t screenFrame() const { return screenFrame_; }

    // Screens. Requests take effect at the end of the frame; the last wins.
    const std::string& screenName() const;
    int screenIndex() const { return screen_; }
    bool screenExists(std::string_view name) const;
    int screenIndexOf(std::string_view name) const;  // -1 when missing
    void requestScreen(std::string_view name);
    void requestScreen(std::string_view prefix, int64_t number);
    void requestNext();
    void requestPrevious();
    void requestRestart();
    // A request that overrides any made by the items during the next frame.
    void requestScreenAtFrameEnd(std::string_view name);

    // Items.
    Item* create(std::string_view kind, double x, double y, double depth);
    Item* createAsset(int asset, double x, double y, double depth);
    void destroy(Item& item);
    void destroyKind(std::string_view kind);
    bool exists(std::string_view kind) const;
    int count(std::string_view kind) const;
    // n-th live item of the kind (or its children) in creation order, from 0.
    Item* nth(std::string_view kind, int n) const;
    Item* first(std::string_view kind) const { return nth(kind, 0); }
    // The first live item of exactly this kind (not its children).
    Item* firstExact(std::string_view kind, int n = 0) const;
    bool pointInKind(std::string_view kind, double x, double y) const;
    Item* findId(int64_t id) const;
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    size_t liveCount() const;

    // Audio.
    void play(std::string_view sound, int priority, bool loop = false);
    void playAsset(int asset, int priority, bool loop = false);
    void stop(std::string_view sound);
    void stopAll();

    // Random numbers and the clock.
    Random& random() { return random_; }
    void reseedFromClock();
    int64_t micros() const;

    // OS services and the ad network.
    void openUrl(const std::string& url);
    void shareText(const std::string& text);
    void quit();
    std::string osType() const;
    AdsClient& ads() { return *platform_.ads; }

    void log(std::string_view line);

    const Pointer& pointer() const { return pointer_; }
    Renderer& renderer() { return *platform_.renderer; }

    // Global values.
    const GlobalValue& global(std::string_view name) const;
    void setGlobal(std::string_view name, GlobalValue value);
    std::vector<std::pair<std::string, const GlobalValue*>> globals() const;

    const Content& content() const { return content_; }
    // True while the asynchronous messages of a frame are handled.
    bool beforeTimers() const { return beforeTimers_; }
    const SpriteDef* spriteOf(const KindDef& kind) const;

private:
    struct Request {
        enum class Kind { None, Index } kind = Kind::None;
        int index = -1;
    };

    Item* createKind(const KindDef& def, double x, double y, double depth, const Placement* placed);
    void openScreen(int index);
    void changeScreen();
    void compact();
    void timersPhase();
    void pointerPhase(const FrameInput& input);
    void touchPhase();
    void drawPhase();
    const KindDef* kindOrLog(std::string_view kind) const;
    int screenIndexOrLog(std::string_view name);

    const Content& content_;
    Platform platform_;
    Random random_;
    uint64_t runSeed_;
    uint64_t reseeds_ = 0;
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<Item*> drawOrder_;
    std::vector<KeyValueMap> asyncQueue_;
    std::vector<KeyValueMap> asyncNow_;
    std::unordered_map<std::string, int> screenIndex_;
    std::unordered_map<std::string, GlobalValue> globals_;
    std::vector<std::string> globalOrder_;
    mutable std::unordered_set<std::string> warned_;
    Pointer pointer_;
    Request request_;
    Request override_;
    int screen_ = -1;
    int64_t frame_ = 0;
    int64_t screenFrame_ = 0;
    int64_t nextId_ = 1;
    bool changing_ = false;
    bool beforeTimers_ = false;
    bool quitting_ = false;
    bool started_ = false;
};

}  // namespace mc::rt
