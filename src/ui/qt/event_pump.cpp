#include "ui/qt/event_pump.h"

#include <QCoreApplication>

namespace torvel {

EventPump::EventPump(Now now) : now_(std::move(now)) {}

void EventPump::Yield() {
    const TimePoint now = now_();
    if (ran_ && now - last_ < kInterval) return;
    ProcessNow();
}

void EventPump::ProcessNow() {
    if (stopped_) return;
    ran_ = true;
    last_ = now_();
    ++depth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --depth_;
}

}  // namespace torvel
