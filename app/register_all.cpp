/*
 * Fills the two lookup tables the running game depends on. Behaviour classes go into the shared
 * registry, partly by direct calls here and partly through one function per game area; class-wide
 * operations become message handlers that forward to GameVarCall. GameApp's constructor runs both
 * functions before Boot loads the first scene.
 */
#include "app/register_all.h"

#include "app/boot.h"
#include "core/game_manager.h"
#include "core/game_var_ops.h"
#include "dig/register.h"
#include "draws/register_draws.h"
#include "draws/register_lucky.h"
#include "draws/register_stars.h"
#include "progress/register_kim.h"
#include "progress/register_dogam.h"
#include "progress/register_store.h"
#include "progress/register_drill.h"
#include "progress/register_upgrade.h"
#include "progress/register_upjuk.h"
#include "progress/register_status.h"
#include "rewards/com_name.h"
#include "rewards/register.h"
#include "shell/register.h"
#include "shell/register_dialogue.h"
#include "world/register.h"
#include "engine/behaviour_registry.h"
#include "engine/messages.h"

void RegisterAllBehaviours() {
    // Set before the work starts, so a second GameApp in the same process leaves the registry as
    // the first one filled it.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = eng::BehaviourRegistry::Instance();
    r.Register<GameManager>("GameManager");
    r.Register<CtrLogo>("CtrLogo");
    r.Register<Title>("Title");
    r.Register<StoryStart>("StoryStart");
    RegisterShellBehaviours();
    RegisterDigBehaviours();
    RegisterKimBehaviours();
    RegisterWorldBehaviours();
    RegisterDialogueBehaviours();
    RegisterUpgradeBehaviours();
    RegisterUpjukBehaviours();
    RegisterRewardsBehaviours();
    RegisterDogamBehaviours();
    RegisterDrawsBehaviours();
    RegisterStoreBehaviours();
    RegisterStatusBehaviours();
    RegisterStarBehaviours();
    RegisterDrillBehaviours();
    RegisterLuckyBehaviours();
}

void RegisterClassWideOperations() {
    // `send GameVar GetGoldText 12345` reaches the same table as `call`.
    for (const std::string& op : GameVarOperations()) {
        // The name op is captured by value because the handler outlives this loop. An empty
        // argument becomes an empty list, not one empty string; a failed call yields nullopt and
        // its error text is dropped.
        eng::Messages::Register("GameVar", op, [op](const std::string& arg) -> std::optional<std::string> {
            std::string value, error;
            std::vector<std::string> args;
            if (!arg.empty()) args.push_back(arg);
            if (!GameVarCall(op, args, value, error)) return std::nullopt;
            return value;
        });
    }
    RegisterComNameOperations();
}
