#pragma once
// The local stand-ins for the two offerwalls. The points a player earned
// "outside" are the setting offerwall_points; both stand-ins hand out of that
// one balance, so the points arrive once whichever wall reports them first.
#include <string>

#include "engine/offerwall_service.h"

class StandInOfferwall : public eng::OfferwallService {
public:
    // The balance both stand-ins share; set once from the settings.
    static int& Pool();

    void SetUser(const std::string& user_id) override { user_ = user_id; }
    void SetChildDirected(bool) override {}
    bool Open(const std::string& title) override;
    void RequestPoints(std::function<void(int)> done) override;
    void Withdraw(int points) override;

    const std::string& user() const { return user_; }
    const std::string& last_title() const { return title_; }
    int opened() const { return opened_; }

private:
    std::string user_, title_;
    int opened_ = 0;
};

// Service 1 or 2: the installed one, else its stand-in.
eng::OfferwallService& Offerwall(int which);
