#include "rewards/register.h"

#include "engine/behaviour_registry.h"
#include "rewards/ad_stand_in.h"
#include "rewards/ads_manager.h"
#include "rewards/pop_ads.h"

void RegisterRewardsBehaviours() {
    eng::BehaviourRegistry::Register<AdsManager>("AdsManager");
    eng::BehaviourRegistry::Register<VideoAdReward>("VideoAdReward");
    eng::BehaviourRegistry::Register<AdStandIn>("AdStandIn");
    eng::BehaviourRegistry::Register<Pop_Ads>("Pop_Ads");
    eng::BehaviourRegistry::Register<AdsPopupContents>("AdsPopupContents");
}
