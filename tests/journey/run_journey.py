#!/usr/bin/python3
"""Runs journey tests, each in a process of its own (so each gets its own X display and
buses; libatspi cannot change bus within a process).

    /usr/bin/python3 tests/journey/run_journey.py --app build/src/kinvora-tree \\
        [--shots DIR] [test_module | test_module.Class.test_name ...]

With no tests named, runs every test_*.py here. Screenshots and logs go to DIR/<test>/
(kept), or to a temporary folder that is kept only when its test fails."""
import argparse
import glob
import os
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree


def test_ids(names):
    sys.path.insert(0, HERE)
    loader = unittest.TestLoader()
    ids = []
    for name in names:
        module = name.split(".")[0]
        suite = loader.loadTestsFromName(name)
        stack = [suite]
        while stack:
            item = stack.pop(0)
            if isinstance(item, unittest.TestSuite):
                stack.extend(item)
            else:
                ids.append((module, item.id().split(".", 1)[1]))
    return ids


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", required=True, help="the built kinvora-tree")
    parser.add_argument("--shots", help="where each test keeps its screenshots and logs")
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    names = args.tests or sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(HERE, "test_*.py")))
    env = dict(os.environ, KINVORA_TREE=os.path.abspath(args.app), PYTHONDONTWRITEBYTECODE="1")
    if args.shots:
        env["KINVORA_JOURNEY_SHOTS"] = os.path.abspath(args.shots)
        os.makedirs(args.shots, exist_ok=True)
    failed = []
    started = time.time()
    for module, test in test_ids(names):
        sys.stdout.write("=== %s.%s\n" % (module, test))
        sys.stdout.flush()
        t0 = time.time()
        code = subprocess.call([sys.executable, os.path.join(HERE, module + ".py"), test], cwd=HERE, env=env)
        sys.stdout.write("=== %s.%s: %s in %.0f s\n" % (module, test, "passed" if code == 0 else "FAILED",
                                                       time.time() - t0))
        sys.stdout.flush()
        if code != 0:
            failed.append("%s.%s" % (module, test))
    sys.stdout.write("journey: %s in %.0f s\n" % ("all passed" if not failed else "failed: " + ", ".join(failed),
                                                  time.time() - started))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
