#include "ui/qt/event_pump.h"

#include <QCoreApplication>

#include <algorithm>

#include "ui/controls/window_system.h"
#include "ui/qt/vector_state.h"

namespace torvel {

EventPump::EventPump(WindowSystem& system, Now now) : system_(system), now_(std::move(now)) {}

namespace {

// Looks closer together than the first make the stride grow; a look later than the second
// sets it back to every call, so slow yields are never kept waiting.
constexpr std::chrono::microseconds kFastLooks{50};
constexpr std::chrono::microseconds kSlowLook{1000};
constexpr int kMaxStride = 64;

}  // namespace

void EventPump::Look() {
    const TimePoint now = now_();
    const auto sinceLook = now - lastLook_;
    lastLook_ = now;
    if (sinceLook < kFastLooks) {
        stride_ = std::min(2 * stride_, kMaxStride);
    } else if (sinceLook > kSlowLook) {
        stride_ = 1;
    }
    untilLook_ = stride_;
    if (ran_ && now - last_ < kInterval) return;
    ProcessNow();
}

void EventPump::ProcessNow() {
    if (stopped_) return;
    ran_ = true;
    last_ = now_();
    const auto start = std::chrono::steady_clock::now();
    system_.Apply();
    ++depth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --depth_;
    ClearUpperVectorState();
    processingSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace torvel
