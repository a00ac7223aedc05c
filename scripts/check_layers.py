#!/usr/bin/env python3
"""Checks that every include in the source tree points down the layer order, and that no
two source files need each other.

Layers, lowest first (a folder's layer holds for every file under it):

  0 platform/
  1 state/                                  the program-wide state, declarations only
  2 core/                                   helpers: drawing, inks, text, fonts, sound, settings
  3 music/ records/ online/ level/
  4 frame/                                  the frame routine and what runs inside it: pause
                                            screen, options panel, display-mode switch with
                                            the asset loaders, engine test, shut-down
  5 play/ frontend/
  6 main.cpp and the files beside it       the program's top: start-up and the main loop
                                            (app.cpp), headless games (driver.cpp)
  7 tools/ bench/ tests/ fuzz/

A file may include headers of its own layer or of a lower one. Folders of one layer may use
each other, but two files (a header and its source count as one file) never include each
other, directly or round a longer loop; a header without a source of its own only declares,
so no loop runs through it. The tools and tests are not checked for loops.

Usage: scripts/check_layers.py [SOURCE_ROOT]   prints each fault; exits 1 when there is one.
       scripts/check_layers.py --self-test     runs the check on a small faulty tree.
A word it does not know, or a SOURCE_ROOT that is not a folder of sources, ends it with
status 2, named.
"""
import os
import re
import sys

LAYERS = [
    ("platform/", 0),
    ("state/", 1),
    ("core/", 2),
    ("music/", 3), ("records/", 3), ("online/", 3), ("level/", 3),
    ("frame/", 4),
    ("play/", 5), ("frontend/", 5),
    ("tools/", 7), ("bench/", 7), ("tests/", 7), ("fuzz/", 7),
]
NAMES = {0: "platform", 1: "state", 2: "core", 3: "music/records/online/level", 4: "frame",
         5: "play/frontend", 6: "top", 7: "tools/bench/tests/fuzz"}
TOP = 6
# Loops known and left for now, each as the whole group of files that reach each other; it
# is reported but does not fail the check. A group that grows or shrinks fails again. Meant
# for a merge that brings a loop which cannot be broken at once: say why beside it.
KNOWN_LOOPS = []
SOURCE_EXT = (".h", ".cpp", ".inc")
SKIP_DIRS = {".git", "data", "scripts"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    if "/" not in path:
        return TOP  # main.cpp and what sits beside it
    for prefix, layer in LAYERS:
        if path.startswith(prefix):
            return layer
    return None


def source_files(root):
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        if rel_top == ".":
            rel_top = ""
        # Build folders (build/, build-test/, ...) hold generated files only.
        dirs[:] = sorted(d for d in dirs
                         if not (rel_top == "" and (d in SKIP_DIRS or d.startswith("build"))))
        for name in sorted(files):
            if name.endswith(SOURCE_EXT):
                yield os.path.join(rel_top, name) if rel_top else name


def resolve(root, including, target):
    """The included file as a path from the root, or None for a generated or system file."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    if os.path.isfile(os.path.join(root, target)):
        return os.path.normpath(target)
    return None


def unit(path):
    """A header and its source are one file for the loop check."""
    stem, ext = os.path.splitext(path)
    return stem if ext in (".h", ".cpp") else path


def declares_only(root, path):
    """A header with no source of its own only declares what other files define: what it
    includes are the types it needs, not calls, so no loop runs through it."""
    stem, ext = os.path.splitext(path)
    return ext == ".h" and not os.path.isfile(os.path.join(root, stem + ".cpp"))


def strong_components(graph):
    """Tarjan's algorithm, iterative: the groups of nodes that reach each other."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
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
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def shortest_loop(graph, group):
    """One loop through the group's first member, for the report."""
    members = set(group)
    start = group[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph.get(node, ())):
            if child == start:
                loop = [node]
                while previous[loop[-1]] is not None:
                    loop.append(previous[loop[-1]])
                return list(reversed(loop)) + [start]
            if child in members and child not in previous:
                previous[child] = node
                queue.append(child)
    return group


HELP = """usage: check_layers.py [SOURCE_ROOT] | --self-test
Checks that every include in the source tree points down the layer order (platform/ <
state/ < core/ < music/ records/ online/ level/ < frame/ < play/ frontend/ < the files
beside main.cpp < tools/ bench/ tests/ fuzz/) and that no two source files need each
other. Prints each fault and exits 1 when there is one, 0 when there is none.

arguments:
  SOURCE_ROOT   the source tree to check (default: the one this script is in)
options:
  --self-test   runs the check on a small faulty tree and on wrong arguments
  -h, --help    this help

example:
  python3 scripts/check_layers.py .
"""


class BadArgument(Exception):
    """A word of the command line that cannot be used, with the reason."""


def read_args(args):
    """("help" | "self-test" | "check", root) from the words after the script's name."""
    if "-h" in args or "--help" in args:
        return "help", None
    mode, root = "check", None
    for word in args:
        if word == "--self-test":
            mode = "self-test"
        elif word.startswith("-") and len(word) > 1:
            raise BadArgument(f"{word}: no such option")
        elif root is None:
            root = word
        else:
            raise BadArgument(f"{word}: one word too many")
    if mode == "self-test":
        if root is not None:
            raise BadArgument(f"{root}: --self-test checks a tree of its own")
        return mode, None
    if root is None:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    elif not os.path.isdir(root):
        raise BadArgument(f"{root}: " + ("not a folder" if os.path.exists(root) else "no such folder"))
    root = os.path.abspath(root)
    if next(source_files(root), None) is None:
        raise BadArgument(f"{root}: holds no source files ({' '.join(SOURCE_EXT)})")
    return mode, root


def run(args):
    """The command line's work; its exit status."""
    try:
        mode, root = read_args(args)
    except BadArgument as bad:
        print(f"check_layers.py: {bad}\n(check_layers.py --help lists the options)", file=sys.stderr)
        return 2
    if mode == "help":
        print(HELP, end="")
        return 0
    if mode == "self-test":
        return self_test()
    return check(root)


def self_test():
    """The check on a small tree with one fault of each kind: every one must be named."""
    import contextlib
    import io
    import tempfile
    files = {
        "core/a.h": '#include "play/b.h"\n',        # reaches up
        "core/a.cpp": '#include "core/a.h"\n#include "core/c.h"\n',
        "core/c.h": "",
        "core/c.cpp": '#include "core/a.h"\n',      # a and c need each other
        "play/b.h": '#include "core/c.h"\n',
        "stray/d.cpp": "",                         # a folder with no layer
        "tests/t.cpp": '#include "play/b.h"\n',     # the tests may include anything
    }
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check(root)
    report = out.getvalue()
    wanted = ["core/a.h:1: includes play/b.h", "include loop: core/a <-> core/c",
              "stray/d.cpp: its folder has no layer", "3 layer fault(s)"]
    missing = [w for w in wanted if w not in report]
    if status != 1 or missing or "tests/t.cpp" in report:
        print(report + "self-test failed: " + ", ".join(missing))
        return 1
    wrong = self_test_arguments()
    if wrong:
        print("self-test failed: " + "; ".join(wrong))
        return 1
    print("self-test: every fault found, every wrong argument named")
    return 0


def self_test_arguments():
    """Each wrong command line must end with status 2 and name the word; --help says how to
    run it. Returns what went otherwise."""
    import contextlib
    import io
    import tempfile
    wrong = []
    with tempfile.TemporaryDirectory() as root:
        empty = os.path.join(root, "empty")
        os.makedirs(os.path.join(empty, "docs"))
        with open(os.path.join(empty, "docs", "notes.txt"), "w", encoding="utf-8") as f:
            f.write("no sources here\n")
        missing = os.path.join(root, "missing")
        cases = [
            (["--help"], 0, "usage: check_layers.py"),
            (["-h", "--bogus"], 0, "example:\n  python3 scripts/check_layers.py ."),
            (["--bogus"], 2, "check_layers.py: --bogus: no such option"),
            ([missing], 2, f"check_layers.py: {missing}: no such folder"),
            ([empty], 2, f"check_layers.py: {empty}: holds no source files"),
            ([os.path.join(empty, "docs", "notes.txt")], 2, "notes.txt: not a folder"),
            ([empty, empty], 2, f"check_layers.py: {empty}: one word too many"),
            (["--self-test", empty], 2, f"check_layers.py: {empty}: --self-test checks a tree of its own"),
        ]
        for args, want_status, says in cases:
            out, err = io.StringIO(), io.StringIO()
            with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
                status = run(args)
            said = out.getvalue() + err.getvalue()
            if status != want_status or says not in said:
                wrong.append(f"{' '.join(args)}: status {status}, said {said!r}")
    return wrong


def main():
    return run(sys.argv[1:])


def check(root):
    faults = 0
    graph = {}
    edges = {}
    for path in source_files(root):
        layer = layer_of(path)
        if layer is None:
            print(f"{path}: its folder has no layer; add it to the list in scripts/check_layers.py")
            faults += 1
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, path, match.group(1))
                if target is None:
                    continue
                target_layer = layer_of(target)
                if target_layer is not None and target_layer > layer:
                    print(f"{path}:{number}: includes {target}: layer {NAMES[layer]} "
                          f"reaches up to layer {NAMES[target_layer]}")
                    faults += 1
                a, b = unit(path), unit(target)
                # Loops among the tools and tests are theirs to keep.
                if a != b and layer < TOP + 1 and not declares_only(root, path):
                    graph.setdefault(a, set()).add(b)
                    graph.setdefault(b, set())
                    edges.setdefault((a, b), f"{path}:{number}")
    for group in strong_components(graph):
        members = set(group)
        if members in KNOWN_LOOPS:
            print(f"known include loop, left for now: {' '.join(group)}")
            continue
        # Every pair that needs each other directly, then one longer loop if no pair shows it.
        pairs = [(a, b) for a in group for b in sorted(graph[a])
                 if b in members and a < b and a in graph[b]]
        for a, b in pairs:
            print(f"include loop: {a} <-> {b} (at {edges[(a, b)]}, {edges[(b, a)]})")
            faults += 1
        if pairs and len(group) == 2:
            continue
        loop = shortest_loop(graph, group)
        steps = " -> ".join(loop)
        where = ", ".join(edges[(loop[i], loop[i + 1])] for i in range(len(loop) - 1))
        print(f"include loop: {steps} (at {where}; {len(group)} files in the loop's group: "
              f"{' '.join(group)})")
        faults += 1
    if faults:
        print(f"{faults} layer fault(s); the order is in scripts/check_layers.py")
        return 1
    print("layers: every include points down, no include loops")
    return 0


if __name__ == "__main__":
    sys.exit(main())
