#pragma once
// Runs the game binary's console on a script and hands back its answers.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/console/local_date_server.h"

namespace console_test {

struct Run {
    std::vector<nlohmann::json> answers;
    std::string stderr_text;
    // Stays -1 when the process could not be started or did not exit normally, for instance when a
    // signal ended it.
    int exit_code = -1;
};

inline std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("toseong-console-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// `extra` is added to the command line, e.g. "--prefs /tmp/x.sqlite3 --seed 7",
// after the local date server.
inline Run RunScript(const std::string& script, const std::string& extra = "") {
    static int n = 0;
    auto dir = TempDir();
    auto in = dir / ("script-" + std::to_string(n) + ".txt");
    auto err = dir / ("stderr-" + std::to_string(n++) + ".txt");
    std::ofstream(in) << script;
    std::string cmd = std::string("'") + TOSEONG_BINARY + "' --console --setting " + kLocalDateServer + " " +
                      extra + " < '" + in.string() + "' 2> '" + err.string() + "'";
    Run r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    int status = ::pclose(p);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty()) r.answers.push_back(nlohmann::json::parse(line));
    std::ifstream e(err);
    r.stderr_text.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

inline Run RunScriptFile(const std::string& name, const std::string& extra = "") {
    std::ifstream f(std::filesystem::path(TOSEONG_TEST_SCRIPTS) / name);
    std::stringstream s;
    s << f.rdbuf();
    return RunScript(s.str(), extra);
}

// The answer's "value", failing the test when the answer is not ok.
inline nlohmann::json ValueOf(const nlohmann::json& answer) {
    EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    return answer.contains("value") ? answer["value"] : nlohmann::json();
}

}  // namespace console_test
