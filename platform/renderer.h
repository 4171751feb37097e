#pragma once
// Draws an eng::Scene with SDL: the world layer through the camera, then the
// canvas on top, over the whole output: the 640x960 design fitted whole in
// its middle and the world and the anchored parts of the canvas reaching to
// its edges (see eng::Screen). The same code draws the window and offscreen
// pictures.
//
// A frame's copies are queued and issued at its end, so that the software
// renderer does only the pixel work one can see: what a later opaque picture
// hides is not drawn, see-through margins are skipped, opaque middles are
// copied without blending, and tints, mirrors and small rotations come baked
// into their own textures instead of being worked out per pixel every frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "platform/font.h"
#include "platform/svg_cache.h"
#include "platform/text.h"

#include <SDL2/SDL_render.h>


namespace plat {

// How an output of some pixel size shows the game.
struct OutputFit {
    int w = 0, h = 0;   // the output, in pixels
    float scale = 1;    // output pixels per design unit
    eng::Screen screen; // the output in design units (insets left at 0)
};
OutputFit FitOutput(int out_w, int out_h);

// An output point (e.g. a mouse position) to a screen point: design units,
// origin the output's top-left, y down. Every point of the output is one.
eng::Vec2 OutputToDesign(const OutputFit& fit, float x, float y);

class Renderer {
public:
    struct Stats {
        int nodes = 0;    // active nodes visited
        int sprites = 0;  // sprite draw calls
        int texts = 0;    // text draw calls
        int hidden = 0;   // sprite and text calls wholly under later opaque pictures, not issued
    };

    // Throws FontError when the game's fonts cannot be found.
    explicit Renderer(SDL_Renderer* target, std::string art_dir = DefaultArtDir());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole output to black and draws the scene over an out_w x
    // out_h output, the scene's screen taking that shape for the walk (its
    // insets kept). Does not present. Every node that drew gets its
    // Node::drawn record stamped with frame().
    void Draw(eng::Scene& scene, int out_w, int out_h);
    // The same walk and the same records, with the real font metrics, but
    // nothing drawn: needs no target (a Renderer made on nullptr measures).
    void Measure(eng::Scene& scene, int out_w, int out_h);
    void Measure(eng::Scene& scene);  // at the scene's own screen, one pixel a design unit
    // The stamp of the latest Draw or Measure; unique across renderers.
    uint64_t frame() const { return frame_; }

    const Stats& last_stats() const { return stats_; }
    // Forgets the cached textures of sprites and texts; they are made again when drawn.
    void DropTextures() {
        svgs_.DropTextures();
        texts_.DropTextures();
    }
    SvgCache& sprites() { return svgs_; }
    // Off: every call is issued whole, as the scene hands it, with no baked
    // looks and nothing skipped; for checking that the savings change nothing.
    void set_shortcuts(bool on) { shortcuts_ = on; }
    TextCache& texts() { return texts_; }

private:
    // One queued copy (or pie fill) of the frame.
    struct Op {
        SDL_Texture* tex = nullptr;
        SDL_Rect src{}, dst{};
        double angle = 0;
        SDL_Point centre{};
        int flip = 0;  // SDL_RendererFlip
        uint8_t r = 255, g = 255, b = 255, a = 255;
        SDL_Rect clip{};     // the clipping frames it is drawn inside
        SDL_Rect seen{};     // output pixels it may change: trimmed, or a box around it when turned
        SDL_Rect solid{};    // output pixels it covers with opaque colour; empty when none
        bool plain = false;  // an unturned, unmirrored 1:1 copy, which may be cut into parts
        int pie = -1;        // a pie fill: its vertices in pies_
        int first = 0, count = 0;  // its visible parts in parts_
    };
    struct Pie {  // a triangle fan over the texture
        SDL_Vertex v[8];
        int idx[18];
        int nv = 0, ni = 0;
    };
    struct Layer;
    void Queue(Op op);
    void QueuePie(SDL_Texture* tex, int x, int y, int w, int h, float fill, bool flip, float angle_deg,
                  SDL_Color color);
    void Flush();
    void Issue(const Op& op);
    void Walk(eng::Scene& scene, int out_w, int out_h);
    // Notes what a node drew, cut to its clipping frames; false when none of it shows.
    bool Record(eng::Node& node, float x0, float y0, float x1, float y1);
    void DrawLayer(eng::Node& layer, const Layer& view);
    void DrawNode(eng::Node& node, const Layer& view);
    void DrawSprite(eng::Node& node, const Layer& view, float sx, float sy, eng::Vec2 scale);
    void DrawText(eng::Node& node, const Layer& view, float sx, float sy, eng::Vec2 scale);

    SDL_Renderer* target_;
    FontLibrary fonts_;
    SvgCache svgs_;
    TextCache texts_;
    OutputFit box_;
    Stats stats_;
    bool font_error_reported_ = false;
    bool measure_only_ = false;
    uint64_t frame_ = 0;
    std::vector<eng::Node*> order_;  // scratch of the draw-order walk, reused every frame
    bool shortcuts_ = true;
    SDL_Rect clip_{};  // the whole output
    SDL_Rect cur_clip_{};  // the clipping frames of the node being drawn
    std::vector<SDL_Rect> clips_;  // the frames outside it, innermost last
    std::vector<Op> ops_;
    std::vector<Pie> pies_;
    std::vector<SDL_Rect> parts_, occluders_, scratch_;
};

// Draws into a memory surface with SDL's software renderer; needs no display.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int width = 640, int height = 960, std::string art_dir = DefaultArtDir());
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    void Draw(eng::Scene& scene);
    eng::Color PixelAt(int x, int y) const;  // output pixel, top-left origin
    bool SavePng(const std::string& path) const;

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* sdl() const { return sdl_; }
    Renderer& renderer() { return *renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// One picture of the scene; false (with a line on stderr) on failure.
bool RenderToPng(eng::Scene& scene, const std::string& path, int width = 640, int height = 960);

}  // namespace plat
