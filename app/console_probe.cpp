#include "app/console_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/game_var_ops.h"
#include "core/popup_stack.h"
#include "engine/animator.h"
#include "engine/draw_order.h"
#include "engine/scene.h"
#include "engine/shown_text.h"
#include "platform/pref_store_sqlite.h"
#include "platform/renderer.h"
#include "shell/dialog_report.h"
#include "shell/message_log.h"

using nlohmann::json;

namespace {
// The touches are queued in the order given, so a tap has Began before Ended. The leading 0 is the
// same in a press and its lift, which makes them one finger.
FrameInput Touch(eng::Vec2 p, std::initializer_list<eng::TouchPhase> phases) {
    FrameInput f;
    for (eng::TouchPhase ph : phases) f.touches.push_back(eng::Touch{0, p, ph});
    return f;
}

json RectJson(const eng::Rect& r) { return json::array({r.x0, r.y0, r.x1, r.y1}); }

// Lays the scene out with the real font metrics, headless, so `node` can tell
// where each node is drawn. Null when the fonts are missing.
plat::Renderer* Measurer() {
    static std::unique_ptr<plat::Renderer> r;
    static bool tried = false;
    // A failure is remembered as well, so the fonts are tried once and the message appears once,
    // however many nodes are asked about.
    if (!tried) {
        tried = true;
        try {
            r = std::make_unique<plat::Renderer>(nullptr);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "node bounds unavailable: %s\n", e.what());
        }
    }
    return r.get();
}

std::string Hex(const eng::Color& c) {
    // Room for '#', eight hex digits and the terminating zero; red 255, green 128, blue 0, alpha
    // 255 gives "#FF8000FF".
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}
// The image writer does not notice every failed write (a full disk, a
// device that takes nothing), so the file is read back: a whole PNG starts
// with its signature and ends with its IEND chunk.
bool WholePngAt(const std::string& file) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {}, tail[12] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    // Seeking to 12 bytes before the end fails on a shorter file, so a stub that holds little more
    // than the signature is refused here.
    if (!in.seekg(-std::streamoff(sizeof tail), std::ios::end)) return false;
    if (!in.read(reinterpret_cast<char*>(tail), sizeof tail)) return false;
    return std::memcmp(head, kSignature, sizeof head) == 0 && std::memcmp(tail, kEnd, sizeof tail) == 0;
}

// A text belongs to the nearest popup up the tree that joins the popup stack.
json OwningPopup(const eng::Node& n) {
    for (const eng::Node* at = &n; at; at = at->parent())
        if (at->Get<StackedPopup>()) return at->Path();
    return nullptr;
}

}  // namespace

FrameInput TapFrame(eng::Vec2 p) { return Touch(p, {eng::TouchPhase::Began, eng::TouchPhase::Ended}); }
FrameInput PressFrame(eng::Vec2 p) { return Touch(p, {eng::TouchPhase::Began}); }
FrameInput MoveFrame(eng::Vec2 p) { return Touch(p, {eng::TouchPhase::Moved}); }
FrameInput LiftFrame(eng::Vec2 p) { return Touch(p, {eng::TouchPhase::Ended}); }

json FieldJson(const std::string& field, const std::string& text) {
    const std::string type = GameVarFieldType(field);
    if (type == "bool") return text == "true";
    // A text that is no number makes stoll or stod throw; Execute turns that into an error answer.
    if (type == "int") return std::stoll(text);
    if (type == "float") return std::stod(text);
    return text;  // BigInt and text stay strings
}

json DescribeNode(const eng::Node& n) {
    eng::Vec3 p = n.pos;
    json j{{"active", n.active_self()},
           {"shown", n.active_in_hierarchy()},
           {"sprite", n.sprite},
           {"text", eng::ShownText(n.text)},  // as the player reads it
           {"fill", n.fill},
           {"color", Hex(n.color)},
           {"pos", json::array({p.x, p.y, p.z})}};
    // An animated node also tells its clip state and playback speed.
    if (const auto* a = n.Get<eng::Animator>()) {
        j["anim_state"] = a->CurrentState();
        j["anim_speed"] = n.anim_speed;
    }
    // A clipping frame: the screen rectangle it cuts what lies in it to.
    if (n.clip && n.scene()) {
        const eng::Vec3 c = n.WorldPos();
        const eng::Vec2 s = n.WorldScale(), size = n.ShownSize();
        const float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
        auto screen = [&](float x, float y) {
            return n.space() == eng::Space::Canvas ? n.scene()->CanvasToScreen({x, y}) : n.scene()->WorldToScreen({x, y});
        };
        const eng::Vec2 a = screen(c.x - hw, c.y + hh), b = screen(c.x + hw, c.y - hh);
        j["clip"] = RectJson({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    // Where it is drawn now (null when it draws nothing), and a boxed
    // text's box and the size it came out at.
    j["bounds"] = nullptr;
    plat::Renderer* m = n.scene() ? Measurer() : nullptr;
    if (m) {
        m->Measure(*n.scene());
        if (n.drawn.frame == m->frame()) {
            j["bounds"] = RectJson(n.drawn.bounds);
            if (n.drawn.has_box) j["box"] = RectJson(n.drawn.box);
            else if (!n.text.empty()) j["box"] = nullptr;
            if (n.drawn.font_px > 0) j["font_size"] = n.drawn.font_px;
            if (n.drawn.font_px > 0) j["screen_size"] = n.drawn.screen_px;
            if (n.drawn.cut) j["cut"] = true;
        }
    }
    return j;
}

json DescribeTexts(eng::Scene* scene) {
    json out = json::array();
    plat::Renderer* m = scene ? Measurer() : nullptr;
    if (!m) return out;
    m->Measure(*scene);
    for (eng::Node* n : eng::DrawOrder(*scene)) {
        if (n->text.empty() || n->font_size <= 0 || n->drawn.frame != m->frame()) continue;
        json j{{"path", n->Path()},
               {"text", eng::ShownText(n->text)},
               {"bounds", RectJson(n->drawn.bounds)},
               {"box", n->drawn.has_box ? RectJson(n->drawn.box) : json(nullptr)},
               {"font_size", n->drawn.font_px},
               {"screen_size", n->drawn.screen_px},
               {"cut", n->drawn.cut},
               {"popup", OwningPopup(*n)}};
        out.push_back(std::move(j));
    }
    return out;
}

json TakeSaidMessages() {
    json list = json::array();
    for (const SaidMessage& m : MessageLog::Take()) list.push_back({{"kind", m.kind}, {"text", m.text}});
    return list;
}
json TakeSoundsPlayed(GameApp& app) {
    json names = json::array();
    if (eng::RecordingAudio* r = app.recorder()) {
        for (const std::string& n : r->PlayedNames()) names.push_back(n);
        r->Clear();
    }
    return names;
}
json DescribeDialog(eng::Scene* scene) { return DescribeDialogue(scene); }

json RawPref(const eng::PrefStore& store, const std::string& key) {
    std::optional<eng::PrefValue> v = store.Raw(key);
    if (!v) return nullptr;
    // visit hands over the type actually stored, so an int entry becomes a JSON number and a
    // string entry a JSON string.
    return std::visit([](const auto& x) { return json(x); }, *v);
}

bool SetRawPref(eng::PrefStore& store, const std::string& key, const std::string& type,
                const std::string& value, std::string& error) {
    try {
        if (type == "string") {
            store.SetString(key, value);
        } else if (type == "int") {
            size_t used = 0;
            long long v = std::stoll(value, &used);
            // used is the count of characters read: "12abc" stops at 2 of 5 and is refused.
            // 2147483648 fits a long long but not the store's int32. Both throw into the handler
            // below, which words the error.
            if (used != value.size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("");
            store.SetInt(key, int32_t(v));
        } else if (type == "float") {
            size_t used = 0;
            float v = std::stof(value, &used);
            if (used != value.size()) throw std::invalid_argument("");
            store.SetFloat(key, v);
        } else {
            error = "unknown type '" + type + "' (int, float or string)";
            return false;
        }
    } catch (const std::exception&) {
        error = "bad " + type + " value '" + value + "'";
        return false;
    }
    return true;
}

namespace {

namespace fs = std::filesystem;

// Why `file` may not take a screenshot; empty when it may. Only a new or a
// regular file is written, never through a symlink, onto a device or over
// the store the game is using (or its side files).
std::string ScreenshotRefusal(const GameApp& app, const fs::path& file) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(file, ec);
    if (fs::is_symlink(st)) return "is a symbolic link";
    if (fs::exists(st) && !fs::is_regular_file(st)) return "is not a regular file";
    // By name (the file may not be there yet) and by identity (a hard link).
    auto where = [](const fs::path& p) {
        std::error_code where_ec;
        const fs::path full = fs::weakly_canonical(fs::absolute(p, where_ec), where_ec);
        return where_ec ? fs::path() : full;
    };
    if (const auto* store = dynamic_cast<const platform::SqlitePrefStore*>(&app.store())) {
        const fs::path target = where(file);
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const fs::path part = store->path().string() + suffix;
            std::error_code same_ec;
            if ((!target.empty() && where(part) == target) || fs::equivalent(part, file, same_ec))
                return "is the game's store";
        }
    }
    return {};
}

}  // namespace

bool TakeScreenshot(GameApp& app, const std::string& file, std::string& error, int width, int height) {
    eng::Scene* s = app.scene();
    if (!s) {
        error = "no scene to draw";
        return false;
    }
    if (const std::string why = ScreenshotRefusal(app, file); !why.empty()) {
        error = "'" + file + "' " + why + "; a screenshot goes only to a new or regular file";
        return false;
    }
    // Written beside the target and renamed over it: a failure (full disk,
    // bad folder) leaves an earlier file as it was and makes nothing.
    const fs::path target(file);
    std::string temp = (target.has_parent_path() ? target.parent_path() / "" : fs::path()).string() + "." +
                       target.filename().string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "could not write '" + file + "': " + std::strerror(errno);
        return false;
    }
    ::close(fd);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool done = plat::RenderToPng(*s, temp, width, height) && WholePngAt(temp) &&
                ::chmod(temp.c_str(), 0666 & ~mask) == 0;
    if (done) {
        const int sync_fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        done = sync_fd >= 0 && ::fsync(sync_fd) == 0;
        if (sync_fd >= 0) ::close(sync_fd);
    }
    if (done) done = ::rename(temp.c_str(), file.c_str()) == 0;
    if (!done) {
        ::unlink(temp.c_str());
        error = "could not write '" + file + "'";
        return false;
    }
    return true;
}
