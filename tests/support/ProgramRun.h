#pragma once

// The real program run as a command, the way it runs on a machine with no
// desktop: its exit status, what it wrote to standard output and error, and
// what it left in a directory.

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace program_run {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string contents(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The settings folder of a run in `dir`: beside it, so that it is not among
// the files the run leaves.
inline fs::path settingsFolder(const fs::path &dir) {
    return dir.string() + ".config";
}

// Starts `program` with `args`, without a display (DISPLAY, WAYLAND_DISPLAY,
// WAYLAND_SOCKET, XDG_RUNTIME_DIR, XDG_SESSION_TYPE) and QT_QPA_PLATFORM, on a
// Japanese desktop (LANG=ja_JP.UTF-8) with the settings
// in settingsFolder(dir) unless `environment` ("NAME=value") says otherwise;
// its output goes to files in `dir`. Its process id; 0 when it did not start.
inline pid_t start(const std::string &program, const std::vector<std::string> &args,
                   const fs::path &dir, const std::vector<std::string> &environment = {}) {
    const std::set<std::string> given{
        "DISPLAY",          "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
        "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "LANG",           "LANGUAGE",
        "LC_ALL",           "LC_MESSAGES",     "XDG_CONFIG_HOME"};
    std::vector<std::string> env{"LANG=ja_JP.UTF-8",
                                 "XDG_CONFIG_HOME=" + settingsFolder(dir).string()};
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!given.count(entry.substr(0, entry.find('='))))
            env.push_back(entry);
    }
    for (const std::string &entry : environment) {
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&name](const std::string &e) { return e.rfind(name, 0) == 0; });
        env.push_back(entry);
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto pointers = [](std::vector<std::string> &strings) {
        std::vector<char *> p;
        for (std::string &s : strings)
            p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char *> argp = pointers(argv), envp = pointers(env);
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    if (posix_spawn(&pid, argp[0], &files, nullptr, argp.data(), envp.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Runs `program` as start() starts it and waits for its end; its output
// files in `dir` are removed again.
inline Outcome run(const std::string &program, const std::vector<std::string> &args,
                   const fs::path &dir, const std::vector<std::string> &environment = {}) {
    Outcome o;
    if (const pid_t pid = start(program, args, dir, environment)) {
        int status = 0;
        waitpid(pid, &status, 0);
        o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";
    o.out = contents(out);
    o.err = contents(err);
    fs::remove(out);
    fs::remove(err);
    return o;
}

// The names in `dir`.
inline std::set<std::string> entries(const fs::path &dir) {
    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// `text` with every `from` made `to`.
inline std::string replaced(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    return text;
}

// A run of `program` in a scratch directory of its own that holds one
// sub-directory, `folder` (for the failures of a path that is a directory);
// "DIR" in the arguments and in the error stands for the scratch directory.
struct ScratchRun {
    fs::path dir;
    Outcome outcome;
    // The error the run should give, with DIR put in.
    std::string expectedError(const std::string &error) const {
        return replaced(error, "DIR", dir.string());
    }
};

// `environment` as run() takes it; `kept`, when not empty, the language kept
// in the run's settings as the menu keeps it.
inline ScratchRun runInScratch(const std::string &program, const std::string &name,
                               const std::string &folder, const std::vector<std::string> &args,
                               unsigned seed, const std::vector<std::string> &environment = {},
                               const std::string &kept = {}) {
    ScratchRun r;
    r.dir = fs::temp_directory_path() /
            ("tobrane-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    fs::create_directories(r.dir / folder);
    if (!kept.empty()) {
        fs::create_directories(settingsFolder(r.dir) / "Tobrane");
        std::ofstream(settingsFolder(r.dir) / "Tobrane" / "tobrane.conf")
            << "[interface]\nlanguage=" << kept << "\n";
    }
    std::vector<std::string> placed;
    for (const std::string &a : args)
        placed.push_back(replaced(a, "DIR", r.dir.string()));
    r.outcome = run(program, placed, r.dir, environment);
    return r;
}

// The scratch directory of a run and its settings gone.
inline void removeScratch(const ScratchRun &r) {
    fs::remove_all(r.dir);
    fs::remove_all(settingsFolder(r.dir));
}

// One invocation of a command that writes a file, and what it should give.
struct Invocation {
    const char *name;
    std::vector<std::string> args; // DIR stands for the test's directory
    int status;
    std::string error;         // the whole of standard error, DIR as above
    const char *written;       // the file left in DIR, or null
    std::string begins;        // how the file, or standard output, begins
    const char *contains = ""; // what the file, or standard output, also holds
};

inline void PrintTo(const Invocation &i, std::ostream *out) {
    *out << i.name;
}

// Runs invocation `c` of `program` in a scratch directory holding `folder`
// and checks its status, its message, that it left nothing but the file it
// names, and how that file (or standard output) begins and what it holds.
// Returns that file's bytes (or standard output); the directory is removed.
inline std::string checkInvocation(const std::string &program, const Invocation &c,
                                   const std::string &name, const std::string &folder) {
    const ScratchRun r = runInScratch(program, name, folder, c.args,
                                      testing::UnitTest::GetInstance()->random_seed());
    const Outcome &o = r.outcome;
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, r.expectedError(c.error));
    std::set<std::string> expected{folder};
    if (c.written)
        expected.insert(c.written);
    // Nothing else is left behind: no temporary file either.
    EXPECT_EQ(entries(r.dir), expected);
    const std::string file = c.written ? contents(r.dir / c.written) : o.out;
    EXPECT_EQ(file.rfind(c.begins, 0), 0u) << file.substr(0, 40);
    EXPECT_NE(file.find(c.contains), std::string::npos);
    removeScratch(r);
    return file;
}

} // namespace program_run
