#pragma once
// The daily check-in popup (on the HUD's ChulCheckPop). Each showing asks
// the date server for its `date` header; a claim is allowed when that
// universal-time day is later than the day of the last claim. Nine claims,
// in order: 20 rubies for the first three, 30 for the rest.
//
// Its contents (daily.json) are built under ChulCheckPop/content by
// DailyContents: a node "01" with the marks "check_1".."check_9" and the day
// buttons that call GetBosang, and a status line "status_txt".
#include <memory>
#include <string>

#include "engine/http.h"
#include "engine/node.h"

class DayCheck : public eng::Behaviour {
public:
    static constexpr int kDays = 9;
    static int RewardOf(int day);

    // A server day outside these years is a wrong clock, not a day to claim.
    static constexpr int kFirstYear = 2020;
    static constexpr int kLastYear = 2100;

    ~DayCheck() override;
    void Attached() override;  // registers GetBosang and DayCheckState by name
    void Shown() override;
    // Abandons a request still under way: the next showing does not wait for it.
    void Hidden() override;

    void GetBosang(int s);
    void SetCheck();
    // A stored count of claims outside 0 to kDays reads as the nearest of them.
    static void KeepClaimsInRange();

    std::string url;  // the date server, from the settings at each showing
    int datenum = 0;  // this showing's server day as yyyyMMdd, 0 until read
    bool AVAIL = false;
    bool INTERNET_LOADING = false;

private:
    void BeginDateCheck();
    void AbandonRequest();
    void DateAnswered(const eng::HttpDateResult& r);
    void ShowStatus();

    eng::HttpClient* asked_ = nullptr;  // the client holding this showing's request
    eng::HttpRequestId request_ = 0;    // 0 while none is under way
    std::shared_ptr<int> ticket_;       // held while a request may still answer
    bool failed_ = false;               // the last check found no usable date
};

// Builds the popup's contents from the template "daily_contents" and gives
// ChulCheckPop its DayCheck.
class DailyContents : public eng::Behaviour {
public:
    void Created() override;
};
