// SPDX-License-Identifier: MIT
// --shield: the air kerma of a point source behind slab layers (point_kernel).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmarin::command_line {

// Every value as typed. Returns 0, 1 for a file that cannot be read or used
// (or a target no thickness reaches), 2 for a value that is no usable one
// (the caller adds the usage).
struct ShieldRequest {
    std::optional<std::string> source;   // "Cs-137", "0.662:0.851,..."
    std::optional<std::string> activity; // "1GBq"
    std::optional<std::string> distance; // "1m"
    std::vector<std::string> layers;     // "FILE:THICKNESS"
    std::optional<std::string> buildup;  // a data file or a table material ("lead")
    std::optional<std::string> target;   // "2.5uGy/h"
};
int runShield(const ShieldRequest &request, std::ostream &out, std::ostream &err);

} // namespace velmarin::command_line

#include "velmarin/command_line/commands.h"

namespace velmarin::command_line {

// --attenuation FILE... --processes: the same tables, each row followed by
// XCOM's cross sections by process (cm2/g) at its energy and edge side.
int runAttenuationProcesses(const AttenuationRequest &request, std::ostream &out,
                            std::ostream &err);

} // namespace velmarin::command_line
