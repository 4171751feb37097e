/*
 * Throws a piece upwards with a text on it and removes it after a short life. A rock leaves by a
 * one-shot timer set at creation, while debris counts its life down frame by frame.
 */
#include "world/rock.h"

#include "engine/body.h"
#include "engine/messages.h"
#include "engine/scheduler.h"
#include "world/world_util.h"

void rock::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& a) { SetText(a); });
}

void rock::Created() {
    auto* body = node->Get<eng::Body>();
    // A body already on the node keeps its own mass and gravity.
    if (!body) {
        body = node->Add<eng::Body>();
        body->mass = 60;  // the same stuff as the debris
        body->gravity_scale = 2;
    }
    body->Push({0, 36000});
    eng::Node* n = node;
    eng::Timers().Invoke(this, "remove", kLife, [n] { n->Destroy(); });
}

void rock::SetText(const std::string& a) {
    eng::Node* t = node->FindDescendant("txt");
    world::SetText(t ? t : node, a);
}

void Debris::Update(float dt) {
    life -= dt;
    if (life <= 0) node->Destroy();
}
