// Random valid gears from a fixed seed through every computation of one aircraft: none may
// end with a NaN or a negative thickness. Run-time errors (shown by the window in its
// "Unexpected Error" boxes) are listed in the output. bench_random_gears runs more gears.
#include <gtest/gtest.h>

#include <iostream>

#include "common/random_gears.h"

namespace torvel::testing {
namespace {

TEST(RandomGears, EveryComputationEndsWithSoundResults) {
    // Mostly gears of a few wheels, so that the suite stays quick; every count up to 24 occurs.
    RandomGearMaker maker(20261229, 6);
    for (int i = 0; i < 200; ++i) {
        const RandomGear gear = maker.Next();
        const GearFaults faults = RunEveryComputation(gear);
        for (const std::string& f : faults.unsound) ADD_FAILURE() << f << "\n  " << gear.Describe();
        for (const std::string& f : faults.errors) {
            std::cout << "gear " << i << ": " << f << "\n  " << gear.Describe() << "\n";
        }
    }
}

}  // namespace
}  // namespace torvel::testing
