#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace eng {
namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Behaviours of the subtree that are active now: Created() for those that
// never had it, then Shown() — for all of them, or only for the new ones.
// The subtree's root is taken whatever its own flag: it may just have been
// switched off.
void CollectActive(Node& n, std::vector<Behaviour*>& out, bool root = true, bool fresh_only = false) {
    if (!root && !n.active_self()) return;
    for (auto& b : n.behaviours())
        if (!fresh_only || !b->created()) out.push_back(b.get());
    for (auto& c : n.children()) CollectActive(*c, out, false, fresh_only);
}

// Never freed: nodes kept in statics may go after it at exit.
std::unordered_map<std::string, std::vector<Node*>>& NameLists() {
    static auto* lists = new std::unordered_map<std::string, std::vector<Node*>>();
    return *lists;
}
std::unordered_map<std::string, uint64_t>& TagCounts() {
    static auto* counts = new std::unordered_map<std::string, uint64_t>();
    return *counts;
}
void CountTag(const std::string& tag) {
    if (!tag.empty()) ++TagCounts()[tag];
}

// More nodes of one name than this and a lookup walks the tree instead:
// the names every row or popup repeats ("bg", "text").
constexpr size_t kFewNamed = 32;

// Whether n lies in top's subtree (top itself too) with none of the nodes
// from n up to top destroyed; top's own mark counts only when asked.
bool Reaches(const Node* top, const Node* n, bool top_counts) {
    for (; n != top; n = n->parent())
        if (!n || n->destroyed()) return false;
    return !(top_counts && top->destroyed());
}

size_t Depth(const Node* n) {
    size_t d = 0;
    for (; n->parent(); n = n->parent()) ++d;
    return d;
}

// Whether a comes before b in a depth-first walk of their tree (a parent
// before its children, children in sibling order).
bool Before(const Node* a, const Node* b) {
    if (a == b) return false;
    size_t da = Depth(a), db = Depth(b);
    const Node *x = a, *y = b;
    for (; da > db; --da) x = x->parent();
    for (; db > da; --db) y = y->parent();
    if (x == b) return false;  // b is above a
    if (x == y) return true;   // a is above b
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    for (const auto& c : x->parent()->children()) {
        if (c.get() == x) return true;
        if (c.get() == y) return false;
    }
    return false;
}

}  // namespace

const std::vector<Node*>* NodeName::Named(const std::string& text) {
    auto& lists = NameLists();
    auto it = lists.find(text);
    return it == lists.end() || it->second.empty() ? nullptr : &it->second;
}

// A name's list stays when its last node goes: the names are the layouts'.
void NodeName::Join() {
    if (text_.empty()) return;
    list_ = &NameLists()[text_];
    slot_ = list_->size();
    list_->push_back(owner_);
}

// The last of the list takes this one's place.
void NodeName::Leave() {
    if (!list_) return;
    std::vector<Node*>& list = *list_;
    list[slot_] = list.back();
    list[slot_]->name.slot_ = slot_;
    list.pop_back();
    list_ = nullptr;
}

void NodeName::Renamed() {
    if (owner_->parent_) owner_->parent_->KidsChanged();
}

NodeTag& NodeTag::operator=(std::string text) {
    const bool was = !text_.empty();
    CountTag(text_);
    text_ = std::move(text);
    CountTag(text_);
    if (was != !text_.empty()) owner_->CountTargets(1, was ? -1 : 1);
    return *this;
}

const uint64_t& Node::TagChanges(const std::string& tag) { return TagCounts()[tag]; }

Node::Node(std::string n) : name(this, std::move(n)) {}

Node::~Node() {
    CountTag(tag);  // a scene may hold it among its answers
    // Children first, so that a parent's behaviours outlive their children's.
    children_.clear();
    StopOwned();
}

void Node::StopOwned() {
    for (auto& b : behaviours_) {
        Timers().CancelAll(b.get());
        Routines().StopAll(b.get());
    }
    Timers().CancelAll(this);
    Routines().StopAll(this);
}

void Node::Park() {
    StopOwned();
    // Never freed: nodes kept in statics may go after it at exit.
    static const Node* const fresh = new Node();
    const Node& f = *fresh;
    if (!tag.empty()) tag = std::string();
    pos = f.pos;
    scale = f.scale;
    rotation = f.rotation;
    sprite = f.sprite;
    size = f.size;
    anchor = f.anchor;
    color = f.color;
    order = f.order;
    lift = 0;
    flip_x = f.flip_x;
    fill = f.fill;
    fill_method = f.fill_method;
    clip = f.clip;
    text = f.text;
    font_size = f.font_size;
    bold = f.bold;
    align = f.align;
    wrap = f.wrap;
    outline = f.outline;
    box = f.box;
    min_font_size = f.min_font_size;
    drawn = f.drawn;
    touch = f.touch;
    on_press = f.on_press;
    on_release = f.on_release;
    anim_params.clear();
    anim_speed = f.anim_speed;
    space_.reset();
    active_ = true;
    ShownMayHaveChanged();  // out of every tree
    destroyed_ = leaving_ = marked_below_ = false;
    marked_kids_ = leaving_kids_ = 0;
    active_stale_ = true;
    stale_via_ = nullptr;
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    Node* raw = child.get();
    raw->parent_ = this;
    raw->ShownMayHaveChanged();
    raw->held_known_ = false;  // what another parent held of it
    AddTargetsOf(*raw, 1);
    ++tree_marks_;  // the subtree may hold a node destroyed while it was detached
    if (raw->marked_below_ || raw->destroyed_) raw->MarkUpward();
    ++tree_version_;
    // A leaf joining a node whose lists stand ends them: appended in place.
    if (!active_stale_ && !children_.empty() && raw->children_.empty() && raw->active_ && !raw->destroyed_) {
        for (auto& b : raw->behaviours_) {
            active_below_.push_back(b.get());
            for (unsigned h = 0; h < 3; ++h)
                if (!(b->unused_ & (1u << h))) using_below_[h].push_back(b.get());
        }
        raw->active_stale_ = false;  // a leaf keeps no lists of its own
        if (parent_) parent_->StaleUpward(this);
    } else {
        StaleUpward();
    }
    if (raw->targets_[1]) raw->CountTagsBelow();
    children_.push_back(std::move(child));
    KidJoined(raw);
    Scene* s = scene();
    if (s && s->started() && raw->active_in_hierarchy()) {
        std::vector<Behaviour*> fresh;  // none, most often: a node put back
        CollectActive(*raw, fresh, true, true);
        for (auto* b : fresh) {
            b->created_ = true;
            b->Created();
        }
        for (auto* b : fresh) b->Shown();
    }
    return raw;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    auto& sib = parent_->children_;
    for (auto it = sib.begin(); it != sib.end(); ++it) {
        if (it->get() != this) continue;
        std::unique_ptr<Node> me = std::move(*it);
        sib.erase(it);
        parent_->StaleUpward();
        parent_->KidLeaving(this);
        parent_->AddTargetsOf(*this, -1);
        parent_ = nullptr;
        ShownMayHaveChanged();
        ++tree_version_;
        deep_removal_ = ++removals_;  // it may come back under a leaf that left
        return me;
    }
    return nullptr;
}

void Node::Destroy() {
    const bool in_place = ListsInPlace();  // not a second time: its part is gone already
    destroyed_ = true;
    ++tree_marks_;
    ++tree_version_;
    NoteRemoval();
    MarkUpward();
    if (in_place) {
        TakeFromParentLists();
        if (parent_->parent_) parent_->parent_->StaleUpward(parent_);
    } else if (parent_) {
        parent_->StaleUpward();
    }
}

// Also true of a leaf that is switched off: its part is then empty.
bool Node::ListsInPlace() const {
    return parent_ && !parent_->active_stale_ && children_.empty() && !destroyed_;
}

void Node::BehaviourAdded(Behaviour* b) {
    // The parent's lists end with this leaf's part when it is the last child.
    if (ListsInPlace() && active_ && parent_->children_.back().get() == this) {
        parent_->active_below_.push_back(b);
        for (unsigned h = 0; h < 3; ++h)
            if (!(b->unused_ & (1u << h))) parent_->using_below_[h].push_back(b);
        if (parent_->parent_) parent_->parent_->StaleUpward(parent_);
        return;
    }
    StaleUpward();
}

// This leaf's behaviours stand together in each of the parent's lists.
void Node::TakeFromParentLists() {
    if (!active_ || behaviours_.empty()) return;
    // The part starts at its first behaviour in the list (one using the hook).
    auto take = [this](std::vector<Behaviour*>& list, unsigned unused_bit) {
        Behaviour* first = nullptr;
        std::ptrdiff_t count = 0;
        for (auto& b : behaviours_)
            if (!(b->unused_ & unused_bit)) {
                if (!first) first = b.get();
                ++count;
            }
        if (!count) return;
        auto at = std::find(list.begin(), list.end(), first);
        list.erase(at, at + count);
    };
    take(parent_->active_below_, 0);
    for (unsigned h = 0; h < 3; ++h) take(parent_->using_below_[h], 1u << h);
}

// Last among its equals, as a stable sort puts the last child.
void Node::KidJoined(Node* kid) {
    const bool kept = drawn_version_ == kids_version_;
    KidsChanged();
    if (!kept) return;
    auto at = std::upper_bound(drawn_children_.begin(), drawn_children_.end(), int(kid->order),
                               [](int order, const Node* n) { return order < n->order; });
    drawn_children_.insert(at, kid);
    drawn_version_ = kids_version_;
}

void Node::KidLeaving(const Node* kid) {
    const bool kept = drawn_version_ == kids_version_;
    KidsChanged();
    if (!kept) return;
    std::erase(drawn_children_, kid);
    drawn_version_ = kids_version_;
}

void Node::KidsLeaving() {
    const bool kept = drawn_version_ == kids_version_;
    KidsChanged();
    if (!kept) return;
    std::erase_if(drawn_children_, [](const Node* n) { return n->leaving_; });
    drawn_version_ = kids_version_;
}

const std::vector<Node*>& Node::ChildrenInDrawOrder() const {
    if (drawn_version_ == kids_version_) return drawn_children_;
    drawn_children_.clear();
    bool sorted = true;
    for (const auto& c : children_) {
        sorted = sorted && (drawn_children_.empty() || drawn_children_.back()->order <= c->order);
        drawn_children_.push_back(c.get());
    }
    if (!sorted)
        std::stable_sort(drawn_children_.begin(), drawn_children_.end(),
                         [](const Node* a, const Node* b) { return a->order < b->order; });
    drawn_version_ = kids_version_;
    return drawn_children_;
}

// Only down the branches that hold a tag (targets_[1] counts them).
void Node::CountTagsBelow() const {
    CountTag(tag);
    for (auto& c : children_)
        if (c->targets_[1]) c->CountTagsBelow();
}

void Node::CountTargets(unsigned kind, int by) {
    for (Node* n = this; n; n = n->parent_) n->targets_[kind] += uint32_t(by);
}

void Node::AddTargetsOf(const Node& sub, int sign) {
    for (unsigned k = 0; k < 2; ++k)
        if (sub.targets_[k]) CountTargets(k, sign * int(sub.targets_[k]));
}

// Each ancestor is stale through the child on the way up; one already stale
// through another child (or its own change) is off in more than one part.
void Node::StaleUpward(Node* via) {
    for (Node* n = this; n; via = n, n = n->parent_) {
        if (n->active_stale_) {
            if (n->stale_via_ != via) n->stale_via_ = nullptr;
            return;
        }
        n->active_stale_ = true;
        n->stale_via_ = via;
    }
}

void Node::NoteRemoval() {
    ++removals_;
    if (!children_.empty()) deep_removal_ = removals_;
    else
        for (auto& b : behaviours_) b->left_at_ = removals_;
}

// Stops at the first node already marked: its ancestors are marked too.
// A node marked again counts twice: too many only costs a longer look.
void Node::MarkUpward() {
    if (parent_) ++parent_->marked_kids_;
    marked_below_ = true;
    for (Node* p = parent_; p && !p->marked_below_; p = p->parent_) {
        p->marked_below_ = true;
        if (p->parent_) ++p->parent_->marked_kids_;
    }
}


void Node::ShownMayHaveChanged() {
    const bool on = active_ && (!parent_ || parent_->shown_);
    if (on != shown_) SetShown(on);
}

// A switched-off child is hidden either way, and so is all below it.
void Node::SetShown(bool on) {
    shown_ = on;
    for (auto& c : children_)
        if (c->active_ && c->shown_ != on) c->SetShown(on);
}

void Node::SetActive(bool on) {
    if (active_ == on) return;
    const bool was = active_in_hierarchy();
    active_ = on;
    ShownMayHaveChanged();
    ++tree_version_;
    if (!on) NoteRemoval();
    // A leaf without behaviours has no part in its parent's lists (most
    // that blink or flash are such).
    if (parent_ && !(children_.empty() && behaviours_.empty())) parent_->StaleUpward();
    NotifyActivity(was);
}

void Node::NotifyActivity(bool was_active) {
    const bool now = active_in_hierarchy();
    Scene* s = scene();
    if (was_active == now || !s || !s->started()) return;
    std::vector<Behaviour*> bs;
    CollectActive(*this, bs);
    if (now) {
        for (auto* b : bs)
            if (!b->created_) {
                b->created_ = true;
                b->Created();
            }
        for (auto* b : bs) b->Shown();
    } else {
        // A behaviour that never had Created() was never shown either, so it gets no Hidden().
        for (auto* b : bs)
            if (b->created_) b->Hidden();
    }
}

Node* Node::Find(const std::string& path) {
    // Part by part in place: animators look their tracks up every frame.
    Node* cur = this;
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string_view part(path.data() + start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
            continue;
        }
        Node* next = nullptr;
        for (auto& c : cur->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur;
}

Node* Node::FindDescendant(const std::string& n) {
    const std::vector<Node*>* named = NodeName::Named(n);
    if (!named) return nullptr;
    if (named->size() > kFewNamed) return WalkForDescendant(n);
    Node* first = nullptr;
    for (Node* c : *named)
        if (c != this && Reaches(this, c, false) && (!first || Before(c, first))) first = c;
    return first;
}

Node* Node::WalkForDescendant(const std::string& n) {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name == n) return c.get();
        if (Node* deep = c->WalkForDescendant(n)) return deep;
    }
    return nullptr;
}

void Node::FindAllWithTag(const std::string& t, std::vector<Node*>& out) {
    if (destroyed_) return;
    if (tag == t) out.push_back(this);
    // A branch without a tagged node holds none with t (unless t is "").
    for (auto& c : children_)
        if (c->targets_[1] || t.empty()) c->FindAllWithTag(t, out);
}

void Node::FindAllNamed(const std::string& n, std::vector<Node*>& out) {
    const std::vector<Node*>* named = NodeName::Named(n);
    if (!named) return;
    if (named->size() > kFewNamed) {
        WalkForNamed(n, out);
        return;
    }
    const size_t from = out.size();
    for (Node* c : *named)
        if (Reaches(this, c, true)) out.push_back(c);
    std::sort(out.begin() + std::ptrdiff_t(from), out.end(), Before);
}

void Node::WalkForNamed(const std::string& n, std::vector<Node*>& out) {
    if (destroyed_) return;
    if (name == n) out.push_back(this);
    for (auto& c : children_) c->WalkForNamed(n, out);
}

bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

std::string Node::Path() const {
    std::string p;
    for (const Node* n = this; n && n->parent_ && n->parent_->parent_; n = n->parent_)
        p = p.empty() ? n->name.str() : n->name + "/" + p;
    return p.empty() ? name.str() : p;
}

void Node::SetOperation(const std::string& op, Operation fn) {
    operations_[op] = std::make_shared<const Operation>(std::move(fn));
}

const Operation* Node::FindOperation(const std::string& op) const {
    auto it = operations_.find(op);
    return it == operations_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const Operation> Node::ShareOperation(const std::string& op) const {
    auto it = operations_.find(op);
    return it == operations_.end() ? nullptr : it->second;
}

Space Node::space() const {
    // The nearest node with a space set wins, starting with this one.
    for (const Node* n = this; n; n = n->parent_)
        if (n->space_) return *n->space_;
    return Space::World;
}

Vec2 Node::WorldScale() const {
    Vec2 s = scale;
    for (const Node* p = parent_; p; p = p->parent_) {
        s.x *= p->scale.x;
        s.y *= p->scale.y;
    }
    return s;
}

float Node::WorldRotation() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->rotation;
    return r;
}

Vec2 Node::AnchorShift() const {
    if (anchor != Anchor::Top && anchor != Anchor::Bottom) return {};
    const Scene* s = scene();
    if (!s || space() != Space::Canvas) return {};
    return {0, anchor == Anchor::Top ? s->screen.TopShift() : -s->screen.BottomShift()};
}

Vec2 Node::ShownSize() const {
    if (anchor != Anchor::Cover || size.x <= 0 || size.y <= 0) return size;
    return ShownSize(WorldScale());
}

Vec2 Node::ShownSize(Vec2 ws) const {
    if (anchor != Anchor::Cover || size.x <= 0 || size.y <= 0) return size;
    const Scene* s = scene();
    if (!s || space() != Space::Canvas) return size;
    const float w = std::fabs(size.x * ws.x), h = std::fabs(size.y * ws.y);
    if (w <= 0 || h <= 0) return size;
    // A pixel to spare on every side, so rounding never shows a seam.
    const float k = std::max({1.0f, (s->screen.w + 2) / w, (s->screen.h + 2) / h});
    return {size.x * k, size.y * k};
}

// A scale of 1 and a rotation of 0 leave the parent's product and sum
// exactly as they are; any other is multiplied and summed from this node
// up, in the order WorldScale() and WorldRotation() use.
inline void Node::Descend(World& w) const {
    const Vec2 shift = anchor == Anchor::Top || anchor == Anchor::Bottom ? AnchorShift() : Vec2{};
    Vec2 local{(pos.x + shift.x) * w.scale.x, (pos.y + shift.y) * w.scale.y};
    if (w.rotation != 0) local = Rotate(local, w.rotation);
    w.pos = {w.pos.x + local.x, w.pos.y + local.y, w.pos.z + pos.z};
    if (scale.x != 1 || scale.y != 1) {
        w.scale = w.plain_scale ? scale : WorldScale();
        w.plain_scale = false;
    }
    if (rotation != 0) {
        w.rotation = w.plain_rotation ? 0 + rotation : WorldRotation();
        w.plain_rotation = false;
    }
}

Node::World Node::WorldTransform() const {
    // The parents, nearest first, as far as the room goes: deeper ones by recursion.
    const Node* chain[32];
    size_t n = 0;
    const Node* top = this;
    for (; top->parent_ && n < std::size(chain); top = top->parent_) chain[n++] = top;
    World w;
    if (top->parent_) {
        w = top->WorldTransform();
    } else {
        w.pos = top->pos;
        w.scale = top->scale;
        w.rotation = 0 + top->rotation;
        w.plain_scale = top->scale.x == 1 && top->scale.y == 1;
        w.plain_rotation = top->rotation == 0;
    }
    while (n > 0) chain[--n]->Descend(w);
    return w;
}

Node::World Node::WorldTransform(const World& parent) const {
    World w = parent;
    Descend(w);
    return w;
}

Vec3 Node::WorldPos() const { return WorldTransform().pos; }

void Node::SetWorldPos(Vec3 p) {
    if (!parent_) {
        pos = p;
        return;
    }
    const World w = parent_->WorldTransform();
    const Vec3 pp = w.pos;
    const Vec2 ps = w.scale;
    const Vec2 d = Rotate({p.x - pp.x, p.y - pp.y}, -w.rotation);
    const Vec2 shift = AnchorShift();
    pos.x = (ps.x != 0 ? d.x / ps.x : 0) - shift.x;
    pos.y = (ps.y != 0 ? d.y / ps.y : 0) - shift.y;
    pos.z = p.z - pp.z;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Only the topmost node's pointer counts, so a detached subtree no longer reports the scene it
    // came from.
    return n->scene_;
}

}  // namespace eng
