import common

HEAD = """# World, HUD and effect art

Every picture is an SVG at its natural size in the 640 x 960 portrait design space; the renderer
rasterises it at the window's scale. Names are paths relative to `assets/art` without `.svg`.

Drawing rules kept by every file: flat colour with one darker shade, 3-unit outline in a darker
version of the fill (never black), round joins; only paths, basic shapes, strokes, transforms and
linear/radial gradients with percentage or userSpaceOnUse coordinates (the SDL_image rasteriser
reads nothing else).
No text inside the pictures: counters, titles, labels and messages are drawn with
NanumSquareRound at run time over the spots noted below.

## Notes for placing the pieces

- Ground tint: `world/ground_1` ... `world/ground_5`, `world/ground_hide`, `world/block` and the
  floor lines are drawn in light neutral greys so that the layer tint multiplied over them gives
  the layer colour (soil 202,146,70; clay 128,83,19; rock 116,116,116; ice 201,232,250;
  ore 17,31,63). `world/ground_hide` and the tinted ground sprites may all use the layer-1 texture
  when only one texture is wanted; the others give each layer its own grain. Textures tile both ways.
- Decorations `world/ulluk_<n>_<layer>` are in full colour (they are shown with a white tint).
- Shaft walls `world/grrrr_total_muni` (narrow, cavity ~196 wide) and
  `world/grrrr_total_wide_muni` (wide, cavity ~330) are translucent dark, so they darken whatever
  layer colour is behind them. Their pattern repeats every 800 units and the canvas is 848 tall:
  the bottom 48 units repeat the top 48 and fade out while the next tile's top fades in, so place
  the tiles one period apart (overlapping by the band); the sum stays even whatever pixel the two
  edges round to. Nothing is outlined along the top or bottom edge.
- Floor line: the flashing line alternates `world/badak_line_jjin_3_w` (bright) and
  `world/badak_line_jjin_2_w` (dim); one picture serves both shaft widths (scale it in x).
- Cracks `fx/ground_gum_1` ... `_4` grow from the pickaxe's point at (120,14) of their 240 x 150
  canvas; place that point on the floor where the pickaxe lands. `fx/none_ui` is the empty picture.
- Bursts `fx/gum_big`, `fx/gum_big_1` ... `fx/gum_big_6` grow in size; each centre is at
  (width/2, 0.36 x height) and their upward rays are short because the floor is above.
- The buried tombstone picture is itself the crack state: `world/bisuk_m_1` (whole) ...
  `world/bisuk_m_5` (chipped, glyph glowing); all five share one 240 x 300 canvas.
- Gauges: each `_fill` sprite sits inside its `_frame` at the inset given and is cropped from the
  right by the fill amount. The star gauge stacks `star_gauge_bg` (white, tinted by the game),
  `star_gauge_fill` (cropped bottom-up) and `star_gauge_frame`.
- Depth bar: the track's centre is x = 300 of `hud/depth_bar`; the marker moves -275 ... +275
  from there; `hud/depth_marker` points at its bottom centre.
- Touch targets: top-bar buttons are 96 x 96, bottom-bar menu buttons 88 x 88, close 72 x 72.
- `hud/btn_auto` spins about its centre (48,47).
- Rocket cabin: `world/rocket_room` (820 x 1200) is centred on `rocket_t`; the floor line where the
  family stands is its y 850 (local -250), the wall shelf's top is at local y 34 (x 182-332) and the
  rug is centred at local (130,-335). Each `world/room_<piece>` stands on its canvas's bottom edge
  (feet 6-10 units up, a soft shadow below); back-wall pieces sit behind the family, front pieces in
  front of it.
- Blast door: `world/door_up` closes downward and carries its stripe and seal on the bottom edge,
  `world/door_down` closes upward with them on its top edge; the halves overlap by about 24 when shut.
- Fountains are drawn in full colour (show them with a white tint); their splash base sits 30 above
  the bottom edge, centred. `world/ending_bg` has the shaft mouth at (320,600) for the ending fountain.

## Sprites

| Name | Size | Meaning |
|---|---|---|
"""


def write_readme():
    rows = sorted(common.INDEX, key=lambda t: t[0])
    body = HEAD + "".join("| `%s` | %s x %s | %s |\n" % (n, common.f2(w), common.f2(h), m) for n, w, h, m in rows)
    open(common.ART + "/world/README.md", "w").write(body)
