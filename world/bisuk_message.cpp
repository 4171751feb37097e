/*
 * Picks the popup's text and buttons from a sort name that arrives as a message. SetSort asks
 * TextFor for the words and IsWarning for the button, while SetSort_Girum fills in the one text
 * TextFor does not know. The numbers in the texts come from Economy() at the moment of the call,
 * so they follow its settings. Showing and hiding the popup raises and drops GV::POP_UP, a flag
 * that other popups write too.
 */
#include "world/bisuk_message.h"

#include <map>

#include "core/game_var.h"
#include "core/economy.h"
#include "core/translate.h"
#include "world/world_util.h"
#include "engine/messages.h"

namespace {

using GV = GameVar;

// `what` is joined into the text before Tr sees it, while `n` goes in as the {0} argument. Each
// item name therefore gives Tr a different string, and rewording the sentence here changes all of
// them.
std::string EggAlert(const std::string& what, int n) {
    return Tr("그대에게 내려주는 경고..\n\n그대는 알던전에 아무런 대가없이 출입할수 없다..\n\n더 높은 알던전에 입장하고 싶다면, " +
                  what + " 최소한 {0}개 이상\n\n발굴하고 오너라..",
              {std::to_string(n)});
}

std::string FirstText() {
    return Tr("우리는 고대부터  이 행성에 거주했던 토착민이다..\n\n비록 우리는 극한 환경으로부터 곧 멸종할 위기이나..\n\n"
              "후에 이 행성에 방문할 생명체를 위해 물의 위치를 알려주겠다..\n\n물은 바로 이위치에서 {0}"
              " 지하에 존재한다..\n\n작은 곡괭이하나를 당신에게 쥐어주겠으니.. 꼭 물을 찾길 바란다..\n\n"
              "그리고 중간중간 당신에게 축복을 내려주겠다..",
              {GV::Get_km(Economy().water_depth)});
}

const char* kBisuk1 =
    "그대에게 내려주는 첫번째 축복..\n\n물을 찾으려면 더 좋은 곡괭이가 필요할것이다..\n\n더 좋은곡괭이를 얻을수 있는 "
    "기회를 주겠다..\n\n그대에게 알던전을 열어주겠노라..\n\n알을깨고 더 좋은 곡괭이를 얻길 바라겠다..";
const char* kBisuk2 =
    "그대에게 내려주는 두번째 축복..\n\n이 토성땅에는 많은 우리의 유물들이 묻혀있다..\n\n유물상자가 땅속에 "
    "묻혀있으니 땅을파면 나올것이다.\n\n단 유물상자 한개당 하나의 루비를 바쳐야 한다..\n\n이것이 바로 그대에게 "
    "내리는 두번째 축복..\n\n부디 물을 찾아 이 토성에 찬란한 문명을 이룩하길 바란다..";
const char* kBisuk3 =
    "그대에게 내려주는 세번째 축복..\n\n이제부터 유물상자에서 '별'도 나올것이다..\n\n별은 유물상자에서 가끔씩 "
    "나올것이며..\n\n별을 사용하면 고대아이템을 얻을수 있을것이다..";

}  // namespace

bool bisuk_message::IsWarning(const std::string& s) {
    // rfind with position 0 can match only at the start, which makes it a prefix test:
    // "egg_alert_3_1" passes, "bisuk_1" does not.
    return s.rfind("egg_alert_", 0) == 0 || s == "skill_alert";
}

// On an unknown sort this returns false and leaves `out` untouched, so callers must test the
// result. The number in an egg_alert name is not its table index: the first two read egg.boxes,
// then 3, 3_1, 4, 5 and 6 read drill_pieces 0 to 4, so "egg_alert_4" takes its count from
// drill_pieces[2].
bool bisuk_message::TextFor(const std::string& s, std::string& out) {
    if (s == "first") out = FirstText();
    else if (s == "bisuk_1") out = kBisuk1;
    else if (s == "bisuk_2") out = kBisuk2;
    else if (s == "bisuk_3") out = kBisuk3;
    else if (s == "egg_alert_1") out = EggAlert("유물상자를", Economy().egg.boxes[0].need);
    else if (s == "egg_alert_2") out = EggAlert("유물상자를", Economy().egg.boxes[1].need);
    else if (s == "egg_alert_3") out = EggAlert("고대드릴조각을", Economy().egg.drill_pieces[0].need);
    else if (s == "egg_alert_3_1") out = EggAlert("고대드릴조각을", Economy().egg.drill_pieces[1].need);
    else if (s == "egg_alert_4") out = EggAlert("고대드릴조각을", Economy().egg.drill_pieces[2].need);
    else if (s == "egg_alert_5") out = EggAlert("고대드릴조각을", Economy().egg.drill_pieces[3].need);
    else if (s == "egg_alert_6") out = EggAlert("고대드릴조각을", Economy().egg.drill_pieces[4].need);
    else if (s == "skill_alert")
        out = Tr("그대에게 내려주는 경고..\n\n그대는 아무런 대가없이 번개스킬을 배울수 없다..\n\n번개스킬을 배우고 싶다면, "
                 "유물상자를 최소한 {0}개 이상\n\n발굴하고 오너라..",
                 {std::to_string(Economy().store.lightning_boxes)});
    else return false;
    return true;
}

void bisuk_message::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetSort", [this](const std::string& s) { SetSort(s); });
    eng::Messages::RegisterAction(node, "SetSort_Girum", [this] { SetSort_Girum(); });
}

// Looks up only the parts that are still null, so it can be called repeatedly. SetSort and
// SetSort_Girum call it as well and so do not depend on Created having run.
void bisuk_message::FindParts() {
    if (!message_txt) message_txt = node->FindDescendant("message_txt");
    if (!enter_b) enter_b = node->FindDescendant("enter_b");
    if (!close) close = node->FindDescendant("close");
}

void bisuk_message::Created() { FindParts(); }
void bisuk_message::Shown() { GV::POP_UP = true; }
void bisuk_message::Hidden() { GV::POP_UP = false; }

// The two buttons exclude each other: a blessing gets enter_b, a warning gets close.
void bisuk_message::ShowButtons(bool confirm) {
    world::Show(enter_b, confirm);
    world::Show(close, !confirm);
}

void bisuk_message::SetSort(const std::string& s) {
    FindParts();
    std::string text;
    // "bisuk_4" and other unknown sorts leave the popup as it was.
    if (!TextFor(s, text)) return;
    sort = s;
    world::SetText(message_txt, text);
    // Assigned for every known sort, so a flag left over from "first" is cleared by the next
    // message.
    GV::BISUK_FRONT_TOUCH = s == "first";
    ShowButtons(!IsWarning(s));
}

void bisuk_message::SetSort_Girum() {
    FindParts();
    GV::BISUK_FRONT_TOUCH = false;
    // TextFor has no entry for "girum", so SetSort("girum") would change nothing; this text is
    // reached only through this method.
    sort = "girum";
    world::SetText(message_txt,
                   Tr("그대에게 내려주는 마지막 악몽..\n\n물을 찾은 그대에게 축복과 동시에 악몽을 내리겠다..\n\n"
                      "기름은 더 깊은곳에 묻혀있을터..\n\n기름은 바로 이위치에서 {0}"
                      " 지하에 존재한다..\n\n부디 기름까지 얻고 이곳에 정착하길 바란다..",
                      {GV::Get_km(Economy().oil_depth)}));
    ShowButtons(true);
}
