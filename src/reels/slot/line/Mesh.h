#pragma once

#include <vector>

namespace slot::line {

// A textured triangle list: x, y per vertex, one u, v pair per vertex in 0 … 1 of the
// texture, and three vertex indexes per triangle. Drawn without culling.
struct Mesh {
    std::vector<double> vertices;
    std::vector<double> uvDatas;
    std::vector<int> indices;
};

} // namespace slot::line
