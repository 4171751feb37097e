/*
 * Turns named messages sent to the manager's node into method calls, so that a message such as
 * Step_Start ends up raising the event of the same name for its subscribers. Attached registers
 * these handlers and sets the shared pointer that GetInstance tries first. Saving on pause, focus
 * change, quit and exit all goes through GameVar::Save.
 */
#include "core/game_manager.h"

#include "core/game_var.h"
#include "core/hud_services.h"
#include "engine/game_loop.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/scenes.h"
#include "engine/scene.h"
#include "engine/time.h"

// Tries the cached pointer, then a node tagged "gamemanager", then builds one. The result is null
// when no scene is current, so callers must check it.
GameManager* GameManager::GetInstance() {
    if (instance) return instance;
    eng::Scene* scene = eng::Scenes::Current();
    if (!scene) return nullptr;
    if (eng::Node* n = scene->FindWithTag("gamemanager"))
        if (auto* gm = n->Get<GameManager>()) return gm;
    auto node = std::make_unique<eng::Node>("GameManager");
    node->tag = "gamemanager";
    eng::Node* added = scene->root().AddChild(std::move(node));
    return added->Add<GameManager>();
}

void GameManager::Attached() {
    instance = this;
    auto reg = [this](const char* op, std::function<void()> fn) { eng::Messages::RegisterAction(node, op, std::move(fn)); };
    reg("ShowExitPop", [this] { ShowExitPop(); });
    reg("HideExitPop", [this] { HideExitPop(); });
    reg("Exit", [this] { Exit(); });
    reg("Pause", [this] { Pause(); });
    reg("UnPause", [this] { UnPause(); });
    reg("SaveCall", [this] { eng::StartRoutine(this, SaveRoutine()); });
    reg("Step_Start", [this] { OnStep_StartEvent(); });
    reg("Step_StartGul", [this] { OnStep_StartGulEvent(); });
    reg("GoTop", [this] { OnGoTopEvent(); });
    reg("GroundInit", [this] { OnGroundInitEvent(); });
}

// The comparison keeps an older manager's destruction from clearing a pointer that a newer one has
// since set.
GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

void GameManager::Created() {
    if (eng::Scene* s = node->scene()) ExitPop = s->Find("ExitPop");
}

void GameManager::LateUpdate(float) {
    // Held, not toggled: every frame the key is down keeps the popup up.
    if (eng::Input::BackHeld()) ShowExitPop();
}

void GameManager::AppPaused(bool paused) {
    if (paused) GameVar::Save();
}

// The flag is ignored, so gaining focus saves as well as losing it.
void GameManager::AppFocus(bool) { GameVar::Save(); }

void GameManager::AppQuit() { GameVar::Save(); }

void GameManager::ShowExitPop() {
    if (ExitPop) ExitPop->SetActive(true);
}

void GameManager::HideExitPop() {
    HudServices::PlaySound("button");
    if (ExitPop) ExitPop->SetActive(false);
}

void GameManager::Exit() {
    HudServices::PlaySound("button");
    eng::StartRoutine(this, ExitRoutine());
}

// Waiting on SaveRoutine puts the save and one further frame before the quit request.
eng::Routine GameManager::ExitRoutine() {
    co_await SaveRoutine();
    eng::GameLoop::RequestQuit();
}

eng::Routine GameManager::SaveRoutine() {
    GameVar::Save();  // the save writes its time ("end_time") with it
    co_await eng::NextFrame{};
}

void GameManager::Pause() { eng::SetTimeScale(0); }

// Pauses do not nest: one call restores scale 1 after two Pause calls.
void GameManager::UnPause() { eng::SetTimeScale(1); }
