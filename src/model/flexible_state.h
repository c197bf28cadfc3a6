// Program-wide working state of the flexible engine.
#pragma once

#include <string>

namespace torvel {

struct FlexibleRunDataRecord {
    // Text buffer of the flexible detail report; the edge-stress design builds its report here too.
    std::string OutputDetailsText;
};
struct DepthBracketRecord {};

}  // namespace torvel
