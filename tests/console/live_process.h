#pragma once
// The game binary as a live process: commands go in one line at a time and
// each answer is read before the next, so a test can change the world around
// it between two commands, or send it a signal while it waits.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/console/local_date_server.h"

namespace console_test {

class LiveProcess {
public:
    // `args` follow the binary and the local date server (`local_date_server`
    // false leaves it out); `env` entries ("NAME=value") are added to the
    // environment.
    explicit LiveProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                         bool local_date_server = true) {
        signal(SIGPIPE, SIG_IGN);  // a process that died answers null, it does not kill the test
        static int n = 0;
        err_path_ = std::filesystem::temp_directory_path() /
                    ("toseong-live-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + ".err");
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], err}) close(fd);
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv{const_cast<char*>(TOSEONG_BINARY)};
            if (local_date_server) {
                argv.push_back(const_cast<char*>("--setting"));
                argv.push_back(const_cast<char*>(kLocalDateServer));
            }
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(TOSEONG_BINARY, argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~LiveProcess() {
        CloseInput();
        if (pid_ > 0 && status_ < 0) Wait();
        if (from_) fclose(from_);
        std::error_code ec;
        std::filesystem::remove(err_path_, ec);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;

    // One command, its answer left unread.
    void Send(const std::string& line) {
        if (!to_) return;
        fprintf(to_, "%s\n", line.c_str());
        fflush(to_);
    }
    // One command and its answer; null when the process answered nothing.
    nlohmann::json Ask(const std::string& line) {
        if (!to_ || !from_) return nullptr;
        Send(line);
        std::string answer;
        for (int c; (c = fgetc(from_)) != EOF && c != '\n';) answer += char(c);
        return answer.empty() ? nlohmann::json() : nlohmann::json::parse(answer);
    }
    void CloseInput() {
        if (to_) fclose(to_);
        to_ = nullptr;
    }
    void Signal(int sig) { kill(pid_, sig); }
    // The raw wait status.
    int Wait() {
        if (status_ < 0) waitpid(pid_, &status_, 0);
        return status_;
    }
    std::string Stderr() const {
        std::ifstream e(err_path_);
        return std::string(std::istreambuf_iterator<char>(e), {});
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    int status_ = -1;
    std::filesystem::path err_path_;
};

}  // namespace console_test
