/*
 * Fills the pickaxe card for one pickaxe number with its picture, level, translated name and power
 * bonus. Showing the card uses GameVar::kok_index, while OtherCall takes a number as text and
 * remembers it. Confirming sends that remembered text to the HUD manager.
 */
#include "progress/kok_card.h"

#include "core/game_var.h"
#include "core/translate.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "progress/equipment.h"
#include "world/front_manager.h"

using GV = GameVar;

namespace {

void Show(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

}  // namespace

void KokPop::Attached() {
    eng::Messages::RegisterActionWithText(node, "OtherCall", [this](const std::string& a) { OtherCall(a); });
    eng::Messages::RegisterAction(node, "dogam_select_kok_ok", [this] { dogam_select_kok_ok(); });
}

void KokPop::Created() { FindRefs(); }

void KokPop::FindRefs() {
    // img marks the search as done. Until the picture node exists, each call searches again.
    if (img) return;
    img = node->FindDescendant("kok_img");
    kok_name_txt = node->FindDescendant("kok_name_txt");
    avil_txt = node->FindDescendant("avil_txt");
    egg_btn_obj = node->FindDescendant("egg_btn_obj");
    dogame_btn_obj = node->FindDescendant("dogame_btn_obj");
}

std::string KokPop::GetSprite(const std::string& s) {
    const std::string prefix = "level_";
    if (s.rfind(prefix, 0) != 0) return {};
    const std::string num = s.substr(prefix.size());
    // Two digits at most keeps std::stoi from throwing on empty, non-numeric or huge text.
    if (num.empty() || num.size() > 2 || num.find_first_not_of("0123456789") != std::string::npos) return {};
    const int n = std::stoi(num);
    // Comparing the number written back rejects leading zeros: "level_7" gives "kok/kok_7", but
    // "level_07" gives an empty text.
    if (n < 1 || n > kPickaxeCount || std::to_string(n) != num) return {};
    return "kok/kok_" + num;
}

std::string KokPop::BonusText(int n) { return Tr("곡괭이파워 {0}%증가", {std::to_string(PickaxeBonusPercent(n))}); }

void KokPop::Present(int n) {
    FindRefs();
    const std::string sprite = GetSprite("level_" + std::to_string(n));
    if (img) {
        img->sprite = sprite;
        // A number without a picture hides the image rather than leaving the previous one up.
        img->SetActive(!sprite.empty());
    }
    SetText(kok_name_txt, "Lv." + std::to_string(n) + " " + GV::Translate(FrontManager::GetKokName(n)));
    SetText(avil_txt, BonusText(n));
}

void KokPop::Shown() {
    Present(GV::kok_index);
    const bool in_egg = GV::WHICH == 2;
    Show(egg_btn_obj, in_egg);
    Show(dogame_btn_obj, !in_egg);
}

void KokPop::OtherCall(const std::string& ss) {
    int n = 0;
    try {
        n = std::stoi(ss);
    } catch (const std::exception&) {
        return;  // not a pickaxe number: the card keeps what it shows
    }
    dogam_select_index = ss;
    Present(n);
    // Must follow Present, which has just written the bonus line; the first pickaxe shows none.
    if (ss == "1") SetText(avil_txt, "");
}

void KokPop::dogam_select_kok_ok() {
    // Stays empty until OtherCall has accepted a number, so there is nothing to equip before that.
    if (dogam_select_index.empty()) return;
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, "ui_manager", "kok_dogam_equip", dogam_select_index);
    else eng::Messages::Send("ui_manager", "kok_dogam_equip", dogam_select_index);
}
