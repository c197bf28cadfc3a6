#include "ui/qt/event_pump.h"

#include <QCoreApplication>

#include <algorithm>

#include "ui/controls/window_system.h"
#include "ui/qt/vector_state.h"

namespace torvel {

EventPump::EventPump(WindowSystem& system) : system_(system) {
    StartTimer();
}

EventPump::EventPump(WindowSystem& system, Now now) : system_(system), clock_(std::move(now)) {}

EventPump::~EventPump() {
    StopTimer();
}

namespace {

// Looks closer together than the first make the stride grow; a look later than the second
// sets it back to every call, so slow yields are never kept waiting.
constexpr std::chrono::microseconds kFastLooks{50};
constexpr std::chrono::microseconds kSlowLook{1000};
constexpr int kMaxStride = 64;

}  // namespace

void EventPump::SetClock(Now now) {
    StopTimer();
    clock_ = std::move(now);
}

void EventPump::StartTimer() {
    timer_ = std::thread([this] { Tick(); });
}

void EventPump::StopTimer() {
    if (!timer_.joinable()) return;
    {
        const std::lock_guard lock(timerMutex_);
        quit_ = true;
    }
    timerWake_.notify_one();
    timer_.join();
}

void EventPump::Tick() {
    std::unique_lock lock(timerMutex_);
    while (!quit_) {
        if (deadline_ == TimePoint::max()) {
            timerWake_.wait(lock, [this] { return quit_ || rearmed_; });
        } else if (!timerWake_.wait_until(lock, deadline_, [this] { return quit_ || rearmed_; })) {
            due_.store(true, std::memory_order_relaxed);
            deadline_ = TimePoint::max();
        }
        rearmed_ = false;
    }
}

void EventPump::Look() {
    const TimePoint now = clock_();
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
    due_.store(false, std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    last_ = clock_ ? clock_() : start;
    if (!clock_) {
        // Due kInterval after this round began, as on a clock read at the yields: a command
        // run from this round that yields itself lets events run again after kInterval.
        {
            const std::lock_guard lock(timerMutex_);
            deadline_ = last_ + kInterval;
            rearmed_ = true;
        }
        timerWake_.notify_one();
    }
    system_.Apply();
    ++depth_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --depth_;
    ClearUpperVectorState();
    processingSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace torvel
