/*
 * Answers offerwall calls locally when no real service is installed. RequestPoints only reports
 * the shared balance; the caller must Withdraw what it takes, or the same points are reported
 * again.
 */
#include "rewards/offerwall_stand_in.h"

#include <algorithm>

#include "core/game_settings.h"

int& StandInOfferwall::Pool() {
    static int pool = std::max(0, GameSettings().offerwall_points);
    return pool;
}

// No offer list to show here: opening is only counted.
bool StandInOfferwall::Open(const std::string& title) {
    title_ = title;
    ++opened_;
    return true;
}

void StandInOfferwall::RequestPoints(std::function<void(int)> done) {
    if (done) done(Pool());
}

// Never goes below zero: 80 from 50 leaves 0, and a negative amount takes nothing.
void StandInOfferwall::Withdraw(int points) { Pool() = std::max(0, Pool() - std::max(0, points)); }

eng::OfferwallService& Offerwall(int which) {
    if (eng::OfferwallService* installed = eng::InstalledOfferwallService(which)) return *installed;
    static StandInOfferwall stand_in[2];
    return stand_in[which == 2 ? 1 : 0];
}
