// Program-wide working state of the flexible engine.
#pragma once

namespace torvel {

struct FlexibleRunDataRecord {};
struct DepthBracketRecord {};

}  // namespace torvel
