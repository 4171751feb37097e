#pragma once
// The scene's node tree. A node is plain data (what the renderer draws and the
// console reports) plus the behaviours attached to it (what the game does).
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_params.h"

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
};
struct Vec3 {
    float x = 0, y = 0, z = 0;
};
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};
// A screen rectangle in design pixels: origin top-left, y down.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Contains(const Rect& o, float slack = 0) const {
        return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
    }
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class Node;
class NodeShelf;
class Scene;

// A node's tag, read as a std::string. Every setting of a tag is counted
// for the tag it had and the one it gets (with the tagged nodes joining and
// leaving, Node::TagChanges), so the scenes' tag lookups know when to look
// again; the tagged nodes of each subtree are counted too (Node::TargetsBelow).
class NodeTag {
public:
    explicit NodeTag(Node* owner) : owner_(owner) {}
    NodeTag(const NodeTag&) = delete;
    NodeTag& operator=(const NodeTag& o) { return *this = o.text_; }
    NodeTag& operator=(std::string text);
    operator const std::string&() const { return text_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }
    bool operator==(const std::string& o) const { return text_ == o; }
    bool operator==(const char* o) const { return text_ == o; }

private:
    Node* owner_;
    std::string text_;
};

// Whether a node takes touches (Node::touch), read as a bool. The nodes that
// do are counted in every subtree, so the ray cast passes by whole branches
// without one (Node::TargetsBelow).
class NodeTouch {
public:
    explicit NodeTouch(Node* owner) : owner_(owner) {}
    NodeTouch(const NodeTouch&) = delete;
    NodeTouch& operator=(const NodeTouch& o) { return *this = bool(o); }
    NodeTouch& operator=(bool on);
    operator bool() const { return on_; }

private:
    Node* owner_;
    bool on_ = false;
};

// A node's name, read as a std::string. The living nodes are listed by name,
// so a lookup by name looks only at the nodes so called (and one by a name
// no node has, a message sent to a tag say, at none).
class NodeName {
public:
    NodeName(Node* owner, std::string text) : owner_(owner), text_(std::move(text)) { Join(); }
    ~NodeName() { Leave(); }
    NodeName(const NodeName&) = delete;
    NodeName& operator=(const NodeName& o) { return *this = o.text_; }
    NodeName& operator=(std::string text) {
        if (text == text_) return *this;  // a node from a shelf is named again
        Leave();
        text_ = std::move(text);
        Join();
        Renamed();
        return *this;
    }
    operator const std::string&() const { return text_; }
    const std::string& str() const { return text_; }
    bool empty() const { return text_.empty(); }
    template <class... A>
    size_t rfind(const A&... a) const { return text_.rfind(a...); }
    bool operator==(std::string_view o) const { return text_ == o; }
    friend std::string operator+(const NodeName& a, const std::string& b) { return a.text_ + b; }
    friend std::string operator+(const std::string& a, const NodeName& b) { return a + b.text_; }
    friend std::string operator+(const NodeName& a, const char* b) { return a.text_ + b; }
    friend std::string operator+(const char* a, const NodeName& b) { return a + b.text_; }
    // Whether a living node, in a tree or not, is called `text`.
    static bool Taken(const std::string& text) { return Named(text) != nullptr; }
    // The living nodes called `text`, in trees or not, in no particular
    // order; null when there are none. Valid until a node is made, renamed or freed.
    static const std::vector<Node*>* Named(const std::string& text);

private:
    void Join();
    void Leave();
    void Renamed();  // the parent's children look different: Node::KidsVersion()
    Node* owner_;
    std::string text_;
    std::vector<Node*>* list_ = nullptr;  // the list of its name, null for no name
    size_t slot_ = 0;                     // where owner_ stands in it
};

// A node's lift (Node::lift), read as an int. The nodes lifted above 0 are
// kept in a list, so the ray cast knows when the drawing order has none
// (a lifted node that is switched off lifts nothing).
class NodeLift {
public:
    explicit NodeLift(const Node* owner) : owner_(owner) {}
    NodeLift(const NodeLift&) = delete;
    NodeLift& operator=(const NodeLift&) = delete;
    ~NodeLift() {
        if (value_ > 0) Drop();
    }
    NodeLift& operator=(int v) {
        if (v > 0 && value_ <= 0) List().push_back(owner_);
        if (v <= 0 && value_ > 0) Drop();
        value_ = v;
        return *this;
    }
    operator int() const { return value_; }
    // Nodes with a lift above 0, in every tree, in no particular order.
    static const std::vector<const Node*>& Lifted() { return List(); }

private:
    // Never freed: nodes kept in statics may go after it at exit.
    static std::vector<const Node*>& List() {
        static auto* lifted = new std::vector<const Node*>();
        return *lifted;
    }
    void Drop() { std::erase(List(), owner_); }
    const Node* owner_;
    int value_ = 0;
};

// A node's drawing order among its siblings (Node::order), read as an int.
// Setting another tells the parent, whose children sorted for drawing then
// stand until they or one of their orders change.
class NodeOrder {
public:
    explicit NodeOrder(Node* owner) : owner_(owner) {}
    NodeOrder(const NodeOrder&) = delete;
    NodeOrder& operator=(const NodeOrder& o) { return *this = int(o); }
    NodeOrder& operator=(int v);
    operator int() const { return value_; }

private:
    Node* owner_;
    int value_ = 0;
};

// The hooks the loop calls every frame (or physics step) on every active behaviour.
enum class FrameHook : uint8_t { Update, LateUpdate, FixedUpdate };

// An operation other objects, buttons and the console can call by name.
// The optional result is what the console reports back.
using Operation = std::function<std::optional<std::string>(const std::string& arg)>;

// Game code attached to a node. All hooks are optional.
//
// Lifetime of the hooks:
//   Attached()  right after Node::Add, even on inactive nodes: the place to
//               register operations, so messages reach hidden objects too.
//   Created()   once, the first time the node is active in the hierarchy of a
//               started scene: after the whole scene exists (Scene::Start), on
//               the first activation, or when a built subtree is added to a
//               live scene. Created() always comes before the first Shown().
//   Shown()     every time the node becomes active in the hierarchy, including
//               the first time (right after Created()).
//   Hidden()    every time it stops being active in the hierarchy, and when an
//               active node is destroyed.
// Behaviours added with Add<T>() to a node already in a started scene get
// Created()/Shown() at the start of the next frame, so the caller can set
// their fields first.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    Node* node = nullptr;  // set when attached
    virtual void Attached() {}
    virtual void Created() {}         // once, after the whole scene exists
    virtual void Shown() {}           // became active in the hierarchy
    virtual void Hidden() {}          // stopped being active in the hierarchy
    virtual void Update(float dt) {}  // every frame while active
    virtual void LateUpdate(float dt) {}
    virtual void FixedUpdate(float dt) {}  // every physics step while active
    // Application notices, sent to every behaviour of the current scene.
    virtual void AppPaused(bool paused) {}
    virtual void AppFocus(bool focused) {}
    virtual void AppQuit() {}

    bool created() const { return created_; }
    // False when its class keeps the hook as it is here (Node::Add<T> knows
    // that from T): the loop does not call it, most behaviours use none of
    // the three.
    bool Uses(FrameHook h) const { return !(unused_ & (1u << unsigned(h))); }

private:
    friend class Node;
    friend class Scene;
    bool created_ = false;
    uint8_t unused_ = 0;
    uint64_t left_at_ = 0;  // Node::Removals() when its node left as a leaf
};

namespace detail {
// True when T's hook is Behaviour's own. One that cannot be named plainly
// (overloaded, or not public) counts as used.
template <class T>
concept KeepsUpdate = requires {
    { &T::Update } -> std::same_as<void (Behaviour::*)(float)>;
};
template <class T>
concept KeepsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Behaviour::*)(float)>;
};
template <class T>
concept KeepsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)(float)>;
};
template <class T>
constexpr uint8_t UnusedHooks() {
    return uint8_t((KeepsUpdate<T> ? 1u << unsigned(FrameHook::Update) : 0u) |
                   (KeepsLateUpdate<T> ? 1u << unsigned(FrameHook::LateUpdate) : 0u) |
                   (KeepsFixedUpdate<T> ? 1u << unsigned(FrameHook::FixedUpdate) : 0u));
}
}  // namespace detail

// How a fill amount crops a sprite.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };
enum class TextAlign : uint8_t { Left, Center, Right };

// Where a node lives: world nodes move with the camera, canvas nodes are in
// the 640x960 design space with the origin at the centre, y up.
enum class Space : uint8_t { World, Canvas };

// How a canvas node follows the screen's shape. The 640x960 design sits in
// the middle of every screen; a screen taller than it has room above and
// below, a wider one at the sides. Top and Bottom keep a node at that edge
// (inside the safe inset), Cover grows a backdrop until it covers the whole
// screen, keeping its proportions.
enum class Anchor : uint8_t { None, Top, Bottom, Cover };

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // identity; the name is set before the node joins a tree
    // (Node::Park puts every field below but the name and shelf back as a new node has them)
    NodeName name;
    NodeTag tag{this};

    // transform, relative to the parent (y up)
    Vec3 pos;
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise

    // look
    std::string sprite;   // asset name without extension, empty for none
    Vec2 size;            // drawn size in local units; also the touch box
    Anchor anchor = Anchor::None;  // canvas nodes only
    Color color;          // multiplies the sprite; alpha fades text too
    NodeOrder order{this};  // sorting order among siblings' subtrees
    // 0: drawn in its place among its siblings. Above 0 its subtree leaves
    // that place and is drawn after the rest of its layer, above everything
    // lifted lower, and so takes touches first too (engine/draw_order.h).
    // The popup stack (core/popup_stack.h) sets it; nothing else should.
    NodeLift lift{this};
    bool flip_x = false;
    float fill = 1.0f;    // 0..1 crop of the sprite, see fill_method
    FillMethod fill_method = FillMethod::None;
    // Its children are drawn and touched only inside its size box: the frame
    // of a list whose rows move under the finger.
    bool clip = false;

    // text
    std::string text;     // may hold <color=#RRGGBB>..</color> markup
    float font_size = 0;  // 0: no text drawn
    bool bold = true;
    TextAlign align = TextAlign::Center;
    float wrap = 0;       // wrap width in local units, 0 for none
    Color outline{0, 0, 0, 0};  // text outline, alpha 0 for none
    // The plate the text must stay inside: w x h local units centred on the
    // node (left/right alignment hug its edges). Too long a text is drawn
    // smaller, down to min_font_size, and only below that cut with "…".
    // 0 x 0: no box, the text is drawn at font_size whatever its length.
    Vec2 box;
    float min_font_size = 0;  // 0: kDefaultMinFont, or font_size when smaller
    static constexpr float kDefaultMinFont = 12;

    // What a renderer drew for this node in its latest frame (design pixels);
    // `frame` tells which frame, so a node left out since keeps stale data.
    struct Drawn {
        uint64_t frame = 0;
        Rect bounds;          // the sprite's or the text block's rectangle
        Rect box;             // a text's box, when it has one
        bool has_box = false;
        float font_px = 0;    // the text's size as drawn, in the node's units like font_size
        float screen_px = 0;  // the same on screen, in screen points (scales and zoom applied)
        bool cut = false;     // the text did not fit even at its smallest size
    };
    Drawn drawn;

    // Set on a leaf made many times a second (a chip of broken ground): when
    // the end of a frame removes it, its scene keeps it on this shelf, out
    // of every tree, instead of freeing it (engine/scene.h).
    NodeShelf* shelf = nullptr;

    // touch: a node with touch=true takes presses inside its size box
    NodeTouch touch{this};
    std::string on_press;    // "target.Operation[:arg]" sent through the dispatch
    std::string on_release;  // the same, sent when the finger that pressed lifts

    // animation state read by the animator behaviour and the console
    AnimParams anim_params;
    float anim_speed = 1.0f;

    // tree
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Changes whenever a child joins or leaves, is renamed or reordered
    // (never back to an earlier value): while it stands still, a lookup by
    // name among the children finds what it found, but for children
    // destroyed since (still there until the end of the frame).
    uint64_t KidsVersion() const { return kids_version_; }
    // The children as they are drawn (engine/draw_order.h): by `order`,
    // equal orders in sibling order. Kept until the children or one of
    // their orders change; valid until the next call on this node.
    const std::vector<Node*>& ChildrenInDrawOrder() const;
    Node* AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();  // removes this node from its parent
    void Destroy();                  // marks for removal at the end of the frame
    bool destroyed() const { return destroyed_; }
    // Counts every Destroy() and AddChild() in the process: while it stands
    // still, no tree can have gained a node marked for removal.
    static uint64_t TreeMarks() { return tree_marks_; }
    // Counts every change to any tree's shape, activity or behaviours: while
    // it stands still, a walk over a tree finds what the last one found.
    static uint64_t Version() { return tree_version_; }
    static void Changed() { ++tree_version_; }
    // Counts every Destroy(), Detach() and switching off. While it stands
    // still since `since`, every behaviour that was on an active node in a
    // tree still is; after, only one MayHaveLeft(since) can have gone (a
    // leaf's going touches only its own).
    static uint64_t Removals() { return removals_; }
    static bool MayHaveLeft(const Behaviour& b, uint64_t since) {
        return deep_removal_ > since || b.left_at_ > since;
    }
    // Counts every behaviour added in the process: while it stands still, no
    // behaviour waits for its Created() on an active node of a started scene.
    static uint64_t Additions() { return additions_; }
    // Counts, for one tag, every setting of a tag from or to it, every
    // AddChild() of a subtree holding a node with it and every node with it
    // deleted: while it stands still, no tree gained a node with that tag and
    // none was freed. The count stays where it is for the process's life.
    static const uint64_t& TagChanges(const std::string& tag);

    // How many nodes of this subtree, this one included and whether active
    // or not, take touches (touch), or take touches or have a tag (tagged_too):
    // none, and no ray cast can hit anything in it.
    uint32_t TargetsBelow(bool tagged_too) const { return targets_[0] + (tagged_too ? targets_[1] : 0); }

    // activity
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const { return shown_; }
    void SetActive(bool on);

    // lookup; destroyed nodes are never found
    Node* Find(const std::string& name_or_path);  // "a/b/c": children, grandchildren...; "" is this
    Node* FindDescendant(const std::string& name);  // depth first, this node excluded
    void FindAllWithTag(const std::string& tag, std::vector<Node*>& out);  // this node included
    void FindAllNamed(const std::string& name, std::vector<Node*>& out);   // this node included
    bool IsAncestorOf(const Node* other) const;  // true for this == other too
    std::string Path() const;  // names from below the layer root, "a/b/c"

    // operations other objects reach through Messages (engine/messages.h)
    void SetOperation(const std::string& op, Operation fn);
    const Operation* FindOperation(const std::string& op) const;
    // Shared, so a caller keeps it alive through a call that replaces it
    // without copying it on every send.
    std::shared_ptr<const Operation> ShareOperation(const std::string& op) const;
    const std::map<std::string, std::shared_ptr<const Operation>>& operations() const { return operations_; }

    // behaviours
    template <class T, class... A>
    T* Add(A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = b.get();
        raw->node = this;
        raw->unused_ = detail::UnusedHooks<T>();
        behaviours_.push_back(std::move(b));
        Changed();
        BehaviourAdded(raw);
        ++additions_;
        raw->Attached();
        return raw;
    }
    template <class T>
    T* Get() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    Space space() const;             // inherited from the root layer
    void set_space(Space s) { space_ = s; }
    // Position in its space with the parents' position, scale and rotation
    // applied; z is only summed (it is a drawing hint, not a depth).
    Vec3 WorldPos() const;
    Vec2 WorldScale() const;
    float WorldRotation() const;     // degrees, summed over the parents
    // The three at once, in one climb to the root, to the last bit what the
    // three give one by one; a walk down the tree gets each node's from its
    // parent's.
    struct World {
        Vec3 pos;
        Vec2 scale{1, 1};
        float rotation = 0;
        // This node's and all its parents' scales are 1, their rotations 0:
        // a child's product or sum is then its own alone.
        bool plain_scale = true, plain_rotation = true;
    };
    World WorldTransform() const;
    // `parent` is this node's parent's WorldTransform().
    World WorldTransform(const World& parent) const;
    // The size as drawn and touched: `size`, grown for an Anchor::Cover node.
    Vec2 ShownSize() const;
    Vec2 ShownSize(Vec2 world_scale) const;  // the same, its WorldScale() known
    void SetWorldPos(Vec3 p);

    Scene* scene() const;
    void set_scene(Scene* s) { scene_ = s; }

private:
    friend class Scene;
    friend class NodeName;
    friend class NodeTag;
    friend class NodeTouch;
    friend class NodeOrder;
    // Touchable and tagged nodes of this subtree; changed for this node and
    // its parents whenever a node's touch or tag or the tree's shape changes.
    uint32_t targets_[2] = {0, 0};
    void CountTargets(unsigned kind, int by);
    void AddTargetsOf(const Node& sub, int sign);  // sub's counts, to this node and its parents
    void Descend(World& w) const;  // from the parent's WorldTransform() to this node's
    void NotifyActivity(bool was_active);
    // Cancels the timers and routines of the node and its behaviours.
    void StopOwned();
    // Out of its tree for good: back to a new node's fields, its name,
    // behaviours and operations kept (created, they are not created again).
    void Park();
    Vec2 AnchorShift() const;  // what Top and Bottom add to pos, in the parent's units
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    // active_ here and in every parent: active_in_hierarchy(), asked by many
    // behaviours every frame, kept up to date where a flag or a parent changes.
    bool shown_ = true;
    void ShownMayHaveChanged();  // after active_ or parent_ changed
    void SetShown(bool on);      // here and down the active children
    bool destroyed_ = false;
    bool leaving_ = false;  // being removed by the scene's end of frame
    // This node or one below it may be marked for removal; set up to the root
    // by Destroy() and AddChild(), so the end of a frame walks only those paths.
    bool marked_below_ = false;
    // Its children marked so, or more (never fewer): the end of a frame
    // stops looking along the children once it has found them all.
    uint32_t marked_kids_ = 0;
    uint32_t leaving_kids_ = 0;  // of those being removed, while the end of a frame removes them
    void MarkUpward();
    // The behaviours of this node and its active descendants in tree order,
    // as the scene's last look found them; stale once anything below changed
    // (a child added, taken away, destroyed or switched, a behaviour added).
    // A stale node's ancestors are stale too, except above one the scene's
    // look skipped (switched off or destroyed): that one is marked again
    // when it comes back.
    std::vector<Behaviour*> active_below_;
    std::vector<Behaviour*> using_below_[3];  // the same, by FrameHook, those that use it
    bool active_stale_ = true;
    // Stale only in the part one child holds (its own lists changed, not
    // which children are there or on): that part alone is put right.
    // Null when stale in more or in its own children.
    Node* stale_via_ = nullptr;
    // Marks this node stale, by a change to the lists of its child `via`
    // (null: by one of its own), and the ancestors through it.
    void StaleUpward(Node* via = nullptr);
    // What the parent's lists held of this node's part when it last built
    // them (active_below_, then using_below_ by hook): its first behaviour
    // and how many. Known only for a node that then had children.
    struct HeldPart {
        Behaviour* first = nullptr;
        uint32_t size = 0;
        void Take(const std::vector<Behaviour*>& part) {
            first = part.empty() ? nullptr : part.front();
            size = uint32_t(part.size());
        }
    };
    HeldPart held_[4];
    bool held_known_ = false;
    // A leaf's change where its parent's lists stand and the leaf's part of
    // them is easy to find: done in those lists, the parent's parents marked
    // (a busy layer gains and loses flying pieces every frame).
    bool ListsInPlace() const;  // this leaf's parent's lists stand and hold its part
    void BehaviourAdded(Behaviour* b);
    void TakeFromParentLists();
    // What ChildrenInDrawOrder() last answered, and which state of children_
    // and their orders (kids_version_) it was for. A child joining or leaving
    // keeps it in step where it stands (a busy layer gains and loses pieces
    // every frame); another order makes it sort again.
    mutable std::vector<Node*> drawn_children_;
    mutable uint64_t drawn_version_ = 0;
    uint64_t kids_version_ = 0;
    void KidsChanged() { kids_version_ = ++kids_changes_; }
    void KidJoined(Node* kid);  // after it was put last in children_
    void KidLeaving(const Node* kid);
    void KidsLeaving();  // those marked leaving_, taken out by the scene's end of frame
    static inline uint64_t kids_changes_ = 0;
    static inline uint64_t additions_ = 0;
    static inline uint64_t tree_marks_ = 0;
    void CountTagsBelow() const;  // TagChanges of every tag in this subtree
    // The lookups by name as walks of the subtree, for names many nodes share.
    Node* WalkForDescendant(const std::string& name);
    void WalkForNamed(const std::string& name, std::vector<Node*>& out);
    static inline uint64_t tree_version_ = 0;
    static inline uint64_t removals_ = 0;
    static inline uint64_t deep_removal_ = 0;  // removals_ at the last one of a node with children, or a Detach()
    void NoteRemoval();
    std::optional<Space> space_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::map<std::string, std::shared_ptr<const Operation>> operations_;
};

inline NodeOrder& NodeOrder::operator=(int v) {
    if (v != value_ && owner_->parent_) owner_->parent_->KidsChanged();
    value_ = v;
    return *this;
}

inline NodeTouch& NodeTouch::operator=(bool on) {
    if (on != on_) owner_->CountTargets(0, on ? 1 : -1);
    on_ = on;
    return *this;
}

}  // namespace eng
