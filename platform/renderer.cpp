#include "platform/renderer.h"

#include "engine/shown_text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/draw_order.h"
#include "platform/renderer_log.h"

namespace plat {

OutputFit FitOutput(int out_w, int out_h) {
    OutputFit fit;
    if (out_w <= 0 || out_h <= 0) return fit;
    fit.w = out_w;
    fit.h = out_h;
    fit.screen = eng::FitScreen(out_w, out_h, &fit.scale);
    return fit;
}

eng::Vec2 OutputToDesign(const OutputFit& fit, float x, float y) {
    if (fit.w <= 0 || fit.h <= 0) return {};
    const float dx = std::clamp(x / fit.scale, 0.0f, fit.screen.w);
    const float dy = std::clamp(y / fit.scale, 0.0f, fit.screen.h);
    return {dx, dy};
}

// How one layer's units map to output pixels.
struct Renderer::Layer {
    float cx, cy;  // output pixel of the layer point (px, py)
    float px, py;
    float ppu;     // output pixels per layer unit
    SDL_Rect clip;

    float ScreenX(float x) const { return cx + (x - px) * ppu; }
    // Scene y points up and output y points down, hence the minus.
    float ScreenY(float y) const { return cy - (y - py) * ppu; }
    // Tests a circle's bounding square against the clip, so with half the diagonal as radius the
    // answer holds for any rotation. It may keep something just off screen, but does not drop
    // anything visible.
    bool Outside(float sx, float sy, float radius) const {
        return sx + radius < clip.x || sy + radius < clip.y || sx - radius > clip.x + clip.w ||
               sy - radius > clip.y + clip.h;
    }
};

Renderer::Renderer(SDL_Renderer* target, std::string art_dir)
    : target_(target), svgs_(target, std::move(art_dir)), texts_(target, fonts_) {
    order_.reserve(256);
    // A missing font is a broken install: say so now rather than draw no text.
    fonts_.Preload();
}

Renderer::~Renderer() = default;

namespace {
uint64_t g_frames = 0;  // shared by all renderers, so a record names one frame of one renderer
}  // namespace

void Renderer::Draw(eng::Scene& scene, int out_w, int out_h) {
    measure_only_ = false;
    Walk(scene, out_w, out_h);
}

// The flag is put back afterwards, so it is set only while this walk runs.
void Renderer::Measure(eng::Scene& scene, int out_w, int out_h) {
    measure_only_ = true;
    Walk(scene, out_w, out_h);
    measure_only_ = false;
}

void Renderer::Measure(eng::Scene& scene) {
    Measure(scene, int(std::lround(scene.screen.w)), int(std::lround(scene.screen.h)));
}

bool Renderer::Record(eng::Node& node, float x0, float y0, float x1, float y1) {
    // Only frames cut: a node that strays off the output is reported as it lies.
    if (!clips_.empty()) {
        x0 = std::max(x0, float(cur_clip_.x));
        y0 = std::max(y0, float(cur_clip_.y));
        x1 = std::min(x1, float(cur_clip_.x + cur_clip_.w));
        y1 = std::min(y1, float(cur_clip_.y + cur_clip_.h));
        if (x1 <= x0 || y1 <= y0) return false;
    }
    const float k = box_.scale > 0 ? 1.0f / box_.scale : 1.0f;
    const eng::Rect r{x0 * k, y0 * k, x1 * k, y1 * k};
    eng::Node::Drawn& d = node.drawn;
    if (d.frame == frame_) {  // a sprite and its text: both
        d.bounds = {std::min(d.bounds.x0, r.x0), std::min(d.bounds.y0, r.y0), std::max(d.bounds.x1, r.x1),
                    std::max(d.bounds.y1, r.y1)};
        return true;
    }
    d.frame = frame_;
    d.bounds = r;
    d.has_box = false;
    d.font_px = 0;
    d.screen_px = 0;
    d.cut = false;
    return true;
}

void Renderer::Walk(eng::Scene& scene, int out_w, int out_h) {
    stats_ = {};
    frame_ = ++g_frames;
    box_ = FitOutput(out_w, out_h);
    if (!measure_only_) {
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    }
    if (box_.w <= 0) return;
    // The anchored parts and the screen points follow this output's shape
    // while it is drawn; the scene keeps its own shape for everything else.
    struct ScreenFor {
        eng::Scene& scene;
        eng::Screen kept;
        ScreenFor(eng::Scene& s, const eng::Screen& shape) : scene(s), kept(s.screen) {
            scene.screen.w = shape.w;
            scene.screen.h = shape.h;
        }
        ~ScreenFor() { scene.screen = kept; }
    } screen_for(scene, box_.screen);
    const SDL_Rect clip{0, 0, box_.w, box_.h};
    clip_ = clip;
    if (!measure_only_) {
        SDL_RenderSetClipRect(target_, &clip);
        // Queued copies name textures the caches could let go of before the flush.
        svgs_.Hold();
        texts_.Hold();
        ops_.clear();
        pies_.clear();
    }
    const float cx = box_.w * 0.5f, cy = box_.h * 0.5f;
    const float cam_h = scene.camera.height > 0 ? scene.camera.height : eng::kDesignHeight;
    const Layer world{cx, cy, scene.camera.pos.x, scene.camera.pos.y, box_.scale * eng::kDesignHeight / cam_h, clip};
    const Layer canvas{cx, cy, 0, 0, box_.scale, clip};
    DrawLayer(scene.world(), world);
    DrawLayer(scene.canvas(), canvas);
    if (measure_only_) return;
    Flush();
    SDL_RenderSetClipRect(target_, nullptr);
    svgs_.Release();
    texts_.Release();
}

namespace {

SDL_Rect MeetRect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0 || !SDL_IntersectRect(&a, &b, &out)) return {};
    return out;
}

}  // namespace

// A clipping node's box cuts everything below it, its own picture excepted.
void Renderer::DrawLayer(eng::Node& layer, const Layer& view) {
    Layer cur = view;
    clips_.clear();
    cur_clip_ = cur.clip;
    eng::ForEachInDrawOrder(
        layer, order_,
        [&](eng::Node& n) {
            DrawNode(n, cur);
            if (!n.clip) return;
            const eng::Vec3 p = n.WorldPos();
            const eng::Vec2 s = n.WorldScale(), size = n.ShownSize();
            const float w = std::fabs(size.x * s.x) * cur.ppu, h = std::fabs(size.y * s.y) * cur.ppu;
            // Kept to a range whole pixels can hold, however large the frame.
            auto px = [](float v) { return int(std::lround(std::clamp(v, -1e6f, 1e6f))); };
            const float x = cur.ScreenX(p.x) - w * 0.5f, y = cur.ScreenY(p.y) - h * 0.5f;
            const int x0 = px(x), y0 = px(y);
            const SDL_Rect box{x0, y0, px(x + w) - x0, px(y + h) - y0};
            clips_.push_back(cur.clip);
            cur.clip = cur_clip_ = MeetRect(cur.clip, box);
        },
        [&](eng::Node& n) {
            if (!n.clip || clips_.empty()) return;
            cur.clip = cur_clip_ = clips_.back();
            clips_.pop_back();
        });
    cur_clip_ = view.clip;
}

void Renderer::DrawNode(eng::Node& node, const Layer& view) {
    ++stats_.nodes;
    const bool has_sprite = !node.sprite.empty();
    const bool has_text = !node.text.empty() && node.font_size > 0;
    // Nodes that leave here keep their old drawn.frame, which is how a reader can tell that they
    // did not draw in this frame.
    if ((!has_sprite && !has_text) || node.color.a == 0) return;
    const eng::Vec3 p = node.WorldPos();
    const eng::Vec2 s = node.WorldScale();
    const float sx = view.ScreenX(p.x), sy = view.ScreenY(p.y);
    // Sprite first, so that the node's own text is queued later and lands on top of it.
    if (has_sprite) DrawSprite(node, view, sx, sy, s);
    if (has_text) DrawText(node, view, sx, sy, s);
}

namespace {

// Looks are baked only where that saves more than it costs: a tint for a
// large picture (small ones modulate cheaply), a turn for small pieces
// (large ones would show the rounding to the turn step), a fade for small
// pieces (SDL's alpha modulation is its slowest copy; a fading full-screen
// picture would bake a large texture every frame), rounded to kFadeLevels.
constexpr int kTintMinArea = 64 * 64;
constexpr int kTurnMaxSide = 96;
constexpr int kFadeMaxArea = 128 * 128;
constexpr int kFadeLevels = 64;

struct Quad {
    int x, y, w, h;  // destination in output pixels, texture is w x h
};

// The rectangle of `inner` (texture pixels of src) on the output, cut to dst.
SDL_Rect OnOutput(const SDL_Rect& inner, const SDL_Rect& src, const SDL_Rect& dst) {
    // Valid only for unturned, unmirrored 1:1 copies. An inner rectangle at (10, 5) with src at
    // (0, 0) and dst at (100, 200) moves to (110, 205).
    const SDL_Rect moved{inner.x - src.x + dst.x, inner.y - src.y + dst.y, inner.w, inner.h};
    SDL_Rect out{};
    if (!SDL_IntersectRect(&moved, &dst, &out)) return {};
    return out;
}

// The box a copy turned by angle_deg about dst + centre can touch, with pixels to spare.
SDL_Rect TurnedBox(const SDL_Rect& dst, double angle_deg, SDL_Point centre) {
    const double rad = angle_deg * M_PI / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const double cx = dst.x + centre.x, cy = dst.y + centre.y;
    // Corners relative to the turning point; the farthest reach on each axis.
    const double l = centre.x, r = dst.w - centre.x, t = centre.y, b = dst.h - centre.y;
    // The turning point need not be the middle, and for a partial vertical fill it can lie outside
    // dst, so the longer side is used on both sides. A 100x20 box turned 90 degrees about its
    // middle has reaches 50 and 10, which swap to about 10 across and 50 down.
    const double hx = std::max(l, r), hy = std::max(t, b);
    const double ex = hx * c + hy * s, ey = hx * s + hy * c;
    const int x0 = int(std::floor(cx - ex)) - 2, y0 = int(std::floor(cy - ey)) - 2;
    const int x1 = int(std::ceil(cx + ex)) + 2, y1 = int(std::ceil(cy + ey)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Renderer::DrawSprite(eng::Node& node, const Layer& view, float sx, float sy, eng::Vec2 scale) {
    const eng::Vec2 size = node.ShownSize();
    const float fw = std::fabs(size.x * scale.x) * view.ppu;
    const float fh = std::fabs(size.y * scale.y) * view.ppu;
    if (fw < 0.5f || fh < 0.5f) return;
    if (view.Outside(sx, sy, 0.5f * std::hypot(fw, fh))) return;
    float fill = node.fill_method == eng::FillMethod::None ? 1.0f : std::clamp(node.fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    const Quad q{int(std::lround(sx - fw * 0.5f)), int(std::lround(sy - fh * 0.5f)), int(std::lround(fw)),
                 int(std::lround(fh))};
    if (q.w < 1 || q.h < 1) return;
    if (measure_only_) {
        if (!svgs_.Has(node.sprite)) return;  // a missing picture draws nothing
        if (Record(node, float(q.x), float(q.y), float(q.x + q.w), float(q.y + q.h))) ++stats_.sprites;
        return;
    }
    const bool flip = node.flip_x != (node.size.x * scale.x < 0);
    const bool flip_v = node.size.y * scale.y < 0;
    const float angle = -node.WorldRotation();  // ours is counter-clockwise with y up, SDL's clockwise with y down
    const eng::Color c = node.color;
    const bool pie = node.fill_method == eng::FillMethod::Radial && fill < 1;
    const bool partial = fill < 1;

    SpriteLook look;
    if (shortcuts_ && !pie) {
        if ((c.r & c.g & c.b) != 255 && q.w * q.h >= kTintMinArea) {
            look.r = c.r;
            look.g = c.g;
            look.b = c.b;
        }
        if (c.a < 255 && q.w * q.h <= kFadeMaxArea)
            look.a = uint8_t(std::lround(std::lround(c.a * (kFadeLevels - 1) / 255.0) * 255.0 / (kFadeLevels - 1)));
        look.flip_x = flip;
        look.flip_y = flip_v;
        if (angle != 0 && !partial && std::max(q.w, q.h) <= kTurnMaxSide) {
            const int steps = SpriteLook::kTurnSteps;
            look.turn = ((int(std::lround(angle / 360.0f * steps)) % steps) + steps) % steps;
        }
    }
    const SpriteImage img = svgs_.Image(node.sprite, q.w, q.h, look);
    if (!img.texture) return;
    if (!Record(node, float(q.x), float(q.y), float(q.x + q.w), float(q.y + q.h))) return;
    ++stats_.sprites;
    if (pie) {
        QueuePie(img.texture, q.x, q.y, q.w, q.h, fill, flip, angle, SDL_Color{c.r, c.g, c.b, c.a});
        return;
    }

    Op op;
    op.tex = img.texture;
    const bool tinted = img.look.tinted();
    op.r = tinted ? 255 : c.r;
    op.g = tinted ? 255 : c.g;
    op.b = tinted ? 255 : c.b;
    op.a = img.look.a != 255 ? 255 : c.a;
    const bool mirrored_in = look.flip_x || look.flip_y;  // the texture is already the mirror image
    op.flip = mirrored_in ? 0 : (flip ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    op.angle = look.turn != 0 ? 0 : angle;
    op.src = {0, 0, q.w, q.h};
    op.dst = {q.x, q.y, q.w, q.h};
    op.centre = {q.w / 2, q.h / 2};
    if (look.turn != 0) {  // the turned picture is larger, centred where the sprite is
        op.src = {0, 0, img.w, img.h};
        op.dst = {q.x - (img.w - q.w) / 2, q.y - (img.h - q.h) / 2, img.w, img.h};
        op.centre = {img.w / 2, img.h / 2};
    } else if (node.fill_method == eng::FillMethod::Horizontal && partial) {
        int keep = int(std::lround(q.w * fill));
        if (keep < 1) return;
        op.src = {flip && !mirrored_in ? q.w - keep : 0, 0, keep, q.h};
        op.dst.w = keep;
    } else if (node.fill_method == eng::FillMethod::Vertical && partial) {
        int keep = int(std::lround(q.h * fill));
        if (keep < 1) return;
        op.src = {0, flip_v && !mirrored_in ? 0 : q.h - keep, q.w, keep};
        op.dst = {q.x, q.y + q.h - keep, q.w, keep};
        op.centre.y = q.h / 2 - (q.h - keep);
    }
    op.plain = op.angle == 0 && op.flip == 0;
    if (op.plain) {
        op.seen = OnOutput(img.bounds.trim, op.src, op.dst);
        if (op.a == 255 && (op.r & op.g & op.b) == 255) op.solid = OnOutput(img.bounds.solid, op.src, op.dst);
    } else {
        op.seen = TurnedBox(op.dst, op.angle, op.centre);
    }
    Queue(op);
}

void Renderer::DrawText(eng::Node& node, const Layer& view, float sx, float sy, eng::Vec2 scale) {
    const float unit = std::fabs(scale.y) * view.ppu;  // output pixels per local unit
    TextStyle style;
    style.px = std::min(512, int(std::lround(node.font_size * unit)));
    if (style.px < 1) return;
    const std::string& shown = eng::ShownText(node.text);
    style.face = FaceForText(node.bold ? FontFace::Bold : FontFace::Regular, shown);
    style.color = node.color;
    style.color.a = 255;
    if (node.outline.a > 0) {
        style.outline = node.outline;
        style.outline_px = std::max(1, int(std::lround(2.0f * unit)));
    }
    const float unit_x = std::fabs(scale.x) * view.ppu;
    style.wrap_px = node.wrap > 0 ? std::max(1, int(std::lround(node.wrap * unit_x))) : 0;
    style.align = node.align;

    const bool boxed = node.box.x > 0 && node.box.y > 0;
    const float box_w = boxed ? node.box.x * unit_x : node.size.x > 0 ? node.size.x * unit_x : node.wrap * unit_x;
    const float box_h = boxed ? node.box.y * unit : 0;
    std::string_view text = shown;
    TextSize size;
    bool cut = false;
    TextImage img;
    try {
        if (boxed) {
            // Shrink to the box; the floor is a legible size unless the text asks for less.
            const float min_font = node.min_font_size > 0 ? node.min_font_size
                                                          : std::min(node.font_size, eng::Node::kDefaultMinFont);
            const int min_px = std::max(1, int(std::lround(min_font * unit)));
            const FittedText& fit = texts_.Fit(text, style, int(std::floor(box_w)), int(std::floor(box_h)), min_px);
            text = fit.text;
            style = fit.style;
            size = fit.size;
            cut = fit.cut;
        } else if (measure_only_) {
            size = texts_.Measure(text, style);
        }
        if (!measure_only_) {
            img = texts_.Get(text, style);
            if (!img.texture) return;
            size = {img.w, img.h, img.pad};
        }
    } catch (const FontError& e) {
        if (!font_error_reported_) std::fprintf(stderr, "text: %s\n", e.what());
        font_error_reported_ = true;
        return;
    }
    if (size.w <= 0 || size.h <= 0) return;

    const int inner_w = size.w - 2 * size.pad;
    float left = sx - inner_w * 0.5f;
    if (node.align == eng::TextAlign::Left) left = sx - box_w * 0.5f + (boxed ? size.pad : 0);
    if (node.align == eng::TextAlign::Right) left = sx + box_w * 0.5f - inner_w - (boxed ? size.pad : 0);
    const SDL_Rect dst{int(std::lround(left)) - size.pad, int(std::lround(sy - size.h * 0.5f)), size.w, size.h};
    if (view.Outside(dst.x + size.w * 0.5f, dst.y + size.h * 0.5f, 0.5f * std::hypot(float(size.w), float(size.h))))
        return;
    if (!Record(node, float(dst.x), float(dst.y), float(dst.x + dst.w), float(dst.y + dst.h))) return;
    ++stats_.texts;
    node.drawn.font_px = float(style.px) / std::max(unit, 1e-6f);
    node.drawn.screen_px = float(style.px) / std::max(box_.scale, 1e-6f);
    if (boxed) {
        const float k = 1.0f / box_.scale;
        node.drawn.has_box = true;
        node.drawn.cut = cut;
        node.drawn.box = {(sx - box_w * 0.5f) * k, (sy - box_h * 0.5f) * k, (sx + box_w * 0.5f) * k,
                          (sy + box_h * 0.5f) * k};
    }
    if (measure_only_) return;
    Op op;
    op.tex = img.texture;
    op.a = node.color.a;
    op.src = {0, 0, img.w, img.h};
    op.dst = dst;
    op.angle = -node.WorldRotation();
    op.centre = {img.w / 2, img.h / 2};
    op.plain = op.angle == 0;
    op.seen = op.plain ? dst : TurnedBox(dst, op.angle, op.centre);
    Queue(op);
}

}  // namespace plat
