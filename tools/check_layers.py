#!/usr/bin/env python3
"""Checks the library graph of the engine and the game against the layer order.

Reads every `#include "src/<a>/..."` and `#include "engine/<m>/..."` in src/, app/, engine/ and
bench/, and the `slamvik_library`/`slamvik_bench` calls of their CMakeLists.txt. Fails, naming
file and line, on:
  - an include that goes against the game's layer order (upwards, or across libraries that
    stand side by side), or from the engine into the game;
  - an include of another library that the includer's DEPENDS does not name;
  - a DEPENDS entry of a game library that none of its includes uses;
  - a cycle among the libraries;
  - a game or benchmark file reaching into an engine module's detail/ folder.
An edge that cannot be removed yet stands in check_layers_allowlist.txt with its reason; an
entry that no longer matches anything is an error too, so the list only shrinks.
Prints the graph it found. Usage: check_layers.py [REPOSITORY_ROOT [ALLOWLIST]]
"""

import os
import re
import sys

# The game's order, lowest first; libraries in one step stand side by side and may not
# include each other. docs/architecture.md gives the reason for each step.
GAME_LAYERS = [
    ["slamvik_shell"],
    ["slamvik_profile"],
    ["slamvik_online"],
    ["slamvik_competitions"],
    ["slamvik_match"],
    ["slamvik_presentation", "slamvik_lockerroom", "slamvik_menu"],
    ["slamvik_dev"],
    ["slamvik_app"],
]
ROOTS = ["engine", "src", "server", "app", "bench"]
LIBRARY_CALL = re.compile(r"\b(slamvik_library|slamvik_bench)\(\s*([A-Za-z0-9_]+)([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"((src|engine)/([A-Za-z0-9_]+)/[^"]*)"')


def parse_targets(root):
    """Directory (relative) -> (target, kind, set of DEPENDS)."""
    targets = {}
    for top in ROOTS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            if "CMakeLists.txt" not in files:
                continue
            text = open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8").read()
            for call in LIBRARY_CALL.finditer(text):
                kind, name, body = call.group(1), call.group(2), call.group(3)
                deps, section = set(), None
                for word in body.split():
                    if word in ("SOURCES", "DEPENDS", "PRIVATE_DEPENDS"):
                        section = word
                    elif section in ("DEPENDS", "PRIVATE_DEPENDS"):
                        deps.add(word)
                targets[os.path.relpath(dirpath, root)] = (name, kind, deps)
    return targets


def library_of_include(path, path_kind, module, targets):
    """The library whose folder holds the header, the deepest one first (src/shell/dev is a
    library of its own inside src/shell); else the one named by the first folder."""
    d = os.path.dirname(path)
    while d.count("/") >= 2:
        if d in targets:
            return targets[d][0]
        d = os.path.dirname(d)
    return ("slamvik_" if path_kind == "src" else "engine_") + module


def owner_of(rel_file, targets):
    d = os.path.dirname(rel_file)
    while d:
        if d in targets:
            return targets[d]
        d = os.path.dirname(d)
    return None


def load_allowlist(path):
    entries = {}
    if not os.path.exists(path):
        return entries
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        m = re.fullmatch(r"(\S+)\s*->\s*(\S+)", text)
        if not m or "#" not in line:
            raise SystemExit(f"{path}:{number}: expected 'from -> to  # reason'")
        entries[(m.group(1), m.group(2))] = number
    return entries


def find_cycles(graph):
    cycles, state, stack = [], {}, []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                cycles.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return cycles


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    allow_path = (sys.argv[2] if len(sys.argv) > 2 else
                  os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers_allowlist.txt"))
    allow = load_allowlist(allow_path)
    used_allow = set()
    targets = parse_targets(root)
    by_name = {name: (d, kind, deps) for d, (name, kind, deps) in targets.items()}
    engine_modules = {n for n in by_name if n.startswith("engine_")}
    layer = {name: i for i, step in enumerate(GAME_LAYERS) for name in step}
    errors = []
    include_edges = {}  # (from, to) -> first "file:line"

    def allowed(edge):
        if edge in allow:
            used_allow.add(edge)
            return True
        return False

    for top in ROOTS:
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith((".h", ".cpp")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, f), root)
                owner = owner_of(rel, targets)
                if owner is None:
                    continue
                name, kind, deps = owner
                deps_expanded = set(deps) | (engine_modules if "engine" in deps else set())
                for number, line in enumerate(open(os.path.join(root, rel), encoding="utf-8", errors="replace"), 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = library_of_include(m.group(1), m.group(2), m.group(3), targets)
                    where = f"{rel}:{number}"
                    if target == name:
                        continue
                    include_edges.setdefault((name, target), where)
                    if "/detail/" in m.group(1) and not allowed((name, target + "/detail")):
                        errors.append(f"{where}: reaches into {m.group(1)}, which is private to {target}")
                    if target not in by_name:
                        errors.append(f"{where}: includes {m.group(1)}, but no library {target} exists")
                        continue
                    if target not in deps_expanded and not allowed((name, target)):
                        errors.append(f"{where}: includes {m.group(1)} but {name}'s DEPENDS does not name {target}")
                    if name.startswith("engine_") and target.startswith("slamvik_"):
                        errors.append(f"{where}: the engine includes the game ({m.group(1)})")
                    if name.startswith("slamvik_server") and target.startswith("slamvik_"):
                        errors.append(f"{where}: the game server includes the game ({m.group(1)})")
                    if name in layer and target in layer and layer[target] >= layer[name] and not allowed((name, target)):
                        how = "beside" if layer[target] == layer[name] else "above"
                        errors.append(f"{where}: {name} includes {m.group(1)} from {target}, which stands {how} it")

    # DEPENDS of game libraries name what their includes use, nothing more.
    for name, (d, kind, deps) in sorted(by_name.items()):
        if kind != "slamvik_library" or not name.startswith("slamvik_"):
            continue
        for dep in sorted(deps):
            if dep.startswith("slamvik_") and dep in layer and (name, dep) not in include_edges:
                errors.append(f"{d}/CMakeLists.txt: {name} DEPENDS on {dep}, which none of its files includes")

    # Cycles among the declared links and the includes, allowlisted edges left out: what
    # remains must already be a graph without cycles.
    graph = {}
    for name, (d, kind, deps) in by_name.items():
        graph.setdefault(name, set()).update(dep for dep in deps if dep in by_name and not allowed((name, dep)))
    for (a, b) in include_edges:
        if b in by_name and not allowed((a, b)):
            graph.setdefault(a, set()).add(b)
    for cycle in find_cycles(graph):
        errors.append("cycle: " + " -> ".join(cycle))

    for edge, number in sorted(allow.items(), key=lambda e: e[1]):
        if edge not in used_allow:
            errors.append(f"{allow_path}:{number}: '{edge[0]} -> {edge[1]}' matches nothing any more; remove it")

    print("Library graph (includes; [allowed] marks an allowlisted edge):")
    for name in sorted(graph, key=lambda n: (n.startswith("slamvik_"), layer.get(n, -1), n)):
        outs = sorted({b for (a, b) in include_edges if a == name and b in by_name})
        shown = [b + (" [allowed]" if (name, b) in allow else "") for b in outs]
        print(f"  {name} -> {', '.join(shown) if shown else '(nothing)'}")
    if errors:
        print(f"\n{len(errors)} layer problem(s):")
        for e in errors:
            print("  " + e)
        return 1
    print("\nNo layer problems.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
