/*
 * Checks web addresses before the browser gets them, and reads the settings that hold them.
 */
#include "shell/settings_links.h"

#include "engine/browser.h"

bool IsOpenableLink(const std::string& url) {
    std::string rest;
    if (url.rfind("https://", 0) == 0) rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;  // no host
    // As unsigned char, bytes from 0x80 up pass; signed ones would be negative and fall under the
    // space test.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

bool OpenWebLink(const std::string& url) {
    if (!IsOpenableLink(url)) return false;
    eng::TheBrowser().OpenUrl(url);
    return true;
}

std::optional<Settings> LinkSettingsNow() {
    try {
        return LoadSettings(DefaultSettingsPath());
    } catch (const SettingsError&) {
        return std::nullopt;
    }
}
