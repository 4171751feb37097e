#pragma once
// The family's other figures and the coin-boost banner.
#include "engine/node.h"

// A standing family figure whose child animation can be sped up.
class FamilyFigure : public eng::Behaviour {
public:
    explicit FamilyFigure(const char* child) : child_(child) {}
    void Attached() override;
    void Created() override;
    void Work(float s);
    eng::Node* anim = nullptr;

private:
    const char* child_;
};

class WIFE : public FamilyFigure {
public:
    WIFE() : FamilyFigure("kim_wife") {}
};
class SUN : public FamilyFigure {
public:
    SUN() : FamilyFigure("kim_sun") {}
};
class DDAL : public FamilyFigure {
public:
    DDAL() : FamilyFigure("kim_ddal") {}
};
class MOTHER : public FamilyFigure {
public:
    MOTHER() : FamilyFigure("kim_mother") {}
};
class Father : public FamilyFigure {
public:
    Father() : FamilyFigure("kim_father") {}
};
class DOG : public FamilyFigure {
public:
    DOG() : FamilyFigure("kim_dog") {}
};
class GHOST : public FamilyFigure {
public:
    GHOST() : FamilyFigure("kim_ghost") {}
};

// A family member swinging beside the shaft: stops swinging when shown again.
class family_miner : public eng::Behaviour {
public:
    void Shown() override;
};

class family_main : public eng::Behaviour {};

// The coin-boost banner.
class fever : public eng::Behaviour {
public:
    void Shown() override;
};
