// An engine host that counts the call-outs and can ask for a stop at a chosen yield.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"

namespace torvel::testing {

class CountingHost : public NullEngineHost {
public:
    void YieldNow() override {
        ++yields;
        if (onYield) onYield(yields);
    }
    void FillParmsGrid() override { ++parmsGridFills; }
    void FillOutputGrid() override { ++outputGridFills; }
    void SetOutputText(const std::string& text) override {
        NullEngineHost::SetOutputText(text);
        outputTexts.push_back(text);
    }

    long yields = 0;
    int parmsGridFills = 0;
    int outputGridFills = 0;
    std::vector<std::string> outputTexts;
    // Runs at every yield with the yield's number.
    std::function<void(long)> onYield;
};

}  // namespace torvel::testing
