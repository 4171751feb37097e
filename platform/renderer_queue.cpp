// The end of a frame: the queued copies are sorted out from the top down
// (what opaque pictures hide is cut away), then issued in painter's order.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"
#include "platform/renderer_log.h"

namespace plat {

namespace {

// Hiding is worth tracking only for pictures that cover a fair area, the
// largest few of them; past kMaxParts a copy is drawn with what it has left.
constexpr long kMinOccluderArea = 64 * 64;
constexpr size_t kMaxOccluders = 16;
constexpr size_t kMaxParts = 24;

std::vector<DrawCall>* g_draw_log = nullptr;

// Notes a call about to be issued, with the renderer's state for it.
DrawCall& LogCall(SDL_Renderer* r, SDL_Texture* tex) {
    DrawCall& c = g_draw_log->emplace_back();
    c.texture = tex;
    SDL_RenderGetClipRect(r, &c.clip);
    SDL_GetTextureColorMod(tex, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(tex, &c.a);
    SDL_GetTextureBlendMode(tex, &c.blend);
    return c;
}

void LogCopy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst, double angle = 0,
             SDL_Point centre = {}, int flip = 0) {
    DrawCall& c = LogCall(r, tex);
    c.src = src;
    c.dst = dst;
    c.angle = angle;
    c.centre = centre;
    c.flip = SDL_RendererFlip(flip);
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
long Area(const SDL_Rect& r) { return Empty(r) ? 0 : long(r.w) * r.h; }

SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (Empty(a) || Empty(b) || !SDL_IntersectRect(&a, &b, &out)) return {};
    return out;
}

// a minus b as up to four rectangles: the bands above and below b, then left and right of it.
template <class Out>
void Subtract(const SDL_Rect& a, const SDL_Rect& b, Out&& out) {
    const SDL_Rect m = Meet(a, b);
    if (Empty(m)) {
        out(a);
        return;
    }
    if (m.y > a.y) out(SDL_Rect{a.x, a.y, a.w, m.y - a.y});
    if (m.y + m.h < a.y + a.h) out(SDL_Rect{a.x, m.y + m.h, a.w, a.y + a.h - (m.y + m.h)});
    if (m.x > a.x) out(SDL_Rect{a.x, m.y, m.x - a.x, m.h});
    if (m.x + m.w < a.x + a.w) out(SDL_Rect{m.x + m.w, m.y, a.x + a.w - (m.x + m.w), m.h});
}

void Rotate(float& x, float& y, float c, float s) {
    float rx = x * c - y * s, ry = x * s + y * c;
    x = rx;
    y = ry;
}

}  // namespace

void SetDrawLog(std::vector<DrawCall>* log) { g_draw_log = log; }

void Renderer::Queue(Op op) {
    if (Empty(op.seen)) return;  // nothing but clear pixels
    op.clip = cur_clip_;
    ops_.push_back(op);
}

// Clockwise pie from 12 o'clock covering `fill` of the turn, as a triangle
// fan over the texture. Corners of the box are fan points so the texture
// maps linearly.
void Renderer::QueuePie(SDL_Texture* tex, int qx, int qy, int qw, int qh, float fill, bool flip, float angle_deg,
                        SDL_Color color) {
    Pie p;
    const float end = fill * 360.0f;
    float angles[7];
    int n = 0;
    angles[n++] = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end) angles[n++] = corner;
    angles[n++] = end;
    const float cx = qx + qw * 0.5f, cy = qy + qh * 0.5f;
    const float rad = angle_deg * float(M_PI) / 180.0f, c = std::cos(rad), s = std::sin(rad);
    auto vertex = [&](float nx, float ny) {  // nx, ny in -0.5..0.5, y down
        float x = nx * qw, y = ny * qh;
        Rotate(x, y, c, s);
        float u = flip ? 0.5f - nx : nx + 0.5f;
        return SDL_Vertex{{cx + x, cy + y}, color, {u, ny + 0.5f}};
    };
    p.v[0] = vertex(0, 0);
    for (int i = 0; i < n; ++i) {
        float a = angles[i] * float(M_PI) / 180.0f;
        float dx = std::sin(a), dy = -std::cos(a);
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        p.v[i + 1] = vertex(dx * t, dy * t);
    }
    p.nv = n + 1;
    for (int i = 1; i < n; ++i) {
        p.idx[p.ni++] = 0;
        p.idx[p.ni++] = i;
        p.idx[p.ni++] = i + 1;
    }
    float x0 = p.v[0].position.x, y0 = p.v[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < p.nv; ++i) {
        x0 = std::min(x0, p.v[i].position.x);
        y0 = std::min(y0, p.v[i].position.y);
        x1 = std::max(x1, p.v[i].position.x);
        y1 = std::max(y1, p.v[i].position.y);
    }
    Op op;
    op.tex = tex;
    op.pie = int(pies_.size());
    op.seen = {int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1 - x0)) + 3,
               int(std::ceil(y1 - y0)) + 3};
    pies_.push_back(p);
    Queue(op);
}

void Renderer::Flush() {
    // From the top down: each copy keeps the parts of it no later opaque
    // picture covers, then its own opaque middle hides what lies beneath.
    parts_.clear();
    occluders_.clear();
    for (size_t i = ops_.size(); i-- > 0;) {
        Op& op = ops_[i];
        op.first = int(parts_.size());
        op.count = 0;
        const SDL_Rect seen = Meet(op.seen, op.clip);
        if (Empty(seen)) continue;
        parts_.push_back(seen);
        if (shortcuts_) {
            for (const SDL_Rect& o : occluders_) {
                scratch_.clear();
                for (size_t k = size_t(op.first); k < parts_.size(); ++k)
                    Subtract(parts_[k], o, [&](const SDL_Rect& r) { scratch_.push_back(r); });
                if (scratch_.size() > kMaxParts) break;  // drawn with what is left, which is never too little
                parts_.resize(size_t(op.first));
                parts_.insert(parts_.end(), scratch_.begin(), scratch_.end());
                if (parts_.size() == size_t(op.first)) break;
            }
            const SDL_Rect solid = Meet(op.solid, op.clip);
            if (Area(solid) >= kMinOccluderArea) {
                if (occluders_.size() < kMaxOccluders) {
                    occluders_.push_back(solid);
                } else {  // full: the largest ones hide the most
                    auto least = std::min_element(occluders_.begin(), occluders_.end(),
                                                  [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
                    if (Area(*least) < Area(solid)) *least = solid;
                }
            }
        }
        op.count = int(parts_.size()) - op.first;
        if (op.count == 0 && op.pie < 0) ++stats_.hidden;
    }
    for (const Op& op : ops_)
        if (op.count > 0) Issue(op);
}

void Renderer::Issue(const Op& op) {
    SDL_SetTextureColorMod(op.tex, op.r, op.g, op.b);
    SDL_SetTextureAlphaMod(op.tex, op.a);
    const SDL_Rect* parts = parts_.data() + op.first;
    auto copy = [&](const SDL_Rect& part, SDL_BlendMode blend) {
        // A plain copy is 1:1, so a part of the output is the same part of the texture.
        const SDL_Rect src{op.src.x + part.x - op.dst.x, op.src.y + part.y - op.dst.y, part.w, part.h};
        SDL_SetTextureBlendMode(op.tex, blend);
        if (g_draw_log) LogCopy(target_, op.tex, src, part);
        SDL_RenderCopy(target_, op.tex, &src, &part);
    };
    if (op.plain && shortcuts_) {
        for (int k = 0; k < op.count; ++k) {
            const SDL_Rect core = Meet(parts[k], op.solid);
            if (Empty(core)) {
                copy(parts[k], SDL_BLENDMODE_BLEND);
                continue;
            }
            copy(core, SDL_BLENDMODE_NONE);  // opaque: the pixels as they are, no blending to do
            Subtract(parts[k], core, [&](const SDL_Rect& r) { copy(r, SDL_BLENDMODE_BLEND); });
        }
        SDL_SetTextureBlendMode(op.tex, SDL_BLENDMODE_BLEND);
        return;
    }
    // Turned, mirrored and pie copies are cut by the clip rectangle instead.
    const SDL_Rect all = Meet(op.seen, op.clip);
    // Else drawn whole: nothing covers it and no frame cuts it.
    const bool clipped = !(op.count == 1 && SDL_RectEquals(&parts[0], &all) && SDL_RectEquals(&op.clip, &clip_));
    for (int k = 0; k < op.count; ++k) {
        if (clipped) SDL_RenderSetClipRect(target_, &parts[k]);
        if (op.pie >= 0) {
            const Pie& p = pies_[size_t(op.pie)];
            SDL_SetTextureColorMod(op.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.tex, 255);
            if (g_draw_log) {
                DrawCall& c = LogCall(target_, op.tex);
                c.vertices.assign(p.v, p.v + p.nv);
                c.indices.assign(p.idx, p.idx + p.ni);
            }
            SDL_RenderGeometry(target_, op.tex, p.v, p.nv, p.idx, p.ni);
        } else if (op.angle == 0 && op.flip == 0) {
            if (g_draw_log) LogCopy(target_, op.tex, op.src, op.dst);
            SDL_RenderCopy(target_, op.tex, &op.src, &op.dst);
        } else {
            if (g_draw_log) LogCopy(target_, op.tex, op.src, op.dst, op.angle, op.centre, op.flip);
            SDL_RenderCopyEx(target_, op.tex, &op.src, &op.dst, op.angle, &op.centre, SDL_RendererFlip(op.flip));
        }
        if (clipped) SDL_RenderSetClipRect(target_, &clip_);
    }
}

}  // namespace plat
