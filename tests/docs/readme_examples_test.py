#!/usr/bin/env python3
"""Runs every example of the README's console blocks and compares what it
prints with what the README shows, so that the README cannot drift.

usage: readme_examples_test.py README SOURCE_DIR BUILD_DIR

A console block (```console) holds commands, each on a line starting with
"$ ", each followed by the lines it prints (standard output and standard
error as they come), and, when it does not end with status 0, a last line
"(exit status N)". The commands of a block run one after another in a fresh
folder of the block's own, in which build/ is the build tree and docs/ the
source tree's docs/: a file one command writes is there for the next, and
goes nowhere else.
"""
import os, re, subprocess, sys, tempfile


def blocks(readme):
    """Each console block: a list of [line number, command, expected output, expected status]."""
    found, block, current = [], None, None
    with open(readme, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if block is None:
                if line.strip() == "```console":
                    block = []
                    found.append(block)
                continue
            if line.strip() == "```":
                block = current = None
                continue
            if line.startswith("$ "):
                current = [number, line[2:], [], 0]
                block.append(current)
            elif current is None:
                raise SystemExit(f"{readme}:{number}: output before any command in a console block")
            else:
                current[2].append(line)
    if block is not None:
        raise SystemExit(f"{readme}: a console block is not closed")
    for example in (e for b in found for e in b):
        output = example[2]
        if output and (m := re.fullmatch(r"\(exit status (\d+)\)", output[-1])):
            example[3] = int(m.group(1))
            output.pop()
    return found


def main():
    readme, source, build = sys.argv[1:4]
    found = blocks(readme)
    total = sum(len(b) for b in found)
    if not total:
        raise SystemExit(f"{readme}: no console examples found")
    failures = 0
    for block in found:
        with tempfile.TemporaryDirectory() as here:
            os.symlink(os.path.abspath(build), os.path.join(here, "build"))
            os.symlink(os.path.join(os.path.abspath(source), "docs"), os.path.join(here, "docs"))
            # As in a desktop session: Qt warns on standard error when it has no runtime folder.
            runtime = os.path.join(here, "runtime")
            os.mkdir(runtime, 0o700)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)
            for number, command, expected, status in block:
                run = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=here, env=env,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                got = run.stdout.decode("utf-8", "replace").split("\n")
                if got and got[-1] == "":
                    got.pop()
                if got != expected or run.returncode != status:
                    failures += 1
                    print(f"{readme}:{number}: {command}\n  exit status {run.returncode}, expected {status}")
                    for i in range(max(len(got), len(expected))):
                        g = got[i] if i < len(got) else "(nothing)"
                        e = expected[i] if i < len(expected) else "(nothing)"
                        if g != e:
                            print(f"  line {i + 1}: printed  {g!r}\n  line {i + 1}: expected {e!r}")
    print(f"{total - failures} of {total} README examples print what the README shows")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
