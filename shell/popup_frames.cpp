/*
 * Keeps the fixed table of the HUD's popup frames and plays the short scale-in of a frame. The
 * table is built on first use and then shared by its readers, while each frame keeps its own
 * clock: showing it resets the clock, and updates advance it until the time is up.
 */
#include "shell/popup_frames.h"

#include <algorithm>

const std::vector<PopupFrameInfo>& PopupFrames() {
    static const std::vector<PopupFrameInfo> frames = {
        {"Pop_Info", "내 정보", "Btn_Info_Icon_x"},
        {"Pop_Upgrade", "업그레이드", "Btn_Upgrade_Icon_x"},
        {"Pop_Dogam", "도감", "Btn_Yumul_Icon_x"},
        {"Pop_Ads", "보상 영상", "Btn_Ads_Icon_x"},
        {"Pop_Store", "제작소", "Btn_Store_Icon_x"},
        {"UpjukPop", "업적", "Btn_Upjuk_x"},
        {"ChukbokPop", "축복", "Btn_ChukbokPop_x"},
        {"ChulCheckPop", "출석체크", "Btn_ChulCheck_x"},
        {"Env", "설정", "Btn_Right_Evn_x"},
        {"GachaPop", "별 뽑기", "kok_icon_touch_x"},
        {"FreeGachaPop", "행운 뽑기", "Btn_FreeGacha_x"},
        {"DolpaPop", "돌파미션", "DolpaPop_x"},
        {"KokPop", "곡괭이", "kok_get_btn"},
    };
    return frames;
}

const PopupFrameInfo* FindPopupFrame(const std::string& name) {
    // The result points into the static table, so it stays valid for the whole run and must not be
    // freed; an unknown name gives null.
    for (const PopupFrameInfo& f : PopupFrames())
        if (f.name == name) return &f;
    return nullptr;
}

float PopupFrame::ScaleAt(float t) {
    // At t = 0.09, k is 0.5 and ease 0.875, so the scale is 0.9875; the clamp holds later times at
    // full size.
    const float k = std::clamp(t / kSeconds, 0.0f, 1.0f);
    const float ease = 1 - (1 - k) * (1 - k) * (1 - k);  // cubic ease-out
    return kFrom + (1 - kFrom) * ease;
}

void PopupFrame::Shown() {
    StackedPopup::Shown();
    t_ = 0;
    node->scale = {kFrom, kFrom};
}

void PopupFrame::Update(float dt) {
    // t_ starts out at kSeconds, so a frame not yet shown is left alone.
    if (t_ >= kSeconds) return;
    t_ += dt;
    const float s = ScaleAt(t_);
    node->scale = {s, s};
}
