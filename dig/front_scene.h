#pragma once
// What the work loop asks of the rooms above it: the front scene
// (FrontManager, world/front_manager.h) moves the ground and the blocks, the
// miner's look (kim_main, progress/kim_main.h) changes his face and figure.
// The loop finds them by tag; a partial scene may lack either.
class FrontScene {
public:
    virtual void BadakLine_Hit() = 0;
    virtual void Check_Gum(int s) = 0;
    virtual void Gum_big(float deep) = 0;
    virtual void step_higher() = 0;
    virtual void SetTopPosition() = 0;
    virtual void Gul_Change() = 0;

protected:
    ~FrontScene() = default;
};

class MinerLook {
public:
    virtual void TiredFaceStart() = 0;
    virtual void TiredFaceEnd() = 0;
    virtual void ChangeMan() = 0;

protected:
    ~MinerLook() = default;
};
