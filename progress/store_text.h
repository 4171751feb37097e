#pragma once
// Store texts that must stay on their plates: a text node's layout box
// (its size) is the plate; the font shrinks to fit the text's width, down
// to a floor, and past the floor the text wraps inside the box.
#include <string>

#include "engine/node.h"

namespace store_text {

// Width of a text in ems of its font: Hangul a full em, Latin and digits a
// little over half, blanks less. Generous, so a fitted text never spills.
float Ems(const std::string& s);

// Writes `s` into n at the largest font, up to `largest`, whose estimated
// width fits n's box. A node without a box keeps its font.
void SetFitted(eng::Node* n, const std::string& s, float largest);

}  // namespace store_text
