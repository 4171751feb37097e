#pragma once
// The story's scenes as data (assets/dialogue/dialogues.json): pages in
// order, their speakers and lines, and the actions of each scene's last page.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct DialogueSpeaker {
    std::string code;     // "K", "I", ...
    std::string name;     // shown as the title
    std::string picture;  // looked up in ConPop's pictures
};

struct DialoguePage {
    std::string sort;
    std::string code;   // empty for a page without a line of its own
    std::string text;   // may hold "{name}" holes filled from `fill`
    std::map<std::string, std::string> fill;  // hole -> value name
    bool keeps_previous = false;
    std::string fallback;  // page shown instead when nothing was shown yet
};

struct DialogueAction {
    std::string action;
    std::string arg;
};

struct DialogueScene {
    std::string stem;
    std::vector<DialoguePage> pages;
    std::vector<DialogueAction> end;
};

class DialogueBook {
public:
    static DialogueBook FromJson(const nlohmann::json& doc);
    // Throws std::runtime_error when the file is missing or broken.
    static DialogueBook FromFile(const std::filesystem::path& path);
    // assets/dialogue/dialogues.json, read once; empty when it cannot be read.
    static const DialogueBook& Default();

    struct Place {
        const DialogueScene* scene = nullptr;
        size_t index = 0;
        const DialoguePage& page() const { return scene->pages[index]; }
        bool last() const { return index + 1 == scene->pages.size(); }
    };
    std::optional<Place> Find(const std::string& sort) const;
    const DialogueSpeaker* Speaker(const std::string& code) const;
    // The line as shown: holes filled ("Get_km(targer_meter)" and the like).
    std::string LineOf(const DialoguePage& page) const;

    const std::vector<DialogueScene>& scenes() const { return scenes_; }
    const std::string& button() const { return button_; }
    const std::string& family_join_message() const { return family_join_message_; }

private:
    std::vector<DialogueScene> scenes_;
    std::map<std::string, DialogueSpeaker> speakers_;
    std::map<std::string, std::pair<size_t, size_t>> index_;  // sort -> scene, page
    std::string button_ = "다음";
    std::string family_join_message_;
};

// The value a fill names: "Get_km(x)" is GameVar::Get_km of the BigInt field x,
// a bare field name is that field in plain digits. Unknown names give "".
std::string DialogueFillValue(const std::string& name);
