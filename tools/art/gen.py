import sys, importlib
import common
mods = sys.argv[1:] or ["surface", "ground", "fx", "hud", "cabin", "events"]
for m in mods:
    importlib.import_module(m).build()
if not sys.argv[1:]:
    import readme
    readme.write_readme()
print(len(common.INDEX))
