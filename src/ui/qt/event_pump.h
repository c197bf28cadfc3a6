// The event pump behind the yield points: lets pending window events run, but at most once
// every few milliseconds of wall time, so that long computations that yield very often stay
// fast. Stop requests are still tested at every yield point by the engines.
#pragma once

#include <chrono>
#include <functional>

namespace torvel {

class WindowSystem;

class EventPump {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    static constexpr std::chrono::milliseconds kInterval{20};

    // Hands Qt the pending looks of system before the events run.
    explicit EventPump(
        WindowSystem& system, Now now = [] { return std::chrono::steady_clock::now(); });

    // Lets pending events run when kInterval has passed since they last ran; else returns.
    // Engines yield up to tens of millions of times a second, so the clock is read only every
    // so many calls while the calls come that fast.
    void Yield() {
        if (--untilLook_ > 0) return;
        Look();
    }
    // Lets pending events run now.
    void ProcessNow();
    // Replaces the clock; a test's clock can make every yield let events run.
    void SetClock(Now now) { now_ = std::move(now); }
    // From now on nothing runs: the program is ending.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }
    // True while events run from a yield point: a handler running now interrupts a command.
    bool Pumping() const { return depth_ > 0; }
    // Wall time spent letting events run so far [s].
    double ProcessingSeconds() const { return processingSeconds_; }

private:
    void Look();

    WindowSystem& system_;
    Now now_;
    TimePoint last_{};
    TimePoint lastLook_{};
    int stride_ = 1;     // calls from one look at the clock to the next
    int untilLook_ = 0;  // calls left until the next look
    bool ran_ = false;
    bool stopped_ = false;
    int depth_ = 0;
    double processingSeconds_ = 0;
};

}  // namespace torvel
