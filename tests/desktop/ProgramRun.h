#pragma once

#include <string>
#include <vector>

namespace engine::testing {

/// What a run of the desktop program came to.
struct ProgramRun {
    int exitCode = -1;  ///< -1 when it did not end by itself
    std::string out;    ///< what it wrote to stdout
    std::string err;    ///< what it wrote to stderr

    /// The lines of stderr, without their line ends.
    std::vector<std::string> errorLines() const;
    /// The last line of stderr, or nothing.
    std::string lastErrorLine() const;
};

/// Runs the built `pawpop` with `arguments` in the folder `workFolder` and waits for it to end.
ProgramRun runPawpop(const std::vector<std::string>& arguments, const std::string& workFolder);

}  // namespace engine::testing
