// Named effects: copies of layout templates at a place, gone after their life.
#include <gtest/gtest.h>

#include "engine/game_loop.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/scenes.h"
#include "shell/effect_loader.h"
#include "shell/register.h"
#include "tests/engine/fresh_engine.h"

namespace {

// Runs the effect loader in a tiny scene written as layout text. An effect needs two things: a
// template that describes it and a child of that name under the EffectLoader node that offers it.
// "spark" and "puff" have both, "smoke" has only the template and "ghost" only the child, so each
// way to fail is covered.
class Effects : public FreshEngine {
protected:
    void SetUp() override {
        FreshEngine::SetUp();
        // The layout below names its behaviour as text, so the behaviours have to be registered
        // before it is built.
        RegisterShellBehaviours();
        auto owned = std::make_unique<eng::Scene>("fx");
        scene = owned.get();
        eng::Layout::FromText(R"({
          "templates": {
            "spark": { "sprite": "fx/hit_spark", "size": [40, 40], "rotation": 30, "anim_params": { "life": 0.5 } },
            "smoke": { "sprite": "fx/dust", "size": [40, 40] },
            "puff": { "sprite": "fx/dust", "size": [40, 40] }
          },
          "nodes": [ { "name": "EffectLoader", "space": "world", "behaviours": ["EffectLoader"],
                       "children": [ { "name": "spark", "active": false }, { "name": "ghost", "active": false },
                                     { "name": "puff", "active": false } ] } ]
        })")->BuildInto(*scene);
        eng::Scenes::SetCurrent(std::move(owned));
        scene->Start();
        loader = EffectLoader::GetInstance();
    }
    void Run(float seconds) {
        // Steps whole frames at 60 a second and drops any fraction: 0.4 s is 24 frames, 0.3 s is
        // 18.
        for (int i = 0; i < int(seconds * 60); ++i) loop.Step(1.0f / 60);
    }
    eng::Scene* scene = nullptr;
    EffectLoader* loader = nullptr;
    eng::GameLoop loop;
};

TEST_F(Effects, ACopyStandsWhereAskedAndLeavesAfterItsLife) {
    ASSERT_NE(loader, nullptr);
    eng::Node* a = loader->SpawnEffect("spark", {100, 200, 0});
    eng::Node* b = loader->SpawnEffect("spark", {0, 0, 0}, 90.0f);
    // A bool in this place keeps the template's rotation, where a number replaces it.
    eng::Node* c = loader->SpawnEffect("spark", {5, 5, 0}, true);
    ASSERT_TRUE(a && b && c);
    EXPECT_FLOAT_EQ(a->WorldPos().x, 100);
    EXPECT_FLOAT_EQ(a->WorldPos().y, 200);
    EXPECT_FLOAT_EQ(a->rotation, 0);   // identity when none is given
    EXPECT_FLOAT_EQ(b->rotation, 90);
    EXPECT_FLOAT_EQ(c->rotation, 30);  // the template's own
    ASSERT_NE(loader->SpawnEffect("puff", {0, 0, 0}), nullptr);
    // Counts direct children of the world only. The loader's own "spark" and "puff" nodes sit one
    // level deeper and are not counted.
    auto copies = [&](const char* name) {
        int n = 0;
        for (const auto& child : scene->world().children()) n += child->name == name;
        return n;
    };
    Run(0.4f);
    EXPECT_EQ(copies("spark"), 3);
    // Now 0.7 s in: past the spark's 0.5 s but short of the puff's full second, which the next run
    // passes at 1.1 s.
    Run(0.3f);
    EXPECT_EQ(copies("spark"), 0);  // its template's life is 0.5 s
    EXPECT_EQ(copies("puff"), 1);   // no life of its own: the default second
    Run(0.4f);
    EXPECT_EQ(copies("puff"), 0);
}

TEST_F(Effects, UnknownNamesGiveNothingAndSaySo) {
    // Each missing half has its own message, so both calls run under one capture and the text is
    // searched for each of them.
    testing::internal::CaptureStderr();
    EXPECT_EQ(loader->SpawnEffect("smoke", {0, 0, 0}), nullptr);  // a template, but not offered
    EXPECT_EQ(loader->SpawnEffect("ghost", {0, 0, 0}), nullptr);  // offered, but no template
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Effect Not in List: smoke"), std::string::npos) << err;
    EXPECT_NE(err.find("Can't Find Effect: ghost"), std::string::npos) << err;
}

}  // namespace
