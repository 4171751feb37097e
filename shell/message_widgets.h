#pragma once
// The small message widgets other rooms show: each takes its line by the
// operation "SetText" and goes away on its own clock. Times are game time;
// a widget's clock runs only while it is shown.
//
//   CtrMessage       SetText into its child "txt"
//   CtrCheckPop      SetText into its child "txt"
//   explPop          SetText into its child "expl_txt"; ok: "button" and hide
//   CtrUpText        on creation one upward push (its Body, else a rise);
//                    removed 0.7 s later; SetText_Cri also scales it 2.5 times
//   UpText           rises 250 units a second; SetText into its child "txt";
//                    removed 1 s after creation
//   AttackPointText  white, fading from opaque by one per second; removed
//                    1.5 s after creation
//   CtrAppearEffect  fades in (opacity up by two per second) 0.1 s after its
//                    first start, at once when shown again; hiding clears it
//   CtrMoney         removes its object 2.5 s after it starts
//   plus_rubi        hides itself 0.4 s after it is shown
//   CtrAddFunction   Show and Hide its object
#include <string>

#include "engine/node.h"

// Sets the text of a child (or of the node itself when the child is missing).
class ChildTextWidget : public eng::Behaviour {
public:
    explicit ChildTextWidget(std::string child) : child_(std::move(child)) {}
    void Attached() override;
    void SetText(const std::string& s);

private:
    std::string child_;
};

class CtrMessage : public ChildTextWidget {
public:
    CtrMessage() : ChildTextWidget("txt") {}
};

class CtrCheckPop : public ChildTextWidget {
public:
    CtrCheckPop() : ChildTextWidget("txt") {}
};

class explPop : public ChildTextWidget {
public:
    explPop() : ChildTextWidget("expl_txt") {}
    void Attached() override;
    void ok();
};

// Counts its own age and removes its node at the end of its life.
class TimedWidget : public eng::Behaviour {
public:
    explicit TimedWidget(float life) : life_(life) {}
    void Update(float dt) override;
    float age() const { return age_; }

protected:
    virtual void Step(float) {}

private:
    float life_;
    float age_ = 0;
};

class CtrUpText : public TimedWidget {
public:
    static constexpr float kPush = 24000.0f;
    static constexpr float kRiseWithoutBody = 240.0f;  // units per second
    CtrUpText() : TimedWidget(0.7f) {}
    void Attached() override;
    void Created() override;
    void SetText(const std::string& a);
    void SetText_Cri(const std::string& a);

protected:
    void Step(float dt) override;

private:
    bool pushed_ = false;
};

class UpText : public TimedWidget {
public:
    static constexpr float kRise = 250.0f;
    UpText() : TimedWidget(1.0f) {}
    void Attached() override;
    void SetText(const std::string& p);

protected:
    void Step(float dt) override;
};

class AttackPointText : public TimedWidget {
public:
    AttackPointText() : TimedWidget(1.5f) {}
    void Attached() override;
    void Created() override;
    void SetText(const std::string& p);

protected:
    void Step(float dt) override;

private:
    float opacity_ = 1;
};

class CtrAppearEffect : public eng::Behaviour {
public:
    static constexpr float kFirstDelay = 0.1f;
    void Created() override;
    void Shown() override;
    void Hidden() override;
    void Update(float dt) override;
    float opacity() const { return opacity_; }

private:
    void Paint();
    float wait_ = kFirstDelay;  // before the first fade only
    float opacity_ = 0;
};

class CtrMoney : public TimedWidget {
public:
    CtrMoney() : TimedWidget(2.5f) {}
};

class plus_rubi : public eng::Behaviour {
public:
    static constexpr float kShownFor = 0.4f;
    void Shown() override { shown_for_ = 0; }
    void Update(float dt) override;

private:
    float shown_for_ = 0;
};

class CtrAddFunction : public eng::Behaviour {
public:
    void Attached() override;
    void Show() { node->SetActive(true); }
    void Hide() { node->SetActive(false); }
};
