// The HUD's menu popups behind the gate, the pickaxe card and the equipment
// close-up.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/messages.h"
#include "engine/network.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/time.h"
#include "shell/close_up_frame.h"
#include "shell/popup_frames.h"
#include "shell/ui_manager.h"
#include "shell/ui_manager_internal.h"
#include "shell/ui_manager_parts.h"

namespace {

using Part = UIManager::HudPart;

// Opening a menu popup closes the gate; the popup stack dims what lies
// beneath it.
void OpenMenu(eng::Node* pop) {
    GameVar::POP_UP = true;
    ShowNode(pop, true);
}

// A titled frame on show (the lucky draw, the pickaxe card and the
// breakthrough mission leave the gate open): no opener puts another popup
// under or over it, so a close button always closes the frame it sits on.
bool FrameOnShow(UIManager::HudPart& h) {
    for (const PopupFrameInfo& f : PopupFrames())
        if (eng::Node** slot = h.PopupSlot(f.name); slot && IsShown(*slot)) return true;
    return false;
}

bool Refused(UIManager::HudPart& h) { return GameVar::POP_UP || FrameOnShow(h); }

bool GateOrMinerBusy(const UIManager& ui, UIManager::HudPart& h) {
    return ui.isPopup() || GameVar::POP_UP || GameVar::KIM_STOP || FrameOnShow(h);
}

}  // namespace

// Every closer: "button", hide, reopen the gate 0.15 s later, save.
#define HUD_CLOSER(Name, ...)                               \
    void UIManager::Name() {                                \
        hud::PlaySound("button");                           \
        for (eng::Node* n : {__VA_ARGS__}) ShowNode(n, false); \
        hud::ScheduleDelay(this);                           \
        GameVar::Save();                                    \
    }

void UIManager::Btn_Info_Icon() {
    if (Refused(*hud_)) return;
    hud::PlaySound("button");
    OpenMenu(hud_->Pop_Info);
}
HUD_CLOSER(Btn_Info_Icon_x, hud_->Pop_Info)

// After the first run-out the upgrade button pulses until it is first
// opened: that is where the coins go. A plain entry keeps the hint across
// launches (1 pointing, 2 done).
namespace {
constexpr const char* kUpgradeHintKey = "upgrade_hint";
int UpgradeHint() {
    eng::PrefStore* store = ProtectedPrefs::Store();
    return store ? store->GetInt(kUpgradeHintKey, 0) : 0;
}
void SetUpgradeHint(int v) {
    if (eng::PrefStore* store = ProtectedPrefs::Store()) store->SetInt(kUpgradeHintKey, v);
}
}  // namespace

void UIManager::PointAtUpgrade() {
    if (UpgradeHint() == 2) return;
    SetUpgradeHint(1);
    eng::Node* icon = node->scene() ? node->scene()->Find("menu_upgrade") : nullptr;
    if (!icon) return;
    auto tick = std::make_shared<int>(0);
    eng::Timers().InvokeRepeatingUnlessPending(this, "upgrade_pulse", 0.0f, 1.0f / 30, [icon, tick] {
        const float k = 1.0f + 0.12f * std::fabs(std::sin(float(++*tick) * 0.15f));
        icon->scale = {k, k};
    });
}

void UIManager::Btn_Upgrade_Icon() {
    if (Refused(*hud_)) return;
    hud::PlaySound("button");
    if (eng::Timers().IsPending(this, "upgrade_pulse") || UpgradeHint() == 1) {
        eng::Timers().Cancel(this, "upgrade_pulse");
        if (eng::Node* icon = node->scene() ? node->scene()->Find("menu_upgrade") : nullptr) icon->scale = {1, 1};
        SetUpgradeHint(2);
    }
    OpenMenu(hud_->Pop_Upgrade);
}
HUD_CLOSER(Btn_Upgrade_Icon_x, hud_->Pop_Upgrade)

void UIManager::Btn_Yumul_Icon() {
    if (Refused(*hud_)) return;
    hud::PlaySound("button");
    OpenMenu(hud_->Pop_Dogam);
}
HUD_CLOSER(Btn_Yumul_Icon_x, hud_->Pop_Dogam)

void UIManager::Btn_Ads_Icon() {
    if (Refused(*hud_)) return;
    hud::PlaySound("button");
    OpenMenu(hud_->Pop_Ads);
}
HUD_CLOSER(Btn_Ads_Icon_x, hud_->Pop_Ads)

void UIManager::Btn_Store_Icon() {
    if (Refused(*hud_)) return;
    hud::PlaySound("button");
    OpenMenu(hud_->Pop_Store);
}
HUD_CLOSER(Btn_Store_Icon_x, hud_->Pop_Store)

namespace {
// What each blessing received gave; before the first, where it waits.
void ShowBlessings(eng::Node* pop) {
    if (!pop) return;
    const bool got[3] = {GameVar::BISUK_1_DESTROY, GameVar::BISUK_2_DESTROY, GameVar::BISUK_3_DESTROY};
    ShowNode(pop->FindDescendant("not"), !got[0]);
    if (eng::Node* t = pop->FindDescendant("not_txt"))
        t->text = Tr("아직 받은 축복이 없습니다.\n\n첫번째 비석은 {0} 부근에 묻혀 있습니다.",
                     {GameVar::Get_km(Economy().tombstone_depths[0])});
    for (int i = 0; i < 3; ++i) ShowNode(pop->FindDescendant("chuck_" + std::to_string(i + 1)), got[i]);
}
}  // namespace

void UIManager::Btn_ChukbokPop() {
    if (GateOrMinerBusy(*this, *hud_)) return;
    hud::PlaySound("jong");
    ShowBlessings(hud_->ChukbokPop);
    OpenMenu(hud_->ChukbokPop);
}
HUD_CLOSER(Btn_ChukbokPop_x, hud_->ChukbokPop)

void UIManager::Btn_Upjuk() {
    if (GateOrMinerBusy(*this, *hud_)) return;
    hud::PlaySound("button");
    ShowNode(hud_->u_a, false);
    OpenMenu(hud_->UpjukPop);
}
HUD_CLOSER(Btn_Upjuk_x, hud_->UpjukPop)

void UIManager::Btn_ChulCheck() {
    if (GateOrMinerBusy(*this, *hud_)) return;
    if (!eng::TheNetwork().IsReachable()) {
        ShowMessage(2, "인터넷 연결을 확인하세요");
        return;
    }
    hud::PlaySound("button");
    OpenMenu(hud_->ChulCheckPop);
}
HUD_CLOSER(Btn_ChulCheck_x, hud_->ChulCheckPop)

void UIManager::Btn_Right_Evn() {
    if (isPopup() || Refused(*hud_)) return;
    hud::PlaySound("button");
    OpenMenu(hud_->Env);
}
HUD_CLOSER(Btn_Right_Evn_x, hud_->Env)

// The lucky draw does not close the gate: the wheel runs over the dig.
void UIManager::Btn_FreeGacha() {
    if (GateOrMinerBusy(*this, *hud_)) return;
    if (!GameVar::FREE_GACHA_ENABLE) {
        ShowMessage(2, "대기시간이 끝나면 무료뽑기를 할수 있습니다");
        return;
    }
    hud::PlaySound("button");
    GameVar::FREE_GACHA_ENABLE = false;
    SetFreeGacha();
    ShowNode(hud_->FreeGachaPop, true);
}
HUD_CLOSER(Btn_FreeGacha_x, hud_->FreeGachaPop)

void UIManager::kok_icon_touch() {
    if (FrameOnShow(*hud_)) return;
    if (!hud_->kok_cooldownImg || hud_->kok_cooldownImg->fill != 1.0f) {
        ShowMessage(2, Tr("별{0}개이상 모아야, 뽑기가 가능합니다", {std::to_string(hud_->star_full_num)}));
        return;
    }
    hud::PlaySound("button");
    OpenMenu(hud_->GachaPop);
}

// The star draw hides itself before it calls this; the frame's own close
// button calls it with the frame still up, so it is closed here then.
void UIManager::kok_icon_touch_x() {
    if (IsShown(hud_->GachaPop)) {
        hud::PlaySound("button");
        ShowNode(hud_->GachaPop, false);
    }
    hud::ScheduleDelay(this);
    GameVar::Save();
}

HUD_CLOSER(DolpaPop_x, hud_->DolpaPop)

#undef HUD_CLOSER

// --- pickaxe card

void UIManager::show_kok_pop() {
    eng::Timers().Invoke(this, "ready_kok_pop", 1.0f, [this] {
        hud::PlaySound("gang_up");
        ShowNode(hud_->KokPop, true);
    });
}

void UIManager::show_kok_pop_other(int srt) {
    ShowNode(hud_->KokPop, true);
    if (hud_->KokPop) eng::Messages::Send(hud_->KokPop, "OtherCall", std::to_string(srt));
}

void UIManager::ShowKokPop_co() {
    ShowNode(hud_->KokPop, true);
    eng::Timers().Invoke(this, "ShowKokPop_co", 2.5f, [this] { ShowNode(hud_->KokPop, false); });
}

void UIManager::kok_get_btn() {
    hud::PlaySound("button");
    ShowNode(hud_->KokPop, false);
    if (!IsShown(hud_->Pop_Dogam)) out_ground();
}

void UIManager::kok_dogam_equip(const std::string& index) {
    int n = 0;
    try {
        n = std::stoi(index);
    } catch (const std::exception&) {
        return;  // not a pickaxe number: nothing to put on
    }
    if (n < 1 || n > GameVar::kok_index) return;  // only a pickaxe owned goes in hand
    GameVar::cur_kok_index = n;
    hud::DressMiner(node, "kok_setting");
    GameVar::calurate_power_total_kim();
    ShowNode(hud_->KokPop, false);
    Btn_Yumul_Icon_x();
    ShowMessage(1, "곡괭이 장착");
}

void UIManager::jangchak() {
    GameVar::kok_index = SaturatingAdd(GameVar::kok_index, 1);
    GameVar::Save();
    hud::Send(node, "bupum_manager", "SetPart");
}

// --- equipment close-up

namespace {

constexpr eng::Vec2 kCloseUpPos{114, 596};  // only for a scene without the miner
constexpr float kCloseUpZoom = 1.8f;
constexpr eng::Vec2 kHomePos{0, 300};
constexpr float kCameraMoveSeconds = 0.35f;

eng::Routine MoveCamera(eng::Scene* scene, eng::Vec2 to, float to_height) {
    const eng::Vec2 from = scene->camera.pos;
    const float from_h = scene->camera.height;
    for (float t = 0; t < kCameraMoveSeconds;) {
        co_await eng::NextFrame{};
        t += eng::DeltaTime();
        const float k = std::min(1.0f, t / kCameraMoveSeconds);
        const float e = 1 - (1 - k) * (1 - k);
        scene->camera.pos = {from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e};
        scene->camera.height = from_h + (to_height - from_h) * e;
    }
    scene->camera.pos = to;
    scene->camera.height = to_height;
}

// The scripted moment: KIM_STOP; close in on the miner; 0.5 s later the piece
// goes on with "part"; 1 s after that the camera goes home and the miner on.
void CloseUp(UIManager* ui, eng::Scene* scene, float base_height, const std::string& timer,
             std::function<void()> put_on, std::function<void()> at_end) {
    GameVar::KIM_STOP = true;
    const float close_height = base_height / kCloseUpZoom;
    if (scene)
        eng::StartRoutine(ui, MoveCamera(scene, hud::CloseUpPoint(*scene, close_height, kCloseUpPos), close_height));
    eng::Timers().Invoke(ui, timer, 0.5f, [=] {
        put_on();
        hud::PlaySound("part");
        eng::Timers().Invoke(ui, timer + "_stop", 1.0f, [=] {
            if (scene) eng::StartRoutine(ui, MoveCamera(scene, kHomePos, base_height));
            GameVar::KIM_STOP = false;
            at_end();
        });
    });
}

// Which of the miner's setters a piece goes to, by the first two letters of its name.
std::string SetterOf(const std::string& equip_name) {
    const std::string head = equip_name.substr(0, std::string("투구").size());
    if (head == "투구") return "tugu_setting";
    if (head == "마스") return "mask_setting";
    if (head == "신발") return "sinbal_setting";
    return {};
}

}  // namespace

void UIManager::scene_start_equip(const std::string& equip_name, bool tt) {
    hud_->e_n = equip_name;
    hud_->ttt = tt;
    CloseUp(this, node->scene(), hud_->camera_base_height, "equip",
            [this] {
                const std::string setter = SetterOf(hud_->e_n);
                if (!setter.empty()) hud::DressMiner(node, setter, hud_->e_n + "," + (hud_->ttt ? "1" : "0"));
            },
            [this] { Btn_Yumul_Icon(); });
}

void UIManager::scene_start_health(const std::string& equip_name) {
    hud_->e_n = equip_name;
    CloseUp(this, node->scene(), hud_->camera_base_height, "equip_health",
            [this] {
                // Without a parts manager the figure dresses itself.
                if (!hud::Send(node, "bupum_manager", "call_health_setting", hud_->e_n).ok())
                    hud::Send(node, "kim", "health_setting", hud_->e_n);
            },
            [] {});
}

void UIManager::scene_start_ox_tong_equip(bool tt) {
    hud_->ttt = tt;
    CloseUp(this, node->scene(), hud_->camera_base_height, "equip_ox",
            [this] {
                const std::string tt = hud_->ttt ? "1" : "0";
                if (!hud::Send(node, "bupum_manager", "call_ox_tong_equip", tt).ok())
                    hud::Send(node, "kim", "ox_tong_equip", tt);
            },
            [] {});
}
