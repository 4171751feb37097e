#pragma once
// The pickaxe card (on the HUD's "KokPop" frame): one pickaxe with its name
// and bonus. After an egg it shows the newly won pickaxe with the button that
// leaves the egg dungeon; from the collection it shows the chosen one with
// the button that takes it in hand.
#include <string>

#include "engine/node.h"

class KokPop : public eng::Behaviour {
public:
    void Attached() override;
    void Created() override;
    void Shown() override;  // the best pickaxe owned

    void OtherCall(const std::string& ss);
    void dogam_select_kok_ok();
    // The picture of "level_" + n, or "" when there is none.
    static std::string GetSprite(const std::string& s);
    // "곡괭이파워 30%증가" for n = 1..19, 40 % otherwise.
    static std::string BonusText(int n);

    eng::Node *img = nullptr, *kok_name_txt = nullptr, *avil_txt = nullptr;
    eng::Node *egg_btn_obj = nullptr, *dogame_btn_obj = nullptr;
    std::string dogam_select_index;

private:
    void FindRefs();
    void Present(int n);
};
