/*
 * Turns typed bytes into clean text for a coupon field and draws it with a blinking caret. Insert
 * and Compose run their input through ToValidUtf8 first, so the code that later steps from one
 * start byte to the next can rely on whole characters. Committed text collects in value_ and a
 * pending syllable waits in composing_; a change to either shows only after Redraw.
 */
#include "rewards/coupon_field.h"

#include <optional>

#include "core/popup_stack.h"
#include "engine/messages.h"
#include "engine/time.h"

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";

// Length of the valid sequence at s[i], 0 when there is none.
size_t SequenceAt(const std::string& s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n;
    unsigned long cp;
    // C0 and C1 are left out because they could only begin overlong two-byte forms, so that length
    // needs no check further down.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    // Must come before the loop reads ahead: a string cut off inside a character ends here.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

bool IsStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// '<' would open colour markup; typed ones show as the look-alike '‹'.
std::string NoMarkup(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '<' ? std::string("‹") : std::string(1, c);
    return out;
}

}  // namespace

std::string ToValidUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceAt(s, i);
        if (n == 0) {
            out += kReplacement;
            // Only one byte is skipped, so a good character after a broken one survives: E2 82 41
            // becomes two U+FFFD and then "A".
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += IsStart(c);
    return n;
}

CouponField::~CouponField() { eng::text_input::Blur(this); }

void CouponField::Attached() {
    eng::Messages::RegisterAction(node, "Focus", [this] {
        eng::text_input::Focus(this);
        Redraw();
    });
    // Text as if typed, without Enter (console scripts look at the field).
    eng::Messages::RegisterActionWithText(node, "Insert", [this](const std::string& t) { Insert(t); });
}

void CouponField::Shown() {
    eng::text_input::Focus(this);
    blink_ = 0;
    caret_on_ = true;
    Redraw();
}

void CouponField::Hidden() {
    eng::text_input::Blur(this);
    composing_.clear();
}

void CouponField::Update(float) {
    // The caret blinks in real time, also while the game's time is stopped.
    blink_ += eng::UnscaledDeltaTime();
    if (blink_ < kBlinkSeconds) return;
    blink_ = 0;
    caret_on_ = !caret_on_;
    Redraw();
}

bool CouponField::Covered() const {
    const PopupStack* s = PopupStack::Of(node);
    const eng::Node* top = s ? s->Top() : nullptr;
    return top && !top->IsAncestorOf(node);
}

void CouponField::Insert(const std::string& utf8) {
    if (Covered()) return;
    const std::string clean = ToValidUtf8(utf8);
    // The min keeps the unsigned subtraction from wrapping. With 60 characters held, room is 4, so
    // a paste of 10 keeps its first 4; dropped control characters use up no room.
    size_t room = kMaxChars - std::min(kMaxChars, Utf8Length(value_));
    for (size_t i = 0; i < clean.size() && room > 0;) {
        size_t n = 1;
        while (i + n < clean.size() && !IsStart(clean[i + n])) ++n;
        const unsigned char c = static_cast<unsigned char>(clean[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) {
            value_.append(clean, i, n);
            --room;
        }
        i += n;
    }
    composing_.clear();
    caret_on_ = true;
    blink_ = 0;
    Redraw();
}

void CouponField::Compose(const std::string& utf8) {
    if (Covered()) return;
    composing_ = ToValidUtf8(utf8);
    Redraw();
}

void CouponField::Erase() {
    if (Covered()) return;
    if (!composing_.empty()) return;  // the input method erases its own syllable
    // Bytes come off up to and including the start byte, so a three-byte Hangul syllable goes in
    // one press.
    while (!value_.empty()) {
        const bool start = IsStart(value_.back());
        value_.pop_back();
        if (start) break;
    }
    Redraw();
}

void CouponField::Confirm() {
    if (Covered()) return;
    if (on_confirm) on_confirm(value_);
}

void CouponField::Clear() {
    value_.clear();
    composing_.clear();
    Redraw();
}

void CouponField::Redraw() {
    eng::Node* text = node->Find("text");
    if (!text) return;
    // Only the tail fits the field; the caret stays in view at the end.
    std::string shown = value_;
    size_t chars = Utf8Length(shown);
    if (chars > kShownChars) {
        // One extra character goes to make room for the ellipsis: of 20 characters 3 are dropped,
        // leaving the mark and 17, which is 18 in all.
        size_t drop = chars - kShownChars + 1, i = 0;
        while (drop > 0 && i < shown.size()) {
            ++i;
            while (i < shown.size() && !IsStart(shown[i])) ++i;
            --drop;
        }
        shown = "…" + shown.substr(i);
    }
    std::string safe = NoMarkup(shown);
    // The typed parts are escaped before the colour tag is added, so only the tag keeps a real
    // '<'; value_ itself is not changed.
    if (!composing_.empty()) safe += "<color=#9C93B8>" + NoMarkup(composing_) + "</color>";
    const bool caret = focused() && caret_on_;
    text->text = safe + (caret ? "|" : "");
}
