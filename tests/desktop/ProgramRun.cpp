#include "ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

// POSIX has a program declare environ itself; glibc also declares it, under _GNU_SOURCE only.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace engine::testing {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> ProgramRun::errorLines() const {
    std::vector<std::string> lines;
    std::istringstream in(err);
    // Empty lines are kept and a last line without a line end still counts: "a\n\nb" gives "a", ""
    // and "b".
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string ProgramRun::lastErrorLine() const {
    const std::vector<std::string> lines = errorLines();
    return lines.empty() ? std::string() : lines.back();
}

ProgramRun runPawpop(const std::vector<std::string>& arguments, const std::string& workFolder) {
    const std::string outPath = (std::filesystem::path(workFolder) / "pawpop.out").string();
    const std::string errPath = (std::filesystem::path(workFolder) / "pawpop.err").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    // The program runs in the work folder, so anything it writes beside itself lands there; a
    // program built for another processor runs under the build's emulator (spliced into the
    // one command line, which is why its literals join with no comma).
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    std::vector<std::string> words = {"/bin/sh", "-c", "cd \"$0\" && exec " PAWPOP_PROGRAM_EMULATOR " \"$@\"",
                                      workFolder, PAWPOP_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t child = 0;
    if (posix_spawn(&child, "/bin/sh", &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        if (waitpid(child, &status, 0) == child && WIFEXITED(status))
            run.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&files);
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    return run;
}

}  // namespace engine::testing
