#!/usr/bin/env python3
"""Checks that every parameterised case is listed by a name: neither a number nor a byte dump.

Runs each test program given with --gtest_list_tests. A case listed as "Name/3" has no name
generator; a parameter shown as "N-byte object <...>" has no PrintTo.
"""

import re
import subprocess
import sys

NUMBERED = re.compile(r"^\s+\S+/\d+(\s|$)")
BYTE_DUMP = re.compile(r"GetParam\(\) = \d+-byte object")


def main(programs):
    problems = []
    for program in programs:
        listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True, check=True)
        suite = ""
        for line in listing.stdout.splitlines():
            if not line.startswith(" "):
                suite = line.split()[0] if line.strip() else suite
            elif NUMBERED.search(line) or BYTE_DUMP.search(line):
                problems.append(f"{program}: {suite}{line.strip()}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
