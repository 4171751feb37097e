#!/usr/bin/env python3
"""Checks that every include runs down the floors of the house.

The floors below are the one place they are written down (the README's Layout
section points here). A source file under a floor may include its own floor's
files and any lower floor's, never a higher one. The rooms (core up to shell)
never include platform/: only app/ and the folders outside the house (tests,
bench, fuzz, tools) reach SDL, SQLite and curl through it. A file and its
header count as one unit; no circle of units may span two floors.

    tools/include_floors.py [ROOT]           exit 1 and one line per finding
    tools/include_floors.py --counts [ROOT]  the figures, findings or not
"""
import os
import re
import sys
from collections import defaultdict

# Lowest first.
FLOORS = ["engine", "platform", "core", "dig", "world", "progress", "draws",
          "rewards", "shell", "app"]
# Floors that must not see platform/ although it lies below them.
ROOMS = ["core", "dig", "world", "progress", "draws", "rewards", "shell"]
# Outside the house: they may include any floor, and no floor includes them.
OUTSIDE = ["tests", "bench", "fuzz", "tools"]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCE = (".h", ".cpp")


def sources(root):
    for top in FLOORS + OUTSIDE:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def includes(root, path):
    """The project files PATH includes, as paths from ROOT."""
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = f.read()
    found = []
    for target in INCLUDE.findall(text):
        if "/" not in target:  # a neighbour in the same folder
            target = os.path.dirname(path) + "/" + target
        if os.path.exists(os.path.join(root, target)):
            found.append(target)
    return found


def floor_of(path):
    top = path.split("/", 1)[0]
    return top if top in FLOORS else None


def unit_of(path):
    return os.path.splitext(path)[0]


def strong_components(graph):
    """Tarjan's components of GRAPH (node -> set of nodes), iteratively."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                out.append(sorted(component))
    return out


def examine(root):
    """Returns (findings, figures) for the tree at ROOT."""
    findings, upward = [], 0
    graph = defaultdict(set)
    lines = {}
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            lines[path] = sum(1 for _ in f)
        here = floor_of(path)
        for target in includes(root, path):
            there = floor_of(target)
            if target.split("/", 1)[0] in OUTSIDE and here:
                findings.append(f"{path}: includes {target}, which is outside the house")
                continue
            if here is None or there is None:
                continue
            if unit_of(target) != unit_of(path):
                graph[unit_of(path)].add(unit_of(target))
            graph.setdefault(unit_of(target), set())
            if FLOORS.index(there) > FLOORS.index(here):
                upward += 1
                findings.append(f"{path}: includes {target}, a floor up ({here} -> {there})")
            elif here in ROOMS and there == "platform":
                findings.append(f"{path}: includes {target}; rooms reach platform/ through the engine")
    circled = []
    for component in strong_components(graph):
        if len({floor_of(u) for u in component}) > 1:
            circled.extend(component)
            findings.append("circle between floors: " + " <-> ".join(component))
    house = [p for p in lines if floor_of(p)]
    longest = sorted(house, key=lambda p: -lines[p])[:8]
    figures = {
        "upward includes": upward,
        "units in circles between floors": len(circled),
        "files in circles between floors": sum(1 for p in lines if unit_of(p) in set(circled)),
        "longest files": [f"{p} {lines[p]}" for p in longest],
    }
    return findings, figures


def main(argv):
    counts = "--counts" in argv
    rest = [a for a in argv if a != "--counts"]
    root = rest[0] if rest else os.path.join(os.path.dirname(__file__), "..")
    findings, figures = examine(root)
    for line in findings:
        print(line)
    if counts:
        for key, value in figures.items():
            if isinstance(value, list):
                print(f"{key}:")
                for item in value:
                    print(f"  {item}")
            else:
                print(f"{key}: {value}")
        return 0
    if findings:
        print(f"{len(findings)} include(s) break the floors: "
              "engine < platform < core < dig < world < progress < draws < rewards < shell < app")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
