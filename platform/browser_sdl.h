#pragma once
// Opens outside links in the desktop's browser. Only http and https links are
// handed on, so a setting can never make the game open a file or a program.
#include "engine/browser.h"

namespace plat {

class SdlBrowser : public eng::Browser {
public:
    void OpenUrl(const std::string& url) override;
};

bool IsWebLink(const std::string& url);

}  // namespace plat
