#include "world/rock.h"

#include <typeinfo>

#include "engine/body.h"
#include "engine/layout.h"
#include "engine/messages.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "world/world_util.h"

void rock::Attached() {
    eng::Messages::RegisterActionWithText(node, "SetText", [this](const std::string& a) { SetText(a); });
}

void rock::Created() {
    auto* body = node->Get<eng::Body>();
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

namespace {

// Only what Spawn made it: a shelf may also hold a node someone changed.
bool JustDebris(const eng::Node& n) {
    const auto& bs = n.behaviours();
    return bs.size() == 2 && typeid(*bs[0]) == typeid(Debris) && typeid(*bs[1]) == typeid(eng::Body) &&
           n.operations().empty();
}

}  // namespace

eng::Body& Debris::Spawn(eng::Scene& scene, const std::string& template_name, eng::Node& parent) {
    eng::NodeShelf& shelf = scene.Shelf(template_name);
    while (std::unique_ptr<eng::Node> n = shelf.Take()) {
        if (!JustDebris(*n) || !scene.layout->Dress(template_name, *n)) continue;  // freed
        static_cast<Debris&>(*n->behaviours()[0]).life = Debris().life;
        auto& body = static_cast<eng::Body&>(*n->behaviours()[1]);
        const eng::Body fresh;
        body.velocity = fresh.velocity;
        body.angular_velocity = fresh.angular_velocity;
        body.gravity_scale = fresh.gravity_scale;
        body.mass = fresh.mass;
        body.gravity = fresh.gravity;
        parent.AddChild(std::move(n));
        return body;
    }
    eng::Node* f = scene.layout->Instantiate(template_name, parent);
    f->shelf = &shelf;
    auto* body = f->Get<eng::Body>();
    if (!body) body = f->Add<eng::Body>();
    if (!f->Get<Debris>()) f->Add<Debris>();
    return *body;
}
