#include "core/translate.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/game_var.h"
#include "core/scene_builders.h"
#include "engine/files.h"
#include "engine/shown_text.h"

namespace {

std::unique_ptr<TextTable> ReadTable(const std::string& lan, std::vector<std::string>* keys) {
    const std::string path = (AssetDir() / "text" / (lan + ".json")).string();
    const std::optional<std::string> text = eng::files::Read(path);
    if (!text) return nullptr;
    // Object keys keep the file's order so the list of keys reads as written.
    const auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texts") || !doc["texts"].is_object()) {
        std::fprintf(stderr, "text: %s is broken; Korean is shown instead\n", path.c_str());
        return nullptr;
    }
    auto table = std::make_unique<TextTable>();
    table->language = lan;
    if (doc.contains("name") && doc["name"].is_string()) table->name = doc["name"].get<std::string>();
    if (doc.contains("numbers") && doc["numbers"].is_object()) {
        const auto& n = doc["numbers"];
        NumberStyle style;
        style.thousands = n.value("style", std::string()) == "thousands";
        for (const auto& u : n.value("units", nlohmann::ordered_json::array()))
            if (u.is_string()) style.units.push_back(u.get<std::string>());
        style.separator = n.value("separator", style.separator);
        style.decimals = std::clamp(n.value("decimals", style.decimals), 0, 3);
        if (!style.units.empty()) table->numbers = std::move(style);
    }
    for (const auto& [key, value] : doc["texts"].items()) {
        if (!value.is_string() || value.get<std::string>().empty()) continue;  // shows the Korean
        table->texts.emplace(key, value.get<std::string>());
        if (keys) keys->push_back(key);
    }
    return table;
}

struct Tables {
    std::map<std::string, std::unique_ptr<TextTable>> by_language;  // never erased from
    std::vector<std::string> keys;
    // The table asked for last: the counters ask for the shown language many
    // times a frame. Stays valid, as the map's entries stay where they are.
    const std::pair<const std::string, std::unique_ptr<TextTable>>* last = nullptr;
};

Tables& Loaded() {
    static Tables t;
    return t;
}

std::unique_ptr<TextTable> ReadTableOrNone(const std::string& lan, std::vector<std::string>* keys) {
    try {
        return ReadTable(lan, keys);
    } catch (const nlohmann::json::exception& e) {
        std::fprintf(stderr, "text: %s.json: %s; Korean is shown instead\n", lan.c_str(), e.what());
        return nullptr;
    }
}

const std::string& Lookup(const std::string& text) {
    const TextTable* table = LanguageTable(GameVar::lan);
    if (!table) return text;
    const auto it = table->texts.find(text);
    return it == table->texts.end() ? text : it->second;
}

}  // namespace

const TextTable* LanguageTable(const std::string& lan) {
    Tables& t = Loaded();
    if (t.last && t.last->first == lan) return t.last->second.get();
    auto it = t.by_language.find(lan);
    if (it == t.by_language.end()) {
        // Only the offered languages are read: a typed code never names a path.
        if (!IsLanguage(lan)) return nullptr;
        it = t.by_language.emplace(lan, ReadTableOrNone(lan, lan == "kor" ? &t.keys : nullptr)).first;
    }
    t.last = &*it;
    return it->second.get();
}

const std::vector<std::string>& TextKeys() {
    LanguageTable("kor");
    return Loaded().keys;
}

bool IsLanguage(const std::string& lan) {
    const auto& l = Languages();
    return std::find(l.begin(), l.end(), lan) != l.end();
}

std::string GameVar::Translate(const std::string& s) { return Lookup(s); }

std::string Tr(const std::string& korean, std::initializer_list<std::string> values) {
    const std::string& text = Lookup(korean);
    const std::string* fill = values.begin();
    // One pass, so a value that holds a mark is never filled in turn; the
    // text between marks is copied a run at a time (the counters call it often).
    std::string out;
    out.reserve(text.size() + 24);
    size_t run = 0;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '0' && text[i + 1] <= '9' &&
            size_t(text[i + 1] - '0') < values.size()) {
            out.append(text, run, i - run).append(fill[text[i + 1] - '0']);
            i += 2;
            run = i + 1;
        }
    }
    return out.append(text, run, std::string::npos);
}

void InstallTextLookup() { eng::SetTextLookup(&Lookup); }
