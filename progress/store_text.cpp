/*
 * Estimates the width of a UTF-8 text from the lead byte of each character and sets a node's font
 * so that the text fits its box.
 */
#include "progress/store_text.h"

#include <algorithm>

namespace store_text {

namespace {
constexpr float kSmallestFont = 16;
}  // namespace

float Ems(const std::string& s) {
    float ems = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // "A 1" gives 0.6 + 0.3 + 0.6 = 1.5 ems.
        ems += c == ' ' ? 0.3f : len == 1 ? 0.6f : 1.0f;
        i += len;
    }
    return ems;
}

void SetFitted(eng::Node* n, const std::string& s, float largest) {
    if (!n) return;
    n->text = s;
    if (n->size.x <= 0) return;
    const float ems = Ems(s);
    // A box 120 wide and 6 ems of text allow 20; a height of 18 would cut that to 18.
    float font = ems > 0 ? std::min(largest, n->size.x / ems) : largest;
    if (n->size.y > 0) font = std::min(font, n->size.y);
    n->font_size = std::max(font, kSmallestFont);
    n->wrap = n->size.x;
}

}  // namespace store_text
