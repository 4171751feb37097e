#include "rewards/day_check.h"

#include "core/economy.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/translate.h"
#include "engine/http_date.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"

namespace {

const char* const kLoadingText = "로딩중입니다";
const char* const kTomorrowText = "다음날 아침에 수령가능합니다";

}  // namespace

void DayCheck::Attached() {
    // Text that is not a number becomes 0 through atoi, which GetBosang turns down.
    eng::Messages::RegisterActionWithText(node, "GetBosang",
                                          [this](const std::string& a) { GetBosang(std::atoi(a.c_str())); });
    // For the console: where this showing stands.
    eng::Messages::Register(node, "DayCheckState", [this](const std::string&) -> std::optional<std::string> {
        return "{\"datenum\":" + std::to_string(datenum) + ",\"AVAIL\":" + (AVAIL ? "true" : "false") +
               ",\"INTERNET_LOADING\":" + (INTERNET_LOADING ? "true" : "false") + "}";
    });
}

void DayCheck::KeepClaimsInRange() {
    GameVar::CHECK_BOSANG_GET_INDEX = std::clamp(GameVar::CHECK_BOSANG_GET_INDEX, 0, kDays);
}

void DayCheck::Shown() {
    KeepClaimsInRange();
    AVAIL = false;
    datenum = 0;
    url = GameSettings().date_server_url;
    BeginDateCheck();
    SetCheck();
}

DayCheck::~DayCheck() { AbandonRequest(); }

void DayCheck::Hidden() {
    AbandonRequest();
    INTERNET_LOADING = false;
}

void DayCheck::AbandonRequest() {
    ticket_.reset();
    // Only the client that took it knows the id, and only while it is
    // installed is it surely alive. The built-in table client is left alone:
    // it holds no transfer, and at exit it may be gone before us.
    if (request_ && asked_ && asked_ == eng::InstalledHttp()) asked_->Cancel(request_);
    request_ = 0;
    asked_ = nullptr;
}

void DayCheck::BeginDateCheck() {
    AbandonRequest();  // one request at a time, and it is this showing's
    INTERNET_LOADING = true;
    failed_ = false;
    ticket_ = std::make_shared<int>(0);
    std::weak_ptr<int> ticket = ticket_;
    asked_ = &eng::TheHttp();
    request_ = asked_->GetDateHeader(url, [this, ticket](const eng::HttpDateResult& r) {
        if (ticket.expired()) return;  // closed, shown anew or gone since
        DateAnswered(r);
    });
    ShowStatus();
}

void DayCheck::DateAnswered(const eng::HttpDateResult& r) {
    ticket_.reset();
    request_ = 0;
    asked_ = nullptr;
    std::optional<eng::DateTime> t;
    if (r.ok) t = eng::ParseAnyHttpDate(r.date);
    const bool believable = t && t->year >= kFirstYear && t->year <= kLastYear;
    if (!believable) {
        const std::string why = !r.ok ? r.error
                                : t   ? "a date outside " + std::to_string(kFirstYear) + "-" +
                                          std::to_string(kLastYear) + " '" + r.date + "'"
                                      : "unreadable date '" + r.date + "'";
        std::cerr << "daily check: " << why << "\n";
        AVAIL = false;
        failed_ = true;
    } else {
        datenum = eng::DayNumber(*t);
        // A last claim past the last believable year came from a wrong
        // server clock; it must not lock the check-in for good.
        const int last = GameVar::CHECK_BOSANG_GET_DAY > kLastYear * 10000 + 1231 ? 0 : GameVar::CHECK_BOSANG_GET_DAY;
        AVAIL = datenum > last;
    }
    INTERNET_LOADING = false;
    ShowStatus();
}

void DayCheck::GetBosang(int s) {
    KeepClaimsInRange();
    HudServices* ui = HudServices::Of(node);
    if (INTERNET_LOADING) {
        if (ui) ui->ShowMessage(2, kLoadingText);
        return;
    }
    if (s != GameVar::CHECK_BOSANG_GET_INDEX + 1 || s < 1 || s > kDays) return;
    if (!AVAIL) {
        if (ui) ui->ShowMessage(2, kTomorrowText);
        return;
    }
    GameVar::CHECK_BOSANG_GET_DAY = datenum;
    GameVar::CHECK_BOSANG_GET_INDEX += 1;
    SetCheck();
    AVAIL = GameVar::CHECK_BOSANG_GET_DAY < datenum;
    GameVar::GOLD = GameVar::GOLD + BigInt(RewardOf(s));
    // The claim and its rubies land in the same save, at once: a kill
    // before the popup closes keeps both or neither.
    GameVar::Save();
    if (ui) {
        ui->SetGold();
        ui->ShowMessage(1, "루비 보상");
    }
    ShowStatus();
}

// With 3 claims made, marks 1 to 3 are on and day 4 is bright; after 9 no day stands out.
void DayCheck::SetCheck() {
    eng::Node* grid = node->FindDescendant("01");
    if (!grid) return;
    for (int a = 1; a <= kDays; ++a) {
        if (eng::Node* mark = grid->Find("check_" + std::to_string(a)))
            mark->SetActive(GameVar::CHECK_BOSANG_GET_INDEX >= a);
        // The day to claim next stands out; the others wait dimmer.
        if (eng::Node* day = grid->Find("day_" + std::to_string(a))) {
            const bool next = a == GameVar::CHECK_BOSANG_GET_INDEX + 1;
            day->color = next ? eng::Color{255, 255, 255, 255} : eng::Color{200, 196, 214, 255};
        }
    }
}

void DayCheck::ShowStatus() {
    eng::Node* status = node->FindDescendant("status_txt");
    if (!status) return;
    if (GameVar::CHECK_BOSANG_GET_INDEX >= kDays) status->text = "출석체크를 모두 마쳤습니다";
    else if (INTERNET_LOADING) status->text = "서버 시간을 확인하고 있습니다";
    else if (failed_) status->text = "서버 시간을 받지 못했습니다";
    else if (AVAIL) status->text = Tr("{0}일차 보상을 받으세요", {std::to_string(GameVar::CHECK_BOSANG_GET_INDEX + 1)});
    else status->text = kTomorrowText;
}

void DailyContents::Created() {
    eng::Scene* scene = node->scene();
    if (!scene) return;
    eng::Node* pop = scene->canvas().FindDescendant("ChulCheckPop");
    if (!pop) return;
    eng::Node* parent = pop->Find("content");
    if (!parent) parent = pop;
    if (!pop->FindDescendant("01") && scene->layout && scene->layout->HasTemplate("daily_contents"))
        scene->layout->Instantiate("daily_contents", *parent);
    if (!pop->Get<DayCheck>()) pop->Add<DayCheck>();
    DayCheck::KeepClaimsInRange();  // the saved game is loaded by now
}

int DayCheck::RewardOf(int day) {
    const auto& r = Economy().daily_rubies;
    return day >= 1 && day <= int(r.size()) ? r[size_t(day - 1)] : 0;
}
