#pragma once
// A scene's background tune, named by its node: a node "bgm_1" with this
// behaviour plays the tune "bgm_1" on the music channel whenever it shows
// (and keeps it playing when it already does).
// Also answers, by name on its node: "PlayBGM" [name], "StopBGM",
// "OnSound" (no argument: "true"/"false"; "1"/"0": switch the music),
// "CurrentBGM" (the tune playing now).
#include "engine/node.h"

class SceneMusic : public eng::Behaviour {
public:
    void Attached() override;
    void Shown() override;
};
