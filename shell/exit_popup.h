#pragma once
// The exit popup "CtrExit": asks whether to stop playing, and carries five
// links to the maker's games ("link01" the page of all of them, "link02" to
// "link05" one game each). Shown by the back key and by the settings.
//
// It is the one popup kept above all others on the popup stack
// (core/popup_stack.h), whose backdrop dims what lies beneath it.
//
// Children found by name: "title_txt" (the question), "btn_txt_1" (the
// quit button's text), "btn_txt_2" (the stay button's text).
#include <string>

#include "engine/node.h"

class CtrExit : public eng::Behaviour {
public:
    static constexpr int kLinks = 5;

    void Attached() override;  // registers no, link01 ... link05
    void Created() override;
    void Shown() override;

    void no();
    // n from 1 to 5; plays "taza" and opens that link from the settings.
    void link(int n);

    eng::Node *title_txt = nullptr, *btn_txt_1 = nullptr, *btn_txt_2 = nullptr;

private:
    void FindParts();
};
