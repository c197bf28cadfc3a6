// Program-wide state of the edge-stress engine and design.
#pragma once

namespace torvel {

struct H51Input {};
struct EdgeStressState {};

}  // namespace torvel
