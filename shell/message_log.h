#pragma once
// What the message pop and the warning strip have said, oldest first, so the
// console's `messages` command can tell a script what the player was told.
//
// Kinds:
//   "message1"  ShowMessage kind 1 (good news, sound "present")
//   "message2"  ShowMessage kind 2 (refusals, sound "alam")
//   "message"   ShowMessage of any other kind, and ShowMessageMute (silent)
//   "warn"      ShowWarn, the warning strip
#include <string>
#include <vector>

struct SaidMessage {
    std::string kind;
    std::string text;
    bool operator==(const SaidMessage&) const = default;
};

class MessageLog {
public:
    static void Add(const std::string& kind, const std::string& text);
    static const std::vector<SaidMessage>& All();
    // Everything said since the last Take (or Clear), and forgets it.
    static std::vector<SaidMessage> Take();
    static void Clear();

    // The kind text for a ShowMessage kind number.
    static std::string KindOfMessage(int kind);
};
