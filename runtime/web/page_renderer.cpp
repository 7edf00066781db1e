#include "runtime/web/page_renderer.h"

#include "runtime/sdl/card_face.h"
#include "runtime/web/page.h"

namespace mc::web {

using namespace mc::rt;

void PageRenderer::endFrame() {
    const bool same = finishFrame(true);
    if (same && !invalid_) return;
    if (!drawing_) {
        invalid_ = true;
        return;
    }
    const bool whole = invalid_;
    invalid_ = false;
    draw(lastFrame(), whole);
}

int PageRenderer::spriteId(const SpriteDef& s) {
    auto [it, fresh] = sprites_.try_emplace(&s, static_cast<int>(sprites_.size()));
    if (fresh) {
        const std::string word = sdl::cardWord(s.label, s.name);
        mcjs_sprite_def(it->second, s.name.data(), static_cast<int>(s.name.size()), s.width, s.height, s.xorigin,
                        s.yorigin, word.data(), static_cast<int>(word.size()), sdl::cardColour(s.name), sdl::kCardInk);
    }
    return it->second;
}

void PageRenderer::draw(const DrawList& frame, bool whole) {
    // The surfaces' changed pixels go up first: what they cover is damage.
    next_.clear();
    std::unordered_map<uint64_t, uint64_t> shown;
    Blend blend = frame.blend;
    for (const DrawCmd& c : frame.cmds) {
        if (c.op == DrawCmd::Op::Blend) {
            blend = static_cast<Blend>(c.a);
            continue;
        }
        PageCall& p = next_.emplace_back(placeCall(c, blend == Blend::Subtract));
        if (c.op != DrawCmd::Op::Surface) continue;
        Canvas& canvas = *c.canvas;
        auto [it, fresh] = uploaded_.try_emplace(canvas.serial(), 0);
        // The first showing uploads all of it; later ones what changed.
        PixelRect r = canvas.takeChanged();
        if (fresh) r = {0, 0, canvas.width(), canvas.height()};
        if (fresh || it->second != canvas.version()) {
            if (!r.empty())
                mcjs_canvas(static_cast<double>(canvas.serial()), canvas.pixels(), canvas.width(), canvas.height(),
                            r.left, r.top, r.right, r.bottom);
            it->second = canvas.version();
        } else {
            r = {};
        }
        setUploaded(p, canvas.width(), canvas.height(), r);
        shown[canvas.serial()] = it->second;
    }
    // A canvas not shown in a drawn frame is forgotten here and on the page
    // (it is uploaded whole if it is shown again).
    uploaded_.swap(shown);
    areas_.clear();
    if (!whole) {
        const std::vector<PixelRect> areas = pageDamage(shown_, next_);
        if (areas.empty()) {  // other calls, the same pixels
            shown_.swap(next_);
            return;
        }
        if (!(areas.size() == 1 && areas[0] == kScreen))
            for (const PixelRect& a : areas) areas_.insert(areas_.end(), {a.left, a.top, a.right, a.bottom});
    }
    shown_.swap(next_);
    ++drawn_;
    // Every call goes to the page, which clips them to the areas: a picture
    // shown is in use whether or not its pixels are drawn again.
    mcjs_frame_begin(areas_.data(), static_cast<int>(areas_.size() / 4));
    blend = frame.blend;
    for (const DrawCmd& c : frame.cmds) {
        const int sub = blend == Blend::Subtract ? 1 : 0;
        switch (c.op) {
            case DrawCmd::Op::Sprite:
                mcjs_sprite(spriteId(*static_cast<const SpriteDef*>(c.def)), c.a, c.x, c.y, c.xs, c.ys, c.angle,
                            c.colour, c.alpha, sub);
                break;
            case DrawCmd::Op::Text:
                mcjs_text(c.text.data(), static_cast<int>(c.text.size()), static_cast<const FontDef*>(c.def)->size, c.x,
                          c.y, c.a, c.b, c.colour, c.alpha);
                break;
            case DrawCmd::Op::Circle: mcjs_circle(c.x, c.y, c.xs, c.colour, c.alpha, sub); break;
            case DrawCmd::Op::Clear: mcjs_clear(c.colour, c.alpha); break;
            case DrawCmd::Op::Surface: mcjs_draw_canvas(static_cast<double>(c.canvas->serial()), c.x, c.y); break;
            case DrawCmd::Op::Blend: blend = static_cast<Blend>(c.a); break;
        }
    }
    mcjs_frame_end();
}

}  // namespace mc::web
