#pragma once
// A rewarded video asked for by a room below the rewards: the breakthrough
// bonus, the store's free items, the lucky draw's raise. The video services
// (AdsManager::RequestVideo, rewards/ads_manager.h) answer once one of them
// has joined a scene; before that no video can play, and the player is told
// "로딩중입니다" as they would tell him.
namespace eng {
class Node;
}

struct RewardedVideo {
    using Handler = bool (*)(eng::Node* from, int sort);
    static void Install(Handler request);
    // Reward `sort` (1..10) after the video; true when a video started.
    static bool RequestVideo(eng::Node* from, int sort);
};
