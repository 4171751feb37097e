#pragma once
// Rewarded videos: the two services, the video request every offering button
// makes, and the reward table a completed video pays from (by ads_sort).
//   AdsManager     the first service (tag "ads_manager")
//   VideoAdReward  the second service, asked first (tag "video_ad_reward")
// Until the platform installs real services (engine/video_service.h) both
// show the local stand-in video (rewards/ad_stand_in.h).
// AdsManager also runs the four timed boosts (rewards/ads_boosts.cpp) and the
// banner strip at the bottom of the screen.
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/video_service.h"

class StandInVideo;

class AdsManager : public eng::Behaviour {
public:
    AdsManager();
    ~AdsManager() override;
    // Boost n (1..4): its saved seconds left; above its own length it is damaged.
    static constexpr int kBoosts = 4;
    static int& TimeLeft(int n);
    static int Length(int n);

    void Attached() override;  // isIf_movie, Show_movie, HandleUserEarnedReward, the boost operations
    void Created() override;   // loads the first video, shows the banner, resumes boosts 0.2 s later

    bool isIf_movie() const;  // the first service has a video loaded
    void Show_movie();
    void HandleUserEarnedReward();  // watched to the end: pay ads_sort

    // Service 1 or 2: the installed one, else our stand-in.
    eng::VideoService& Service(int which) const;

    // The video request of a button offering reward `sort` (1..10): the second
    // service, then the first, else "로딩중입니다". True when a video started.
    // While a video is on the screen nothing starts and nothing is said.
    static bool RequestVideo(eng::Node* from, int sort);
    // Pays reward `sort` from the table; a number without a reward pays nothing.
    static bool PayReward(eng::Node* from, int sort);

    // --- the banner: shown unless REMOVE_BANNER, and only while the bottom
    // menu it sits on is shown (not in the egg dungeon or the rocket)
    void Show_banner();
    void Hide_banner();
    void LateUpdate(float dt) override;

    // --- boosts (rewards/ads_boosts.cpp)
    // Resumes boost n when it has time left; a negative or damaged time
    // reads as none, and a timed flag without time is put out.
    void CheckAdsCount(int n);
    void CheckAdsCounts();  // all four
    // Starts the 1-second timer of boost n unless it runs.
    void Start_Ads_Count(int n);
    bool Running(int n) const;
    // Splits boost n's time into min/sec and shows it on the ad popup.
    void Get_time(int n);
    int min_1 = 0, min_2 = 0, min_3 = 0, min_4 = 0;
    int sec_1 = 0, sec_2 = 0, sec_3 = 0, sec_4 = 0;

    // the banner and video units of the first service (settings)
    std::string bannerID, videoID;

private:
    // Found once: the banner and the bottom menu live as long as this scene.
    void FindBanner();
    eng::Node *banner_ = nullptr, *menu_ = nullptr;
    bool banner_found_ = false;
    bool banner_wanted_ = false;
    void LoadMovie();
    void RegisterBoostOperations();
    void Tick(int n);
    void End(int n);
    void Split(int n);  // min_n, sec_n from the time left
    mutable std::unique_ptr<StandInVideo> stand_in_[2];  // made on first use
};

class VideoAdReward : public eng::Behaviour {
public:
    static constexpr float kLoadDelay = 2.0f;

    void Attached() override;  // LoadAd, ShowAd, VIDEO_ADS_POSSIBLE
    void Created() override;   // loads its first video 2 s later

    void LoadAd();
    void ShowAd();

    bool VIDEO_ADS_POSSIBLE = false;
    std::string adUnitId;  // placement of the second service (setting)

private:
    eng::VideoService* Service() const;
};
