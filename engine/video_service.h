#pragma once
// A rewarded-video service. The game has two (numbered 1 and 2); each loads a
// video, says whether one is loaded, and shows it, reporting at the end
// whether it was watched to the end. The platform installs the real services;
// until then a service that never has a video answers.
#include <functional>

namespace eng {

enum class VideoEnd { Completed, Skipped, Failed };

class VideoService {
public:
    virtual ~VideoService() = default;
    // Asks for a video; `done(loaded)` is called on the main loop.
    virtual void Load(std::function<void(bool loaded)> done) = 0;
    virtual bool IsLoaded() const = 0;
    // A video is on the screen right now.
    virtual bool IsShowing() const = 0;
    // Shows the loaded video; `done` is called once when it ends. Without a
    // loaded video, or while one shows, it ends at once with Failed.
    virtual void Show(std::function<void(VideoEnd)> done) = 0;
};

class NoVideoService : public VideoService {
public:
    void Load(std::function<void(bool)> done) override {
        if (done) done(false);
    }
    bool IsLoaded() const override { return false; }
    bool IsShowing() const override { return false; }
    void Show(std::function<void(VideoEnd)> done) override {
        if (done) done(VideoEnd::Failed);
    }
};

inline VideoService*& InstalledVideoService(int which) {
    static VideoService* services[2] = {nullptr, nullptr};
    return services[which == 2 ? 1 : 0];
}

// which: 1 or 2; nullptr puts the empty service back.
inline void InstallVideoService(int which, VideoService* s) { InstalledVideoService(which) = s; }

inline VideoService& TheVideoService(int which) {
    static NoVideoService none;
    VideoService* s = InstalledVideoService(which);
    return s ? *s : none;
}

}  // namespace eng
