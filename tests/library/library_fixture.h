// Shared by the library tests: their scratch folder and a writer of CR LF lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_dialogs.h"
#include "model/program_state.h"

namespace torvel::testing {

// Lines joined with CR LF, each one ended.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace torvel::testing
