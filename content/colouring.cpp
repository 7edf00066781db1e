// The colouring screen: the drawing pad over the whole screen, a line
// picture to colour over in front of its canvas, and the way home. The
// pad's parts are sprites of several subimages (one a colour, a tool state
// or a size); their sizes set the pad's icon and option boxes.
#include "content/builder.h"
#include "pad/pad.h"

namespace mc::content {

using namespace mc::pad;

namespace {

// A sprite drawn from its top left corner.
SpriteDef fromCorner(std::string name, double w, double h, int subimages, std::string label) {
    SpriteDef s{std::move(name), w, h, 0, 0, subimages, std::move(label)};
    return s;
}

SpriteDef centredFrames(std::string name, double w, double h, int subimages, std::string label) {
    SpriteDef s = centred(std::move(name), w, h, std::move(label));
    s.subimages = subimages;
    return s;
}

}  // namespace

Section colouring() {
    Builder b;
    const PadRow& pad = drawingPads().front();
    // The pad reads the pointer anywhere; its box is the whole screen.
    b.section.sprites.push_back(fromCorner(pad.kind, World::kWidth, World::kHeight, 1, "Colouring"));
    b.section.sprites.push_back(fromCorner(pad.bars, PadGeometry::kSpace, World::kHeight, 2, ""));
    b.section.sprites.push_back(centredFrames(pad.swatch, 150, 150, static_cast<int>(padPalette().size()), ""));
    // Large enough to touch, with room between icons 192 apart.
    b.section.sprites.push_back(centredFrames(pad.icons, 176, 176, 7, ""));
    b.section.sprites.push_back(centredFrames(pad.sizes, 176, 176, static_cast<int>(padBrushSizes().size()), ""));
    // Never drawn or touched: it only clears the settings; an empty box.
    b.sprite(settingsInitializers().front().kind, 0, 0, "");
    const DepthRow& picture = colouringItems().front();
    b.sprite(picture.kind, 960, 960, "elephant");

    // The picture in the canvas right of where the size pickers open
    // (they reach x 712), so that its lines never hide an option.
    b.section.screens.push_back(
        {"rm_c_animals_01",
         {{pad.kind, 0, 0}, {picture.kind, 1220, World::kHeight / 2}, {"obj_coloring_home_button", kHomeX, kHomeY}}});
    return std::move(b.section);
}

}  // namespace mc::content
