#pragma once
// The platform's game service (sign-in for leaderboards). The game only ever
// asks whether the player is signed in and starts the sign-in when not; the
// result is not used. The stand-in below counts the sign-ins it was asked for.
namespace eng {

class GameService {
public:
    virtual ~GameService() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void StartSignIn() = 0;
};

class StandInGameService : public GameService {
public:
    bool IsSignedIn() const override { return signed_in; }
    void StartSignIn() override { ++sign_ins_started; }
    bool signed_in = false;
    int sign_ins_started = 0;
};

inline StandInGameService& DefaultGameService() {
    static StandInGameService s;
    return s;
}

inline GameService*& InstalledGameService() {
    static GameService* s = nullptr;
    return s;
}

// nullptr puts the stand-in back.
inline void InstallGameService(GameService* s) { InstalledGameService() = s; }

inline GameService& TheGameService() {
    GameService* s = InstalledGameService();
    return s ? *s : DefaultGameService();
}

}  // namespace eng
