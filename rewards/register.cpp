#include "rewards/register.h"

#include "engine/behaviour_registry.h"
#include "rewards/ad_stand_in.h"
#include "rewards/ads_manager.h"

void RegisterRewardsBehaviours() {
    eng::BehaviourRegistry::Register<AdsManager>("AdsManager");
    eng::BehaviourRegistry::Register<VideoAdReward>("VideoAdReward");
    eng::BehaviourRegistry::Register<AdStandIn>("AdStandIn");
}
