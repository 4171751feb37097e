#pragma once
// The collection pages and the pickaxe card (assets/scene/game/dogam.json)
// built under bare "Pop_Dogam" and "KokPop" frames, with stand-ins for the HUD
// and the work loop that write down "target.Operation:arg" when called.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/fresh_engine.h"
#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/recording_audio.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "progress/dogam_popup.h"
#include "progress/kok_card.h"
#include "progress/register_dogam.h"
#include "shell/sound_manager.h"

class DogamFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngine();
        calls.clear();
        audio.Clear();
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
        AllTotals();
        for (const char* s : {"present", "alam", "button"}) audio.AddSound({s});
        SoundManager::Install(&audio);
        RegisterDogamBehaviours();

        auto owned = std::make_unique<eng::Scene>("GameScene");
        scene = owned.get();
        for (const char* name : {"Pop_Dogam", "KokPop"}) {
            eng::Node* f = scene->canvas().AddChild(std::make_unique<eng::Node>(name));
            f->AddChild(std::make_unique<eng::Node>("content"));
            f->SetActive(false);
        }
        eng::Layout::FromFile((AssetDir() / "scene/game/dogam.json").string())->BuildInto(*scene);
        Stand("UIManager", "ui_manager",
              {"ShowMessage", "scene_start_equip", "Btn_Yumul_Icon_x", "show_kok_pop_other", "kok_dogam_equip"});
        Stand("TouchGather", "touch_gather", {"SetUpgrade_OX_amount", "SetUpgrade_HP_amount", "Check_ox_charge"});
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        frame = scene->canvas().Find("Pop_Dogam");
        card_frame = scene->canvas().Find("KokPop");
        pop = frame->Get<Pop_kok>();
        card = card_frame->Get<KokPop>();
    }

    void TearDown() override {
        SoundManager::Install(nullptr);
        ResetEngine();
        GameVar::TEST = false;
    }

    static void AllTotals() {
        GameVar::calurate_earn_total_kim();
        GameVar::calurate_power_total_kim();
        GameVar::calurate_hp_total_kim();
        GameVar::calurate_restore_total_kim();
        GameVar::calurate_ox_total_kim();
    }

    void Stand(const std::string& name, const std::string& tag, const std::vector<std::string>& ops) {
        eng::Node* n = scene->world().AddChild(std::make_unique<eng::Node>(name));
        n->tag = tag;
        for (const std::string& op : ops)
            eng::Messages::Register(n, op, [this, tag, op](const std::string& a) -> std::optional<std::string> {
                calls.push_back(tag + "." + op + (a.empty() ? "" : ":" + a));
                return std::nullopt;
            });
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
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
    int Played(const std::string& name) const {
        auto n = audio.PlayedNames();
        return int(std::count(n.begin(), n.end(), name));
    }

    eng::RecordingAudio audio;
    std::vector<std::string> calls;
    eng::Scene* scene = nullptr;
    eng::Node* frame = nullptr;
    eng::Node* card_frame = nullptr;
    Pop_kok* pop = nullptr;
    KokPop* card = nullptr;
};
