/*
 * Turns the dialogue JSON into scenes, speakers and an index from a page's sort to its position,
 * and answers lookups in them. FromFile reads and parses, FromJson builds the book, and Default
 * keeps one book for the whole run. LineOf fills the holes of a line when it is asked for, through
 * DialogueFillValue, which reads the game's fields at that moment, so the same page can read
 * differently later.
 */
#include "shell/dialogue_book.h"
#include "engine/files.h"

#include <fstream>
#include <stdexcept>

#include "core/economy.h"
#include "core/game_var.h"
#include "core/game_var_fields.h"
#include "core/scene_builders.h"

namespace {

// A missing key and a value of another type both give "", so a slip in a text field never throws.
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

DialoguePage ReadPage(const nlohmann::json& p) {
    DialoguePage page;
    page.sort = Text(p, "sort");
    page.code = Text(p, "code");
    page.text = Text(p, "text");
    // Unlike Text, value() throws when the key holds another type; FromFile turns that into its
    // runtime_error.
    page.keeps_previous = p.value("keeps_previous", false);
    page.fallback = Text(p, "fallback");
    // A hole whose value is not a string is left out, and its mark then stays in the line as
    // written.
    if (auto f = p.find("fill"); f != p.end() && f->is_object())
        for (auto& [hole, value] : f->items())
            if (value.is_string()) page.fill[hole] = value.get<std::string>();
    return page;
}

DialogueScene ReadScene(const nlohmann::json& s) {
    DialogueScene scene;
    scene.stem = Text(s, "scene");
    for (const auto& p : s.value("pages", nlohmann::json::array())) scene.pages.push_back(ReadPage(p));
    for (const auto& a : s.value("end", nlohmann::json::array()))
        scene.end.push_back({Text(a, "action"), Text(a, "arg")});
    return scene;
}

// The water and oil depths keep the names the story has always used for
// them; their values are the economy table's.
const BigInt* BigIntField(const std::string& name) {
    if (name == "targer_meter") return &Economy().water_depth;
    if (name == "targer_meter_1") return &Economy().oil_depth;
    const GameVarField* f = FindGameVarField(name);
    if (!f) return nullptr;
    // The field may be held by a plain or a const pointer; both serve, since the value is only
    // read.
    if (auto p = std::get_if<BigInt*>(&f->ref)) return *p;
    if (auto p = std::get_if<const BigInt*>(&f->ref)) return *p;
    return nullptr;
}

std::string PlainValue(const GameVarField& f) {
    return std::visit(
        [](auto* p) -> std::string {
            using T = std::decay_t<decltype(*p)>;
            // decay_t strips the const, so read-only fields match too. Types not listed, such as
            // bool, give an empty string.
            if constexpr (std::is_same_v<T, BigInt>) return p->ToString();
            else if constexpr (std::is_same_v<T, int32_t>) return std::to_string(*p);
            else if constexpr (std::is_same_v<T, std::string>) return *p;
            else return {};
        },
        f.ref);
}

}  // namespace

DialogueBook DialogueBook::FromJson(const nlohmann::json& doc) {
    DialogueBook book;
    book.button_ = doc.value("button", std::string("다음"));
    book.family_join_message_ = doc.value("family_join_message", std::string());
    // items() only refers to the object it walks, so that object needs a name that outlives the
    // loop.
    const nlohmann::json speakers = doc.value("speakers", nlohmann::json::object());
    for (auto& [code, s] : speakers.items()) book.speakers_[code] = {code, Text(s, "name"), Text(s, "picture")};
    for (const auto& s : doc.value("scenes", nlohmann::json::array())) book.scenes_.push_back(ReadScene(s));
    // The index holds positions, not pointers, so it stays right when the book is copied or moved.
    // emplace keeps the first page of a repeated sort; a later one cannot be reached by Find, so
    // sorts have to be unique across all scenes.
    for (size_t i = 0; i < book.scenes_.size(); ++i)
        for (size_t j = 0; j < book.scenes_[i].pages.size(); ++j)
            book.index_.emplace(book.scenes_[i].pages[j].sort, std::make_pair(i, j));
    return book;
}

DialogueBook DialogueBook::FromFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = eng::files::Read(path.string());
    if (!text) throw std::runtime_error("cannot read " + path.string());
    try {
        return FromJson(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

const DialogueBook& DialogueBook::Default() {
    static const DialogueBook book = [] {
        try {
            return FromFile(AssetDir() / "dialogue" / "dialogues.json");
        } catch (const std::exception&) {
            // In an empty book Find returns nothing, so ConPop::SetSort leaves the popup as it is.
            return DialogueBook{};  // no story rather than no game
        }
    }();
    return book;
}

// The Place points into this book's scenes and is good only while the book lives.
std::optional<DialogueBook::Place> DialogueBook::Find(const std::string& sort) const {
    auto it = index_.find(sort);
    if (it == index_.end()) return std::nullopt;
    return Place{&scenes_[it->second.first], it->second.second};
}

const DialogueSpeaker* DialogueBook::Speaker(const std::string& code) const {
    auto it = speakers_.find(code);
    return it == speakers_.end() ? nullptr : &it->second;
}

std::string DialogueBook::LineOf(const DialoguePage& page) const {
    // A filled line is translated as its template; the others as drawn.
    std::string line = page.fill.empty() ? page.text : GameVar::Translate(page.text);
    // Holes are filled in the order of their names, each wherever it occurs.
    for (const auto& [hole, name] : page.fill) {
        const std::string mark = "{" + hole + "}";
        for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) {
            const std::string value = DialogueFillValue(name);
            line.replace(at, mark.size(), value);
            // Steps past the inserted value, so a value that contains its own mark cannot loop
            // forever. With "{a}{a}" and the value "12", the second search starts at 2.
            at += value.size();
        }
    }
    return line;
}

std::string DialogueFillValue(const std::string& name) {
    const std::string km = "Get_km(";
    // The prefix test fails on an empty name, so back() is not reached for one.
    if (name.rfind(km, 0) == 0 && name.back() == ')') {
        // For "Get_km(targer_meter)", 20 characters, this takes 20 - 7 - 1 = 12 from position 7:
        // "targer_meter".
        const BigInt* v = BigIntField(name.substr(km.size(), name.size() - km.size() - 1));
        return v ? GameVar::Get_km(*v) : std::string();
    }
    const GameVarField* f = FindGameVarField(name);
    return f ? PlainValue(*f) : std::string();
}
