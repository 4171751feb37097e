import json
def fig(prefix, scale, extra=None):
    n = {"name": "stickman", "scale": scale, "behaviours": ["StickAnimator"] + (extra or []),
         "anim_params": {"idle": False},
         "children": [
            {"name": "s_leg_b", "sprite": f"ambience/{prefix}_leg", "size": [12, 26], "pos": [-7, 14], "order": 0},
            {"name": "s_leg_f", "sprite": f"ambience/{prefix}_leg", "size": [12, 26], "pos": [7, 14], "order": 3},
            {"name": "s_body", "sprite": f"ambience/{prefix}_body", "size": [34, 40], "pos": [0, 40], "order": 1},
            {"name": "s_head", "sprite": f"ambience/{prefix}_head", "size": [50, 50], "pos": [2, 92], "order": 2}]}
    return n
far = []
CROP = {"far_1": 36, "far_2": 27, "far_3": 20, "far_4": 16}  # as in make_ambience.py
DROP = {"far_1": 110}  # likewise: the nearest ridge's foot reaches down behind the dunes
WIDEN = {"far_1": 900, "far_2": 700, "far_3": 600, "far_4": 600}  # likewise: each ridge reaches this far past both ends
for name, w, off in [("far_4", 900, 106.1), ("far_3", 960, 212.2), ("far_2", 1100, 424.4), ("far_1", 1500, 1061)]:
    far.append({"name": name, "behaviours": ["Far_gun"], "children": [
        {"name": name + "_art", "sprite": "ambience/" + name, "size": [w + 2 * WIDEN[name], 160 - CROP[name] + DROP.get(name, 0)],
         "pos": [off, 80 - CROP[name] / 2 - DROP.get(name, 0) / 2]}]})
doc = {
 "_about": "Scenery around the play field: hills, clouds, birds, the train, the tractor, the guard, a walker, the compass and sparkles. Each group hangs itself into the surface scene at its order, so positions are local to the front scene (the surface at rest is 763 units up).",
 "templates": {
  "amb_train": {"sprite": "ambience/train", "size": [380, 48], "behaviours": ["STrain"]},
  "amb_sparkle": {"sprite": "ambience/sparkle", "size": [40, 40], "behaviours": ["Star1", "EffectHide"]}
 },
 "nodes": [
  {"name": "amb_back", "space": "world", "order": 0, "behaviours": ["AmbienceMount"], "_note": "behind the dunes, in front of the sky",
   "children": [
    {"name": "Front_gun_t", "pos": [-1448, -463], "behaviours": ["RollingBG"], "_note": "the parallax reference: rolls left and wraps"},
    {"name": "cloud", "behaviours": ["Far_gun"], "children": [
       {"name": "cloud_art", "sprite": "ambience/cloud_far", "size": [160, 90], "pos": [250, 330]}]},
    {"name": "cloud_band", "scale": 0.25, "pos": [0, -272], "children": [
       {"name": "clouds", "pos": [-1448, 0], "behaviours": ["RollingBG"], "children": [
          {"name": "clouds_art", "sprite": "ambience/cloud_strip", "size": [4600, 480], "pos": [2122, 0]}]}]},
    {"name": "pasture", "scale": 0.4, "pos": [-200, -318], "children": [
       {"name": "sky_sheep", "sprite": "ambience/sky_sheep", "size": [300, 180], "behaviours": ["SkySheep"]}]},
    *far,
    {"name": "flock", "scale": 0.1, "pos": [0, -305], "children": [
       {"name": "bird_1", "sprite": "ambience/bird", "size": [600, 300], "pos": [-5200, 0], "behaviours": ["Bird"]},
       {"name": "bird_2", "sprite": "ambience/bird", "size": [480, 240], "pos": [-8400, 650], "behaviours": ["Bird"]}]},
    {"name": "amb_train_spawner", "pos": [720, -432], "behaviours": ["AmbienceSpawner"],
     "anim_params": {"first": 8, "min_gap": 40, "max_gap": 80}}
   ]},
  {"name": "amb_mid", "space": "world", "order": 2, "behaviours": ["AmbienceMount"], "_note": "on the dunes, behind the rocket and the figures",
   "children": [
    {"name": "tractor_1", "sprite": "ambience/tractor", "size": [120, 80], "pos": [-330, -548], "behaviours": ["Tractor", "StuffBirth"]},
    {"name": "Boundary", "size": [40, 200], "pos": [560, -548]},
    {"name": "patrol", "scale": 0.2, "pos": [400, -575], "children": [
       {"name": "guard", "behaviours": ["Security"], "children": [fig("guard", 3.6)]}]},
    {"name": "walkway", "scale": 0.1, "pos": [0, -585], "children": [
       {"name": "Jungein_t", "pos": [2000, 0]},
       {"name": "walker", "pos": [4600, 0], "scale": [-1, 1], "behaviours": ["Jungein"],
        "children": [fig("walker", 7.5, ["Jungein_Foot"])]}]}
   ]},
  {"name": "amb_front", "space": "world", "order": 7, "behaviours": ["AmbienceMount"], "_note": "on the ground in front, clear of the miner",
   "children": [
    {"name": "compass", "sprite": "ambience/compass", "size": [80, 80], "pos": [312, -815], "children": [
       {"name": "needle", "sprite": "ambience/compass_needle", "size": [12, 44], "behaviours": ["Nachimpan"], "order": 1},
       {"name": "lamp", "pos": [26, 26], "order": 2, "behaviours": ["point"], "children": [
          {"name": "point", "sprite": "ambience/compass_light", "size": [16, 16]}]}]},
    {"name": "amb_sparkle_spawner", "pos": [0, -815], "size": [760, 110], "behaviours": ["AmbienceSpawner"],
     "anim_params": {"first": 1, "min_gap": 0.8, "max_gap": 2.2}}
   ]}
 ]}
json.dump(doc, open(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "../../scene/game/ambience.json"), "w"), indent=1, ensure_ascii=False)
