/*
 * Runs the check-in and coupon popups against real HTTP on loopback while game time stands on a
 * manual clock. SetUp installs the store, sounds, clock and client as globals and points the
 * settings at the server before it builds the scene; TearDown removes them again. No game loop
 * runs here, so the helpers that wait for a date poll the HTTP client themselves. The server
 * answers on its own thread and shares its date and hit count with the test under a mutex.
 */
#pragma once
// The HUD with the daily check-in and the coupon popup as the game lays them
// out, a store that really saves, the real libcurl client, and a date server
// on 127.0.0.1 whose answer each test chooses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/game_settings.h"
#include "core/game_var.h"
#include "core/protected_prefs.h"
#include "core/scene_builders.h"
#include "core/settings.h"
#include "engine/behaviour_registry.h"
#include "engine/clock.h"
#include "engine/http.h"
#include "engine/layout.h"
#include "engine/memory_prefs.h"
#include "engine/recording_audio.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/text_input.h"
#include "platform/http_curl.h"
#include "rewards/com_name.h"
#include "rewards/coupon_field.h"
#include "rewards/day_check.h"
#include "rewards/register.h"
#include "shell/message_log.h"
#include "shell/register.h"
#include "shell/sound_manager.h"

// Answers every GET with the chosen `date` header, none (nullopt), on an
// ephemeral port of 127.0.0.1 only. It stops with the test.
class DateServer {
public:
    DateServer() {
        server_.Get("/.*", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++hits_;
            if (date_) res.set_header("Date", *date_);
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind blocks until stop(), so it needs its own thread. The port is already
        // known from the bind. The constructor then waits until the server runs, so Url() is never
        // handed out before requests can be answered.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DateServer() {
        // stop() makes the listening call return, and only then can join() finish. Without the
        // join, destroying a joinable std::thread would end the whole test program.
        server_.stop();
        thread_.join();
    }
    void Answer(std::optional<std::string> date) {
        std::lock_guard lock(mutex_);
        date_ = std::move(date);
    }
    int hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::optional<std::string> date_ = "Thu, 24 Dec 2026 10:00:00 GMT";
    int hits_ = 0;
    int port_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 that takes connections into its backlog and never
// answers: the request waits until the client gives up.
class SilentServer {
public:
    // Port 0 lets the kernel choose a free port, which getsockname reads back. listen() without
    // accept() is enough for the kernel to complete the handshake, so a client connects and then
    // waits for a reply.
    SilentServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            ADD_FAILURE() << "no listening socket";
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nobody listens.
inline std::string DownUrl() {
    // Binding to port 0 reserves a port number the kernel picked. The socket never listens and is
    // closed before the URL is returned, so a connection is refused at once, unlike SilentServer,
    // where it hangs.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), len);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
}

class RewardPopups : public ::testing::Test {
protected:
    void SetUp() override {
        GameVar::ResetToDefaults();
        GameVar::TEST = false;  // claims and coupons really save here
        const Settings s = LoadSettings(DefaultSettingsPath());
        ProtectedPrefs::SetPrivateKey(s.private_key);
        ProtectedPrefs::SetEncryptedKey(s.keys);
        ProtectedPrefs::SetIndexSource(nullptr);
        ProtectedPrefs::SetStore(&prefs);
        eng::Timers().Clear();
        eng::Routines().Clear();
        MessageLog::Clear();
        for (const char* n : {"button", "alam", "present", "jong"}) audio.AddSound({n});
        SoundManager::Install(&audio);
        // Game time starts at 09:00 on the same calendar day as the server's default date, which
        // says 10:00.
        clock = std::make_shared<eng::ManualClock>(eng::DateTime{2026, 12, 24, 9, 0, 0});
        eng::SetClock(clock);
        http = std::make_unique<plat::CurlHttpClient>(500, 1500);
        eng::InstallHttp(http.get());
        // The URL has to be in the settings before BuildScene starts the scene, so that no
        // behaviour can pick up the default server's address.
        UseServer(server.Url());
        BuildScene();
    }

    void TearDown() override {
        // The scene goes first, while the services its behaviours may call are still installed.
        // The client is uninstalled before it is destroyed, so the global never points at a dead
        // object.
        scene.reset();
        eng::InstallHttp(nullptr);
        http.reset();
        eng::SetClock(nullptr);
        eng::Timers().Clear();
        eng::Routines().Clear();
        SoundManager::Install(nullptr);
        ProtectedPrefs::SetStore(nullptr);
        // UseServer changed the global settings. Loading the defaults again keeps a later test
        // from asking a port that closed with this fixture.
        InstallGameSettings(LoadSettings(DefaultSettingsPath()));
        GameVar::ResetToDefaults();
        GameVar::TEST = true;
    }

    // A missing file gives the parser no input, and parse then throws, so the test fails here and
    // not later on an empty scene.
    static nlohmann::json Read(const std::string& file) {
        std::ifstream in(AssetDir() / "scene" / "game" / file);
        return nlohmann::json::parse(in);
    }

    void BuildScene() {
        // The behaviour registry outlives a single test, so registration happens once per process.
        // The three names below get a plain Behaviour, but only where nothing has registered them
        // already.
        static bool registered = false;
        if (!registered) {
            RegisterShellBehaviours();
            RegisterRewardsBehaviours();
            for (const char* name : {"Title", "StoryStart", "WhereGage"})
                if (!eng::BehaviourRegistry::Has(name)) eng::BehaviourRegistry::Register<eng::Behaviour>(name);
            registered = true;
        }
        // Popup nodes are appended after the HUD's own. The template map starts empty and is
        // filled from the popup files in order, so coupon.json wins where both define the same
        // name.
        nlohmann::json doc = Read("hud.json");
        doc["templates"] = nlohmann::json::object();
        for (const char* f : {"daily.json", "coupon.json"}) {
            nlohmann::json part = Read(f);
            for (auto& n : part["nodes"]) doc["nodes"].push_back(n);
            if (part.contains("templates"))
                for (auto& [k, v] : part["templates"].items()) doc["templates"][k] = v;
        }
        scene = std::make_unique<eng::Scene>("GameScene");
        eng::Layout::FromJson(doc)->BuildInto(*scene);
        scene->Start();
        pop = scene->Find("ChulCheckPop");
        day = pop ? pop->Get<DayCheck>() : nullptr;
        coupon_node = scene->Find("ComName");
        coupon = coupon_node ? coupon_node->Get<ComName>() : nullptr;
        // The lookups above tolerate a missing node, so a broken layout ends in these assertions
        // and not in a crash. A fatal failure during SetUp also keeps the test body from running.
        ASSERT_NE(day, nullptr);
        ASSERT_NE(coupon, nullptr);
    }

    // Starts from the default settings on each call and replaces only the URL, so repeated calls
    // don't build on one another.
    void UseServer(const std::string& url) {
        Settings s = LoadSettings(DefaultSettingsPath());
        s.date_server_url = url;
        InstallGameSettings(s);
    }

    // Shows the check-in and waits (real time, a few seconds at most) for the date.
    void OpenDaily() {
        pop->SetActive(true);
        WaitForDate();
    }
    // Measures real time, since the request is real and the manual clock would not advance with
    // it. If INTERNET_LOADING is not set on entry, it returns at once without a poll, so the popup
    // has to be activated first.
    void WaitForDate() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (day->INTERNET_LOADING && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            eng::TheHttp().Poll();
        }
        ASSERT_FALSE(day->INTERNET_LOADING) << "the date never came";
    }
    void CloseDaily() { pop->SetActive(false); }
    // One frame of the loop as far as the date is concerned: a poll, then 1/60 s.
    void Frame() {
        eng::TheHttp().Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    // The popup shown on a server day given as "Thu, 24 Dec 2026 10:00:00 GMT".
    void OpenDailyAt(const std::string& date) {
        // The answer is set before the popup opens, because showing it is what sends for the date.
        server.Answer(date);
        OpenDaily();
    }
    // True only if the mark and all its parents are active, so a closed popup shows no marks. A
    // day without a node also gives false.
    bool Mark(int a) {
        eng::Node* m = pop->FindDescendant("check_" + std::to_string(a));
        return m && m->active_in_hierarchy();
    }
    std::vector<SaidMessage> Said() { return MessageLog::Take(); }

    // Shows the coupon popup and types `text` into its field, then Enter.
    void TypeCoupon(const std::string& text) {
        // Open() must leave the field focused, as Typed and Enter go to whichever field has the
        // focus.
        coupon->Open();
        ASSERT_NE(eng::text_input::Focused(), nullptr);
        eng::text_input::Typed(text);
        eng::text_input::Enter();
    }
    CouponField* Field() { return scene->Find("ComName/code_field")->Get<CouponField>(); }

    // What is saved, as a fresh launch would read it.
    void Relaunch() {
        // Clearing the values in memory first means that what a test sees afterwards came from the
        // store.
        GameVar::ResetToDefaults();
        ASSERT_TRUE(GameVar::Load());
    }

    // The globals set in SetUp are given bare pointers to prefs, audio and http, so TearDown has
    // to clear them before these members are destroyed.
    DateServer server;
    eng::MemoryPrefStore prefs;
    eng::RecordingAudio audio;
    std::shared_ptr<eng::ManualClock> clock;
    std::unique_ptr<plat::CurlHttpClient> http;
    std::unique_ptr<eng::Scene> scene;
    eng::Node* pop = nullptr;
    DayCheck* day = nullptr;
    eng::Node* coupon_node = nullptr;
    ComName* coupon = nullptr;
};
