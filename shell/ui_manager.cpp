// The HUD: opening, counters, the popup gate, messages and the dialogue popup.
// Popups, gauges and the title overlay are in the other shell/ui_manager_*.cpp.
#include "shell/ui_manager.h"

#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "shell/message_log.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager_internal.h"
#include "shell/hud_text.h"
#include "shell/popup_frames.h"
#include "shell/ui_manager_parts.h"

#include "dig/touch_gather.h"
#include "world/front_manager.h"
#include "core/game_manager.h"

UIManager::UIManager() : hud_(std::make_unique<HudPart>()) {}
// Defined here, where HudPart is a complete type, as the unique_ptr needs that to delete it.
UIManager::~UIManager() = default;

// Only makes the operations callable by name, one group per feature; the node pointers in hud_ are
// filled later, in Created.
void UIManager::Attached() {
    RegisterOperations();
    RegisterDepthOperations();
    RegisterBisukOperations();
    RegisterRocketOperations();
    RegisterEggOperations();
}

namespace {

// The other managers, by their scene tags.
void FindManagers(UIManager& ui) {
    eng::Scene* s = ui.node->scene();
    if (!s) return;
    // A tag with no node leaves its pointer as it was, so users of these managers must allow for a
    // missing one.
    if (eng::Node* n = s->FindWithTag("touch_gather")) ui.aTouchGather = n->Get<TouchGather>();
    if (eng::Node* n = s->FindWithTag("front_manager")) ui.aFrontManager = n->Get<FrontManager>();
    if (eng::Node* n = s->FindWithTag("gamemanager")) ui.aGameManager = n->Get<GameManager>();
}

}  // namespace

// --- opening

void UIManager::Created() {
    hud_->self = node;
    // Find comes before the rest because the steps below work on the pointers it fills; without a
    // scene they stay unfilled.
    if (eng::Scene* s = node->scene()) hud_->Find(*s);
    hud_->stack.Attach(node);
    // The short messages are read over any popup.
    hud_->stack.KeepAbove(hud_->MessageObj);
    hud_->stack.KeepAbove(hud_->WarnObj);
    SetJawon();
    FindManagers(*this);
    hud::WriteOnOff(hud_->arti_show_txt, GameVar::ARTIFACT_SHOW_ON);
    hud::WriteOnOff(hud_->skill_show_txt, GameVar::SKILL_SHOW_ON);
    // The feature parts are set up only after the shared nodes and managers have been found.
    CreatedDepth();
    CreatedBisuk();
    CreatedRocket();
    CreatedEgg();
    Meter_Init();
    SetButtons();
    Kok_icon_setting(0);
    SetFreeGacha();
    Set_ox_Somo_deep(0);
    if (GameVar::STORY_SEE) SetChubok_Alarm();
    // The store may be absent, and a missing key reads as 0, so the pointer to the upgrade appears
    // only for a stored 1.
    if (ProtectedPrefs::Store() && ProtectedPrefs::Store()->GetInt("upgrade_hint", 0) == 1) PointAtUpgrade();
}

// The HUD is driven by calls and timers; nothing needs a frame of its own.
void UIManager::Update(float) {}

// --- counters

void UIManager::SetJawon() {
    // Also called by SetTranslate_UI, since amounts are written with units of the display
    // language.
    SetCoin();
    SetGold();
    SetStar();
}

void UIManager::SetCoin() {
    if (!hud_->coin_txt) return;
    hud_->coin_txt->text = CoinText(GameVar::COIN);
}

void UIManager::SetGold() {
    if (hud_->gold_txt) hud_->gold_txt->text = RubyText(GameVar::GOLD);
}

void UIManager::SetStar() {
    if (hud_->star_txt) hud_->star_txt->text = GroupDigits(std::to_string(GameVar::STAR));
}

void UIManager::SetStarTxt() {
    // The same STAR count as star_txt shows, but written without digit grouping.
    if (hud_->kok_icon_txt) hud_->kok_icon_txt->text = std::to_string(GameVar::STAR);
    Kok_icon_setting(0);
}

// --- popup gate

PopupStack* UIManager::Popups() { return &hud_->stack; }

// Counts just these seven nodes: five of the popup frames, the dialogue and the title. Others,
// such as Env or GachaPop, do not make it true. It looks at what is on screen and does not read
// GameVar::POP_UP.
bool UIManager::isPopup() const {
    const HudPart& h = *hud_;
    for (const eng::Node* n : {h.Pop_Info, h.Pop_Upgrade, h.Pop_Dogam, h.Pop_Ads, h.Pop_Store, h.ConPop, h.TitleObj})
        if (IsShown(n)) return true;
    return false;
}

// Opens the gate at the end of the waiting time. Cancelling the timer matters when this is called
// directly, as a pending one would otherwise clear the flag again later, perhaps under a newly
// opened popup.
void UIManager::delay() {
    GameVar::POP_UP = false;
    eng::Timers().Cancel(this, "delay");
}

// Clears the flag at once but leaves a pending "delay" timer running.
void UIManager::off_pop() { GameVar::POP_UP = false; }

// --- messages

void UIManager::ShowMessage(int kind, const std::string& text) {
    // Kinds 1 and 2 have a sound; any other kind is shown and logged silently.
    if (kind == 2) hud::PlaySound("alam");
    if (kind == 1) hud::PlaySound("present");
    MessageLog::Add(MessageLog::KindOfMessage(kind), text);
    hud::Pop(hud_->MessageObj, text);
}

// Like ShowMessage without a sound, and logged under the fixed kind "message".
void UIManager::ShowMessageMute(const std::string& text) {
    MessageLog::Add("message", text);
    hud::Pop(hud_->MessageObj, text);
}

// Uses its own node, so a warning does not replace a message that is on screen.
void UIManager::ShowWarn(const std::string& text) {
    MessageLog::Add("warn", text);
    hud::Pop(hud_->WarnObj, text);
}

// --- story dialogue

void UIManager::ConVer(const std::string& key) {
    // Never over the title: a story due while it shows waits for it to go.
    if (IsShown(hud_->TitleObj)) {
        // Only one key is held: a second story due during the title takes the place of the first.
        hud_->held_story = key;
        return;
    }
    // Looked up again if it was not there when the HUD was created; if it is still missing, the
    // story is not shown.
    if (!hud_->ConPop) hud_->ConPop = hud_->HudNode("ConPop");
    if (!hud_->ConPop) return;
    hud_->ConPop->SetActive(true);
    eng::Messages::Send(hud_->ConPop, "SetSort", key);
}

void UIManager::ConVer_x() {
    ShowNode(hud_->ConPop, false);
    // Keeps POP_UP as it is for kGateSeconds more, after which delay clears it.
    hud::ScheduleDelay(this);
    GameVar::Save();
}

// Closes and saves like ConVer_x but schedules no delay, so POP_UP is left to other code.
void UIManager::ConVer_Rocket_x() {
    ShowNode(hud_->ConPop, false);
    GameVar::Save();
}

// --- HUD part

void UIManager::HudPart::Find(eng::Scene& scene) {
    // Must be set first: HudNode returns null without it.
    scene_ = &scene;
    coin_txt = HudNode("coin_txt");
    gold_txt = HudNode("gold_txt");
    star_txt = HudNode("star_txt");
    // Has to be found before the TopBarNode calls below, which search inside this node first.
    sangdan_btn_t = HudNode("sangdan_btn_ground");
    hadan_btn_t = HudNode("hadan_btn_ground");
    kok_icon_txt = HudNode("kok_icon_txt");
    kok_cooldownImg = HudNode("kok_cooldownImg");
    kok_bg = HudNode("kok_bg");
    kok_icon_ani = HudNode("kok_icon_ani");
    gacha = TopBarNode("gacha");
    gacha_time_txt = HudNode("gacha_time_txt");
    chukbok_alarm_txt = HudNode("chukbok_alarm_txt");
    arti_show_txt = HudNode("arti_show_txt");
    skill_show_txt = HudNode("skill_show_txt");
    MessageObj = HudNode("MessageObj");
    WarnObj = HudNode("WarnObj");
    ConPop = HudNode("ConPop");
    // Walks the shared table, so a popup's name has to be in both PopupFrames and PopupSlot to get
    // its pointer; a name without a slot is passed over.
    for (const PopupFrameInfo& p : PopupFrames())
        if (eng::Node** slot = PopupSlot(p.name)) *slot = HudNode(p.name);
    StarGage = TopBarNode("StarGage");
    u_a = HudNode("u_a");
    mission_fill_obj = HudNode("mission_fill_obj");
    plus_rubi_txt_obj = HudNode("plus_rubi_txt_obj");
    TitleObj = HudNode("TitleObj");
    title_obj = HudNode("title_obj");
    story_obj = HudNode("story_obj");
    title_bg = HudNode("title_bg");
    StoryStartObj = HudNode("StoryStartObj");
    LinkPop = HudNode("LinkPop");
    // Taken once here as the height to measure from, before later camera changes.
    camera_base_height = scene.camera.height;
}

eng::Node* UIManager::HudPart::HudNode(const std::string& name) const {
    if (!scene_) return nullptr;
    // The canvas is searched before the whole scene, so a HUD node wins over a world node of the
    // same name.
    if (eng::Node* n = scene_->canvas().FindDescendant(name)) return n;
    return scene_->Find(name);
}

// Prefers the node inside the top bar when the name occurs elsewhere too, and falls back to the
// general search when the bar or the node is missing.
eng::Node* UIManager::HudPart::TopBarNode(const std::string& name) const {
    if (sangdan_btn_t)
        if (eng::Node* n = sangdan_btn_t->FindDescendant(name)) return n;
    return HudNode(name);
}

// Returns the address of the member, not its value, so that Find can fill it in; null means the
// name has no slot.
eng::Node** UIManager::HudPart::PopupSlot(const std::string& name) {
    if (name == "Pop_Info") return &Pop_Info;
    if (name == "Pop_Upgrade") return &Pop_Upgrade;
    if (name == "Pop_Dogam") return &Pop_Dogam;
    if (name == "Pop_Ads") return &Pop_Ads;
    if (name == "Pop_Store") return &Pop_Store;
    if (name == "ChukbokPop") return &ChukbokPop;
    if (name == "UpjukPop") return &UpjukPop;
    if (name == "ChulCheckPop") return &ChulCheckPop;
    if (name == "Env") return &Env;
    if (name == "DolpaPop") return &DolpaPop;
    if (name == "KokPop") return &KokPop;
    if (name == "GachaPop") return &GachaPop;
    if (name == "FreeGachaPop") return &FreeGachaPop;
    return nullptr;
}

// --- helpers shared by the HUD files

namespace hud {

void PlaySound(const std::string& name) { SoundManager::GetInstance()->PlaySound(name, false); }

eng::SendResult Send(const eng::Node* from, const std::string& target, const std::string& op,
                     const std::string& arg) {
    // With a scene at hand the target is looked up there; a null node or one outside a scene uses
    // the overload that takes no scene.
    if (eng::Scene* s = from ? from->scene() : nullptr) return eng::Messages::Send(*s, target, op, arg);
    return eng::Messages::Send(target, op, arg);
}

void StopMiner(const eng::Node* from) {
    // If the message is not answered, the stop flag is set directly, so the miner is marked as
    // stopped either way.
    if (!Send(from, "touch_gather", "kim_stop").ok()) GameVar::KIM_STOP = true;
}

void DressMiner(const eng::Node* from, const std::string& op, const std::string& arg) {
    // The manager is tried first, under the operation's name with "call_" in front; only if that
    // fails does "kim" get the plain name.
    if (!Send(from, "bupum_manager", "call_" + op, arg).ok()) Send(from, "kim", op, arg);
}

void WriteOnOff(eng::Node* txt, bool on) {
    if (txt) txt->text = on ? "ON" : "OFF";
}

void Pop(eng::Node* pop, const std::string& text) {
    if (!pop) return;
    // Switched off and on again so that a message still on screen starts over for the new text.
    pop->SetActive(false);
    pop->SetActive(true);
    eng::Messages::Send(pop, "SetText", text);
}

void ScheduleDelay(UIManager* ui) {
    // The owner and the name "delay" must match those UIManager::delay cancels, or the timer could
    // not be withdrawn.
    eng::Timers().InvokeUnlessPending(ui, "delay", kGateSeconds, [ui] { ui->delay(); });
}


}  // namespace hud
