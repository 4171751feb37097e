/*
 * Throws short-lived pieces into the air and removes them again. A rock is pushed up once and
 * leaves by a timer, while a Debris counts its life down each frame. Spawn supplies the falling
 * body and reuses a finished piece where it can.
 */
#include "world/rock.h"

#include <typeinfo>

#include "engine/body.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scheduler.h"
#include "world/world_util.h"

void rock::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& a) { SetText(a); });
}

void rock::Created() {
    auto* body = node->Get<eng::Body>();
    // A body that is already on the node keeps its own mass and gravity.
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

eng::Body& Debris::Spawn(const std::string& template_name, eng::Node& parent) {
    eng::Body* again = nullptr;
    eng::Node* f = eng::InstantiateShelved(template_name, parent, [&again](eng::Node& n) {
        // Only what Spawn made it: a node may have been changed meanwhile.
        const auto& bs = n.behaviours();
        // Exact types in this exact order make the two casts below valid; anything added or
        // registered since rules the piece out.
        if (bs.size() != 2 || typeid(*bs[0]) != typeid(Debris) || typeid(*bs[1]) != typeid(eng::Body) ||
            !n.operations().empty())
            return false;
        // Taken from fresh objects, so changed defaults reach reused pieces too.
        static_cast<Debris&>(*bs[0]).life = Debris().life;
        auto& body = static_cast<eng::Body&>(*bs[1]);
        const eng::Body fresh;
        body.velocity = fresh.velocity;
        body.angular_velocity = fresh.angular_velocity;
        body.gravity_scale = fresh.gravity_scale;
        body.mass = fresh.mass;
        body.gravity = fresh.gravity;
        again = &body;
        return true;
    });
    if (again) return *again;
    auto* body = f->Get<eng::Body>();
    return body ? *body : *f->Add<eng::Body>();
}
