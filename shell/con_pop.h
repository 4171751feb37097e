#pragma once
// The story dialogue popup: one line at a time with the speaker's name and
// portrait; the advance button walks the scene and the last press runs the
// scene's end actions. Other objects are reached by sending operation names
// (tags "ui_manager", "touch_gather", "front_manager"; StoryStart's node).
#include <string>

#include "engine/node.h"

class DialogueBook;
struct DialogueAction;
struct DialogueScene;

class ConPop : public eng::Behaviour {
public:
    // The advance button comes back this long after the popup shows.
    static constexpr float kAdvanceDelay = 0.8f;
    static constexpr const char* kStoryStartNode = "StoryStartObj";

    void Attached() override;  // SetSort, Y_ok, Panel, Y_y, Y_n, GetSprite by name
    void Created() override;
    void Shown() override;

    void SetSort(const std::string& key);
    // The sprite of the first picture named `name`; "" when there is none.
    std::string GetSprite(const std::string& name) const;
    void Y_ok();
    void Panel();  // a press on the dialogue panel
    void Y_y();
    void Y_n();

    // Tests may use their own book; the game uses DialogueBook::Default().
    void set_book(const DialogueBook* book) { book_ = book; }
    const DialogueBook& book() const;

    std::string sort;
    // Found under the popup by name, when first needed.
    eng::Node *title_txt = nullptr, *content_txt = nullptr, *yes_btn_txt = nullptr;
    eng::Node *img = nullptr, *ok_obj = nullptr, *yn_obj = nullptr;
    eng::Node* ItemSprite = nullptr;  // its children: pictures, named by picture name

    bool advance_shown() const;

private:
    void FindRefs();
    void ShowPage(const std::string& key);
    void RunEnd(const DialogueScene& scene);
    void RunAction(const DialogueAction& a);
    void FamilyJoin(const std::string& who);
    void Send(const std::string& target, const std::string& op, const std::string& arg = {}) const;

    const DialogueBook* book_ = nullptr;
    bool found_ = false;
    bool shown_any_ = false;  // a line has been shown since start-up
};

// A free text in a bubble. On the popup stack its backdrop lies lightly
// beneath it.
class CtrVoicePop : public eng::Behaviour {
public:
    void Attached() override;  // SetText by name
    void Created() override;
    void SetText(const std::string& s);

    eng::Node* txt = nullptr;

private:
    void FindRefs();
};
