#pragma once
// Playing scripts: a script names the answers it wants checked with a
// comment line "#> label" just before the command. The console skips the
// comment, so the script still runs by hand; the test reads answers by label.
#include <map>
#include <sstream>
#include <string>

#include "tests/console/console_harness.h"

namespace play {

// A store file of this name in the test folder, removed first.
inline std::filesystem::path FreshStore(const std::string& name) {
    auto file = console_test::TempDir() / name;
    std::filesystem::remove(file);
    return file;
}

inline std::string PrefsArg(const std::filesystem::path& file) { return "--prefs '" + file.string() + "'"; }

using nlohmann::json;

// Whether the console answers this line (it skips blank and "#" lines).
inline bool IsCommand(const std::string& line) {
    size_t i = line.find_first_not_of(" \t\r");
    return i != std::string::npos && line[i] != '#';
}

// Maps each label to the index of the answer of the command after it.
inline std::map<std::string, size_t> Labels(const std::string& script) {
    std::map<std::string, size_t> labels;
    std::istringstream in(script);
    std::string line, pending;
    size_t answer = 0;
    while (std::getline(in, line)) {
        if (line.rfind("#>", 0) == 0) {
            size_t b = line.find_first_not_of(" \t", 2), e = line.find_last_not_of(" \t\r");
            pending = b == std::string::npos ? "" : line.substr(b, e - b + 1);
            continue;
        }
        if (!IsCommand(line)) continue;
        if (!pending.empty()) labels[pending] = answer;
        pending.clear();
        ++answer;
    }
    return labels;
}

inline std::string ReadScript(const std::string& name) {
    std::ifstream f(std::filesystem::path(TOSEONG_TEST_SCRIPTS) / name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One played script and its answers by label.
class Played {
public:
    Played(std::string script, const std::string& extra = "")
        : script_(std::move(script)), labels_(Labels(script_)), run_(console_test::RunScript(script_, extra)) {}

    static Played File(const std::string& name, const std::string& extra = "") {
        return Played(ReadScript(name), extra);
    }

    // The whole answer of the labelled command (an empty object, and a
    // failure, when the label is unknown or the run stopped before it).
    json operator[](const std::string& label) const {
        auto it = labels_.find(label);
        if (it == labels_.end()) {
            ADD_FAILURE() << "no label '" << label << "' in the script";
            return json::object();
        }
        if (it->second >= run_.answers.size()) {
            ADD_FAILURE() << "the run stopped before '" << label << "' (" << run_.answers.size()
                          << " answers)\n" << run_.stderr_text;
            return json::object();
        }
        return run_.answers[it->second];
    }
    // The labelled answer's "value".
    json Value(const std::string& label) const { return console_test::ValueOf((*this)[label]); }
    // A field of the labelled answer (for node, press and dialog answers).
    json Field(const std::string& label, const std::string& key) const {
        json a = (*this)[label];
        if (a.contains("value") && a["value"].is_object()) a = a["value"];
        return a.contains(key) ? a[key] : json();
    }
    bool Shown(const std::string& label) const { return Field(label, "shown") == true; }
    std::string Text(const std::string& label) const {
        json t = Field(label, "text");
        return t.is_string() ? t.get<std::string>() : std::string();
    }

    // Every answer was ok: a typo in a script is a failure, not a silent skip.
    void ExpectAllOk() const {
        EXPECT_GT(run_.answers.size(), 0u) << run_.stderr_text;
        for (size_t i = 0; i < run_.answers.size(); ++i)
            EXPECT_TRUE(run_.answers[i].value("ok", false)) << "answer " << i << ": " << run_.answers[i].dump();
    }
    const console_test::Run& run() const { return run_; }

private:
    std::string script_;
    std::map<std::string, size_t> labels_;
    console_test::Run run_;
};

// The sounds list of a "sounds" answer holds `name` this many times.
inline int CountOf(const json& list, const std::string& name) {
    int n = 0;
    if (list.is_array())
        for (const auto& s : list)
            if (s == name) ++n;
    return n;
}

inline bool Contains(const json& list, const std::string& name) { return CountOf(list, name) > 0; }

// A "sounds" answer without the scenery's own sounds (steps, crows, the train
// and the tractor come and go by themselves around the play field).
inline json WithoutScenery(const json& list) {
    json out = json::array();
    if (list.is_array())
        for (const auto& s : list)
            if (s != "foot" && s != "crow" && s != "train" && s != "tractor_sound") out.push_back(s);
    return out;
}

// The texts of a "messages" answer.
inline std::vector<std::string> TextsOf(const json& messages) {
    std::vector<std::string> out;
    if (messages.is_array())
        for (const auto& m : messages) out.push_back(m.value("text", ""));
    return out;
}

}  // namespace play
