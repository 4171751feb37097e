// The story file (assets/dialogue/dialogues.json) as the game reads it: a
// broken file is refused with an error the caller catches, and every page of
// a file that loads can be found, spoken and shown with its holes filled.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/dialogue_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DialogueBook book;
    try {
        book = DialogueBook::FromJson(nlohmann::json::parse(data, data + size));
    } catch (const nlohmann::json::exception&) {
        return 0;  // FromFile turns these into its runtime_error
    }
    for (const auto& scene : book.scenes()) {
        for (const auto& page : scene.pages) {
            const auto place = book.Find(page.sort);
            if (!place) std::abort();
            (void)place->page();
            (void)place->last();
            (void)book.Speaker(page.code);
            (void)book.LineOf(page);
            if (!page.fallback.empty()) (void)book.Find(page.fallback);
        }
    }
    return 0;
}
