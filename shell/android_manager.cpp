/*
 * Forwards named messages to the phone's activity and keeps two answers, NetWorkAutoTime and
 * androidLog, for others to read. Attached registers the operations and makes the object the
 * shared instance_, which Instance checks against the current scene before returning it. Questions
 * to the activity are answered through a callback that goes by way of instance_.
 */
#include "shell/android_manager.h"

#include <memory>
#include <optional>

#include "engine/activity.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scenes.h"

AndroidManager* AndroidManager::Instance() {
    eng::Scene* scene = eng::Scenes::Current();
    if (!scene) return nullptr;
    // A bridge of a scene that is gone is not this scene's bridge.
    if (instance_ && instance_->node->scene() == scene && !instance_->node->destroyed()) return instance_;
    // A node of that name without the component does not count; the search then falls through and
    // a new node is added.
    if (eng::Node* n = scene->Find("AndroidManager"))
        if (auto* a = n->Get<AndroidManager>()) return a;
    eng::Node* added = scene->root().AddChild(std::make_unique<eng::Node>("AndroidManager"));
    return added->Add<AndroidManager>();
}

void AndroidManager::Attached() {
    // The bridge attached last becomes the shared one.
    instance_ = this;
    // Binds an operation name to a member function. fn is copied into the handler, because the
    // parameter is gone by the time a message arrives.
    auto text = [this](const char* op, void (AndroidManager::*fn)(const std::string&)) {
        eng::Messages::RegisterActionWithText(node, op, [this, fn](const std::string& a) { (this->*fn)(a); });
    };
    text("showToast", &AndroidManager::showToast);
    text("showDialog", &AndroidManager::showDialog);
    text("showDialogCustomOneButton", &AndroidManager::showDialogCustomOneButton);
    text("isNetWorkTimeAuto_result", &AndroidManager::isNetWorkTimeAuto_result);
    text("LabelLog", &AndroidManager::LabelLog);
    eng::Messages::RegisterAction(node, "OnShare", [this] { OnShare(); });
    eng::Messages::RegisterAction(node, "isNetWorkTimeAuto", [this] { isNetWorkTimeAuto(); });
    eng::Messages::Register(node, "NetWorkAutoTime", [this](const std::string&) -> std::optional<std::string> {
        return NetWorkAutoTime ? "true" : "false";
    });
    eng::Messages::Register(node, "androidLog",
                            [this](const std::string&) -> std::optional<std::string> { return androidLog; });
}

AndroidManager::~AndroidManager() {
    // Cleared only if it still points here, so destroying an old bridge does not unset a newer one
    // that has taken over.
    if (instance_ == this) instance_ = nullptr;
}

void AndroidManager::showToast(const std::string& content) { eng::TheActivity().ShowToast(content); }

void AndroidManager::showDialog(const std::string& content) { eng::TheActivity().ShowDialog(content); }

void AndroidManager::showDialogCustomOneButton(const std::string& content) {
    eng::TheActivity().ShowDialogOneButton(content);
}

void AndroidManager::OnShare() { eng::TheActivity().Share(); }

void AndroidManager::isNetWorkTimeAuto() {
    // The answer may come after this object is gone; it then lands nowhere.
    eng::TheActivity().AskNetworkTimeAuto([](const std::string& result) {
        if (instance_) instance_->isNetWorkTimeAuto_result(result);
    });
}

// Only the exact text "0" means false; "1", an empty string or anything else counts as true.
void AndroidManager::isNetWorkTimeAuto_result(const std::string& result) { NetWorkAutoTime = result != "0"; }

// Holds just the latest message: "ready" is stored as "Log : ready" and replaces the line before.
void AndroidManager::LabelLog(const std::string& message) { androidLog = "Log : " + message; }
