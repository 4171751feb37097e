#include "app/on_show.h"

#include "shell/popup_frames.h"

OnShow WaitingAnswer(const std::function<bool(const std::string&)>& shown) {
    static const OnShow kButtons[] = {
        {"story", "story_ok"},
        {"tombstone", "Bisuk_Messsage/enter_b"},
        {"tombstone", "Bisuk_Messsage/close"},
        {"breakthrough", "DolpaPop/content/dolpa_contents/btn_get_1"},  // the rubies: no videos here
        {"star", "gacha_1/get_btn"},
        {"stars", "gacha_6/get_btn"},
        {"ending", "EndingPop/redig"},  // dig on, for the oil
        {"away", "AwayPop/btn_take"},   // the coins of the time away
    };
    for (const OnShow& b : kButtons)
        if (shown(b.button)) return b;
    // A popup that opened by itself (a new pickaxe, a blessing).
    for (const PopupFrameInfo& f : PopupFrames())
        if (shown(f.name) && shown(f.name + "/close_btn")) return {f.name, f.name + "/close_btn"};
    return {};
}
