// The title overlay inside the game scene, the outside links and the sign-in.
#include <algorithm>
#include <string>
#include <utility>

#include "core/game_var.h"
#include "core/settings.h"
#include "engine/browser.h"
#include "engine/game_service.h"
#include "engine/scheduler.h"
#include "shell/ui_manager.h"
#include "shell/ui_manager_internal.h"
#include "shell/ui_manager_parts.h"

// --- title overlay

namespace {

void StartFade(UIManager* ui, UIManager::HudPart& h) {
    if (h.title_bg) h.title_bg->color = h.color;
    eng::Timers().InvokeRepeating(ui, "hide_title", 0.01f, 0.02f, [ui] { ui->hide_title(); });
}

// The title picture follows the backdrop's fade so the title melts away
// instead of vanishing at the end.
void FadeTitlePicture(UIManager::HudPart& h) {
    if (!h.title_obj || !h.title_bg || h.color.a == 0) return;
    const float k = float(h.title_bg->color.a) / float(h.color.a);
    for (auto& c : h.title_obj->children()) {
        c->color.a = uint8_t(255 * k);
        if (c->outline.a) c->outline.a = uint8_t(255 * k);
    }
}

void SignInUnlessSignedIn() {
    if (!eng::TheGameService().IsSignedIn()) eng::TheGameService().StartSignIn();
}

}  // namespace


void UIManager::Btn_Title() {
    hud::PlaySound("title_touch");
    if (!GameVar::INIT_SETTING) return;
    HudPart& h = *hud_;
    if (GameVar::STORY_SEE) {
        if (eng::Timers().IsPending(this, "hide_title")) return;
        ShowNode(h.StoryStartObj, true);
        StartFade(this, *hud_);
        return;
    }
    if (IsShown(h.title_obj)) {
        ShowNode(h.title_obj, false);
        ShowNode(h.story_obj, true);
    }
}

void UIManager::title_notice_ok() {
    hud::PlaySound("button");
    if (eng::Timers().IsPending(this, "hide_title")) return;
    ShowNode(hud_->StoryStartObj, true);
    StartFade(this, *hud_);
}

// One tick of the fade: the backdrop starts at the overlay colour and loses
// 10 of alpha a tick; at 5 or below the overlay goes and the gate opens.
void UIManager::hide_title() {
    HudPart& h = *hud_;
    eng::Node* bg = h.title_bg;
    if (bg && bg->color.a > 5) {
        bg->color.a = uint8_t(bg->color.a - std::min<int>(bg->color.a, 10));
        FadeTitlePicture(h);
        return;
    }
    if (bg) bg->color.a = 0;
    eng::Timers().Cancel(this, "hide_title");
    ShowNode(h.TitleObj, false);
    GameVar::POP_UP = false;
    // A story held back while the title showed opens now, with the miner
    // stopped and the gate closed as its opener left them.
    if (!h.held_story.empty()) {
        const std::string key = std::exchange(h.held_story, {});
        hud::StopMiner(node);
        GameVar::POP_UP = true;
        ConVer(key);
    }
}

void UIManager::title_link() {
    hud::PlaySound("button");
    ShowNode(hud_->LinkPop, true);
}

void UIManager::title_notice_part_1_no() { ShowNode(hud_->LinkPop, false); }

// --- outside links

namespace {

// The links are configuration; a missing or broken settings file opens nothing.
const Settings* LinkSettings(UIManager::HudPart& h) {
    if (!h.settings_tried) {
        h.settings_tried = true;
        try {
            h.settings = LoadSettings(DefaultSettingsPath());
        } catch (const SettingsError&) {
            h.settings.reset();
        }
    }
    return h.settings ? &*h.settings : nullptr;
}

void OpenLink(const std::string& url) {
    if (!url.empty()) eng::TheBrowser().OpenUrl(url);
}

}  // namespace

void UIManager::title_notice_part_1_link() {
    if (const Settings* s = LinkSettings(*hud_)) OpenLink(s->other_games_link);
}

void UIManager::review() {
    hud::PlaySound("button");
    if (const Settings* s = LinkSettings(*hud_)) OpenLink(s->store_link);
}

void UIManager::other() {
    hud::PlaySound("button");
    if (const Settings* s = LinkSettings(*hud_)) OpenLink(s->other_games_link);
}

void UIManager::utube() {
    hud::PlaySound("button");
    if (const Settings* s = LinkSettings(*hud_)) OpenLink(s->video_channel_link);
}

// --- sign-in

void UIManager::login_game() {
    hud::PlaySound("button");
    SignInUnlessSignedIn();
}

void UIManager::login_rank() {
    hud::PlaySound("button");
    SignInUnlessSignedIn();
}

// One "button" for the press, then the leaderboard sign-in.
void UIManager::rank() {
    hud::PlaySound("button");
    SignInUnlessSignedIn();
}
