// Only web links leave the game.
#include <gtest/gtest.h>

#include "platform/browser_sdl.h"

// Runs a table of strings through plat::IsWebLink: the scheme must be exactly http or https, so an
// empty string, a leading space or httpsx is refused.
TEST(Browser, OnlyHttpAndHttpsLinksAreWebLinks) {
    struct Case {
        const char* url;
        bool web;
    };
    for (Case c : {Case{"https://example.org/game", true}, Case{"http://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                   Case{"httpsx://a", false}, Case{"", false}, Case{" https://a", false}})
        EXPECT_EQ(plat::IsWebLink(c.url), c.web) << c.url;
}
