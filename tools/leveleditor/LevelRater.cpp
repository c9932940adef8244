/*
 * Rates a level by running the level bot in several child processes and reading one line per game
 * from their standard output. start writes the level and target to a temporary folder, shares the
 * seeds out among the children and returns without waiting for them. After that, poll gathers
 * whatever has arrived without blocking, or finish blocks until all children have ended; both then
 * refresh the totals in the current rating. running holds the children that have not yet been
 * waited for, and cancel kills them, which start and the destructor rely on.
 */
#include "tools/leveleditor/LevelRater.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/levelbot/LevelSummary.h"
#include "tools/leveleditor/EditedFile.h"

// POSIX has a program declare environ itself; glibc also declares it, under _GNU_SOURCE only.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

constexpr const char* kTargetFileName = "targetinfo.xml";

std::string programFolder() {
    // On Linux this link names the running program's file, so the result doesn't depend on the
    // working directory or on how the program was called.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

}  // namespace

LevelRater::LevelRater(std::string levelbot, std::string assetRoot, int workers)
    : levelbot(std::move(levelbot)), assetRoot(std::move(assetRoot)), workers(workers) {}

// The children go first, so that none still reads the folder when it is removed.
LevelRater::~LevelRater() {
    cancel();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

int LevelRater::defaultWorkers() {
    // hardware_concurrency may return 0 when it can't tell; max turns the resulting -1 into one
    // worker. Otherwise one core stays free for the editor.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

std::string LevelRater::findLevelbot() {
    // The program lives in build/PRESET/platform/desktop, the level bot in build/PRESET/tools/levelbot.
    const std::filesystem::path here = programFolder();
    for (const std::filesystem::path& candidate :
         {here / "levelbot", here / "../../tools/levelbot/levelbot", here / "../tools/levelbot/levelbot"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.lexically_normal().string();
    }
    return {};
}

// Drops the previous rating, children included, so that no old game is counted for the new
// drawing. Without a level bot the rating stays blank.
void LevelRater::start(const RatingRequest& request) {
    cancel();
    noisyResults.clear();
    current = LevelRating{};
    if (!available())
        return;
    // The process id keeps two running editors out of each other's files. The folder is made once
    // and reused by later ratings.
    if (folder.empty()) {
        std::error_code error;
        const std::filesystem::path made =
            std::filesystem::temp_directory_path(error) / ("pawpop-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made, error);
        folder = made.string();
    }
    const std::string levelFile = folder + "/" + request.levelFileName;
    const std::string targetFile = folder + "/" + kTargetFileName;
    std::string error;
    if (!writeFileSafely(levelFile, request.levelText, &error) ||
        !writeFileSafely(targetFile, request.targetText, &error)) {
        current.failed = true;
        return;
    }
    const std::vector<std::string> common = {levelbot,
                                             "--mode",
                                             request.kindName,
                                             "--level",
                                             std::to_string(request.level),
                                             "--file",
                                             levelFile,
                                             "--targets",
                                             targetFile,
                                             "--assets",
                                             assetRoot,
                                             "--cat",
                                             std::to_string(request.cat),
                                             "--each-game"};
    current.games = request.games;
    current.carefulGames = request.carefulGames;
    // Contiguous runs of seeds, as even as they go; the careful games take one of the workers.
    const int processes = std::max(1, std::min(workers - (request.carefulGames > 0 ? 1 : 0), request.games));
    int seed = 1;
    for (int i = 0; i < processes; ++i) {
        // The first processes take one game more until the remainder is used up. With 20 games and
        // 6 processes, two play 4 and four play 3, so their first seeds are 1, 5, 9, 12, 15 and
        // 18, with no seed played twice.
        const int games = request.games / processes + (i < request.games % processes ? 1 : 0);
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(),
                         {"--noisy", "--first-seed", std::to_string(seed), "--seeds", std::to_string(games)});
        seed += games;
        // A child that can't be started marks the rating failed, but the others still run and
        // their games still count.
        if (!spawn(arguments, false, games))
            current.failed = true;
    }
    if (request.carefulGames > 0) {
        std::vector<std::string> arguments = common;
        arguments.insert(arguments.end(), {"--seeds", std::to_string(request.carefulGames)});
        if (!spawn(arguments, true, request.carefulGames))
            current.failed = true;
    }
}

bool LevelRater::spawn(const std::vector<std::string>& arguments, bool careful, int games) {
    int pipeEnds[2];
    // O_CLOEXEC keeps the pipe out of other children; one that inherited the write end would hold
    // off the end of output for this one. The copy that dup2 puts on standard output lacks the
    // flag, so the child keeps that one.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The pointers borrow from arguments, which outlives the spawn call, and the list must end
    // with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, levelbot.c_str(), &actions, nullptr, argv.data(), environ);
    // Next, the parent closes its own write end, whether or not the spawn worked: while that
    // stayed open, reading would not reach the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    Worker worker;
    worker.pid = pid;
    worker.output = pipeEnds[0];
    worker.careful = careful;
    worker.expected = games;
    running.push_back(std::move(worker));
    return true;
}

// Lines that aren't a game's result are skipped and not counted as received. One win among the
// careful games is enough to set carefulWon.
void LevelRater::take(Worker& worker, const std::string& line) {
    const auto game = readGameLine(line);
    if (!game)
        return;
    ++worker.received;
    if (worker.careful) {
        ++current.carefulPlayed;
        current.carefulWon = current.carefulWon || game->second.won();
    } else {
        noisyResults.push_back(game->second);
    }
}

// Reads what a worker has written and, once its output ends, closes the pipe, collects the process
// and marks it as ended. Without wait it returns as soon as the pipe is empty for now.
void LevelRater::reap(Worker& worker, bool wait) {
    char buffer[4096];
    for (;;) {
        // The pipe was made non-blocking for poll; clearing the flag lets read sleep until there
        // is data or the output ends.
        if (wait) {
            const int flags = ::fcntl(worker.output, F_GETFL);
            ::fcntl(worker.output, F_SETFL, flags & ~O_NONBLOCK);
        }
        const ssize_t got = ::read(worker.output, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && !wait && errno == EAGAIN)
                return;  // nothing more for now; the worker goes on
            break;       // the worker closed its output: it has ended
        }
        worker.pending.append(buffer, static_cast<std::size_t>(got));
        // A read may stop in the middle of a line, so only text up to a newline is taken and the
        // rest waits in pending. "ab" followed by "c\n" gives the single line "abc".
        for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
            take(worker, worker.pending.substr(0, end));
            worker.pending.erase(0, end + 1);
        }
    }
    ::close(worker.output);
    worker.output = -1;
    // Waiting for the child keeps it from staying behind as a zombie. Its exit status isn't looked
    // at: a shortfall in received games is what marks the rating as failed.
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    worker.pid = -1;
    if (worker.received < worker.expected)
        current.failed = true;
}

void LevelRater::poll() {
    // Ended workers are removed only after the loop, recognised by the pid of -1 that reap leaves,
    // so the vector doesn't change while it is being walked.
    for (Worker& worker : running)
        reap(worker, false);
    running.erase(std::remove_if(running.begin(), running.end(), [](const Worker& w) { return w.pid < 0; }),
                  running.end());
    summarise();
}

// Workers are drained one after another. One whose pipe fills up meanwhile just pauses until its
// turn.
void LevelRater::finish() {
    for (Worker& worker : running)
        reap(worker, true);
    running.clear();
    summarise();
}

// Each entry in running still has a live pid and an open pipe, because poll removes the ended ones
// and finish clears the list. Killing before waiting keeps the wait short.
void LevelRater::cancel() {
    for (Worker& worker : running) {
        ::kill(worker.pid, SIGKILL);
        ::close(worker.output);
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
    }
    running.clear();
}

void LevelRater::summarise() {
    // The level bot's own sums, so the editor shows what `levelbot --noisy` prints.
    LevelSummary summary(BoardKind{}, 0, 0, "");
    // The sums are rebuilt from all noisy games at each call, so repeated polls don't count a game
    // twice. Careful games stay out of them and are counted in take.
    for (const PlayResult& result : noisyResults)
        summary.add(result);
    current.played = summary.played();
    current.won = summary.won();
    current.medianShotsLeft = summary.medianShotsLeft();
}
