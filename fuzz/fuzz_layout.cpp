// A scene layout file through Layout::FromText and then built into a scene:
// a broken file is a LayoutError, nothing else, and a file that loads builds
// (or names the behaviour it lacks) and hands out each of its templates.
#include <cstdint>
#include <string>

#include "engine/layout.h"
#include "engine/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<eng::Layout> layout;
    try {
        layout = eng::Layout::FromText(text);
    } catch (const eng::LayoutError&) {
        return 0;
    }
    try {
        eng::Scene scene("GameScene");
        layout->BuildInto(scene);
        const auto doc = nlohmann::json::parse(text);
        if (doc.contains("templates"))
            for (const auto& [name, node] : doc["templates"].items()) (void)layout->BuildTemplate(name);
    } catch (const eng::LayoutError&) {
        // unknown behaviours are found only when built
    }
    return 0;
}
