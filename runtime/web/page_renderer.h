// Draws each frame's recorded calls on the page's canvas, and only a frame
// that differs from the one before it (or after the page asks for a redraw).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/frame_recorder.h"

namespace mc::web {

class PageRenderer final : public rt::FrameRecorder {
public:
    using rt::FrameRecorder::FrameRecorder;
    void endFrame() override;
    // The next frame is drawn even if nothing in it changed (a new size).
    void invalidate() { invalid_ = true; }
    // Off: frames are kept but not drawn (a script played fast draws only
    // now and then); the next frame drawn is drawn whole.
    void setDrawing(bool on) { drawing_ = on; }
    // Draws the last frame now.
    void show() { draw(lastFrame()); }
    // Frames drawn on the canvas so far.
    uint64_t drawn() const { return drawn_; }

private:
    void draw(const rt::DrawList& frame);
    int spriteId(const rt::SpriteDef& s);

    std::unordered_map<const rt::SpriteDef*, int> sprites_;
    std::unordered_map<uint64_t, uint64_t> uploaded_;  // canvas serial -> version shown
    bool invalid_ = true;
    bool drawing_ = true;
    uint64_t drawn_ = 0;
};

}  // namespace mc::web
