#!/usr/bin/env python3
"""Checks that every include stays in its own layer or in what that layer links.

The table comes from the configuration (velbrook_write_layers): each target with the folders it
owns and the targets it links. Each library has one folder, src/NAME/ for its sources and
tests/NAME/ for its tests, and every include of a library's header begins with that folder, so
the include names the library it reaches into; an include found only beside the including file
is refused. A source may include what its target owns or links, transitively; a test may include
the same, the test files of those targets, and what its test program links besides. Test
support (files in tests/ outside every target's folders, and every *Support.h) may be included
by any test: its includes count as the includer's own. Every file in src/ and tools/ has to
belong to a target. A package's header (<nlohmann/json.hpp>, <pugixml.hpp> ...) may be included
only where the target or one it links declares that package.
"""

import argparse
import json
import os
import re
import sys
import tempfile

ROOTS = ("src", "tests", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.MULTILINE)
# The headers of a package, by how their names begin, and the imported targets that declare it.
PACKAGES = {
    "nlohmann/": {"nlohmann_json::nlohmann_json"},
    "pugixml": {"PkgConfig::pugixml"},
    "boost/": {"Boost::headers"},
    "openssl/": {"OpenSSL::Crypto", "OpenSSL::SSL"},
    "zlib.h": {"ZLIB::ZLIB"},
    "cairo": {"PkgConfig::cairo", "PkgConfig::pangocairo"},
    "pango/": {"PkgConfig::pangocairo"},
    "librsvg/": {"PkgConfig::librsvg_2_0"},
    "gdk-pixbuf/": {"PkgConfig::gdk_pixbuf_2_0"},
    "SDL2/": {"PkgConfig::sdl2", "PkgConfig::SDL2_mixer"},
}


class Layers:
    def __init__(self, table):
        self.owners = {}
        self.libraries = set()
        for target, entry in table.items():
            for folder in entry["dirs"]:
                rooted = folder.split("/", 1)[0] in ROOTS
                if not rooted:
                    self.libraries.add(folder)
                for path in [folder] if rooted else [f"src/{folder}", f"tests/{folder}"]:
                    self.owners[path] = target
        self.links = {target: set(entry["links"]) for target, entry in table.items()}
        self.test_links = {target: set(entry["test_links"]) for target, entry in table.items()}
        self.packages = {target: set(entry.get("packages", [])) for target, entry in table.items()}
        self.test_packages = {target: set(entry.get("test_packages", [])) for target, entry in table.items()}

    def library(self, include):
        """The library an include names by its first folder, if it names one."""
        first = include.split("/", 1)[0]
        return self.owners.get(f"src/{first}") if first in self.libraries else None

    def owner(self, path):
        """The target owning path (relative to the project), by its longest folder."""
        best = None
        for folder, target in self.owners.items():
            if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best[0])):
                best = (folder, target)
        return best[1] if best else None

    def reach(self, targets):
        seen, todo = set(), list(targets)
        while todo:
            target = todo.pop()
            if target not in seen:
                seen.add(target)
                todo.extend(self.links.get(target, ()))
        return seen

    def allowed(self, target, in_tests):
        own = {target} | self.links[target]
        return self.reach(own | self.test_links[target] if in_tests else own)


    def declared_packages(self, target, in_tests):
        declared = set(self.test_packages[target]) if in_tests else set()
        for reached in self.allowed(target, in_tests):
            declared |= self.packages.get(reached, set())
        return declared


def resolve(project, generated, path, include):
    """The project-relative file a quoted include names from the include roots, as the compiler
    searches them."""
    root = path.split("/", 1)[0]
    folders = ["src"] + (["tests"] if root == "tests" else []) + ["tools"]
    for folder in folders:
        candidate = os.path.normpath(os.path.join(folder, include))
        if os.path.isfile(os.path.join(project, candidate)):
            return candidate
    if generated and os.path.isfile(os.path.join(generated, include)):
        return os.path.normpath(os.path.join("src", include))
    return None


def beside(project, path, include):
    """Whether the include names a file in the including file's own folder."""
    return os.path.isfile(os.path.join(project, os.path.dirname(path), include))


def read(project, path):
    with open(os.path.join(project, path), encoding="utf-8") as file:
        return file.read()


def check_packages(layers, text, path, target, in_tests, problems):
    declared = layers.declared_packages(target, in_tests)
    for include in SYSTEM_INCLUDE.findall(text):
        for prefix, packages in PACKAGES.items():
            if include.startswith(prefix) and not packages & declared:
                problems.append(f"{path} ({target}): <{include}> comes from a package {target} does not declare")


def check_file(layers, project, generated, path, target, in_tests, seen, problems, via=()):
    allowed = layers.allowed(target, in_tests)
    text = read(project, path)
    check_packages(layers, text, via[0] if via else path, target, in_tests, problems)
    for include in INCLUDE.findall(text):
        where = " (through " + " -> ".join(via + (path,)) + ")" if via else ""
        found = resolve(project, generated, path, include)
        if found is None:
            if beside(project, path, include):
                problems.append(f'{via[0] if via else path}: "{include}" does not begin with its folder{where}')
            else:
                problems.append(f'{via[0] if via else path}: "{include}" is not found{where}')
            continue
        owner = layers.library(include) or layers.owner(found)
        support = found.startswith("tests/") and (owner is None or found.endswith("Support.h"))
        if support and in_tests:
            if (found, target) not in seen:
                seen.add((found, target))
                check_file(layers, project, generated, found, target, in_tests, seen, problems, via + (path,))
        elif owner is None:
            problems.append(f'{via[0] if via else path}: "{include}" belongs to no target{where}')
        elif owner not in allowed or (found.startswith("tests/") and not in_tests):
            problems.append(
                f'{via[0] if via else path} ({target}): "{include}" belongs to {owner}, '
                f"which {target} does not link{where}"
            )


def check(table, project, generated):
    layers = Layers(table)
    problems = []
    seen = set()
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(project, root)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), project)
                target = layers.owner(path)
                if target is None:
                    if root != "tests":
                        problems.append(f"{path}: belongs to no target")
                    continue
                check_file(layers, project, generated, path, target, root == "tests", seen, problems)
    return problems


def self_test():
    """The checker must catch an upward include, directly and through test support, an include
    that leaves out its library's folder, and a package header that no target on the way
    declares."""
    files = {
        "src/low/Low.h": "",
        "src/high/High.h": '#include "low/Low.h"\n',
        "src/low/Bad.cpp": '#include "high/High.h"\n',
        "src/low/Beside.cpp": '#include "Low.h"\n',
        "src/low/Json.cpp": "#include <nlohmann/json.hpp>\n",
        "src/high/Json.cpp": "#include <nlohmann/json.hpp>\n",
        "tests/Support.h": '#include "high/High.h"\n',
        "tests/low/LowTest.cpp": '#include "Support.h"\n#include "low/Low.h"\n',
        "tests/high/HighTest.cpp": '#include "Support.h"\n',
    }
    table = {
        "low": {"dirs": ["low"], "links": [], "test_links": ["low"]},
        "high": {"dirs": ["high"], "links": ["low"], "test_links": ["high"],
                 "packages": ["nlohmann_json::nlohmann_json"]},
    }
    with tempfile.TemporaryDirectory() as project:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(project, path)), exist_ok=True)
            with open(os.path.join(project, path), "w", encoding="utf-8") as file:
                file.write(text)
        problems = check(table, project, None)
    expected = ["src/low/Bad.cpp (low)", "src/low/Beside.cpp", "src/low/Json.cpp (low)", "tests/low/LowTest.cpp (low)"]
    found = sorted(problem.split(":")[0] for problem in problems)
    if found != expected:
        print("the checker reported", problems, "instead of", expected)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", help="the layers.json of a configured build")
    parser.add_argument("--project", help="the project's source folder")
    parser.add_argument("--generated", help="the folder of generated sources")
    parser.add_argument("--self-test", action="store_true", help="check the checker on a small tree")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    with open(args.table, encoding="utf-8") as file:
        table = json.load(file)
    problems = check(table, args.project, args.generated)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
