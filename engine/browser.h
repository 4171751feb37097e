#pragma once
// Opening an outside link (store page, video channel) in the phone's browser.
// Game code calls eng::TheBrowser().OpenUrl(url); the platform installs the
// real opener at start-up. Until then links are only remembered, which is
// also what tests and the console read back.
#include <string>
#include <vector>

namespace eng {

class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

// Keeps every link asked for, opens nothing.
class RecordingBrowser : public Browser {
public:
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

inline RecordingBrowser& DefaultBrowser() {
    static RecordingBrowser b;
    return b;
}

inline Browser*& InstalledBrowser() {
    static Browser* b = nullptr;
    return b;
}

// nullptr puts the recording browser back.
inline void InstallBrowser(Browser* b) { InstalledBrowser() = b; }

inline Browser& TheBrowser() {
    Browser* b = InstalledBrowser();
    return b ? *b : DefaultBrowser();
}

}  // namespace eng
