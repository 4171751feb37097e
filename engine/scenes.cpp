/*
 * Keeps one process-wide record of scene builders, the live scene, a requested name and the window
 * shape. Load only notes a name; ApplyPending hands it to LoadNow, which swaps the scenes.
 */
#include "engine/scenes.h"

#include <map>
#include <optional>

namespace eng {
namespace {

struct State {
    std::map<std::string, Scenes::Builder> builders;
    std::unique_ptr<Scene> current;
    std::optional<std::string> pending;
    Screen screen;
};

State& S() {
    // Never deleted, so code running at exit can still reach it.
    static auto* s = new State();
    return *s;
}

}  // namespace

void Scenes::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool Scenes::Has(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> out;
    for (auto& [n, b] : S().builders) out.push_back(n);
    return out;
}

bool Scenes::Load(const std::string& name) {
    if (!Has(name)) return false;
    // A second request before the switch replaces the first.
    S().pending = name;
    return true;
}

bool Scenes::LoadNow(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) return false;
    S().pending.reset();
    Unload();  // the old scene goes first: its timers must not see the new one
    auto scene = std::make_unique<Scene>(name);
    scene->screen = S().screen;
    Scene* raw = scene.get();
    // Installed before building, so Current() already answers with the new scene inside the
    // builder and Created().
    S().current = std::move(scene);
    // A copy, so a builder that registers its own name again does not replace the function being
    // run.
    Builder build = it->second;
    build(*raw);
    raw->Start();
    return true;
}

bool Scenes::HasPending() { return S().pending.has_value(); }
std::string Scenes::PendingName() { return S().pending.value_or(""); }

bool Scenes::ApplyPending() {
    if (!S().pending) return false;
    // Copied because LoadNow clears pending and still needs the name afterwards.
    const std::string name = *S().pending;
    return LoadNow(name);
}

Scene* Scenes::Current() { return S().current.get(); }

void Scenes::SetCurrent(std::unique_ptr<Scene> scene) {
    Unload();
    S().current = std::move(scene);
}

void Scenes::SetScreen(const Screen& screen) {
    S().screen = screen;
    if (S().current) S().current->screen = screen;
}

const Screen& Scenes::screen() { return S().screen; }

void Scenes::Unload() {
    // Emptied first, so Current() is null while the old nodes are destroyed.
    std::unique_ptr<Scene> old = std::move(S().current);
    old.reset();
}

void Scenes::Reset() {
    Unload();
    S().pending.reset();
    S().builders.clear();
}

}  // namespace eng
