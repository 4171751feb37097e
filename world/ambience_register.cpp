/*
 * Ties the names that scene layouts use to the scenery code behind them. One function fills the
 * behaviour registry: an entry holds either a class or a small function that adds a Lifetime to
 * the node it is given.
 */
#include "world/ambience_register.h"

#include "engine/behaviour_registry.h"
#include "world/ambience_fx.h"
#include "world/ambience_pass.h"
#include "world/ambience_walk.h"

void RegisterAmbienceBehaviours() {
    using R = eng::BehaviourRegistry;
    // The string is the key that layouts look up, so renaming a class must leave its string as it
    // is.
    R::Register<AmbienceMount>("AmbienceMount");
    R::Register<AmbienceSpawner>("AmbienceSpawner");
    R::Register<StickAnimator>("StickAnimator");
    R::Register<Bird>("Bird");
    R::Register<RollingBG>("RollingBG");
    R::Register<SprintBG>("SprintBG");
    R::Register<Dust>("Dust");
    R::Register<STrain>("STrain");
    R::Register<Tractor>("Tractor");
    R::Register<peal>("peal");
    R::Register<chip>("chip");
    R::Register<Far_gun>("Far_gun");
    R::Register<SkySheep>("SkySheep");
    R::Register<DeskFace>("DeskFace");
    R::Register<Gigu_Man>("Gigu_Man");
    R::Register<Security>("Security");
    R::Register<Jungein>("Jungein");
    R::Register<Jungein_Foot>("Jungein_Foot");
    R::Register<Meeting_Kim>("Meeting_Kim");
    R::Register<FarmWalker>("FarmWalker");
    R::Register<FarmWalkerMover>("FarmWalkerMover");
    R::Register<Staff_Move>("Staff_Move");
    R::Register<Staff_Talk>("Staff_Talk");
    R::Register<Nachimpan>("Nachimpan");
    R::Register<Wing>("Wing");
    R::Register<Star1>("Star1");
    R::Register<point>("point");
    R::Register<peal_table>("peal_table");
    R::Register<EffectHide>("EffectHide");
    R::Register<DestroyLight>("DestroyLight");
    R::Register<StuffBirth>("StuffBirth");
    R::Register<PinchZoom>("PinchZoom");
    R::Register<CtrlCamZoomMove>("CtrlCamZoomMove");
    R::Register<StartPos>("StartPos");
    // Pieces that only live for a while.
    R::Register("Rain", [](eng::Node& n) { n.Add<Lifetime>(1.5f); });
    // A function is registered here because the one Lifetime class serves several names, and the
    // typed form has no place for a constructor argument such as this 1.8.
    R::Register("Line", [](eng::Node& n) { n.Add<Lifetime>(1.8f); });
    R::Register("Arrow", [](eng::Node& n) { n.Add<Lifetime>(5.0f); });
    R::Register("TeamDon", [](eng::Node& n) { n.Add<Lifetime>(2.0f); });
    R::Register("pa", [](eng::Node& n) { n.Add<Lifetime>(0.25f, 0.65f); });
    R::Register("TouchEffect", [](eng::Node& n) { n.Add<Lifetime>(0.5f); });
    // Two names share NoBehaviour, so the key cannot follow from the class and is written out for
    // both.
    R::Register<NoBehaviour>("Sajang_Tuzaza");
    R::Register<NoBehaviour>("StaffManager");
}
