// The event pump behind the yield points: lets pending window events run, but at most once
// every few milliseconds of wall time, so that long computations that yield very often stay
// fast. Stop requests are still tested at every yield point by the engines.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace torvel {

class WindowSystem;

class EventPump {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Now = std::function<TimePoint()>;

    static constexpr std::chrono::milliseconds kInterval{20};
    // The windows are painted at most this often from the yields, ten frames a second: a frame
    // costs one to two milliseconds, and a batch computes an aircraft in less, so a faster
    // rate would show no more of a run and slow it. Events run every kInterval.
    static constexpr std::chrono::milliseconds kFrameInterval{100};

    // Hands Qt the pending looks of system before the events run. On the system's clock a
    // timer thread marks when kInterval has passed, so a yield only reads that mark; a clock
    // given here or by SetClock (a test's) is read at the yields instead.
    explicit EventPump(WindowSystem& system);
    EventPump(WindowSystem& system, Now now);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Lets pending events run when kInterval has passed since they last ran; else returns.
    // Engines yield up to tens of millions of times a second.
    void Yield() {
        if (!due_.load(std::memory_order_relaxed)) return;
        if (clock_) {
            if (--untilLook_ > 0) return;
            Look();
        } else {
            ProcessNow();
        }
    }
    // False while a yield would return at once: an engine's host tests it inline. Always true
    // on a given clock, which is read at the yields.
    const std::atomic<bool>& Due() const { return due_; }
    // Lets pending events run now.
    void ProcessNow();
    // Replaces the clock; a test's clock can make every yield let events run.
    void SetClock(Now now);
    // From now on nothing runs: the program is ending.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }
    // True while events run from a yield point: a handler running now interrupts a command.
    bool Pumping() const { return depth_ > 0; }
    // Wall time spent letting events run so far [s].
    double ProcessingSeconds() const { return processingSeconds_; }

private:
    // On a given clock: reads it, only every so many calls while the calls come fast.
    void Look();
    // The timer thread: marks due_ once kInterval has passed since the events last ran.
    void Tick();
    void StartTimer();
    void StopTimer();

    // Holds back the windows' paints of a round that comes too soon after the last frame.
    class FrameGate;

    WindowSystem& system_;
    std::unique_ptr<FrameGate> frames_;
    TimePoint lastFrame_{};
    bool framed_ = false;
    Now clock_;  // empty: the system's clock and the timer thread
    TimePoint last_{};
    TimePoint lastLook_{};
    int stride_ = 1;     // calls from one look at the clock to the next
    int untilLook_ = 0;  // calls left until the next look
    bool ran_ = false;
    bool stopped_ = false;
    int depth_ = 0;
    double processingSeconds_ = 0;

    std::atomic<bool> due_{true};  // the first yield lets events run
    std::thread timer_;
    std::mutex timerMutex_;
    std::condition_variable timerWake_;
    TimePoint deadline_ = TimePoint::max();  // when due_ is set next; max: not armed
    bool rearmed_ = false;
    bool quit_ = false;
};

}  // namespace torvel
