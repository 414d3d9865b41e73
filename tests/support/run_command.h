// SPDX-License-Identifier: MIT
// The command line run in-process as a user types it: what it printed and
// the status it left with (none: the viewer would start); and the check of a
// command line that is refused.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "velmarin/command_line/commands.h"

namespace velmarin::command_line::test {

struct Outcome {
    std::optional<int> status;
    std::string out, err;
};

inline Outcome run(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "velmarin");
    std::ostringstream out, err;
    const std::optional<int> status = runCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

// A command line that is refused: the status, a part of what standard error
// says, and whether the usage text follows.
struct RefusedCase {
    std::string what;
    std::vector<std::string> arguments;
    int status;
    std::string says;
    bool usage;
};

// Runs the case: nothing on standard output, the status, the words and the
// usage as the case says. What was printed, for further checks.
inline Outcome expectRefused(const RefusedCase &c)
{
    SCOPED_TRACE(c.what);
    const Outcome r = run(c.arguments);
    EXPECT_EQ(r.status, std::optional<int>(c.status)) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_FALSE(c.says.empty()) << "an empty text is found in any message";
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("\nUsage: velmarin") != std::string::npos, c.usage) << r.err;
    return r;
}

} // namespace velmarin::command_line::test
