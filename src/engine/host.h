// EngineHost: what an engine needs from its caller while it works. The inputs of a run are
// plain program state; this interface carries only the yield points, the texts the run shows
// and the notices that something must be redrawn. NullEngineHost does nothing and serves tests
// and benchmarks.
#pragma once

#include <atomic>
#include <string>

namespace torvel {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // A yield point: lets pending window events run. Handlers may set StopRequested, which the
    // engines test right after. Engines yield millions of times a second, so a host whose
    // events are due only now and then hands the flag that says so (SetYieldDue) and the test
    // of it is made here, inline; a host without a flag is asked at every yield.
    void Yield() {
        if (yieldDue_ == nullptr || yieldDue_->load(std::memory_order_relaxed)) YieldNow();
    }

    // The shared records changed: redraw the parameter and result grids from them.
    virtual void FillParmsGrid() = 0;
    virtual void FillOutputGrid() = 0;

    // The gear or its results changed: redraw the footprint plot.
    virtual void PlotGear() = 0;
    // The rigid reference wheel was chosen afresh: the wheel selection starts again.
    virtual void ReferenceWheelChosen() = 0;

    // The detail text (the detail window's txtOutput).
    virtual std::string OutputText() const = 0;
    virtual void SetOutputText(const std::string& text) = 0;
    // The stress text of the main window (txtStress).
    virtual void SetStressText(const std::string& text) = 0;

    // The detail text the detail window shows next: 0 Flexible, 1 Rigid, ...
    virtual void SelectDetailOption(int index) = 0;

protected:
    // What a yield does when it is due.
    virtual void YieldNow() = 0;
    // While *due is false a yield does nothing; the flag outlives the host.
    void SetYieldDue(const std::atomic<bool>* due) { yieldDue_ = due; }

private:
    const std::atomic<bool>* yieldDue_ = nullptr;
};

// Does nothing; keeps the texts it is given, so tests can look at what the engines wrote.
class NullEngineHost : public EngineHost {
public:
    void YieldNow() override {}
    void FillParmsGrid() override {}
    void FillOutputGrid() override {}
    void PlotGear() override {}
    void ReferenceWheelChosen() override {}
    std::string OutputText() const override { return outputText; }
    void SetOutputText(const std::string& text) override { outputText = text; }
    void SetStressText(const std::string& text) override { stressText = text; }
    void SelectDetailOption(int index) override { detailOption = index; }

    std::string outputText;
    std::string stressText;
    int detailOption = -1;
};

}  // namespace torvel
