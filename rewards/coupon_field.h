#pragma once
// A one-line text field: what is typed shows in its child text "text"
// followed by a blinking caret; an input method's pending syllable shows
// dimmed before the caret. It takes the typing (eng::text_input) while its
// node is shown, and a press on it ("Focus") takes it back. Enter calls
// on_confirm with what was typed. While another popup lies over it (the
// exit popup opened by the back key), what is typed goes nowhere.
//
// The text is kept as valid UTF-8 without control characters, at most
// kMaxChars characters: bytes that are not UTF-8 become U+FFFD (so such
// input never equals a code), control characters are dropped as a one-line
// field drops a pasted line break, and typing past the end is ignored.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/text_input.h"

class CouponField : public eng::Behaviour, public eng::TextSink {
public:
    static constexpr size_t kMaxChars = 64;
    static constexpr size_t kShownChars = 18;  // the tail shown in the field
    static constexpr float kBlinkSeconds = 0.5f;

    ~CouponField() override;
    void Attached() override;
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;

    void Insert(const std::string& utf8) override;
    void Compose(const std::string& utf8) override;
    void Erase() override;
    void Confirm() override;

    void Clear();
    const std::string& value() const { return value_; }
    const std::string& composing() const { return composing_; }
    bool focused() const { return eng::text_input::Focused() == this; }

    std::function<void(const std::string&)> on_confirm;

private:
    void Redraw();
    bool Covered() const;  // a popup on the stack lies over this field

    std::string value_, composing_;
    float blink_ = 0;
    bool caret_on_ = true;
};

// Valid UTF-8 of `s`: each byte that does not start or continue a proper
// sequence (overlong forms and surrogates included) becomes U+FFFD.
std::string ToValidUtf8(const std::string& s);
size_t Utf8Length(const std::string& s);
