#pragma once
// What the console reads out of the running game and how it builds input.
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/node.h"
#include "engine/prefs.h"

// A finger that lands on a point and lifts within the same frame: one tap.
FrameInput TapFrame(eng::Vec2 point);
// A finger that lands on a point and stays down.
FrameInput PressFrame(eng::Vec2 point);
// The same finger lifting.
FrameInput LiftFrame(eng::Vec2 point);

// A field's text as the console shows it: numbers and bools as JSON values,
// BigInt and text as strings.
nlohmann::json FieldJson(const std::string& field, const std::string& text);

// active, shown, sprite, text, fill, color, pos.
nlohmann::json DescribeNode(const eng::Node& n);

// Every text drawn now, back to front: path, text, bounds, box, font_size,
// cut (as `node` gives them) and the popup it belongs to (null for the HUD
// and the scene), so a script can check a whole screen for fits and overlaps.
nlohmann::json DescribeTexts(eng::Scene* scene);

// Since the last ask: what the message pop and warning strip said, and which
// sounds were asked for.
nlohmann::json TakeSaidMessages();
nlohmann::json TakeSoundsPlayed(GameApp& app);

// The dialogue on show, or {"shown": false}.
nlohmann::json DescribeDialog(eng::Scene* scene);

// One raw entry of the platform store, null when absent.
nlohmann::json RawPref(const eng::PrefStore& store, const std::string& key);
bool SetRawPref(eng::PrefStore& store, const std::string& key, const std::string& type,
                const std::string& value, std::string& error);

bool TakeScreenshot(GameApp& app, const std::string& file, std::string& error, int width = 640, int height = 960);
