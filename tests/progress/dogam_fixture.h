#pragma once
// The collection pages and the pickaxe card (assets/scene/game/dogam.json)
// built under bare "Pop_Dogam" and "KokPop" frames, with stand-ins for the HUD
// and the work loop.
#include "tests/progress/popup_fixture.h"

#include "progress/dogam_popup.h"
#include "progress/kok_card.h"
#include "progress/register_dogam.h"

class DogamFixture : public PopupFixture {
protected:
    void SetUp() override {
        Begin({"present", "alam", "button"});
        RegisterDogamBehaviours();

        NewScene();
        for (const char* name : {"Pop_Dogam", "KokPop"}) BareFrame(name);
        Build("dogam.json");
        Stand("UIManager", "ui_manager",
              {"ShowMessage", "scene_start_equip", "Btn_Yumul_Icon_x", "show_kok_pop_other", "kok_dogam_equip"});
        Stand("TouchGather", "touch_gather", {"SetUpgrade_OX_amount", "SetUpgrade_HP_amount", "Check_ox_charge"});
        StartScene();
        frame = scene->canvas().Find("Pop_Dogam");
        card_frame = scene->canvas().Find("KokPop");
        pop = frame->Get<Pop_kok>();
        card = card_frame->Get<KokPop>();
    }

    // Shown afresh, as the HUD shows it, on that page.
    void Open(int page) {
        pop->page = page;
        frame->SetActive(false);
        frame->SetActive(true);
    }
    eng::Node* At(const std::string& path) { return frame->FindDescendant("content")->Find("dogam_pages/" + path); }
    bool Shown(const std::string& path) {
        eng::Node* n = At(path);
        return n && n->active_in_hierarchy();
    }
    std::string Text(const std::string& path) {
        eng::Node* n = At(path);
        return n ? n->text : "<missing " + path + ">";
    }
    // What a finger on the node sends.
    void Press(const std::string& path) { eng::Messages::SendCommand(*scene, At(path)->on_press); }

    eng::Node* frame = nullptr;
    eng::Node* card_frame = nullptr;
    Pop_kok* pop = nullptr;
    KokPop* card = nullptr;
};
