#pragma once
// The HUD with the exit popup and the game manager beside it, a recording
// browser for the outside links, and the "taza" sound of the links.
#include <vector>

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/protected_prefs.h"
#include "engine/browser.h"
#include "tests/shell/hud_scene_fixture.h"

class SettingsSceneFixture : public HudSceneFixture {
protected:
    void BeforeStart() override {
        audio.AddSound({"taza"});
        if (!eng::BehaviourRegistry::Has("GameManager"))
            eng::BehaviourRegistry::Register<GameManager>("GameManager");
        eng::Layout::FromText(
            R"({"nodes": [{"name": "GameManager", "tag": "gamemanager", "space": "world",
                           "behaviours": ["GameManager"]}]})")
            ->BuildInto(scene);
        exit_layout = eng::Layout::FromFile((AssetDir() / "scene" / "game" / "settings.json").string());
        exit_layout->BuildInto(scene);
        eng::InstallBrowser(&browser);
        // The shipped hash keys, for the tests that save for real.
        const Settings s = LoadSettings(DefaultSettingsPath());
        ProtectedPrefs::SetPrivateKey(s.private_key);
        ProtectedPrefs::SetEncryptedKey(s.keys);
        ProtectedPrefs::SetIndexSource(nullptr);
    }

    void TearDown() override {
        eng::InstallBrowser(nullptr);
        SetSettingOverrides({});
        HudSceneFixture::TearDown();
    }

    int Played(const std::string& name) const {
        int c = 0;
        for (const auto& n : audio.PlayedNames()) c += n == name;
        return c;
    }

    std::shared_ptr<eng::Layout> exit_layout;
    eng::RecordingBrowser browser;
};
