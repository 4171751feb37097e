#include "engine/scene.h"

#include <algorithm>
#include <functional>

namespace eng {
namespace {

// A template, not a std::function: the loop walks the tree several times a frame.
template <class Fn>
void Walk(Node& n, bool active_only, Fn&& fn) {
    if (n.destroyed() || (active_only && !n.active_self())) return;
    fn(n);
    for (auto& c : n.children()) Walk(*c, active_only, fn);
}

}  // namespace

// Only down the paths Destroy() and AddChild() marked; the marks are taken
// as the walk passes (a node put back under a live parent marks again).
void Scene::CollectMarked(Node& n, std::vector<Node*>& out) {
    if (!n.marked_below_) return;
    n.marked_below_ = false;
    uint32_t marked = n.marked_kids_;
    n.marked_kids_ = 0;
    if (n.destroyed()) {
        out.push_back(&n);
        return;
    }
    // A busy layer's spent chips are its oldest: the young ones are not looked at.
    for (auto& c : n.children()) {
        if (marked == 0) break;
        if (!c->marked_below_) continue;
        --marked;
        CollectMarked(*c, out);
    }
}

namespace {

float WorldUnitsPerPixel(const Camera& c) { return c.height / kDesignHeight; }

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Node>("root")) {
    root_->set_scene(this);
    auto world = std::make_unique<Node>("world");
    world->set_space(Space::World);
    auto canvas = std::make_unique<Node>("canvas");
    canvas->set_space(Space::Canvas);
    world_ = root_->AddChild(std::move(world));
    canvas_ = root_->AddChild(std::move(canvas));
}

Scene::~Scene() {
    // Tear down while scene() still answers, so destructors may look around.
    root_.reset();
}

Node* Scene::Find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    std::vector<Node*> heads;
    root_->FindAllNamed(first, heads);
    for (Node* h : heads)
        if (Node* n = h->Find(rest)) return n;
    return nullptr;
}

bool Scene::Holds(const Node* n) const {
    const Node* top = n;
    for (; n; n = n->parent_) {
        if (n->destroyed_) return false;
        top = n;
    }
    return top == root_.get();
}

const std::vector<Node*>& Scene::Tagged(const std::string& tag) {
    auto [it, fresh] = tagged_.try_emplace(tag);
    TagAnswer& a = it->second;
    if (fresh) a.changes_now = &Node::TagChanges(tag);
    if (fresh || a.changes != *a.changes_now) {
        a.nodes.clear();
        root_->FindAllWithTag(tag, a.nodes);
        a.changes = *a.changes_now;
    } else {
        // Destroyed or taken out since: gone from the answer, the rest in order.
        std::erase_if(a.nodes, [this](const Node* n) { return !Holds(n); });
    }
    return a.nodes;
}

Node* Scene::FindWithTag(const std::string& tag) {
    const std::vector<Node*>& all = Tagged(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Node*> Scene::FindAllWithTag(const std::string& tag) { return Tagged(tag); }

void Scene::Start() {
    if (started_) return;
    started_ = true;
    StartPending();
}

void Scene::StartPending() {
    if (!started_) return;
    // Only Add<T>() leaves a behaviour of a started scene waiting: one on a
    // node added or switched on is started there and then.
    if (started_additions_ == Node::Additions()) return;
    started_additions_ = Node::Additions();
    std::vector<Behaviour*> fresh;
    for (Behaviour* b : ActiveBehaviours())
        if (!b->created_) fresh.push_back(b);
    for (Behaviour* b : fresh) {
        b->created_ = true;
        b->Created();
    }
    for (Behaviour* b : fresh) b->Shown();
}

void Scene::FlushDestroyed() {
    // Read before the walk: what a Hidden() below destroys waits for the next frame.
    const uint64_t marks = Node::TreeMarks();
    if (marks == flushed_marks_) return;
    flushed_marks_ = marks;
    std::vector<Node*> leaving;
    CollectMarked(*root_, leaving);
    std::vector<Behaviour*> bs;
    for (Node* n : leaving) {
        if (n == root_.get() || n == world_ || n == canvas_) continue;  // the layers stay
        n->leaving_ = true;
        if (started_ && n->active_in_hierarchy()) {
            // Walk skips destroyed nodes, so the marked node itself is taken by hand.
            bs.clear();
            for (auto& b : n->behaviours()) bs.push_back(b.get());
            for (auto& c : n->children())
                Walk(*c, true, [&](Node& x) {
                    for (auto& b : x.behaviours()) bs.push_back(b.get());
                });
            for (Behaviour* b : bs)
                if (b->created()) b->Hidden();
        }
    }
    // Out of their parents in one pass per parent (a busy layer loses dozens
    // of a thousand children a frame), then deleted.
    std::vector<std::unique_ptr<Node>> gone;
    for (Node* n : leaving)
        if (n->leaving_ && n->parent_) ++n->parent_->leaving_kids_;
    for (Node* n : leaving) {
        Node* p = n->leaving_ ? n->parent_ : nullptr;
        if (!p) continue;  // a layer, or already taken out with its siblings
        // Its lists left the destroyed out already (Node::Destroy).
        p->KidsLeaving();
        auto& kids = p->children_;
        size_t kept = 0;
        uint32_t left = p->leaving_kids_;  // past the last of them the rest only move up
        p->leaving_kids_ = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            if (left > 0 && kids[i]->leaving_) {
                --left;
                p->AddTargetsOf(*kids[i], -1);
                kids[i]->parent_ = nullptr;
                kids[i]->ShownMayHaveChanged();
                gone.push_back(std::move(kids[i]));
            } else {
                if (kept != i) kids[kept] = std::move(kids[i]);
                ++kept;
            }
        }
        kids.resize(kept);
    }
    for (Node* n : leaving) n->leaving_ = false;  // one a Hidden() took elsewhere stays as it is
    if (!gone.empty()) Node::Changed();
    // A leaf of this scene's shelves waits there to be used again.
    for (auto& g : gone) {
        if (!g->shelf || !g->children_.empty() || !OwnsShelf(g->shelf)) continue;
        g->Park();
        g->shelf->nodes_.push_back(std::move(g));
    }
    gone.clear();
}

std::vector<Behaviour*>& Scene::List(Node& n, unsigned k) {
    return k == 0 ? n.active_below_ : n.using_below_[k - 1];
}

std::unique_ptr<Node> NodeShelf::Take() {
    if (nodes_.empty()) return nullptr;
    std::unique_ptr<Node> n = std::move(nodes_.back());
    nodes_.pop_back();
    return n;
}

NodeShelf& Scene::Shelf(const std::string& kind) {
    std::unique_ptr<NodeShelf>& s = shelves_[kind];
    if (!s) s.reset(new NodeShelf());
    return *s;
}

// A node brought over from another scene may name a shelf of one gone since.
bool Scene::OwnsShelf(const NodeShelf* shelf) const {
    for (const auto& [kind, s] : shelves_)
        if (s.get() == shelf) return true;
    return false;
}

const std::vector<Behaviour*>& Scene::ActiveBelow(Node& n) {
    if (n.active_stale_) {
        if (!n.stale_via_ || !Splice(n, *n.stale_via_)) Rebuild(n);
        n.active_stale_ = false;
        n.stale_via_ = nullptr;
    }
    return n.active_below_;
}

void Scene::Rebuild(Node& n) {
    std::vector<Behaviour*>& out = n.active_below_;
    out.clear();
    for (auto& u : n.using_below_) u.clear();
    auto take = [&n](Behaviour* b) {
        n.active_below_.push_back(b);
        for (unsigned h = 0; h < 3; ++h)
            if (!(b->unused_ & (1u << h))) n.using_below_[h].push_back(b);
    };
    for (auto& b : n.behaviours_) take(b.get());
    for (auto& c : n.children_) {
        if (c->destroyed_ || !c->active_) {
            c->held_known_ = false;
            continue;
        }
        if (c->children_.empty()) {  // most nodes: no lists of their own
            for (auto& b : c->behaviours_) take(b.get());
            c->active_stale_ = false;
            c->held_known_ = false;
        } else {
            ActiveBelow(*c);
            for (unsigned k = 0; k < 4; ++k) {
                const std::vector<Behaviour*>& part = List(*c, k);
                c->held_[k].Take(part);
                List(n, k).insert(List(n, k).end(), part.begin(), part.end());
            }
            c->held_known_ = true;
        }
    }
}

// A part stands together in each list, found by its first behaviour; an
// empty part has no place to find, so one that gains behaviours needs the
// whole rebuild.
bool Scene::Splice(Node& n, Node& c) {
    if (!c.held_known_) return false;
    ActiveBelow(c);
    size_t at[4] = {};
    for (unsigned k = 0; k < 4; ++k) {
        const Node::HeldPart& old = c.held_[k];
        if (old.size == 0) {
            if (!List(c, k).empty()) return false;
            continue;
        }
        const std::vector<Behaviour*>& list = List(n, k);
        const auto it = std::find(list.begin(), list.end(), old.first);
        if (size_t(list.end() - it) < old.size) return false;
        at[k] = size_t(it - list.begin());
    }
    for (unsigned k = 0; k < 4; ++k) {
        const size_t old_size = c.held_[k].size;
        const std::vector<Behaviour*>& part = List(c, k);
        if (old_size == 0 && part.empty()) continue;
        std::vector<Behaviour*>& list = List(n, k);
        const auto from = list.begin() + std::ptrdiff_t(at[k]);
        // The rest of the list moves once, by the change in size.
        if (part.size() > old_size)
            list.insert(from + std::ptrdiff_t(old_size), part.size() - old_size, nullptr);
        else if (part.size() < old_size)
            list.erase(from + std::ptrdiff_t(part.size()), from + std::ptrdiff_t(old_size));
        std::copy(part.begin(), part.end(), list.begin() + std::ptrdiff_t(at[k]));
        c.held_[k].Take(part);
    }
    return true;
}

namespace {
const std::vector<Behaviour*> kNone;
}  // namespace

const std::vector<Behaviour*>& Scene::ActiveBehaviours() {
    if (root_->destroyed() || !root_->active_self()) return kNone;
    return ActiveBelow(*root_);
}

const std::vector<Behaviour*>& Scene::ActiveUsing(FrameHook hook) {
    if (root_->destroyed() || !root_->active_self()) return kNone;
    ActiveBelow(*root_);
    return root_->using_below_[int(hook)];
}

std::vector<Behaviour*> Scene::AllBehaviours() {
    std::vector<Behaviour*> out;
    Walk(*root_, false, [&](Node& n) {
        for (auto& b : n.behaviours()) out.push_back(b.get());
    });
    return out;
}

Screen FitScreen(int out_w, int out_h, float* scale) {
    Screen s;
    if (out_w <= 0 || out_h <= 0) {
        if (scale) *scale = 0;
        return s;
    }
    const float k = std::min(out_w / kDesignWidth, out_h / kDesignHeight);
    // The axis the design fills exactly stays exact; the other takes the rest.
    s.w = out_w / k >= kDesignWidth + 0.01f ? out_w / k : kDesignWidth;
    s.h = out_h / k >= kDesignHeight + 0.01f ? out_h / k : kDesignHeight;
    if (scale) *scale = k;
    return s;
}

Vec2 Scene::ScreenToWorld(Vec2 s) const {
    const float k = WorldUnitsPerPixel(camera);
    return {camera.pos.x + (s.x - screen.w / 2) * k, camera.pos.y + (screen.h / 2 - s.y) * k};
}

Vec2 Scene::ScreenToCanvas(Vec2 s) const { return {s.x - screen.w / 2, screen.h / 2 - s.y}; }

Vec2 Scene::WorldToScreen(Vec2 w) const {
    const float k = WorldUnitsPerPixel(camera);
    if (k == 0) return {screen.w / 2, screen.h / 2};
    return {(w.x - camera.pos.x) / k + screen.w / 2, screen.h / 2 - (w.y - camera.pos.y) / k};
}

Vec2 Scene::CanvasToScreen(Vec2 c) const { return {c.x + screen.w / 2, screen.h / 2 - c.y}; }

}  // namespace eng
