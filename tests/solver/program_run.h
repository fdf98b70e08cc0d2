// Runs a program of the build's program folder as the front-end runs a solver: no arguments, a given
// folder as the current directory, standard input from /dev/null; standard output and standard error
// go to two files.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace torvi::test {

struct ProgramEnd {
    int exitStatus = -1;  // -1 when ended by a signal
    int signal = 0;
};

// childSetup runs in the child just before the program starts.
inline ProgramEnd runProgram(const std::string& program, const std::filesystem::path& folder,
                             const std::filesystem::path& outFile, const std::filesystem::path& errFile,
                             const std::function<void()>& childSetup = {}) {
    const std::string exe = (std::filesystem::path(TORVI_PROGRAM_DIR) / program).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (childSetup) childSetup();
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ProgramEnd end;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return end;
    if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

}  // namespace torvi::test
