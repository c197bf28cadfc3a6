// EngineHost: what the engines ask of the main window. The engines reach the window only
// through this interface; NullEngineHost does nothing and serves tests and benchmarks.
#pragma once

#include <string>

namespace torvel {

class EngineHost {
public:
    virtual ~EngineHost() = default;

    // Let pending window events run (a yield point). Handlers may set StopRequested.
    virtual void Yield() = 0;

    // Redraw the main window's parameter and result grids from the shared records.
    virtual void FillParmsGrid() = 0;
    virtual void FillOutputGrid() = 0;

    // Redraw the footprint plot.
    virtual void PlotGear() = 0;
    // Press the wheel-selection command (cmdSelectWheel).
    virtual void PressSelectWheel() = 0;
    // Blank the captions of the selected-wheel labels.
    virtual void ClearSelectedWheelLabels() = 0;

    // The detail window's text box (txtOutput).
    virtual std::string OutputText() const = 0;
    virtual void SetOutputText(const std::string& text) = 0;
    // The main window's stress box (txtStress).
    virtual void SetStressText(const std::string& text) = 0;

    // Preselect the detail window's pavement option: 0 Flexible, 1 Rigid, ...
    virtual void SelectDetailOption(int index) = 0;

    // The check box "PCA Thick" (chkPCAThicknessDesign).
    virtual bool PCAThicknessDesignChecked() const = 0;
    // The option "Edge Stress" of the mode group (optCalcMode(5)).
    virtual bool EdgeStressModeSelected() const = 0;
};

// Does nothing; keeps the texts it is given and answers the check boxes from its fields, so
// tests can set them and look at what the engines wrote.
class NullEngineHost : public EngineHost {
public:
    void Yield() override {}
    void FillParmsGrid() override {}
    void FillOutputGrid() override {}
    void PlotGear() override {}
    void PressSelectWheel() override {}
    void ClearSelectedWheelLabels() override {}
    std::string OutputText() const override { return outputText; }
    void SetOutputText(const std::string& text) override { outputText = text; }
    void SetStressText(const std::string& text) override { stressText = text; }
    void SelectDetailOption(int index) override { detailOption = index; }
    bool PCAThicknessDesignChecked() const override { return pcaThickness; }
    bool EdgeStressModeSelected() const override { return edgeStressMode; }

    std::string outputText;
    std::string stressText;
    int detailOption = -1;
    bool pcaThickness = true;
    bool edgeStressMode = false;
};

}  // namespace torvel
