#pragma once
// What a node's text reads on screen. The game keeps its texts in its own
// language as written; the drawing, the measuring and the console's lists
// ask here, so a translation installed once reaches every text drawn,
// whatever room set it.
#include <string>

namespace eng {

// Returns the text to show for `text`; a returned reference must outlive the
// frame (a table entry or `text` itself).
using TextLookup = const std::string& (*)(const std::string& text);

// Null puts the identity back.
void SetTextLookup(TextLookup lookup);
const std::string& ShownText(const std::string& text);

}  // namespace eng
