/*
 * Checks a link's prefix before SDL gets it; refusals and failures go only to stderr.
 */
#include "platform/browser_sdl.h"

#include <SDL.h>

#include <iostream>

namespace plat {

bool IsWebLink(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

void SdlBrowser::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        std::cerr << "toseong: not opening a link that is not http(s): " << url << '\n';
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "toseong: cannot open " << url << ": " << SDL_GetError() << '\n';
}

}  // namespace plat
