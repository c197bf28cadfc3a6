#include "evaluation/engine_timing.h"

#include <chrono>

#include "ui/main_window.h"
#include "ui/qt/event_pump.h"

namespace torvel {

namespace {

using Clock = std::chrono::steady_clock;

// Hands every request to the window; times all but the yields, which are far too frequent to
// time one by one (the event pump counts the time they let events run). The yields go straight
// to the pump, and only when its flag says events are due.
class TimedHost : public EngineHost {
public:
    explicit TimedHost(frmGear& gear) : gear_(gear), pump_(gear.Pump()) {
        SetYieldDue(&pump_.Due());
    }

    void YieldNow() override { pump_.Yield(); }
    void FillParmsGrid() override {
        Timed([&] { gear_.FillParmsGrid(); });
    }
    void FillOutputGrid() override {
        Timed([&] { gear_.FillOutputGrid(); });
    }
    void PlotGear() override {
        Timed([&] { gear_.PlotGear(); });
    }
    void ReferenceWheelChosen() override {
        Timed([&] { gear_.ReferenceWheelChosen(); });
    }
    std::string OutputText() const override { return gear_.OutputText(); }
    void SetOutputText(const std::string& text) override {
        Timed([&] { gear_.SetOutputText(text); });
    }
    void SetStressText(const std::string& text) override {
        Timed([&] { gear_.SetStressText(text); });
    }
    void SelectDetailOption(int index) override {
        Timed([&] { gear_.SelectDetailOption(index); });
    }

    double WindowSeconds() const { return windowSeconds_; }

private:
    template <typename F>
    void Timed(F&& f) {
        const auto start = Clock::now();
        f();
        windowSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
    }

    frmGear& gear_;
    EventPump& pump_;
    double windowSeconds_ = 0;
};

// Adds the engine's share when the run ends, also by an error.
class EngineStopwatch {
public:
    EngineStopwatch(frmGear& gear, ProgramState& state, const TimedHost& host)
        : gear_(gear),
          state_(state),
          host_(host),
          start_(Clock::now()),
          pumped_(gear.Pump().ProcessingSeconds()) {}
    ~EngineStopwatch() {
        const double total = std::chrono::duration<double>(Clock::now() - start_).count();
        const double pumped = gear_.Pump().ProcessingSeconds() - pumped_;
        state_.Evaluation.EngineSeconds += total - pumped - host_.WindowSeconds();
    }
    EngineStopwatch(const EngineStopwatch&) = delete;
    EngineStopwatch& operator=(const EngineStopwatch&) = delete;

private:
    frmGear& gear_;
    ProgramState& state_;
    const TimedHost& host_;
    Clock::time_point start_;
    double pumped_;
};

}  // namespace

void RunEngine(frmGear& gear, ProgramState& state, const std::function<void(EngineHost&)>& run) {
    TimedHost host(gear);
    const EngineStopwatch stopwatch(gear, state, host);
    run(host);
}

}  // namespace torvel
