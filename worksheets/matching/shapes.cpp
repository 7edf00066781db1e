// Shape shadows: the shapes of a chain come one after another to one point,
// each growing in from nothing, and are dragged onto their silhouettes; a
// finished screen cheers.
#include "worksheets/matching/matching.h"

#include "runtime/world.h"

namespace mc::matching {

// The growth values are set again although the members start with them, so each run of the handler
// begins the growth from nothing. xscale and yscale are left alone here; onStep is where they
// follow scale_.
void ShapeShadowPiece::onCreate() {
    DragToMatch::onCreate();
    world().play(kOpenSound, 0, false);
    // The drawn scale waits for the first step.
    scale_ = 0;
    scaleTarget_ = 1;
    spd_ = kGrowth;
}

void ShapeShadowPiece::onStep() {
    // Covers a share of what is left, so the growth is fast at first, then slows and does not pass
    // the target: 0.05 after one step, 0.0975 after two, just over half after fourteen.
    scale_ += (scaleTarget_ - scale_) * spd_;
    // Set before the base step, so that the drag rule runs on a piece that already has this step's
    // size.
    xscale = yscale = scale_;
    DragToMatch::onStep();
}

void ShapeShadowPiece::fields(JsonObject& out) const {
    DragToMatch::fields(out);
    out.num("scale", scale_).num("scaleTarget", scaleTarget_).num("spd", spd_);
}

// Works from the row alone: the filled shape first, then the next piece at the fixed point,
// wherever this silhouette stood. The row must name a next shape, which is why the last shape of a
// chain uses a plain shadow slot instead.
void ShapeShadowSlot::onDestroy() {
    fillOnDestroy(*this, row_.filled);
    world().create(row_.next, kNextX, kNextY, 0);
}

namespace {

// Each shape's name after obj_SM_ and after obj_shadow_, in chain order.
struct Shape {
    // Two names are kept because they can differ: the piece trangle belongs to the silhouette
    // tringle.
    const char* piece;
    const char* silhouette;
};

// The order inside a chain is the order of play, and the other tables here are derived from it. A
// chain must hold at least one shape, since shapeChainEnds takes its last one.
const std::vector<std::vector<Shape>>& chains() {
    static const std::vector<std::vector<Shape>> c = {
        {{"arrow", "arrow"}, {"cross", "cross"}, {"criscent", "criscent"}, {"circle", "circle"}},
        {{"elipse", "elipse"}, {"heart", "heart"}, {"hexagon", "hexagon"}, {"oval", "oval"}},
        {{"rhombus", "rhombus"},
         {"perallelogram", "perallelogram"},
         {"pentagon", "pentagon"},
         {"rectangle", "rectangle"}},
        {{"square", "square"}, {"star", "star"}, {"trangle", "tringle"}},
    };
    return c;
}

std::string pieceKind(const Shape& s) { return std::string("obj_SM_") + s.piece; }
std::string silhouetteKind(const Shape& s) { return std::string("obj_shadow_") + s.silhouette; }
// Built on the piece's name, not the silhouette's: obj_shadow_tringle is filled by
// obj_SM_trangle_dummy.
std::string filledKind(const Shape& s) { return pieceKind(s) + "_dummy"; }

// One row a shape, in chain order.
template <class Row, class Make>
std::vector<Row> perShape(Make make) {
    // Flattens the chains into one list, 15 rows for chains of 4, 4, 4 and 3. Callers must name
    // Row, as it cannot be deduced from the argument.
    std::vector<Row> out;
    for (const auto& chain : chains())
        for (const Shape& s : chain) out.push_back(make(s));
    return out;
}

}  // namespace

// One type serves every shape, so its completion list holds all 15 silhouettes, those that end a
// chain included.
const DragType& shapeShadowPiece() {
    static const DragType t{"ShapeShadowPiece",
                            -2.0,
                            {},
                            {DragAction::StopAll},
                            {},
                            0,
                            perShape<std::string>(silhouetteKind),
                            false,
                            "obj_shapes_shadow_nex_troom"};
    return t;
}

const std::vector<std::vector<std::string>>& shapeShadowChains() {
    static const std::vector<std::vector<std::string>> rows = [] {
        std::vector<std::vector<std::string>> out;
        for (const auto& chain : chains()) {
            // Opens an empty chain, which the loop below fills through back(); the grouping is
            // kept here, unlike in perShape.
            out.emplace_back();
            for (const Shape& s : chain) out.back().push_back(pieceKind(s));
        }
        return out;
    }();
    return rows;
}

const std::vector<DragPieceRow>& shapeShadowPieces() {
    static const std::vector<DragPieceRow> rows = perShape<DragPieceRow>([](const Shape& s) {
        return DragPieceRow{pieceKind(s), &shapeShadowPiece(), silhouetteKind(s), ""};
    });
    return rows;
}

const std::vector<ShapeShadowSlotRow>& shapeShadowSlots() {
    static const std::vector<ShapeShadowSlotRow> rows = [] {
        std::vector<ShapeShadowSlotRow> out;
        // Writing i + 1 < size leaves out the last shape, which has no successor, and avoids
        // subtracting from an unsigned size. The first row is obj_shadow_arrow, filled by
        // obj_SM_arrow_dummy, followed by obj_SM_cross.
        for (const auto& chain : chains())
            for (size_t i = 0; i + 1 < chain.size(); ++i)
                out.push_back({silhouetteKind(chain[i]), filledKind(chain[i]), pieceKind(chain[i + 1])});
        return out;
    }();
    return rows;
}

const std::vector<ShadowSlotRow>& shapeChainEnds() {
    static const std::vector<ShadowSlotRow> rows = [] {
        std::vector<ShadowSlotRow> out;
        // Together with shapeShadowSlots this covers each silhouette once: a shape is either
        // followed by another or is the end of its chain.
        for (const auto& chain : chains()) out.push_back({silhouetteKind(chain.back()), filledKind(chain.back())});
        return out;
    }();
    return rows;
}

// ShapeShadowFilled: no handler of its own.
const std::vector<FilledPieceRow>& shapeShadowFilled() {
    static const std::vector<FilledPieceRow> rows = perShape<FilledPieceRow>([](const Shape& s) {
        return FilledPieceRow{filledKind(s), ""};
    });
    return rows;
}

// ShapeShadowAdvance: cheers when it appears, moves on 100 frames later.
const std::vector<AdvanceTimerRow>& shapeShadowAdvance() {
    // The kind must be spelled as in shapeShadowPiece, which names it as its advance. The pair
    // leads from screen 04 back to 01.
    static const std::vector<AdvanceTimerRow> rows = {
        {"obj_shapes_shadow_nex_troom", 100, {{"rm_shapes_shadow_04", "rm_shapes_shadow_01"}}, "snd_yeah"}};
    return rows;
}

}  // namespace mc::matching
