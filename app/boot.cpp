#include "app/boot.h"

#include "core/away_earnings.h"
#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/player_choices.h"
#include "core/protected_prefs.h"
#include "dig/touch_gather.h"
#include "engine/input.h"
#include "engine/messages.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "engine/scheduler.h"
#include "engine/tagged.h"
#include "progress/equipment.h"
#include "shell/ui_manager.h"

void InstallHashKeys() {
    const Settings& s = GameSettings();
    ProtectedPrefs::SetPrivateKey(s.private_key);
    ProtectedPrefs::SetEncryptedKey(s.keys);
}

void ApplyDisplaySettings() {
    // Only the first finger counts; the frame target and the screen that
    // never sleeps are the platform's (60 fps loop, screensaver off).
    eng::Input::SetMultiTouch(false);
}

std::string MakeUniqueUserId() {
    std::string id;
    for (int i = 0; i < 9; ++i) id += std::to_string(eng::Random::Range(1, 99));
    return id;
}

// --- logo

void CtrLogo::Attached() { eng::Messages::RegisterAction(node, "touch", [this] { touch(); }); }

void CtrLogo::Created() {
    ApplyDisplaySettings();
    LOADING = true;
    eng::StartRoutine(this, Loading());
}

void CtrLogo::SetEncryptedKey() { InstallHashKeys(); }

eng::Routine CtrLogo::Loading() {
    SetEncryptedKey();
    ApplyEconomyChoice();
    GameVar::Load();
    LoadPlayerChoices();
    KeepEquipmentInRange();
    away::Arrive();  // before anything saves this start's time
    co_await eng::NextFrame{};
    LOADING = false;
    // The logo stays a moment so the player sees it; a tap skips it.
    co_await eng::WaitSeconds{kLogoSeconds};
    if (!LOADING) {
        LOADING = true;
        eng::Scenes::Load("GameScene");
    }
}

void CtrLogo::touch() {
    if (LOADING) return;
    LOADING = true;
    HudServices::PlaySound("logo_start");
    eng::Scenes::Load("GameScene");
}

// --- title

// The keys and the load run while the scene is being built, before any
// manager prepares itself, so the stat totals and the full oxygen computed at
// scene start are not overwritten by the stored ones.
void Title::Attached() {
    ApplyDisplaySettings();
    SetEncryptedKey();
    ApplyEconomyChoice();  // the table the saved game is read and played with
    GameVar::Load();
    LoadPlayerChoices();
    KeepEquipmentInRange();  // a stored piece out of its table must not spoil a total
    away::Arrive();          // a scene loaded without the logo
}

void Title::Created() { eng::StartRoutine(this, Loading()); }

void Title::SetEncryptedKey() { InstallHashKeys(); }

eng::Routine Title::Loading() {
    co_await eng::NextFrame{};
    if (GameVar::UNIQUE_USER_ID.empty()) GameVar::UNIQUE_USER_ID = MakeUniqueUserId();
    GameVar::INIT_SETTING = true;
}

// --- story start

void StoryStart::Attached() {
    eng::Messages::RegisterAction(node, "NotFirstGame", [this] { NotFirstGame(); });
    eng::Messages::RegisterAction(node, "FirtGameEnter", [this] { FirtGameEnter(); });
    eng::Messages::RegisterAction(node, "first_con", [this] { first_con(); });
    eng::Messages::RegisterAction(node, "Rocket_UI", [this] { Rocket_UI(); });
    eng::Messages::RegisterAction(node, "Rocket_out_UI", [this] { Rocket_out_UI(); });
    eng::Messages::RegisterActionWithText(node, "set_door", [this](const std::string& a) { set_door(a == "1"); });
}

void StoryStart::FindManagers() {
    eng::Scene* s = node->scene();
    aUIManager = eng::Tagged<UIManager>(s, "ui_manager");
    aTouchGather = eng::Tagged<TouchGather>(s, "touch_gather");
    if (s) {
        obj_1 = s->Find("obj_1");
        obj_2 = s->Find("obj_2");
        obj_3 = s->Find("obj_3");
        rocket_ui = s->Find("rocket_ui");
    }
}

// Runs when the title tap first activates the object.
void StoryStart::Shown() {
    if (started_) return;
    started_ = true;
    FindManagers();
    // Said as the title leaves: the title covers the message pop.
    GameVar::ShowSaveTrouble();
    if (GameVar::STORY_SEE)
        NotFirstGame();
    else
        FirtGameEnter();
}

void StoryStart::FirtGameEnter() {
    // The landing belongs to the front scene; it hears its operation by name.
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, "front_manager", "Show_rocket");
    eng::Timers().InvokeUnlessPending(this, "first_con", 5.0f, [this] { first_con(); });
}

void StoryStart::NotFirstGame() {
    for (eng::Node* g : {obj_1, obj_2, obj_3})
        if (g) g->SetActive(true);
    GameVar::STORY_SEE = true;
    if (aTouchGather) aTouchGather->GameActivate();
    if (aUIManager) {
        aUIManager->SetButtons();
        aUIManager->Set_BupumManager();
        aUIManager->SetChubok_Alarm();
        aUIManager->Set_hadan_btn_ground(true);
    }
}

void StoryStart::first_con() {
    if (aUIManager) aUIManager->ConVer("first_kim_1");
}

void StoryStart::Rocket_UI() {
    if (obj_2) obj_2->SetActive(false);
    if (rocket_ui) rocket_ui->SetActive(true);
}

void StoryStart::Rocket_out_UI() {
    if (obj_2) obj_2->SetActive(true);
    if (rocket_ui) rocket_ui->SetActive(false);
}

void StoryStart::set_door(bool tt) {
    if (rocket_ui) rocket_ui->SetActive(tt);
}
