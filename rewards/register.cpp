/*
 * Enters the reward behaviours in the engine's registry, each under a string equal to its class
 * name.
 */
#include "rewards/register.h"

#include "engine/behaviour_registry.h"
#include "rewards/ad_stand_in.h"
#include "rewards/ads_manager.h"
#include "rewards/away_pop.h"
#include "rewards/pop_ads.h"
#include "rewards/com_name.h"
#include "rewards/coupon_field.h"
#include "rewards/day_check.h"

// Changing a string here breaks whatever asks the registry for the old name. DailyContents and
// AdsPopupContents add DayCheck and Pop_Ads by type, so those two additions do not go through
// these names.
void RegisterRewardsBehaviours() {
    eng::BehaviourRegistry::Register<AdsManager>("AdsManager");
    eng::BehaviourRegistry::Register<VideoAdReward>("VideoAdReward");
    eng::BehaviourRegistry::Register<AdStandIn>("AdStandIn");
    eng::BehaviourRegistry::Register<Pop_Ads>("Pop_Ads");
    eng::BehaviourRegistry::Register<AdsPopupContents>("AdsPopupContents");
    eng::BehaviourRegistry::Register<DayCheck>("DayCheck");
    eng::BehaviourRegistry::Register<DailyContents>("DailyContents");
    eng::BehaviourRegistry::Register<ComName>("ComName");
    eng::BehaviourRegistry::Register<CouponField>("CouponField");
    eng::BehaviourRegistry::Register<PresentPop>("PresentPop");
    eng::BehaviourRegistry::Register<AwayEarnings>("AwayEarnings");
}
