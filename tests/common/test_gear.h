// The builder of test gears for the tests and the benchmarks: the wheels of a gear, and the
// few fields most tests set, written into the current gear and a library entry.
#pragma once

#include <string>
#include <vector>

#include "model/aircraft_library.h"
#include "model/records.h"

namespace torvel::testing {

struct TestWheel {
    float x, y;  // WheelX, WheelY [in]
};
using TestWheels = std::vector<TestWheel>;

struct TestGear {
    std::string name = "Test Gear";
    double grossWeight = 0;        // [lb]
    double pcntOnMainGears = 100;  // [%] on all main gears
    Integer nMainGears = 2;
    double tirePressure = 0;  // [psi]
    TestWheels wheels;
};

// Wheels 1 to n of the gear, and NTires = n.
inline void SetWheels(CurrentGearRecord& gear, const TestWheels& wheels) {
    gear.NTires = static_cast<Integer>(wheels.size());
    for (int i = 1; i <= gear.NTires; ++i) {
        gear.WheelX[i] = wheels[static_cast<std::size_t>(i - 1)].x;
        gear.WheelY[i] = wheels[static_cast<std::size_t>(i - 1)].y;
    }
}

// The same wheels in the library entry of slot, which keeps WheelX as TY and WheelY as TX.
inline void SetLibraryWheels(AircraftLibraryRecord& lib, int slot, const TestWheels& wheels) {
    lib.LibNTires[slot] = static_cast<Integer>(wheels.size());
    for (int i = 1; i <= static_cast<int>(wheels.size()); ++i) {
        lib.LibTY(slot, i) = wheels[static_cast<std::size_t>(i - 1)].x;
        lib.LibTX(slot, i) = wheels[static_cast<std::size_t>(i - 1)].y;
    }
}

// The name, the load, the main gears, the pressure and the wheels of the test gear.
inline void SetGear(CurrentGearRecord& gear, const TestGear& test) {
    gear.AircraftName = test.name;
    gear.GrossWeight = test.grossWeight;
    gear.PcntOnMainGears = test.pcntOnMainGears;
    gear.NMainGears = test.nMainGears;
    gear.TirePressure = test.tirePressure;
    SetWheels(gear, test.wheels);
}

}  // namespace torvel::testing
