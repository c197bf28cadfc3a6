// Not a timing: many random valid gears (wheel counts evenly 1 to 24) through every
// computation of one aircraft, as the suite's random-gear test does with a few hundred.
// Prints every gear that ends in a run-time error or with unsound results (a NaN, an
// infinity, a negative thickness) and a count of each; exits with 1 when any result was
// unsound. Arguments: the number of gears (default 2000) and the seed (default 1).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/random_gears.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 1;
    torvel::testing::RandomGearMaker maker(seed);
    int unsound = 0, failed = 0;
    for (int i = 0; i < count; ++i) {
        const torvel::testing::RandomGear gear = maker.Next();
        const torvel::testing::GearFaults faults = torvel::testing::RunEveryComputation(gear);
        for (const std::string& f : faults.unsound) std::printf("gear %d: %s\n", i, f.c_str());
        for (const std::string& f : faults.errors) std::printf("gear %d: %s\n", i, f.c_str());
        if (!faults.unsound.empty() || !faults.errors.empty()) {
            std::printf("  %s\n", gear.Describe().c_str());
        }
        if (!faults.unsound.empty()) ++unsound;
        if (!faults.errors.empty()) ++failed;
    }
    std::printf("%d gears (seed %u): %d with unsound results, %d with run-time errors\n", count,
                seed, unsound, failed);
    return unsound == 0 ? 0 : 1;
}
