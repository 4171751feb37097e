#pragma once
// Whether the phone can reach the internet (the daily check needs the web
// server's date). The platform installs the real query; the stand-in answers
// what it is told, reachable by default.
namespace eng {

class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
};

class StandInNetwork : public Network {
public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

inline StandInNetwork& DefaultNetwork() {
    static StandInNetwork n;
    return n;
}

inline Network*& InstalledNetwork() {
    static Network* n = nullptr;
    return n;
}

// nullptr puts the stand-in back.
inline void InstallNetwork(Network* n) { InstalledNetwork() = n; }

inline Network& TheNetwork() {
    Network* n = InstalledNetwork();
    return n ? *n : DefaultNetwork();
}

}  // namespace eng
