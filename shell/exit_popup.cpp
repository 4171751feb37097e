/*
 * Fills the exit popup's texts and answers its buttons, which reach no() and link() by the names
 * registered in Attached. The texts are translated again on each showing.
 */
#include "shell/exit_popup.h"

#include <cstdio>

#include "core/game_var.h"
#include "core/popup_stack.h"
#include "engine/messages.h"
#include "shell/settings_links.h"
#include "shell/sound_manager.h"

namespace {

void Play(const char* name) {
    if (auto* s = SoundManager::GetInstance()) s->PlaySound(name, false);
}

void Write(eng::Node* n, const char* korean) {
    if (n) n->text = GameVar::Translate(korean);
}

}  // namespace

void CtrExit::Attached() {
    eng::Messages::RegisterAction(node, "no", [this] { no(); });
    // The names run from "link01" to "link05"; `i` is captured by value, so each action keeps its
    // own number.
    for (int i = 1; i <= kLinks; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "link%02d", i);
        eng::Messages::RegisterAction(node, name, [this, i] { link(i); });
    }
}

void CtrExit::FindParts() {
    if (!title_txt) title_txt = node->FindDescendant("title_txt");
    if (!btn_txt_1) btn_txt_1 = node->FindDescendant("btn_txt_1");
    if (!btn_txt_2) btn_txt_2 = node->FindDescendant("btn_txt_2");
}

void CtrExit::Created() {
    // Above every other popup, those that open after it too.
    if (auto* s = node->Get<StackedPopup>()) s->look = {.on_top = true, .dim = 200};
    FindParts();
    // A popup that is created already active gets its texts here; writing them twice does no harm.
    if (node->active_in_hierarchy()) Shown();
}

void CtrExit::Shown() {
    FindParts();
    Write(title_txt, "좀쉬었다가 땅굴을 팔래요?");
    Write(btn_txt_1, "그만팔래요");
    Write(btn_txt_2, "더 팔게요");
}

void CtrExit::no() {
    Play("button");
    node->SetActive(false);
}

void CtrExit::link(int n) {
    Play("taza");
    if (n < 1 || n > kLinks) return;
    // Links count from 1 and the array from 0, so link01 opens exit_links[0]. Without settings
    // only the sound plays.
    if (const auto s = LinkSettingsNow()) OpenWebLink(s->exit_links[n - 1]);
}
