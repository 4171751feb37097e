/*
 * Turns a typed coupon code into a reward and remembers that the code was used. Both the field's
 * confirm callback and the CuponEditClick action end in CuponEdit, which looks for a matching row,
 * refuses a code already marked in the protected store, and otherwise pays and saves. Payment
 * happens in memory first and is taken back if the save fails. The daily codes are not stored but
 * computed from the current date, with a suffix that selects the reward. A second small popup only
 * tells the player where to enter a coupon.
 */
#include "rewards/com_name.h"

#include <array>
#include <functional>
#include <optional>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/hud_services.h"
#include "core/protected_prefs.h"
#include "core/saturating.h"
#include "core/translate.h"
#include "engine/clock.h"
#include "engine/messages.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/tagged.h"
#include "rewards/coupon_field.h"
#include "world/front_manager.h"

namespace {

using GV = GameVar;

using eng::Tagged;

// One row of the reward table: what it pays and how the player hears of it.
struct CouponRow {
    const char* suffix;  // after today's code; nullptr for the fixed code
    // Changes GameVar in memory only; CuponEdit does the saving.
    std::function<void()> pay;
    // A function, because the table is built once while the amounts and the language are looked up
    // at each use.
    std::function<std::string()> message;
    bool balls, gold, coin;  // the counters to redraw
};

// The fixed code must stay in row 0: CuponEdit picks it by index, and its null suffix keeps it out
// of the search through the daily codes.
const std::array<CouponRow, 5>& Rows() {
    static const std::array<CouponRow, 5> rows = {{
        {nullptr,
         [] {
             GV::RED_BALL = SaturatingAdd(GV::RED_BALL, Economy().coupons.welcome_red_balls);
             GV::GOLD += BigInt(Economy().coupons.welcome_rubies);
         },
         [] {
             const auto& c = Economy().coupons;
             return Tr("레드볼{0}개 + 루비{1}개",
                       {std::to_string(c.welcome_red_balls), std::to_string(c.welcome_rubies)});
         },
         true, true, false},
        {"#", [] { GV::GOLD += BigInt(Economy().coupons.day_rubies); },
         [] { return Tr("루비 - {0}개!", {std::to_string(Economy().coupons.day_rubies)}); }, false, true, false},
        {"#1", [] { GV::RED_BALL = SaturatingAdd(GV::RED_BALL, Economy().coupons.day_red_balls); },
         [] { return Tr("에너지드링크 - 레드볼 {0}개!", {std::to_string(Economy().coupons.day_red_balls)}); }, true,
         false, false},
        {"#2", [] { GV::BLACK_BALL = SaturatingAdd(GV::BLACK_BALL, Economy().coupons.day_black_balls); },
         [] { return Tr("에너지드링크 - 블랙볼 {0}개!", {std::to_string(Economy().coupons.day_black_balls)}); }, true,
         false, false},
        {"#3", [] { GV::COIN += Economy().coupons.day_coins; }, [] { return std::string("코인 - 100억"); }, false,
         false, true},
    }};
    return rows;
}

// Our own letters for the ten digits; none is a digit, '#', or easily
// mistaken for another on a phone keyboard.
constexpr std::array<char, 10> kDigitChars = {'K', 'T', 'S', 'N', 'H', 'B', 'M', 'R', 'Y', 'P'};

// The counters a row can pay into. A new row that pays into anything else needs a field here too,
// or a failed save would leave that payment standing.
struct Purse {
    BigInt coin, gold;
    int32_t red, black;
};
Purse Take() { return {GV::COIN, GV::GOLD, GV::RED_BALL, GV::BLACK_BALL}; }
void PutBack(const Purse& p) {
    GV::COIN = p.coin;
    GV::GOLD = p.gold;
    GV::RED_BALL = p.red;
    GV::BLACK_BALL = p.black;
}

}  // namespace

void ComName::Attached() {
    eng::Messages::RegisterAction(node, "Open", [this] { Open(); });
    eng::Messages::RegisterAction(node, "Close", [this] { Close(); });
    eng::Messages::RegisterAction(node, "CuponEditClick", [this] { CuponEditClick(); });
}

// Connects the confirm callback the first time the field is found and leaves it alone afterwards.
// Returns null when the child or its component is absent.
CouponField* ComName::Field() {
    eng::Node* f = node->FindDescendant("code_field");
    CouponField* field = f ? f->Get<CouponField>() : nullptr;
    if (field && !field->on_confirm) field->on_confirm = [this](const std::string& text) { CuponEdit(text); };
    return field;
}

void ComName::Shown() {
    if (eng::Node* title = node->FindDescendant("title")) title->text = "쿠폰을 입력하세요";
    // Besides emptying the old text, the call to Field connects the confirm callback before the
    // player types.
    if (CouponField* f = Field()) f->Clear();
}

void ComName::Open() { node->SetActive(true); }

void ComName::Close() {
    HudServices::PlaySound("button");
    node->SetActive(false);
}

void ComName::CuponEditClick() {
    CouponField* f = Field();
    CuponEdit(f ? f->value() : std::string());
}

// The text must match exactly, including case and spaces. It is also the key of the used mark, so
// each code is marked separately. Text that matches no row closes the popup without a message.
void ComName::CuponEdit(const std::string& text) {
    const CouponRow* row = nullptr;
    if (text == kFixedCode) {
        row = &Rows()[0];
    } else {
        for (const CouponRow& r : Rows())
            if (r.suffix && text == GetTodayCode() + r.suffix) {
                row = &r;
                break;
            }
    }
    HudServices* ui = Tagged<HudServices>(node, "ui_manager");
    eng::PrefStore* store = ProtectedPrefs::Store();
    // An unmarked code reads as 0. Without a store this test is skipped, and the branch below then
    // ends in the save failure message with nothing paid.
    if (row && store && store->GetInt(text, 0) != 0) {
        if (ui) ui->ShowMessage(2, "사용한 쿠폰입니다!");
    } else if (row) {
        // The mark and the reward are saved together, at once: a kill
        // afterwards never leaves one without the other, and a store that
        // takes nothing now pays nothing (the code stays unused).
        const Purse before = Take();
        // Pays before saving, because GV::Save has to write the new totals inside the transaction.
        row->pay();
        bool saved = false, told = false;
        if (store) {
            eng::PrefTransaction tx(*store);
            if (tx.ok()) {
                store->SetInt(text, 1);
                // A failed Save counts as already reported, so the message further down is
                // skipped; a transaction that cannot open or commit is reported there. Commit is
                // reached only after a successful Save.
                told = !GV::Save();
                saved = !told && tx.Commit();
            }
        }
        if (!saved) {
            PutBack(before);
            if (ui && !told) ui->ShowMessage(2, GV::kSaveFailedText);
        } else {
            // The counters are redrawn only after the commit, so the screen does not show an
            // amount that was put back.
            if (row->balls)
                if (auto* front = Tagged<FrontManager>(node, "front_manager")) front->SetBall();
            if (ui) {
                if (row->gold) ui->SetGold();
                if (row->coin) ui->SetCoin();
                ui->ShowMessage(1, row->message());
            }
        }
    }
    node->SetActive(false);
}

// Turns one digit into its letter: "4" is index 4 and gives "H". Input of another length, or a
// character that is not a digit, gives an empty string.
std::string ComName::GetChar(const std::string& c) {
    if (c.size() != 1 || c[0] < '0' || c[0] > '9') return {};
    return std::string(1, kDigitChars[c[0] - '0']);
}

// Joins four sums: the digits of the two-digit year, of the month and of the day, then month plus
// day. For year 24, month 11, day 09 these are 6, 2, 9 and 20, so "62920" becomes "MSPSK".
std::string ComName::GetTodayCode() {
    // The digits are read by position, so the format must keep its leading zeros.
    const std::string d = eng::FormatDateTime(eng::CurrentClock().Now(), "yyyyMMdd");
    const auto digit = [&](int i) { return d[i] - '0'; };
    const int month = digit(4) * 10 + digit(5), day = digit(6) * 10 + digit(7);
    // The sums are not padded, so the length of the code varies: day 29 adds two characters (11),
    // day 09 only one.
    const std::string numbers = std::to_string(digit(2) + digit(3)) + std::to_string(digit(4) + digit(5)) +
                                std::to_string(digit(6) + digit(7)) + std::to_string(month + day);
    std::string code;
    for (char c : numbers) code += GetChar(std::string(1, c));
    return code;
}

// Both functions are static, so they are registered under a name instead of a node and need no
// popup object.
void RegisterComNameOperations() {
    eng::Messages::Register("ComName", "GetTodayCode",
                            [](const std::string&) -> std::optional<std::string> { return ComName::GetTodayCode(); });
    eng::Messages::Register("ComName", "GetChar",
                            [](const std::string& c) -> std::optional<std::string> { return ComName::GetChar(c); });
}

void PresentPop::Attached() {
    eng::Messages::RegisterAction(node, "Hide", [this] {
        HudServices::PlaySound("button");
        node->SetActive(false);
    });
}

// Set at each showing, so the text follows the language in use at that time.
void PresentPop::Shown() {
    if (eng::Node* txt = node->FindDescendant("txt"))
        txt->text = GV::Translate("설정에서 쿠폰입력하세요\n쿠폰: MyPrize");
}
