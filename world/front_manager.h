#pragma once
// The part of the scene in front of the camera: the surface with the rocket,
// the family and the investor, the cracks under the pickaxe, the debris of a
// broken block, the tombstone sprite, the ball boosts, the front scene's own
// scroll in the first metres of a dive and the reset at the surface.
// One instance, on the front scene's root node, tag "front_manager".
#include <string>

#include "dig/front_scene.h"
#include "engine/node.h"
#include "engine/routine.h"

class UIManagerWorld;
class GameManager;
class Ground;
class Gul;

class FrontManager : public eng::Behaviour, public FrontScene {
public:
    void Attached() override;  // registers the operations by name
    void Created() override;   // the opening
    void Update(float dt) override;

    // --- the surface
    void SetMan();
    void SetStuff();
    void SetRocketIn();
    void SetFrontFace(const std::string& turn, const std::string& who);
    void HideKim(bool tt);
    void Show_rocket();
    void Show_2_man();
    void dust_start();

    // --- one blow
    void step_higher() override;
    void CrushDummy();
    void Check_Gum(int s) override;
    void Gum_big(float deep) override;
    void Check_Gum_bisuk();
    void BadakLine_Hit() override;
    void Kok_pa();

    // --- tombstone
    void Show_Bisuk();
    void Hide_Bisuk();
    bool getisBisuk() const;
    void Destroy_Bisuk();
    void show_bisuk_message();
    void show_bisuk_message_alert(const std::string& sort);

    // --- egg dungeon (world/front_manager_egg.cpp)
    void HideObjForEgg(bool tt);
    void MoveKim_Egg(bool tt);
    void EggState_Init();
    void EggState(int i);
    void Destroy_Egg();
    eng::Node* ShownEgg() const;  // the egg beside the miner, or nullptr
    // Where the miner group stands on the surface and beside the egg.
    static constexpr eng::Vec2 kKimHome{0, 60};
    static constexpr eng::Vec2 kKimEgg{2.7f, 60};

    // --- reset and shaft width
    void SetTopPosition() override;
    void Gul_Change() override;
    void Set_HitEffectPos();
    void Set_BisukPos();

    // --- ball boosts
    void RedBall_1();
    void BlackBall();
    void redball_time();
    void blackball_time();
    void SetBall();

    // Name of pickaxe `sort` (1..47); "" for any other number.
    static std::string GetKokName(int sort);

    // Sprite names the rules above pick; kept apart so they read as tables.
    static std::string GumSprite(int s);
    static std::string GumBigSprite(float deep);
    static std::string BisukSprite(int stone_energy);

    // Scene heights of the front scene.
    static constexpr float kRestHeight = 763.0f;
    static constexpr float kResetHeight = 813.0f;
    static constexpr float kGroundHandOver = 2263.0f;
    static constexpr float kGulHandOver = 1100.0f;
    static constexpr float kGroundResetHeight = 1004.822f;
    static constexpr float kGulResetHeight = 1060.94f;

    // managers
    UIManagerWorld* aUIManager = nullptr;
    GameManager* aGameManager = nullptr;

    // scene references, found by name when created (any may be missing)
    eng::Node* kim_ojb = nullptr;
    Ground* ground = nullptr;
    Gul* gul = nullptr;
    eng::Node* Bisuk = nullptr;
    eng::Node* Bisuk_Messsage = nullptr;
    eng::Node *gum_sprite = nullptr, *gum_wide_sprite = nullptr, *bisuk_sprite = nullptr;
    eng::Node *gul_1_sprite = nullptr, *gul_2_sprite = nullptr, *gul_hide_kim = nullptr;
    eng::Node* badak_line_sprite = nullptr;
    int badak_line_sort = 0;
    eng::Node* hit_ani = nullptr;
    eng::Node *crush_t = nullptr, *crush_t_1 = nullptr, *crush_t_2 = nullptr;
    eng::Node *crush_t_wide_1 = nullptr, *crush_t_wide_2 = nullptr, *crush_t_wide_3 = nullptr;
    eng::Node* kok_pa_t = nullptr;
    eng::Node* dust_point_t = nullptr;
    eng::Node* rocket_t = nullptr;
    eng::Node *Hugwang = nullptr, *Fever = nullptr;
    eng::Node *redball_num_txt = nullptr, *red_time_txt = nullptr;
    eng::Node *blackball_num_txt = nullptr, *black_time_txt = nullptr;

    // scratch values
    float pos_end_y = kRestHeight;
    bool di = false;
    float _deep = 0;
    int ord = 1;
    float scale = 1;
    float kim_y = 0;
    int red_time = 12;
    int black_time = 12;

    // What the debris bodies are made of: a push of (−36000, 63000) throws a
    // fragment about 140 units up and off the screen in well under a second.
    static constexpr float kFragmentMass = 60.0f;
    static constexpr float kFragmentGravityScale = 2.0f;
    static constexpr float kFragmentLife = 1.5f;

private:
    void RegisterOperations();
    void FindSceneRefs();
    eng::Routine Opening();
    void Burst(const std::string& template_name, eng::Node* at);
    void Fragment(const std::string& template_name, eng::Node* at, float fx, float fy);
    void Fragment(const std::string& template_name, eng::Vec3 at, float fx, float fy);
    eng::Node* Child(const std::string& name) const;
    eng::Node* CurrentGum() const;
    // A crack picture at the size it is drawn (world/front_manager_blow.cpp).
    static void SetCrack(eng::Node* n, const std::string& name);
    void StartBall(int& count, bool& flag, int& seconds, const char* timer, const char* empty_text,
                   void (FrontManager::*tick)());
    void BallTick(bool& flag, int& seconds, eng::Node* time_txt, const char* timer);
    void ShowBallTime(eng::Node* txt, int seconds);
    void SetBallGlow(bool on);
    bool started_ = false;
};
