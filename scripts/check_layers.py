#!/usr/bin/env python3
"""The layering as a build fact: every `#include "..."` (and every include of SDL, libpng, CLI11
or GoogleTest) of a file must name a header of a library that the file's own library links.

The graph comes from the CMakeLists.txt files themselves: add_library, add_executable,
target_sources and target_link_libraries, with the variables, include()s and foreach loops they
use. A file belongs to the target that compiles it; a header to the target that compiles the
.cpp of its name beside it, else to the one HEADER_HOMES names, else to the target that compiles
most of its folder's files. A target sees itself, what it links (PUBLIC, PRIVATE or INTERFACE)
and, through each of those, what they link PUBLIC or INTERFACE, as CMake's usage requirements go.

    scripts/check_layers.py          # exit 0 when clean, 1 with one line per crossing
"""
import collections
import glob
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The CMake projects: the game's, and the browser's (which builds platform/web and reuses the
# game's folders under the same library names).
PROJECTS = ["CMakeLists.txt", "web/CMakeLists.txt"]
# Folders whose build is made from other targets' properties (the fuzz targets take the tool's
# sources and links through get_target_property, which this reader does not follow): their
# files are not checked.
SKIPPED = ("fuzz/",)

# Headers that have no .cpp of their own and live in a folder of several libraries.
HEADER_HOMES = {
    "engine/hooks.h": "engine_interface",
    "engine/player.h": "engine_interface",
    "engine/request.h": "engine_interface",
    "engine/types.h": "engine_interface",
    "platform/failure.h": "platform_files",
}

# Outside libraries, by the first part of their header's name.
EXTERNAL = [
    (re.compile(r"SDL2?/|SDL[_.]"), "SDL2::SDL2"),
    (re.compile(r"png\.h$"), "PNG::PNG"),
    (re.compile(r"CLI/"), "CLI11::CLI11"),
    (re.compile(r"gtest/"), "GTest::gtest"),
    (re.compile(r"gmock/"), "GTest::gmock"),
]
# What linking one of GoogleTest's libraries brings.
IMPLIED = {
    "GTest::gtest_main": ["GTest::gtest"],
    "GTest::gmock_main": ["GTest::gmock", "GTest::gtest"],
    "GTest::gmock": ["GTest::gtest"],
}


# Header-only helpers of test programs, part of whichever program includes them: their own
# includes are checked against each includer.
INLINE_HEADERS = {"tests/support/window_events.h"}


class Graph:
    def __init__(self):
        self.sources = collections.defaultdict(list)  # file (relative to ROOT) -> targets
        self.links = collections.defaultdict(lambda: collections.defaultdict(set))
        self.merged = {}  # an object library -> the library its objects are part of

    def add_sources(self, target, files):
        for path in files:
            if target not in self.sources[path]:
                self.sources[path].append(target)

    def home(self, target):
        return self.merged.get(target, target)


def strip_comments(text):
    return re.sub(r"#[^\n]*", "", re.sub(r"#\[\[.*?\]\]", "", text, flags=re.S))


def commands(text):
    """Every command of a CMake file as (name, [arguments]), generator expressions kept whole."""
    text = strip_comments(text)
    end = 0
    for match in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", text):
        if match.start() < end:
            continue  # a word inside the arguments of the command before
        depth, i = 1, match.end()
        while depth and i < len(text):
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        body, end = text[match.end() : i - 1], i
        yield match.group(1).lower(), re.findall(r'"[^"]*"|\$<[^>]*>|[^\s"]+', body)


def expand(word, variables):
    """${name} replaced until none is left; a list variable becomes several words."""
    for _ in range(10):
        new = re.sub(r"\$\{(\w+)\}", lambda m: variables.get(m.group(1), ""), word)
        if new == word:
            break
        word = new
    return [w for w in word.split(";") if w]


def read_cmake(path, variables, graph, source_dir):
    """Reads one CMake file into the graph, in the scope `variables` (an include() shares its
    includer's)."""
    with open(path, encoding="utf-8") as f:
        items = list(commands(f.read()))
    outer = variables.get("CMAKE_CURRENT_LIST_DIR")
    variables["CMAKE_CURRENT_LIST_DIR"] = os.path.dirname(path)
    run(items, variables, graph, source_dir)
    variables["CMAKE_CURRENT_LIST_DIR"] = outer or source_dir


def run(items, variables, graph, source_dir):
    i = 0
    while i < len(items):
        name, args = items[i]
        words = [w for a in args for w in expand(a.strip('"'), variables)]
        if name == "foreach":
            depth, j = 1, i + 1
            while depth:
                depth += {"foreach": 1, "endforeach": -1}.get(items[j][0], 0)
                j += 1
            values = words[2:] if len(words) > 1 and words[1] in ("IN",) else words[1:]
            if values[:1] == ["LISTS"]:
                values = [v for var in values[1:] for v in expand("${%s}" % var, variables)]
            elif values[:1] == ["ITEMS"]:
                values = values[1:]
            for value in values:
                variables[words[0]] = value
                run(items[i + 1 : j - 1], variables, graph, source_dir)
            i = j
            continue
        command(name, words, variables, graph, source_dir)
        i += 1


def relative(path, source_dir):
    full = os.path.normpath(os.path.join(source_dir, path))
    return os.path.relpath(full, ROOT) if full.startswith(ROOT + os.sep) else None


KEYWORDS = {"STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE", "EXCLUDE_FROM_ALL", "PUBLIC",
            "PRIVATE", "WIN32", "IMPORTED", "GLOBAL"}


def command(name, words, variables, graph, source_dir):
    if name == "set" and words:
        variables[words[0]] = ";".join(w for w in words[1:] if w != "PARENT_SCOPE")
    elif name == "file" and words[:1] == ["GLOB"]:
        patterns = [w for w in words[2:] if w not in ("LIST_DIRECTORIES", "true", "false")]
        variables[words[1]] = ";".join(sorted(p for w in patterns for p in glob.glob(w)))
    elif name == "list" and words[:1] == ["TRANSFORM"] and words[2:3] == ["PREPEND"]:
        variables[words[1]] = ";".join(words[3] + w for w in expand("${%s}" % words[1], variables))
    elif name == "get_filename_component" and len(words) >= 2:
        variables[words[0]] = os.path.normpath(os.path.join(source_dir, words[1]))
    elif name == "include" and words and words[0].endswith(".cmake"):
        read_cmake(os.path.normpath(os.path.join(source_dir, words[0])), variables, graph,
                   source_dir)
    elif name == "add_subdirectory" and words:
        sub = os.path.normpath(os.path.join(source_dir, words[0]))
        inside = relative(sub, ROOT)
        if inside and os.path.exists(sub + "/CMakeLists.txt"):
            read_cmake(os.path.join(sub, "CMakeLists.txt"),
                       dict(variables, CMAKE_CURRENT_SOURCE_DIR=sub), graph, sub)
    elif name in ("add_library", "add_executable", "target_sources") and words:
        for w in words[1:]:
            if w.startswith("$<TARGET_OBJECTS:"):
                graph.merged[w[len("$<TARGET_OBJECTS:") : -1]] = words[0]
        files = [relative(w, source_dir) for w in words[1:]
                 if w not in KEYWORDS and not w.startswith("$<")]
        graph.add_sources(words[0], [f for f in files if f and not f.startswith("build")])
        graph.links[words[0]]  # a target with no links is a target too
    elif name == "target_link_libraries" and words:
        scope = "PUBLIC"
        for w in words[1:]:
            if w in ("PUBLIC", "PRIVATE", "INTERFACE"):
                scope = w
            elif not w.startswith(("$<", "-")):
                graph.links[words[0]][scope].add(w)


def read_graph():
    graph = Graph()
    for project in PROJECTS:
        path = os.path.join(ROOT, project)
        top = os.path.dirname(path)
        base = {"PROJECT_SOURCE_DIR": top, "CMAKE_CURRENT_SOURCE_DIR": top,
                "CMAKE_SOURCE_DIR": top, "CMAKE_CURRENT_BINARY_DIR": os.path.join(ROOT, "build")}
        read_cmake(path, base, graph, top)
    return graph


def visible(graph, target):
    """The target itself, what it links, and what those pass on (PUBLIC, INTERFACE)."""
    seen, todo = {target}, [(target, True)]
    while todo:
        current, direct = todo.pop()
        scopes = ("PUBLIC", "PRIVATE", "INTERFACE") if direct else ("PUBLIC", "INTERFACE")
        for scope in scopes:
            for dep in graph.links.get(current, {}).get(scope, ()):
                for lib in [dep] + IMPLIED.get(dep, []):
                    if lib not in seen:
                        seen.add(lib)
                        todo.append((lib, False))
    return seen


def owners(graph, path):
    """The targets a file is part of: every one that compiles it (or the .cpp of its name)."""
    if path in HEADER_HOMES:
        return [HEADER_HOMES[path]]
    stem = os.path.splitext(path)[0]
    for candidate in (path, stem + ".cpp"):
        if graph.sources.get(candidate):
            return list(dict.fromkeys(graph.home(t) for t in graph.sources[candidate]))
    folder = os.path.dirname(path)
    counts = collections.Counter(graph.home(ts[0]) for f, ts in graph.sources.items()
                                 if ts and os.path.dirname(f) == folder)
    return [counts.most_common(1)[0][0]] if counts else []


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def includes(path):
    """(line, kind, name, the included file relative to ROOT or None) for each include."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        kind, name = match.groups()
        line = text.count("\n", 0, match.start()) + 1
        beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
        header = beside if os.path.exists(os.path.join(ROOT, beside)) else name
        yield line, kind, name, header if kind == '"' and os.path.exists(
            os.path.join(ROOT, header)) else None


def crossings_of(graph, path, target, sees):
    found = []
    for line, kind, name, header in includes(path):
        if header in INLINE_HEADERS:
            found += crossings_of(graph, header, target, sees)
            continue
        if kind == "<":
            needed = [[lib] for pattern, lib in EXTERNAL if pattern.match(name)]
        elif header is None:
            continue  # a system header, or one generated at build time
        else:
            needed = [owners(graph, header)]
        for libs in needed:
            if libs and not sees.intersection(libs):
                found.append(f"{path}:{line}: {target} includes {name}, a header of "
                             f"{' or '.join(libs)}, which {target} does not link")
    return found


def crossings(graph, files):
    """One line for every include that names a library its file's library does not see. A file
    that several targets compile must keep to each; a header needs only one of its homes."""
    found = []
    for path in files:
        if path in INLINE_HEADERS:
            continue
        targets = owners(graph, path)
        if path.endswith(".h"):
            targets = targets[:1] if targets else []
            sees = set().union(*(visible(graph, t) for t in owners(graph, path))) if targets else set()
            for target in targets:
                found += crossings_of(graph, path, target, sees)
            continue
        for target in targets:
            found += crossings_of(graph, path, target, visible(graph, target))
    return list(dict.fromkeys(found))


def main():
    graph = read_graph()
    listed = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    files = [f for f in listed if not f.startswith(SKIPPED)]
    found = crossings(graph, files)
    for line in found:
        print(line)
    checked = sum(1 for f in files if owners(graph, f))
    if found:
        print(f"check_layers: {len(found)} includes cross the library graph", file=sys.stderr)
        return 1
    print(f"check_layers: the includes of {checked} files keep to the library graph",
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
