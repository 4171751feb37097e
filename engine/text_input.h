#pragma once
// Typed text for the one text field that has the focus. The platform feeds
// what the keyboard and the input method produce (Korean syllables arrive
// as a composition first, then as committed text); game code only sees a
// TextSink, so every field works headless.
//
// Everything here runs on the main thread.
#include <string>

namespace eng {

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Insert(const std::string& utf8) = 0;   // committed text
    virtual void Compose(const std::string& utf8) = 0;  // the input method's pending text; empty: none
    virtual void Erase() = 0;                           // backspace
    virtual void Confirm() = 0;                         // Enter
};

// Turns the platform's text entry (on-screen keyboard, input method) on and
// off; nothing is installed headless.
class TextInputDevice {
public:
    virtual ~TextInputDevice() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

namespace text_input {

void InstallDevice(TextInputDevice* device);  // nullptr: none
// The field that takes typing from now on (nullptr: none). Focusing another
// field takes the focus from the first.
void Focus(TextSink* sink);
// Drops the focus only when `sink` holds it.
void Blur(TextSink* sink);
TextSink* Focused();

// The platform's side: what was typed, for the focused field (if any).
void Typed(const std::string& utf8);
void Composing(const std::string& utf8);
void Backspace();
void Enter();

}  // namespace text_input
}  // namespace eng
