// Tombstone messages: confirming a blessing, the surface tombstone and the
// investor's reminder to read it.
#include "world/ui_manager_bisuk.h"

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/bisuk_message.h"
#include "world/world_util.h"

namespace {

using GV = GameVar;

constexpr float kWowDelay = 1.0f;
constexpr float kBlessingDialogueDelay = 2.5f;

// One row for each blessing: the warning shown at once, the highlight started with it, and the
// dialogue that follows under the given timer name.
struct Blessing {
    const char* warn;
    void (UIManagerWorld::*glitter)();
    void (UIManagerWorld::*dialogue)();
    const char* timer;
};

const Blessing kBlessings[3] = {
    {"알던전이 생겼습니다", &UIManagerWorld::SetGllitering_Egg, &UIManagerWorld::bisuk_1, "bisuk_1"},
    {"이제 유물상자가 나옵니다", &UIManagerWorld::SetGllitering_Arti, &UIManagerWorld::bisuk_2, "bisuk_2"},
    {"이제 유물에서 별이 나옵니다", &UIManagerWorld::SetGllitering_Star, &UIManagerWorld::bisuk_3, "bisuk_3"},
};

// The parts manager dresses the miner's pickaxe; a scene without one has the
// figure dress itself, so the pickaxe just given is in his hand.
void DressPickaxe() {
    // The figure is asked only when the send to the parts manager does not succeed.
    if (!eng::Messages::Send("bupum_manager", "call_kok_setting").ok()) eng::Messages::Send("kim", "kok_setting");
}

}  // namespace

// Finds the latest broken stone whose successor still stands: with 1 and 2 broken and 3 not, the
// result is 2. With none broken it is 0.
int PickBlessing() {
    if (GV::BISUK_1_DESTROY && !GV::BISUK_2_DESTROY) return 1;
    if (GV::BISUK_2_DESTROY && !GV::BISUK_3_DESTROY) return 2;
    if (GV::BISUK_3_DESTROY && !GV::BISUK_4_DESTROY) {
        GV::ALL_BISUK_CLEAR = true;
        return 3;
    }
    return 0;
}

void UIManagerWorld::BisukPart::Find(eng::Scene& scene) {
    Bisuk_Title = scene.Find("Bisuk_Messsage");
    message = Bisuk_Title ? Bisuk_Title->Get<bisuk_message>() : nullptr;
}

void UIManagerWorld::BisukPart::ShowPopup(bool on) { world::Show(Bisuk_Title, on); }

void UIManagerWorld::CreatedBisuk() {
    // Made here or in RegisterBisukOperations, whichever runs first; the handlers use bisuk_
    // without a null test.
    if (!bisuk_) bisuk_ = std::make_unique<BisukPart>();
    if (eng::Scene* s = node->scene()) bisuk_->Find(*s);
}

void UIManagerWorld::RegisterBisukOperations() {
    if (!bisuk_) bisuk_ = std::make_unique<BisukPart>();
    eng::Messages::RegisterAction(node, "bisuk_message_ok", [this] { bisuk_message_ok(); });
    eng::Messages::RegisterAction(node, "bisuk_message_close", [this] { bisuk_message_close(); });
    eng::Messages::RegisterAction(node, "wow", [this] { wow(); });
    eng::Messages::RegisterAction(node, "bisuk_1", [this] { bisuk_1(); });
    eng::Messages::RegisterAction(node, "bisuk_2", [this] { bisuk_2(); });
    eng::Messages::RegisterAction(node, "bisuk_3", [this] { bisuk_3(); });
    eng::Messages::RegisterAction(node, "bisuk_touch", [this] { bisuk_touch(); });
    eng::Messages::RegisterAction(node, "tuzaza_touch", [this] { tuzaza_touch(); });
}

void UIManagerWorld::bisuk_message_ok() {
    world::PlaySound("button");
    bisuk_->ShowPopup(false);
    // PickBlessing sets this flag while granting the third blessing, further down in this method,
    // so that one still goes through and later confirmations only close the popup.
    if (GV::ALL_BISUK_CLEAR) return;
    // The surface tombstone gives its pickaxe once. FIRST_BISUK_READ blocks a repeat, and so does
    // a "wow" dialogue still waiting to start.
    if (GV::BISUK_FRONT_TOUCH) {
        if (GV::FIRST_BISUK_READ || eng::Timers().IsPending(this, "wow")) return;
        GV::FIRST_BISUK_READ = true;
        world::PlaySound("part");
        GV::kok_index = 1;
        GV::cur_kok_index = 1;
        // Saved after the read flag and both pickaxe indexes are set, so they are stored together.
        GV::Save();
        DressPickaxe();
        eng::Timers().Invoke(this, "wow", kWowDelay, [this] { wow(); });
        return;
    }
    const int b = PickBlessing();
    if (b == 0) return;
    // Blessings count from 1 and the table from 0.
    const Blessing& bl = kBlessings[b - 1];
    ShowWarn(bl.warn);
    (this->*bl.glitter)();
    auto dialogue = bl.dialogue;
    // The dialogue comes 2.5 seconds after the warning; confirming again in that time does not
    // start a second one.
    eng::Timers().InvokeUnlessPending(this, bl.timer, kBlessingDialogueDelay, [this, dialogue] { (this->*dialogue)(); });
}

void UIManagerWorld::bisuk_message_close() {
    world::PlaySound("button");
    bisuk_->ShowPopup(false);
}

void UIManagerWorld::wow() { ConVer("wow_1"); }
void UIManagerWorld::bisuk_1() { ConVer("bisuk_1"); }
void UIManagerWorld::bisuk_2() { ConVer("bisuk_2_1"); }
void UIManagerWorld::bisuk_3() { ConVer("bisuk_3_1"); }

void UIManagerWorld::bisuk_touch() {
    // Despite its name, BISUK_TOUCH_IMPASS must be true for the touch to count.
    if (GV::POP_UP || !GV::BISUK_TOUCH_IMPASS) return;
    // Opening the tombstone ends the investor's reminder, as tuzaza_touch speaks only while this
    // is true.
    GV::TUZAZA_TOUCH_IMPASS = false;
    world::PlaySound("jong");
    bisuk_->ShowPopup(true);
    if (!bisuk_->message) return;
    // After END the stone shows the other text, chosen by SetSort_Girum.
    if (GV::END)
        bisuk_->message->SetSort_Girum();
    else
        bisuk_->message->SetSort("first");
}

void UIManagerWorld::tuzaza_touch() {
    if (GV::TUZAZA_TOUCH_IMPASS) ConVer("need_bisuk_read");
}
