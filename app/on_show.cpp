#include "app/on_show.h"

#include "shell/popup_frames.h"

const std::vector<AnswerLook>& AnswerLooks() {
    static const std::vector<AnswerLook> looks = [] {
        std::vector<AnswerLook> all = {
            {{"story", "story_ok"}, ""},
            {{"tombstone", "Bisuk_Messsage/enter_b"}, ""},
            {{"tombstone", "Bisuk_Messsage/close"}, ""},
            {{"breakthrough", "DolpaPop/content/dolpa_contents/btn_get_1"}, ""},  // the rubies: no videos here
            {{"star", "gacha_1/get_btn"}, ""},
            {{"stars", "gacha_6/get_btn"}, ""},
            {{"ending", "EndingPop/redig"}, ""},  // dig on, for the oil
            {{"away", "AwayPop/btn_take"}, ""},   // the coins of the time away
        };
        // A popup that opened by itself (a new pickaxe, a blessing).
        for (const PopupFrameInfo& f : PopupFrames()) all.push_back({{f.name, f.name + "/close_btn"}, f.name});
        return all;
    }();
    return looks;
}

OnShow WaitingAnswer(const std::function<bool(const std::string&)>& shown) {
    for (const AnswerLook& l : AnswerLooks())
        if ((l.popup.empty() || shown(l.popup)) && shown(l.answer.button)) return l.answer;
    return {};
}
