// The depth of a dive: one blow's step, the counter that chases it, the five
// ground layers with their tints, decorations and banner.
#include "world/ui_manager_depth.h"

#include <cmath>
#include <cstdint>

#include "core/economy.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/translate.h"
#include "dig/touch_gather.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/dolpa.h"
#include "world/front_manager.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;

constexpr float kCounterFirst = 0.01f, kCounterPeriod = 0.02f;
constexpr float kFadeTick = 0.01f;
constexpr eng::Color kLayer1{202, 146, 70, 255};

const char* const kGroundSpriteNames[5] = {"ground_sprite_1", "ground_sprite_2", "ground_hide", "ground_line_1",
                                           "ground_line_2"};

struct LayerRule {
    bool* flag;
    bool* first_seen;
    const char* dialogue;
};

// Index 0 stands for layer 2 and index 3 for layer 5. The rules hold pointers into GameVar, so
// writing through them changes the game state itself.
LayerRule Rule(int i) {
    static const LayerRule rules[4] = {{&GV::GROUND_LEVEL_2, &GV::FIRST_2_FLOOR, "first_2_floor_1"},
                                       {&GV::GROUND_LEVEL_3, &GV::FIRST_3_FLOOR, "first_3_floor_1"},
                                       {&GV::GROUND_LEVEL_4, &GV::FIRST_4_FLOOR, "first_4_floor_1"},
                                       {&GV::GROUND_LEVEL_5, &GV::FIRST_5_FLOOR, "first_5_floor_1"}};
    return rules[i];
}

// One unit towards the end of a fade, by the rule of that channel.
uint8_t Dec(uint8_t v, bool when) { return when ? uint8_t(v - 1) : v; }
uint8_t Inc(uint8_t v, bool when) { return when ? uint8_t(v + 1) : v; }

}  // namespace

// The depths where layers 2 to 5 begin, in whole-number division. For a water depth of
// 10,000,000,000 they are 10,000, then 10,000,000, then 1,000,000,000 and 5,000,000,000.
std::array<BigInt, 4> LayerThresholds() {
    const BigInt& water = Economy().water_depth;
    const BigInt mega = water / BigInt(1000000);
    const BigInt tenth = water / BigInt(10);
    return {mega * BigInt(1), mega * BigInt(1000), tenth * BigInt(1), tenth * BigInt(5)};
}

// Drops the fraction and keeps the sign. 9.0e18 lies just under the 64-bit limit of about 9.22e18,
// so the plain cast cannot overflow. An infinite value has no exponent to split, which is why
// MeterStep tests its product first.
BigInt TruncToBigInt(float f) {
    f = std::trunc(f);
    if (std::fabs(f) < 9.0e18f) return BigInt(int64_t(f));
    // Past 64 bits: the float is m × 2^(e−24) with a 24-bit m, exactly.
    int e = 0;
    // frexp gives a share from 0.5 up to 1 and a power of two. For 2^64 that is 0.5 and 65: the
    // share becomes 2^23, and a shift by 41 restores 2^64.
    const float m = std::frexp(std::fabs(f), &e);
    BigInt::Raw v = BigInt::Raw(int64_t(std::ldexp(m, 24))) << (e - 24);
    return BigInt(f < 0 ? BigInt::Raw(-v) : v);
}

// The depth one blow adds, at least 1 for a power that is not negative. Below 10 it is the whole
// part plus one, so 3.7 gives 4. From 10 on, power_besu multiplies it: 20 with 1.5 gives 31.
BigInt MeterStep(const BigInt& ten_blocks) {
    const float k = GV::kok_break_how_much;
    if (k < 10) return TruncToBigInt(k) + 1;
    const float blocks = k * GV::power_besu * 100.0f / 100.0f;
    if (std::isfinite(blocks)) return TruncToBigInt(blocks) + 1;
    // Power beyond the float's range: the same share of the ten blocks, in whole numbers.
    const BigInt divisor = ten_blocks > 0 ? ten_blocks : BigInt(500);
    // Multiplied before dividing, so the whole-number division loses little: 20 × 5000 / 1000 + 1
    // is 101.
    return TruncToBigInt(k) * GV::TOTAL_POWER_KIM / divisor + 1;
}

void UIManagerWorld::DepthPart::Find(eng::Scene& scene) {
    cur_meter_txt = scene.Find("cur_meter_txt");
    target_meter_txt = scene.Find("target_meter_txt");
    deep_ox_somo_txt = scene.Find("deep_ox_somo_txt");
    for (int i = 0; i < 5; ++i) ground_sprites[size_t(i)] = scene.Find(kGroundSpriteNames[i]);
    // The first index is the decoration of the pair, the second the layer, both one lower than in
    // the name: "ulluk_1_2" lands in ulluk[0][1].
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < 5; ++l)
            ulluk[size_t(i)][size_t(l)] = scene.Find("ulluk_" + std::to_string(i + 1) + "_" + std::to_string(l + 1));
    Which = scene.Find("Which");
}

void UIManagerWorld::CreatedDepth() {
    // Made by whichever of this and RegisterDepthOperations runs first. The methods below use
    // depth_ without a null test, so one of the two must have run.
    if (!depth_) depth_ = std::make_unique<DepthPart>();
    if (eng::Scene* s = node->scene()) depth_->Find(*s);
}

void UIManagerWorld::RegisterDepthOperations() {
    if (!depth_) depth_ = std::make_unique<DepthPart>();
    eng::Messages::RegisterAction(node, "NextMeter", [this] { NextMeter(); });
    eng::Messages::RegisterAction(node, "meter_count", [this] { meter_count(); });
    eng::Messages::RegisterAction(node, "Force_Current_meter", [this] { Force_Current_meter(); });
    eng::Messages::RegisterAction(node, "Meter_Init", [this] { Meter_Init(); });
    eng::Messages::RegisterAction(node, "InitGround", [this] { InitGround(); });
    eng::Messages::RegisterAction(node, "level_2_ground", [this] { level_2_ground(); });
    eng::Messages::RegisterAction(node, "level_3_ground", [this] { level_3_ground(); });
    eng::Messages::RegisterAction(node, "level_4_ground", [this] { level_4_ground(); });
    eng::Messages::RegisterAction(node, "level_5_ground", [this] { level_5_ground(); });
    eng::Messages::RegisterActionWithText(node, "Set_ox_Somo_deep", [this](const std::string& a) { Set_ox_Somo_deep(std::atoi(a.c_str())); });
}

// ---------------------------------------------------------------- one blow

namespace {

void ApplyTint(UIManagerWorld::DepthPart& d, eng::Color c) {
    for (eng::Node* n : d.ground_sprites) world::SetColorDeep(n, c);
}

// Shows the two decorations of a layer (2..5) and hides those of the others.
void ShowLayerDecorations(UIManagerWorld::DepthPart& d, int layer) {
    // The loop starts at layer 2, so the first layer's pair is hidden separately.
    world::Show(d.ulluk[0][0], false);
    world::Show(d.ulluk[1][0], false);
    for (int l = 2; l <= 5; ++l)
        for (int i = 0; i < 2; ++i) world::Show(d.ulluk[size_t(i)][size_t(l - 1)], l == layer);
}

}  // namespace

// Called by CrushDummy on each blow. It moves the true depth on, then checks in turn for a new
// layer, a tombstone, the mission, and finally water or oil.
void UIManagerWorld::NextMeter() {
    GV::cur_meter += aTouchGather ? MeterStep(aTouchGather->power_temp) : MeterStep();

    // Ground layers, against the displayed depth.
    const auto thresholds = LayerThresholds();
    for (int i = 0; i < 4; ++i) {
        const LayerRule r = Rule(i);
        // The flag lets each layer start once until InitGround clears it. meter_c trails
        // cur_meter, so a layer may begin some blows after the true depth has passed its
        // threshold, in step with the number on screen.
        if (*r.flag || meter_c < thresholds[size_t(i)]) continue;
        *r.flag = true;
        // A layer not met before stops the digging and opens its dialogue; a known one only
        // changes the scenery.
        if (!*r.first_seen) {
            GV::READY_TIME = true;
            if (aTouchGather) aTouchGather->kim_stop();
            else GV::KIM_STOP = true;
            GV::POP_UP = true;
            ConVer(r.dialogue);
        }
        if (eng::Timers().IsPending(this, kLayerFadeTimers[i])) continue;
        ShowLayerDecorations(*depth_, i + 2);
        // Switched off and on so that a banner still up from the layer before is shown anew.
        world::Show(depth_->Which, false);
        world::Show(depth_->Which, true);
        // All fades paint the same ground pieces, so an earlier one left running would keep
        // overwriting the new tint. This also settles a blow that passes two thresholds at once:
        // the deeper fade is the one left.
        for (int lower = 0; lower < i; ++lower) eng::Timers().Cancel(this, kLayerFadeTimers[lower]);
        void (UIManagerWorld::*fade[4])() = {&UIManagerWorld::level_2_ground, &UIManagerWorld::level_3_ground,
                                        &UIManagerWorld::level_4_ground, &UIManagerWorld::level_5_ground};
        auto tick = fade[i];
        eng::Timers().InvokeRepeating(this, kLayerFadeTimers[i], kFadeTick, kFadeTick, [this, tick] { (this->*tick)(); });
    }

    // Tombstones: each waits for the one before it to be broken.
    struct Stone {
        // The references reach into GameVar and the economy data, so setting shown through a const
        // Stone still changes the game's flag. ready is only a copy taken for this blow.
        int sort;
        bool ready;
        const BigInt& meter;
        bool& destroyed;
        bool& shown;
    };
    const auto& depth = Economy().tombstone_depths;
    const Stone stones[3] = {{1, true, depth[0], GV::BISUK_1_DESTROY, GV::BISUK_1_SHOW},
                             {2, GV::BISUK_1_DESTROY, depth[1], GV::BISUK_2_DESTROY, GV::BISUK_2_SHOW},
                             {3, GV::BISUK_2_DESTROY, depth[2], GV::BISUK_3_DESTROY, GV::BISUK_3_SHOW}};
    for (const Stone& st : stones) {
        // Compared with the true depth, not the displayed one. While the stones are broken in
        // order, at most one can pass: the first must be unbroken for itself and broken for the
        // second.
        if (!st.ready || st.destroyed || st.shown || GV::cur_meter < st.meter) continue;
        // Destroy_Bisuk and the message popup read this later to know which stone it was.
        GV::BISUK_SORT = st.sort;
        st.shown = true;
        if (aFrontManager) aFrontManager->Show_Bisuk();
    }

    // Breakthrough mission.
    if (DolpaDue())
        if (eng::Scene* s = node->scene()) world::Show(s->Find("DolpaPop"), true);

    // Water, then oil.
    const bool water = !GV::END && GV::cur_meter >= Economy().water_depth;
    // END decides which goal counts, so water and oil can never both be found in one blow.
    const bool oil = GV::END && GV::cur_meter >= Economy().oil_depth;
    if (!water && !oil) return;
    // Digging stops and POP_UP is raised at once; the follow-up comes two seconds later and is
    // queued only once.
    if (aTouchGather) aTouchGather->kim_stop();
    else GV::KIM_STOP = true;
    GV::POP_UP = true;
    eng::Scene* s = node->scene();
    world::Show(s ? s->Find(water ? "Water_Obj" : "Girum_Obj") : nullptr, true);
    if (water)
        eng::Timers().InvokeUnlessPending(this, "find_water", 2.0f, [this] { find_water(); });
    else
        eng::Timers().InvokeUnlessPending(this, "find_girum", 2.0f, [this] { find_girum(); });
}

// ---------------------------------------------------------------- the counter

void UIManagerWorld::meter_count() {
    // Standing still at or past the true depth saves rewriting the label on every tick.
    if (meter_c >= GV::cur_meter) return;
    // Follows the same split as MeterStep, so small powers count by single units.
    if (GV::kok_break_how_much < 10) {
        meter_c += BigInt(1);
    } else if (std::isfinite(GV::power_besu)) {
        // Counted many times a second; the step changes only with the power.
        if (counted_besu_ != GV::power_besu) {
            // With power_besu at 2.5 the step is 3, which at one tick every 0.02 seconds makes
            // about 150 units a second.
            count_step_ = TruncToBigInt(GV::power_besu) + 1;
            counted_besu_ = GV::power_besu;
        }
        meter_c += count_step_;
    } else {
        meter_c = GV::cur_meter;  // no count can chase a step past the float's range
    }
    world::SetText(depth_->cur_meter_txt, GV::Get_km(meter_c));
}

void UIManagerWorld::Force_Current_meter() {
    // Skips the chase, and the next layer test in NextMeter then sees the full depth.
    meter_c = GV::cur_meter;
    world::SetText(depth_->cur_meter_txt, GV::Get_km(meter_c));
}

void UIManagerWorld::Meter_Init() {
    // Both depths go to zero together; with the old meter_c left, NextMeter would open deep layers
    // at the start of a dive.
    meter_c = 0;
    GV::cur_meter = 0;
    world::SetText(depth_->cur_meter_txt, GV::Get_km(GV::cur_meter));
    world::SetText(depth_->target_meter_txt, GV::Get_km(Economy().water_depth));
    // The counter starts afresh, so it keeps a single timer however often this is called.
    eng::Timers().Cancel(this, "meter_count");
    eng::Timers().InvokeRepeating(this, "meter_count", kCounterFirst, kCounterPeriod, [this] { meter_count(); });
}

// The number passed in is not used: the text comes from GV::current_ox_somo.
void UIManagerWorld::Set_ox_Somo_deep(int) {
    world::SetText(depth_->deep_ox_somo_txt, Tr("산소소모 {0}", {GV::current_ox_somo.ToString()}));
}

// ---------------------------------------------------------------- layers

void UIManagerWorld::InitGround() {
    // Stopped before the tint is reset, or a running fade would paint over the first layer's
    // colour.
    for (const char* t : kLayerFadeTimers) eng::Timers().Cancel(this, t);
    // Cleared flags let NextMeter announce the layers again and return the chips to the first
    // layer's pictures.
    GV::GROUND_LEVEL_2 = GV::GROUND_LEVEL_3 = GV::GROUND_LEVEL_4 = GV::GROUND_LEVEL_5 = false;
    for (int i = 0; i < 2; ++i)
        for (int l = 0; l < 5; ++l) world::Show(depth_->ulluk[size_t(i)][size_t(l)], l == 0);
    depth_->ground_color = kLayer1;
    ApplyTint(*depth_, depth_->ground_color);
    if (aGameManager) aGameManager->GroundInit();
}

namespace {
// Ends a fade on its exact tint.
void EndFade(UIManagerWorld* ui, UIManagerWorld::DepthPart& d, eng::Color& working, eng::Color end, const char* timer) {
    // working refers to the stored colour, so that too ends on the exact tint, not just the
    // pieces.
    working = end;
    ApplyTint(d, working);
    eng::Timers().Cancel(ui, timer);
}
}  // namespace

// Red leads because it has the longest way: from 202 to 128 takes 74 ticks, against 63 for green
// and 51 for blue. Those two stop at 83 and 19 and wait, and the next tick ends the fade.
void UIManagerWorld::level_2_ground() {
    eng::Color& c = depth_->ground_color;
    if (c.r <= 128) return EndFade(this, *depth_, c, {128, 83, 19, 255}, kLayerFadeTimers[0]);
    c.r = Dec(c.r, true);
    c.g = Dec(c.g, c.g > 83);
    c.b = Dec(c.b, c.b >= 20);
    ApplyTint(*depth_, c);
}

void UIManagerWorld::level_3_ground() {
    eng::Color& c = depth_->ground_color_1;
    // Blue leads here: it rises on every tick, and the fade ends on the tick that finds it at 116.
    // Red and green stop by themselves at 116.
    if (c.b > 115) return EndFade(this, *depth_, c, {116, 116, 116, 255}, kLayerFadeTimers[1]);
    c.r = Inc(c.r, c.r <= 115);
    c.g = Inc(c.g, c.g <= 115);
    c.b = Inc(c.b, true);
    ApplyTint(*depth_, c);
}

void UIManagerWorld::level_4_ground() {
    eng::Color& c = depth_->ground_color_2;
    // Ending at 250 keeps blue, which rises without a test of its own, from wrapping past 255.
    if (c.b >= 250) return EndFade(this, *depth_, c, {201, 232, 250, 255}, kLayerFadeTimers[2]);
    c.r = Inc(c.r, c.r <= 200);
    c.g = Inc(c.g, c.g <= 231);
    c.b = Inc(c.b, true);
    ApplyTint(*depth_, c);
}

void UIManagerWorld::level_5_ground() {
    eng::Color& c = depth_->ground_color_3;
    // Blue leads downwards and the fade ends once it is at 63, far from wrapping below 0. Red
    // holds at 17 and green at 31 if they arrive earlier.
    if (c.b < 64) return EndFade(this, *depth_, c, {17, 31, 63, 255}, kLayerFadeTimers[3]);
    c.r = Dec(c.r, c.r > 17);
    c.g = Dec(c.g, c.g >= 32);
    c.b = Dec(c.b, true);
    ApplyTint(*depth_, c);
}
