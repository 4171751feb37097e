#pragma once
// The status sheet (assets/scene/game/status.json) built under a bare
// "Pop_Info" frame, run by the real frame loop at 60 frames a second.
#include "tests/progress/popup_fixture.h"

#include "engine/game_loop.h"
#include "progress/register_status.h"
#include "progress/status_popup.h"

class StatusFixture : public PopupFixture {
protected:
    void SetUp() override {
        Begin({"button", "bolloc"});
        RegisterStatusBehaviours();

        NewScene();
        frame = BareFrame("Pop_Info");
        Build("status.json");
        StartScene();
        pop = frame->Get<Pop_Info>();
        panel = At("PopMoveLeft");
        drawer = panel ? panel->Get<PopMoveLeft>() : nullptr;
        bag_node = At("Pop_Bag");
        bag = bag_node ? bag_node->Get<Pop_Bag>() : nullptr;
        ASSERT_TRUE(pop && drawer && bag);
    }

    // Shown afresh, as the HUD shows it.
    void Open() {
        frame->SetActive(false);
        frame->SetActive(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step(1.0f / 60);
    }
    eng::Node* At(const std::string& name) { return frame->FindDescendant(name); }
    std::string Text(const std::string& name) {
        eng::Node* n = At(name);
        return n ? n->text : "<missing " + name + ">";
    }
    bool Shown(const std::string& name) {
        eng::Node* n = At(name);
        return n && n->active_in_hierarchy();
    }
    // What a finger on the node sends.
    void Press(const std::string& name) { eng::Messages::SendCommand(*scene, At(name)->on_press); }

    eng::GameLoop loop;
    eng::Node* frame = nullptr;
    eng::Node* panel = nullptr;
    eng::Node* bag_node = nullptr;
    Pop_Info* pop = nullptr;
    PopMoveLeft* drawer = nullptr;
    Pop_Bag* bag = nullptr;
};
