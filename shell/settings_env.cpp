/*
 * Runs the settings popup: button messages change a global choice, store it, and then redraw the
 * buttons from that choice. The popup holds only pointers to its two marks, so what it shows is
 * read back from GameVar, the economy and the stored pace each time. Text in other parts of the
 * scene is refreshed through the UIManager, found by its tag.
 */
#include "shell/settings_env.h"

#include <cstdlib>
#include <optional>

#include "core/economy.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/player_choices.h"
#include "core/translate.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "shell/settings_links.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

namespace {

const eng::Color kChosen{255, 255, 255, 255};
const eng::Color kNotChosen{150, 150, 160, 255};

void PlayButton() {
    if (auto* s = SoundManager::GetInstance()) s->PlaySound("button", false);
}

// Looked up at each use rather than kept; gives null when the node has no scene or the scene has
// no node with that tag, so callers have to test it.
UIManager* Ui(const eng::Node* from) {
    eng::Scene* s = from->scene();
    eng::Node* n = s ? s->FindWithTag("ui_manager") : nullptr;
    return n ? n->Get<UIManager>() : nullptr;
}

// Shows or hides the mark and colours its parent, which is the button itself; the two marks
// therefore need separate parents.
void Mark(eng::Node* check, bool on) {
    if (!check) return;
    check->SetActive(on);
    if (eng::Node* button = check->parent()) button->color = on ? kChosen : kNotChosen;
}

}  // namespace

void Env::Attached() {
    eng::Messages::Register(node, "Effect_Sound", [this](const std::string& a) -> std::optional<std::string> {
        // Text that is not a number reads as 0 and so switches the effects off.
        Effect_Sound(std::atoi(a.c_str()));
        return std::nullopt;
    });
    eng::Messages::RegisterActionWithText(node, "Language", [this](const std::string& a) { Language(a); });
    eng::Messages::RegisterActionWithText(node, "Pace", [this](const std::string& a) { Pace(a); });
    eng::Messages::RegisterAction(node, "Coupon_btn", [this] { Coupon_btn(); });
    eng::Messages::RegisterAction(node, "cafe", [this] { cafe(); });
    eng::Messages::RegisterAction(node, "Exit_btn", [this] { Exit_btn(); });
}

void Env::Created() {
    FindMarks();
    RedrawMarks();
}

// Everything is drawn anew at each showing, since the choices live outside this popup and may have
// changed while it was hidden.
void Env::Shown() {
    RedrawMarks();
    RedrawLanguages();
    RedrawPaces();
}

// Searches only for marks still missing, so one that was absent at creation can be found at a
// later redraw.
void Env::FindMarks() {
    if (!check_1) check_1 = node->FindDescendant("check_1");
    if (!check_2) check_2 = node->FindDescendant("check_2");
}

void Env::Effect_Sound(int s) {
    const bool was_on = GameVar::EFFECT_SOUND;
    PlayButton();  // heard only while the sounds were still on
    GameVar::EFFECT_SOUND = s == 1;
    // Switching back on answers with the sound it brings back.
    if (!was_on && GameVar::EFFECT_SOUND) PlayButton();
    // Stored after the flag is set, and the marks are drawn last from that same flag.
    StoreEffectSound();
    RedrawMarks();
}

void Env::RedrawMarks() {
    FindMarks();
    Mark(check_1, GameVar::EFFECT_SOUND);
    Mark(check_2, !GameVar::EFFECT_SOUND);
}

void Env::RedrawLanguages() {
    for (const std::string& lan : Languages())
        if (eng::Node* b = node->FindDescendant("lan_" + lan)) {
            const bool chosen = GameVar::lan == lan;
            // Each button reads its language's own name, as its file gives it.
            const TextTable* table = LanguageTable(lan);
            // Without a table or a name in it, the button keeps the text from the layout.
            if (eng::Node* name = b->FindDescendant("lan_" + lan + "_txt"); name && table && !table->name.empty())
                name->text = table->name;
            b->color = chosen ? kChosen : kNotChosen;
            if (eng::Node* mark = b->FindDescendant("lan_" + lan + "_mark")) mark->SetActive(chosen);
        }
}

void Env::Language(const std::string& nara) {
    if (!IsLanguage(nara)) return;
    // Must be set before SetTranslate_UI, which rewrites the texts through GameVar::Translate and
    // the counters with their units. Without a UIManager the choice is still stored, and the texts
    // follow when they are next shown.
    GameVar::lan = nara;
    StoreLanguage();
    if (UIManager* ui = Ui(node)) ui->SetTranslate_UI();
    RedrawLanguages();
}

namespace {

// The pace the buttons show: the one kept for the next start, else the one in use.
std::string ShownPace() {
    const std::string kept = StoredEconomyChoice();
    if (!kept.empty()) return kept;
    // A table in use that has no button counts as the first pace.
    return IsPace(Economy().name) ? Economy().name : kPaces[0];
}

}  // namespace

void Env::RedrawPaces() {
    const std::string shown = ShownPace();
    for (const char* p : kPaces)
        if (eng::Node* b = node->FindDescendant(std::string("pace_") + p)) {
            const bool chosen = shown == p;
            b->color = chosen ? kChosen : kNotChosen;
            if (eng::Node* mark = b->FindDescendant(std::string("pace_") + p + "_mark")) mark->SetActive(chosen);
        }
}

void Env::Pace(const std::string& table) {
    if (!IsPace(table)) return;
    PlayButton();
    // Compared before storing, because ShownPace reads the stored choice and would afterwards
    // equal the new one. While "standard" is played with nothing kept, a press on "brisk" gives
    // the message, a second press does not, and going back to "standard" gives none either.
    const bool changed = table != ShownPace();
    StoreEconomyChoice(table);
    RedrawPaces();
    // Said each time the kept pace moves away from the one being played.
    if (changed && table != Economy().name)
        if (HudServices* hud = HudServices::Of(node)) hud->ShowMessageMute("진행 속도는 다음에 게임을 시작할 때 바뀝니다");
}

void Env::Coupon_btn() {
    PlayButton();
    if (eng::Scene* s = node->scene()) eng::Messages::SendCommand(*s, kCouponOpen);
}

void Env::cafe() {
    PlayButton();
    // The settings are read at each press; if they cannot be read, or OpenWebLink refuses the
    // address, the press only makes its sound.
    if (const auto s = LinkSettingsNow()) OpenWebLink(s->fan_page_link);
}

// The exit popup comes up over the game; the settings close behind it, and
// closing them saves.
void Env::Exit_btn() {
    PlayButton();
    if (GameManager* gm = GameManager::GetInstance()) gm->ShowExitPop();
    // Sent even when there is no GameManager to show the exit popup.
    if (UIManager* ui = Ui(node)) ui->Btn_Right_Evn_x();
}
