#include "progress/kim_family.h"

#include <optional>

#include "core/game_var.h"
#include "engine/messages.h"

void FamilyFigure::Attached() {
    eng::Messages::Register(node, "Work", [this](const std::string& a) -> std::optional<std::string> {
        try {
            Work(std::stof(a));
        } catch (const std::exception&) {
            // not a number: leave the speed as it is
        }
        return std::nullopt;
    });
}

void FamilyFigure::Created() {
    anim = node->Find(std::string("GameObject/") + child_);
    if (!anim) anim = node->FindDescendant(child_);
}

void FamilyFigure::Work(float s) {
    if (anim) anim->anim_speed = s;
}

void family_miner::Shown() { node->anim_params["kok"] = 0.0f; }

void fever::Shown() {
    const char* text = GameVar::RED_TIME ? "2배 타임!" : "10배 타임!";
    // Both texts of the banner: the node itself when it has text, and its text children.
    int set = 0;
    for (auto& c : node->children()) {
        if (c->font_size > 0) {
            c->text = text;
            ++set;
        }
    }
    if (node->font_size > 0 || set == 0) node->text = text;
}
