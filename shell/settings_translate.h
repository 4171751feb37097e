#pragma once
// A text on screen that follows the display language. The layout writes the
// Korean text; the behaviour keeps it and shows GameVar::Translate of it
// whenever the text is shown and whenever the language changes
// (UIManager::SetTranslate_UI refreshes every one in the scene at once).
#include <string>

#include "engine/node.h"

class TranslatedText : public eng::Behaviour {
public:
    void Attached() override;  // registers "SetText"
    void Created() override;
    void Shown() override;

    // A new Korean text, shown translated.
    void SetText(const std::string& korean);
    void Refresh();
    const std::string& source() const { return source_; }  // after the first refresh

private:
    std::string source_;
    bool captured_ = false;
};

// Every TranslatedText under this node (included) shows the current language.
void RefreshTranslatedTexts(eng::Node& root);
