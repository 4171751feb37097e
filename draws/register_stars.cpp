/*
 * Enters the star draw's seven behaviours in the registry, from the popup and its reveals to the
 * prize panels, the broken halves and the builder of the contents.
 */
#include "draws/register_stars.h"

#include "draws/star_draw_popup.h"
#include "engine/behaviour_registry.h"

void RegisterStarBehaviours() {
    eng::BehaviourRegistry::Register<GachaTotal>("GachaTotal");
    eng::BehaviourRegistry::Register<GachaBG>("GachaBG");
    eng::BehaviourRegistry::Register<Gacah_Normal>("Gacah_Normal");
    eng::BehaviourRegistry::Register<Gacha_Ancient>("Gacha_Ancient");
    eng::BehaviourRegistry::Register<Gacha_6_BG>("Gacha_6_BG");
    eng::BehaviourRegistry::Register<BreakStar>("BreakStar");
    eng::BehaviourRegistry::Register<StarsContents>("StarsContents");
}
