#pragma once
// The local stand-in for a rewarded video: a full-screen "video" of our own
// (the object AdStandIn in assets/scene/game/ads.json) that counts down, then
// offers its close button. `close` after the countdown completes the video;
// `skip` ends it with nothing paid.
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/video_service.h"

class AdStandIn : public eng::Behaviour {
public:
    static constexpr float kSeconds = 5.0f;

    void Attached() override;  // "close", "skip"
    void Created() override;
    void Update(float dt) override;
    void Hidden() override;  // a video taken off the screen pays nothing

    // Starts a showing; false (and nothing changes) while one is on.
    bool Play(std::function<void(eng::VideoEnd)> done);
    bool playing() const { return playing_; }
    float left() const { return left_; }

    void close();
    void skip();

private:
    void FindRefs();
    void Finish(eng::VideoEnd end);
    void Redraw();

    eng::Node *count_txt_ = nullptr, *close_btn_ = nullptr, *skip_btn_ = nullptr;
    eng::Node *reel_rocket_ = nullptr, *reel_ruby_ = nullptr;
    bool playing_ = false;
    float left_ = 0, t_ = 0;
    std::function<void(eng::VideoEnd)> done_;
};

// A video service whose "video" is the stand-in screen of the owner's scene.
// Whether it has one to load is a setting (video_ready_1, video_ready_2).
class StandInVideo : public eng::VideoService {
public:
    StandInVideo(eng::Node* owner, bool ready) : owner_(owner), ready_(ready) {}

    void Load(std::function<void(bool)> done) override;
    bool IsLoaded() const override;
    bool IsShowing() const override;
    void Show(std::function<void(eng::VideoEnd)> done) override;

private:
    AdStandIn* Screen() const;
    eng::Node* owner_;
    bool ready_;
    bool loaded_ = false;
};
