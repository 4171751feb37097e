/*
 * Plays the story dialogue inside its popup. SetSort looks a page key up in the book, and ShowPage
 * writes the speaker's name, the line and the portrait into the popup's nodes. Y_ok starts again
 * from the stored `sort`: it moves on to the following page or, on the last one, runs the scene's
 * end actions, which send operation names to other objects or change GameVar fields. The node
 * pointers are filled by FindRefs, so code that touches them has to call it first. The bubble at
 * the end only takes a text.
 */
#include "shell/con_pop.h"

#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/popup_stack.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "shell/dialogue_book.h"
#include "shell/sound_manager.h"

namespace {

void Play(const char* name) { SoundManager::GetInstance()->PlaySound(name, false); }


void SetText(eng::Node* n, const std::string& s) {
    if (n) n->text = s;
}

// Null both for an unknown name and for a field that is not a bool, so a flag action with a wrong
// name changes nothing.
bool* BoolField(const std::string& name) {
    const GameVarField* f = FindGameVarField(name);
    if (!f) return nullptr;
    auto p = std::get_if<bool*>(&f->ref);
    return p ? *p : nullptr;
}

// How dark the popup stack's backdrop is beneath this popup.
void LightBackdrop(eng::Node& n, uint8_t dim) {
    if (auto* s = n.Get<StackedPopup>()) s->look.dim = dim;
}

}  // namespace

// ---------------------------------------------------------------- ConPop

void ConPop::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetSort", [this](const std::string& k) { SetSort(k); });
    eng::Messages::RegisterAction(node, "Y_ok", [this] { Y_ok(); });
    eng::Messages::RegisterAction(node, "Panel", [this] { Panel(); });
    eng::Messages::RegisterAction(node, "Y_y", [this] { Y_y(); });
    eng::Messages::RegisterAction(node, "Y_n", [this] { Y_n(); });
    // An unknown picture is answered with an empty string, not with nullopt.
    eng::Messages::Register(node, "GetSprite", [this](const std::string& n) -> std::optional<std::string> {
        return GetSprite(n);
    });
}

// The scene stays readable behind a dialogue.
void ConPop::Created() { LightBackdrop(*node, 90); }

const DialogueBook& ConPop::book() const { return book_ ? *book_ : DialogueBook::Default(); }

// The search runs once, even when it finds nothing: a child missing at that time stays null for
// good, which is why the users of these pointers test them.
void ConPop::FindRefs() {
    if (found_) return;
    found_ = true;
    title_txt = node->FindDescendant("title_txt");
    content_txt = node->FindDescendant("content_txt");
    yes_btn_txt = node->FindDescendant("yes_btn_txt");
    img = node->FindDescendant("img");
    ok_obj = node->Find("bg/ok");
    yn_obj = node->FindDescendant("yn");
    ItemSprite = node->FindDescendant("ItemSprite");
}

// The advance button waits a moment on the first line, so a tap meant for
// the field does not skip it.
void ConPop::Shown() {
    FindRefs();
    Play("pop");
    if (ok_obj) ok_obj->SetActive(false);
    // The timer is known by this object and the name "ShowAdvance"; Panel cancels it by the same
    // pair, so the two must stay alike.
    eng::Timers().InvokeUnlessPending(this, "ShowAdvance", kAdvanceDelay, [this] {
        if (ok_obj) ok_obj->SetActive(true);
    });
}

bool ConPop::advance_shown() const { return ok_obj && ok_obj->active_in_hierarchy(); }

void ConPop::SetSort(const std::string& key) {
    FindRefs();
    // Stored before the lookup and whatever the page shows. A page that keeps the previous line,
    // or shows its fallback's line, still becomes the current one, so the next press goes on from
    // it and not from the page whose text is visible.
    sort = key;
    auto place = book().Find(key);
    if (!place) return;
    const DialoguePage& page = place->page();
    if (!page.keeps_previous) return ShowPage(key);
    // After a restart there is nothing to keep; the page it stands for instead.
    if (!shown_any_ && !page.fallback.empty()) ShowPage(page.fallback);
}

void ConPop::ShowPage(const std::string& key) {
    auto place = book().Find(key);
    if (!place) return;
    const DialoguePage& page = place->page();
    const DialogueSpeaker* who = book().Speaker(page.code);
    // A page whose speaker is not in the book leaves the old text standing and does not count as
    // shown.
    if (!who) return;
    SetText(title_txt, who->name);
    SetText(content_txt, book().LineOf(page));
    SetText(yes_btn_txt, book().button());
    if (img) img->sprite = GetSprite(who->picture);
    shown_any_ = true;
}

// Looks only at the direct children of ItemSprite, and the first one with the name wins.
std::string ConPop::GetSprite(const std::string& name) const {
    if (!ItemSprite) return {};
    for (const auto& pic : ItemSprite->children())
        if (pic->name == name) return pic->sprite;
    return {};
}

void ConPop::Y_ok() {
    Play("button");
    // A press that reaches the popup after it closed must not run the
    // scene's actions again (a family member would join twice).
    if (!node->active_in_hierarchy()) return;
    auto place = book().Find(sort);
    if (!place) return;
    // In a scene of three pages, index 1 is not the last (1 + 1 is not 3), so pages[2] opens; from
    // index 2 the end actions run instead.
    if (!place->last()) return SetSort(place->scene->pages[place->index + 1].sort);
    RunEnd(*place->scene);
}

// A press anywhere on the panel is the advance button's press; before the
// button shows, it only brings the button out, so the line is read first.
void ConPop::Panel() {
    if (!node->active_in_hierarchy()) return;
    if (yn_obj && yn_obj->active_in_hierarchy()) return;  // a question waits for its answer
    if (!advance_shown()) {
        // The button comes out right here, so the delayed call has nothing left to do.
        eng::Timers().Cancel(this, "ShowAdvance");
        if (ok_obj) ok_obj->SetActive(true);
        return;
    }
    Y_ok();
}

void ConPop::Y_y() { Play("button"); }

// Declining closes the conversation directly; the scene's end actions are not run.
void ConPop::Y_n() {
    Play("button");
    Send("ui_manager", "ConVer_x");
}

void ConPop::RunEnd(const DialogueScene& scene) {
    for (const DialogueAction& a : scene.end) RunAction(a);
}

// Most actions are passed on under their own name to the object that handles them; the flag
// actions, resume_digging and family_join do work here. `arg` is read only by the flag actions and
// family_join.
void ConPop::RunAction(const DialogueAction& a) {
    const std::string& n = a.action;
    if (n == "ConVer_x" || n == "ConVer_Rocket_x" || n == "ending_start" || n == "ending_start_1") {
        Send("ui_manager", n);
    } else if (n == "set_flag" || n == "clear_flag") {
        if (bool* flag = BoolField(a.arg)) *flag = (n == "set_flag");
    } else if (n == "kim_go" || n == "Why_Ox_Con_End") {
        Send("touch_gather", n);
    } else if (n == "resume_digging") {
        // READY_TIME is cleared before "kim_go" is sent and POP_UP after it; keep that order, as
        // the receiver may read either.
        GameVar::READY_TIME = false;
        Send("touch_gather", "kim_go");
        GameVar::POP_UP = false;
    } else if (n == "Show_2_man") {
        Send("front_manager", n);
    } else if (n == "NotFirstGame") {
        Send(kStoryStartNode, n);
    } else if (n == "family_join") {
        FamilyJoin(a.arg);
    }
    // anything else is a data error: ignored
}

// `who` is "2", "3" or "4". Anything else returns before the first message, which also means
// std::stoi below only meets a digit.
void ConPop::FamilyJoin(const std::string& who) {
    bool* out = who == "2" ? &GameVar::WIFE_OUT : who == "3" ? &GameVar::SUN_OUT
              : who == "4" ? &GameVar::DDAL_OUT : nullptr;
    if (!out) return;
    // The number before the comma is the message kind, here 1 for good news.
    Send("ui_manager", "ShowMessage", "1," + book().family_join_message());
    *out = true;
    Send("ui_manager", "Upjuk_Alarm", "1");
    // Comes after the member's flag is set, so the total is worked out with the new state, and
    // before the oxygen messages go out.
    GameVar::calurate_ox_total_kim();
    Send("touch_gather", "SetUpgrade_OX_amount");
    if (GameVar::cur_meter == 0) Send("touch_gather", "Check_ox_charge");
    // Set before "SetRocketIn" is sent, so the number is in place when the rocket is called.
    GameVar::KOK_MAN_NUM = std::stoi(who);
    Send("front_manager", "SetRocketIn");
}

// Prefers the scene this popup lives in; the form without a scene serves a node that is in none.
void ConPop::Send(const std::string& target, const std::string& op, const std::string& arg) const {
    if (eng::Scene* s = node->scene()) eng::Messages::Send(*s, target, op, arg);
    else eng::Messages::Send(target, op, arg);
}

// ---------------------------------------------------------------- CtrVoicePop

void CtrVoicePop::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& s) { SetText(s); });
}

// Unlike ConPop's search, this one is repeated on each call until the child is found.
void CtrVoicePop::FindRefs() {
    if (!txt) txt = node->FindDescendant("txt");
}

void CtrVoicePop::Created() { LightBackdrop(*node, 60); }

void CtrVoicePop::SetText(const std::string& s) {
    // A text can be sent before anything else has looked for the child.
    FindRefs();
    if (txt) txt->text = s;
}
