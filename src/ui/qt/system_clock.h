// The Clock of the running program: the computer's local date and time.
#pragma once

#include "platform/clock.h"

namespace torvel {

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

}  // namespace torvel
