#pragma once
// The daily check's date server for a simulated run: every request is
// answered with the simulated clock's date as a `date` header, on the next
// poll like a real answer, so the game's own check decides each claim.
#include <deque>
#include <string>

#include "engine/clock.h"
#include "engine/http.h"

// An IMF-fixdate of `t` ("Wed, 23 Dec 2026 09:00:00 GMT").
std::string HttpDateText(const eng::DateTime& t);

class SimDateServer : public eng::HttpClient {
public:
    explicit SimDateServer(const eng::Clock& clock) : clock_(clock) {}
    eng::HttpRequestId GetDateHeader(const std::string& url, eng::HttpDateCallback callback) override;
    void Cancel(eng::HttpRequestId id) override;
    void Poll() override;
    int requests() const { return int(last_id_); }

private:
    struct Pending {
        eng::HttpRequestId id;
        eng::HttpDateCallback callback;
    };
    const eng::Clock& clock_;
    std::deque<Pending> pending_;
    eng::HttpRequestId last_id_ = 0;
};
