/*
 * Routes texts through one swappable, program-wide lookup.
 */
#include "engine/shown_text.h"

namespace eng {

namespace {
TextLookup g_lookup = nullptr;
}

void SetTextLookup(TextLookup lookup) { g_lookup = lookup; }

// With no lookup the result is `text` itself, so keep that alive.
const std::string& ShownText(const std::string& text) { return g_lookup ? g_lookup(text) : text; }

}  // namespace eng
