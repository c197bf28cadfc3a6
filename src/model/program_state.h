// ProgramState: every program-wide record and variable, in one object created by main() and
// passed by reference. A family's own variables sit in a member named after their owner.
#pragma once

#include <string>

#include "model/aircraft_library.h"
#include "model/edge_state.h"
#include "model/evaluation_state.h"
#include "model/flexible_state.h"
#include "model/library_state.h"
#include "model/records.h"
#include "model/rigid_state.h"
#include "model/ui_state.h"

namespace torvel {

struct ProgramState {
    CurrentGearRecord CurrentGear;
    EvaluationParametersRecord EvaluationParameters;
    PavementResultsRecord PavementResults;
    ComputationModesRecord ComputationModes;
    RunControlRecord RunControl;
    UnitSystem Units;
    AircraftLibraryRecord AircraftLibrary;

    // Shared with the main window: the rigid reference wheel (0 = automatic choice).
    Integer RigidReferenceWheel = 0;
    Integer LastRigidReferenceWheel = 0;
    // Wheels were edited since the aircraft was loaded (read by the edge-stress design).
    bool GearModified = false;

    // Flexible engine.
    FlexibleRunDataRecord FlexibleRunData;
    DepthBracketRecord DepthBracket;
    // Rigid interior-stress engine.
    RigidRunState RigidRun;
    // Edge-stress engine and design.
    H51Input H51Rec;
    EdgeStressState EdgeStress;
    // Library files.
    LibraryFilesState LibraryFiles;
    // Evaluation procedures.
    EvaluationState Evaluation;
    // Windows and start-up.
    UiState Ui;

    int MsgAnswer = 0;       // answer of the last message box
    std::string TextBuffer;  // scratch text for messages
};

}  // namespace torvel
