#!/usr/bin/env python3
"""The floors check on small made-up trees: what it must refuse and let pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import include_floors  # noqa: E402


def tree(files):
    """A temporary source tree: {path: [included paths]}."""
    root = tempfile.mkdtemp()
    for path, targets in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("#pragma once\n")
            for t in targets:
                f.write(f'#include "{t}"\n')
            f.write("#include <string>\n")
    return root


class Floors(unittest.TestCase):
    # (what, tree, findings that must appear (parts of lines), upward count)
    CASES = [
        ("downward and same-floor includes pass",
         {"engine/node.h": [], "core/state.h": ["engine/node.h"],
          "dig/tap.h": ["core/state.h"], "dig/tap.cpp": ["dig/tap.h", "fresh.h"], "dig/fresh.h": [],
          "shell/hud.cpp": ["dig/tap.h", "core/state.h"], "app/main.cpp": ["platform/sdl.h", "shell/hud.cpp"],
          "platform/sdl.h": ["engine/node.h"], "tests/dig/tap_test.cpp": ["app/main.cpp", "platform/sdl.h"]},
         [], 0),
        ("a room including a higher room",
         {"dig/tap.cpp": ["shell/hud.h"], "shell/hud.h": []},
         ["dig/tap.cpp: includes shell/hud.h, a floor up (dig -> shell)"], 1),
        ("engine including the platform",
         {"engine/node.cpp": ["platform/sdl.h"], "platform/sdl.h": []},
         ["a floor up (engine -> platform)"], 1),
        ("a room including the platform",
         {"world/ground.cpp": ["platform/sdl.h"], "platform/sdl.h": []},
         ["world/ground.cpp: includes platform/sdl.h; rooms reach platform/ through the engine"], 0),
        ("a room including a test's fixture",
         {"core/state.cpp": ["tests/core/fixture.h"], "tests/core/fixture.h": []},
         ["core/state.cpp: includes tests/core/fixture.h, which is outside the house"], 0),
        ("a circle between two rooms",
         {"dig/tap.h": [], "dig/tap.cpp": ["dig/tap.h", "world/front.h"],
          "world/front.h": [], "world/front.cpp": ["world/front.h", "dig/tap.h"]},
         ["circle between floors: dig/tap <-> world/front"], 1),
        ("a missing file is no finding",
         {"dig/tap.cpp": ["shell/gone.h"]},
         [], 0),
    ]

    def test_cases(self):
        for what, files, expected, upward in self.CASES:
            with self.subTest(what):
                findings, figures = include_floors.examine(tree(files))
                for part in expected:
                    self.assertTrue(any(part in f for f in findings), f"{part!r} not in {findings}")
                if not expected:
                    self.assertEqual(findings, [])
                self.assertEqual(figures["upward includes"], upward)

    def test_exit_status(self):
        clean = tree({"core/a.h": [], "dig/b.cpp": ["core/a.h"]})
        broken = tree({"core/a.cpp": ["dig/b.h"], "dig/b.h": []})
        self.assertEqual(include_floors.main([clean]), 0)
        self.assertEqual(include_floors.main([broken]), 1)


if __name__ == "__main__":
    unittest.main()
