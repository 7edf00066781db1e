// Draws each frame's recorded calls on the page's canvas, and only a frame
// that differs from the one before it (or after the page asks for a redraw),
// and that only where it differs from the frame drawn before it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/frame_recorder.h"
#include "runtime/web/page_damage.h"

namespace mc::web {

class PageRenderer final : public rt::FrameRecorder {
public:
    using rt::FrameRecorder::FrameRecorder;
    void endFrame() override;
    // The next frame is drawn whole even if nothing in it changed (a
    // picture has arrived).
    void invalidate() { invalid_ = true; }
    // Off: frames are kept but not drawn (a script played fast draws only
    // now and then); the next frame drawn is drawn whole.
    void setDrawing(bool on) { drawing_ = on; }
    // Draws the last frame now, whole (the canvas was cleared).
    void show() { draw(lastFrame(), true); }
    // Frames drawn on the canvas so far.
    uint64_t drawn() const { return drawn_; }

private:
    void draw(const rt::DrawList& frame, bool whole);
    int spriteId(const rt::SpriteDef& s);

    std::unordered_map<const rt::SpriteDef*, int> sprites_;
    std::unordered_map<uint64_t, uint64_t> uploaded_;  // canvas serial -> version shown
    std::vector<PageCall> shown_, next_;               // the calls on the canvas, the frame's
    std::vector<int32_t> areas_;                       // left, top, right, bottom
    bool invalid_ = true;
    bool drawing_ = true;
    uint64_t drawn_ = 0;
};

}  // namespace mc::web
