/*
 * Binds the world room's behaviour classes to the text names under which a scene layout can ask
 * for them, then lets the ambience group add its own. The string, not the class name, is the key,
 * so renaming a class leaves existing layouts working, while changing a string cuts off the
 * layouts that use it.
 */
#include "world/register.h"

#include "engine/behaviour_registry.h"
#include "world/ambience_register.h"
#include "world/bisuk_message.h"
#include "world/dolpa.h"
#include "world/ending.h"
#include "world/egg_count.h"
#include "world/front_manager.h"
#include "world/ground.h"
#include "world/rock.h"
#include "world/rocket.h"
#include "world/where_gage.h"
#include "world/which.h"

void RegisterWorldBehaviours() {
    using R = eng::BehaviourRegistry;
    R::Register<FrontManager>("FrontManager");
    R::Register<Ground>("Ground");
    R::Register<Gul>("Gul");
    R::Register<StoneObj>("StoneObj");
    R::Register<Ulluck>("Ulluck");
    R::Register<which>("which");
    R::Register<WhereGage>("WhereGage");
    R::Register<rock>("rock");
    R::Register<Debris>("Debris");
    R::Register<bisuk_message>("bisuk_message");
    R::Register<Rocket>("Rocket");
    R::Register<screen_move>("screen_move");
    R::Register<SpaceUp>("SpaceUp");
    R::Register<DolpaPop>("DolpaPop");
    R::Register<DolpaContents>("DolpaContents");
    R::Register<RocketRoom>("RocketRoom");
    R::Register<EndingPicture>("EndingPicture");
    R::Register<Gusher>("Gusher");
    R::Register<TimeCount>("TimeCount");
    R::Register<EggWatch>("EggWatch");
    RegisterAmbienceBehaviours();
}
