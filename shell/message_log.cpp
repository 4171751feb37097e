/*
 * Keeps the latest messages in one process-wide list; Add appends, and Take empties the list as it
 * hands it over.
 */
#include "shell/message_log.h"

#include <utility>

namespace {

// The record never grows without bound when no console reads it.
constexpr size_t kMaxKept = 500;

std::vector<SaidMessage>& Said() {
    static std::vector<SaidMessage> said;
    return said;
}

}  // namespace

void MessageLog::Add(const std::string& kind, const std::string& text) {
    auto& said = Said();
    // At 500 entries the oldest goes first, so the size stays at 500.
    if (said.size() >= kMaxKept) said.erase(said.begin());
    said.push_back({kind, text});
}

// This is the live list, not a copy: a later Add, Take or Clear changes what the caller sees.
const std::vector<SaidMessage>& MessageLog::All() { return Said(); }

std::vector<SaidMessage> MessageLog::Take() { return std::exchange(Said(), {}); }

void MessageLog::Clear() { Said().clear(); }

std::string MessageLog::KindOfMessage(int kind) {
    if (kind == 1) return "message1";
    if (kind == 2) return "message2";
    return "message";
}
