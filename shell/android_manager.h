#pragma once
// The bridge to the phone's activity (engine/activity.h): toasts, dialogs,
// the share sheet and the clock question. No game flow asks it anything; its
// operations are there by name for whatever needs them, and the platform's
// log line comes back through LabelLog.
#include <string>

#include "engine/node.h"

class AndroidManager : public eng::Behaviour {
public:
    // The one bridge of the current scene; makes an object "AndroidManager"
    // for it when there is none. Null without a scene.
    static AndroidManager* Instance();

    void Attached() override;  // registers every operation by name
    ~AndroidManager() override;

    void showToast(const std::string& content);
    void showDialog(const std::string& content);
    void showDialogCustomOneButton(const std::string& content);
    void OnShare();
    void isNetWorkTimeAuto();
    void isNetWorkTimeAuto_result(const std::string& result);
    void LabelLog(const std::string& message);

    bool NetWorkAutoTime = true;
    std::string androidLog = "No Log";

private:
    static inline AndroidManager* instance_ = nullptr;
};
