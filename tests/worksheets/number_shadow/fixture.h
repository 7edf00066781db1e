// What the number shadow tests share: the grid as the sheet is drawn, a
// screen opened and laid out, a drag by script, and the trace's creates and
// sounds in a form a table can hold.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "tests/support/harness.h"
#include "tests/support/sequence.h"
#include "worksheets/number_shadow/number_shadow.h"

namespace mc::test::shadows {

using namespace mc::content;
using namespace mc::number_shadow;

inline constexpr double kX[4] = {237, 716, 1202, 1682};
inline constexpr double kSilhouetteY = 352, kPieceY = 843;
inline constexpr double kBackX = 96, kBackY = 96;

inline std::string screen(int k) { return "rmnumshadow" + std::to_string(k); }
inline std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
inline std::string at(double x, double y) { return num(x) + " " + num(y); }

// Opens rmnumshadow<k> and runs up to its frame 15, when the layout is there.
inline void openLaidOut(Harness& h, int k) {
    h.run("goto " + screen(k) + "\nframes 15");
    ASSERT_EQ(h.world().screenName(), screen(k));
    ASSERT_EQ(h.world().screenFrame(), 15);
}

// Presses at the piece's home, moves to the point and releases there: three
// frames, the release testing the point.
inline void drag(Harness& h, int fromColumn, double x, double y) {
    h.run("press " + at(kX[fromColumn], kPieceY) + "\nmove " + at(x, y) + "\nrelease " + at(x, y));
}

// The column of the silhouette of number n on the row.
inline int silhouetteColumn(const NumberShadowLayout& row, int n) {
    for (int c = 0; c < 4; ++c)
        if (row.silhouettes[c] == n) return c;
    ADD_FAILURE() << n << " has no silhouette on screen " << row.screen;
    return 0;
}

inline const NumberShadowLayout& layoutOf(int k) {
    for (const auto& row : numberShadowLayouts())
        if (row.screen == k) return row;
    ADD_FAILURE() << "no row " << k;
    return numberShadowLayouts().front();
}

// "sf create KIND X Y DEPTH", "sf destroy KIND", "sf play SOUND PRIO LOOP",
// "sf stop SOUND", "sf stop_all" and "sf screen NAME", in trace order.
inline std::vector<std::string> events(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        const std::string ev = traceValue(l, "ev");
        std::string e = std::to_string(Harness::screenFrameOf(l)) + " " + ev;
        if (ev == "create")
            e += " " + traceValue(l, "kind") + " " + traceValue(l, "x") + " " + traceValue(l, "y") + " " +
                 traceValue(l, "depth");
        else if (ev == "destroy")
            e += " " + traceValue(l, "kind");
        else if (ev == "play")
            e += " " + traceValue(l, "sound") + " " + traceValue(l, "prio") + " " + traceValue(l, "loop");
        else if (ev == "stop")
            e += " " + traceValue(l, "sound");
        else if (ev == "screen")
            e += " " + traceValue(l, "name");
        else if (ev != "stop_all")
            continue;
        out.push_back(e);
    }
    return out;
}

// The live items of the sheet's own families (numerals, silhouettes, filled
// numerals, the advance), as "KIND X Y".
inline std::vector<std::string> sheetItems(World& w) {
    std::vector<std::string> out;
    for (const auto& it : w.items())
        if (it->alive() && it->kindName().rfind("obj_num_shadow_", 0) == 0 && it->kindName() != "obj_num_shadow_ctrl")
            out.push_back(it->kindName() + " " + at(it->x, it->y));
    return out;
}

}  // namespace mc::test::shadows
