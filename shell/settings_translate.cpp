#include "shell/settings_translate.h"

#include "core/game_var.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "shell/ui_manager.h"

void TranslatedText::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& s) { SetText(s); });
}

void TranslatedText::Created() { Refresh(); }

void TranslatedText::Shown() { Refresh(); }

void TranslatedText::SetText(const std::string& korean) {
    source_ = korean;
    captured_ = true;
    Refresh();
}

void TranslatedText::Refresh() {
    // The layout writes the text after attaching the behaviours, so the
    // Korean is taken at the first refresh.
    if (!captured_) {
        source_ = node->text;
        captured_ = true;
    }
    node->text = GameVar::Translate(source_);
}

void RefreshTranslatedTexts(eng::Node& root) {
    if (root.destroyed()) return;
    for (auto& b : root.behaviours())
        if (auto* t = dynamic_cast<TranslatedText*>(b.get())) t->Refresh();
    for (auto& c : root.children()) RefreshTranslatedTexts(*c);
}

// Amounts carry the language's units too, so the counters are written again.
void UIManager::SetTranslate_UI() {
    if (eng::Scene* s = node->scene()) RefreshTranslatedTexts(s->root());
    SetJawon();
}
