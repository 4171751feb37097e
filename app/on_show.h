#pragma once
// What a scripted player answers on the screen besides a dialogue page: the
// tombstone's message, a breakthrough's rubies, the end of a star draw, the
// water ending's picture, the coins of the time away, or a
// popup that opened by itself, closed with its own button. The simulator and
// the hour benchmark read the screen through this one list.
#include <functional>
#include <string>
#include <vector>

struct OnShow {
    std::string reading;  // empty: nothing waits for an answer
    std::string button;
};

// One thing the screen may wait on: its button shown (and, for a popup that
// opened by itself, the popup too, looked at first) means it waits.
struct AnswerLook {
    OnShow answer;
    std::string popup;  // empty for a plain button
};
// Every look, in the order they are tried; the first that holds answers.
const std::vector<AnswerLook>& AnswerLooks();

OnShow WaitingAnswer(const std::function<bool(const std::string&)>& shown);
