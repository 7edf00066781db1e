#include <cmath>

#include "content/content.h"

namespace mc::content {

SpriteDef centred(std::string name, double w, double h, std::string label) {
    SpriteDef s;
    s.name = std::move(name);
    s.width = w;
    s.height = h;
    s.xorigin = w / 2;
    s.yorigin = h / 2;
    s.label = std::move(label);
    return s;
}

std::vector<Placement> grid(const std::vector<std::string>& kinds, double cellW, double cellH) {
    const int n = static_cast<int>(kinds.size());
    const int cols = n <= 3 ? n : (n == 4 ? 2 : (n <= 6 ? 3 : (n <= 8 ? 4 : 5)));
    const int rows = cols ? (n + cols - 1) / cols : 0;
    // Keep clear of the home corner and the paging corners: the grid sits in
    // the band between y 200 and y 900.
    const double top = 200 + (700 - rows * cellH) / 2 + cellH / 2;
    std::vector<Placement> out;
    for (int i = 0; i < n; ++i) {
        const int r = i / cols, c = i % cols;
        const int inRow = (r == rows - 1) ? n - r * cols : cols;
        const double left = (World::kWidth - inRow * cellW) / 2 + cellW / 2;
        out.push_back({kinds[static_cast<size_t>(i)], left + c * cellW, top + r * cellH});
    }
    return out;
}

}  // namespace mc::content
