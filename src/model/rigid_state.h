// Program-wide run state of the rigid interior-stress engine.
#pragma once

namespace torvel {

struct RigidRunState {};

}  // namespace torvel
