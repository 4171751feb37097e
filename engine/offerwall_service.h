#pragma once
// An offerwall service: a list of offers outside the game whose points the
// player earns there. The game has two (numbered 1 and 2); it gives each the
// player's identifier, opens its offer list, and asks for the points waiting.
// The platform installs the real services; until then the game uses its own
// stand-ins (rewards/offerwall_stand_in.h).
#include <functional>
#include <string>

namespace eng {

class OfferwallService {
public:
    virtual ~OfferwallService() = default;
    virtual void SetUser(const std::string& user_id) = 0;
    // Offers meant for children or not; the game's are not.
    virtual void SetChildDirected(bool child_directed) = 0;
    // Opens the offer list (`title` where the service shows one); false
    // when it cannot be opened.
    virtual bool Open(const std::string& title) = 0;
    // Asks for the points waiting; `done(balance)` is called on the main loop.
    virtual void RequestPoints(std::function<void(int balance)> done) = 0;
    // Takes `points` off the waiting balance once the game has them.
    virtual void Withdraw(int points) = 0;
};

inline OfferwallService*& InstalledOfferwallService(int which) {
    static OfferwallService* services[2] = {nullptr, nullptr};
    return services[which == 2 ? 1 : 0];
}

// which: 1 or 2; nullptr puts the stand-in back.
inline void InstallOfferwallService(int which, OfferwallService* s) { InstalledOfferwallService(which) = s; }

}  // namespace eng
