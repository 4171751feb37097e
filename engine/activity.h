#pragma once
// The few services of the phone's own activity: a short toast, a dialog, a
// one-button dialog, the share sheet, and whether the clock is set from the
// network. On a desktop there is no such activity: the stand-in keeps what
// was asked, which is also what tests and the console read back, and answers
// the clock question with what it is told (automatic by default).
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Activity {
public:
    virtual ~Activity() = default;
    virtual void ShowToast(const std::string& content) = 0;
    virtual void ShowDialog(const std::string& content) = 0;
    virtual void ShowDialogOneButton(const std::string& content) = 0;
    virtual void Share() = 0;
    // The answer comes back later through `answer` ("1" automatic, "0" not).
    virtual void AskNetworkTimeAuto(std::function<void(const std::string&)> answer) = 0;
};

class StandInActivity : public Activity {
public:
    struct Request {
        std::string kind, content;  // kind: "toast", "dialog", "dialog_one", "share", "time_auto"
        bool operator==(const Request&) const = default;
    };
    void ShowToast(const std::string& c) override { asked.push_back({"toast", c}); }
    void ShowDialog(const std::string& c) override { asked.push_back({"dialog", c}); }
    void ShowDialogOneButton(const std::string& c) override { asked.push_back({"dialog_one", c}); }
    void Share() override { asked.push_back({"share", {}}); }
    void AskNetworkTimeAuto(std::function<void(const std::string&)> answer) override {
        asked.push_back({"time_auto", {}});
        if (answer) answer(time_auto ? "1" : "0");
    }
    std::vector<Request> asked;
    bool time_auto = true;
};

inline StandInActivity& DefaultActivity() {
    static StandInActivity a;
    return a;
}

inline Activity*& InstalledActivity() {
    static Activity* a = nullptr;
    return a;
}

// nullptr puts the stand-in back.
inline void InstallActivity(Activity* a) { InstalledActivity() = a; }

inline Activity& TheActivity() {
    Activity* a = InstalledActivity();
    return a ? *a : DefaultActivity();
}

}  // namespace eng
