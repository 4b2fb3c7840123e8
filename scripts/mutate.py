#!/usr/bin/env python3
"""Mutation testing: how many small faults planted in the code do the tests catch?

Draws N one-line mutants at random (seeded, so a run can be repeated) from the C++ files of the
folders named, and for each one builds a copy of the committed tree with the mutant in it and
runs ctest (the browser tests aside). A mutant is caught when a test fails or the build's
tests time out; it survives when every test passes. A mutant that does not compile counts for
neither. The report (build-mutate/report.md) gives the score and every survivor with its diff;
build-mutate/mutants.json keeps the mutants, so that --replay can try the survivors again
against a later commit.

    scripts/mutate.py --seed 7 --count 100 board engine records settings game display
    scripts/mutate.py --replay build-mutate/survivors.json

Not part of CI: run it by hand before a big change, or after adding tests to see what they
catch. It takes about half a minute a mutant with -j3.
"""

import argparse
import io
import json
import random
import re
import shutil
import subprocess
import sys
import tarfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BrowserTests = "^web_"  # the browser build and the tests in a browser (WebKeys.* stay)

# Binary operators stand between blanks in this code (clang-format puts them there), which
# keeps template brackets and the stream operators out of the relational mutants.
OperatorSwaps = {
    " < ": [" <= "],
    " <= ": [" < "],
    " > ": [" >= "],
    " >= ": [" > "],
    " == ": [" != "],
    " != ": [" == "],
    " && ": [" || "],
    " || ": [" && "],
    " + ": [" - "],
    " - ": [" + "],
    " * ": [" / "],
    " += ": [" -= "],
    " -= ": [" += "],
    "++": ["--"],
    "--": ["++"],
}


def code_part(line):
    """The line with its string and character literals blanked and its comment cut off, so
    that mutants change code only; the columns stay where they were."""
    out = []
    i = 0
    quote = None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            out.append(" " if c != quote else c)
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(c)
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)[: len(line)]


def line_mutants(line):
    """Every one-line mutant of a line of C++: (description, mutated line)."""
    code = code_part(line)
    stripped = code.strip()
    if (not stripped or stripped.startswith("#") or "assert" in stripped
            or stripped.startswith("/*") or stripped.startswith("*")):
        return []
    found = []
    for before, afters in OperatorSwaps.items():
        for m in re.finditer(re.escape(before), code):
            if before in ("++", "--") and code[m.start():m.start() + 3] in ("+++", "---"):
                continue
            for after in afters:
                found.append((f"'{before.strip()}' -> '{after.strip()}'",
                              line[:m.start()] + after + line[m.end():]))
    for m in re.finditer(r"(?<![\w.])(\d+)(?![\w.'])", code):
        n = int(m.group(1))
        for k in sorted({n + 1, n - 1 if n > 0 else 1}):
            found.append((f"{n} -> {k}", line[:m.start()] + str(k) + line[m.end():]))
    for word, other in (("true", "false"), ("false", "true")):
        for m in re.finditer(rf"\b{word}\b", code):
            found.append((f"{word} -> {other}", line[:m.start()] + other + line[m.end():]))
    for m in re.finditer(r"!(?!=)", code):
        found.append(("'!' dropped", line[:m.start()] + line[m.end():]))
    # A statement of its own (a call or an assignment) left out.
    if (re.match(r"^\s*[A-Za-z_][\w.:\->\[\]]*\s*(\(.*\)|[-+*/|&]?=[^=].*);\s*$", code)
            and not re.match(r"^\s*(return|const|constexpr|static|auto|using|int|bool|double|"
                             r"char|size_t|std::|unsigned|long|uint|int\d)", code)):
        found.append(("statement deleted", ""))
    return found


def candidates(folders):
    """Every mutant of the named folders' .cpp files, in a fixed order."""
    result = []
    for folder in folders:
        base = ROOT / folder
        files = [base] if base.is_file() else sorted(base.rglob("*.cpp"))
        for path in files:
            rel = path.relative_to(ROOT).as_posix()
            if rel.startswith(("tests/", "fuzz/", "build")):
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").split("\n")
            for number, line in enumerate(lines, 1):
                for description, after in line_mutants(line):
                    result.append({"file": rel, "line": number, "before": line,
                                   "after": after, "what": description})
    return result


def run(command, cwd, timeout, log):
    """Runs a command; whether it succeeded (False on a timeout)."""
    try:
        done = subprocess.run(command, cwd=cwd, stdout=log, stderr=subprocess.STDOUT,
                              timeout=timeout)
        return done.returncode == 0
    except subprocess.TimeoutExpired:
        return False


class Tree:
    """A copy of the committed tree in build-mutate/src and its build in build-mutate/build."""

    def __init__(self, out, jobs):
        self.src = out / "src"
        self.build = out / "build"
        self.jobs = jobs
        self.log = open(out / "log.txt", "a")
        if self.src.exists():
            shutil.rmtree(self.src)
        self.src.mkdir(parents=True)
        archive = subprocess.run(["git", "archive", "HEAD"], cwd=ROOT, check=True,
                                 stdout=subprocess.PIPE).stdout
        with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
            tar.extractall(self.src)

    def build_and_test(self):
        """'built' is False when the build failed; 'passed' when every test passed."""
        built = run(["cmake", "--build", str(self.build), f"-j{self.jobs}"], self.src, 1800,
                    self.log)
        if not built:
            return {"built": False, "passed": False}
        passed = run(["ctest", "--test-dir", str(self.build), f"-j{self.jobs}", "-E", BrowserTests,
                      "--timeout", "120", "--stop-on-failure"], self.src, 3600, self.log)
        return {"built": True, "passed": passed}

    def configure(self):
        if not run(["cmake", "-S", str(self.src), "-B", str(self.build),
                    "-DCMAKE_BUILD_TYPE=Release"], self.src, 600, self.log):
            sys.exit("mutate: the copy does not configure; see build-mutate/log.txt")

    def apply(self, mutant):
        """Writes the mutant into the copy; the original text, or None when the line is gone."""
        path = self.src / mutant["file"]
        if not path.exists():
            return None
        text = path.read_text(encoding="utf-8", errors="replace")
        lines = text.split("\n")
        at = mutant["line"] - 1
        if at >= len(lines) or lines[at] != mutant["before"]:
            same = [i for i, line in enumerate(lines) if line == mutant["before"]]
            if len(same) != 1:
                return None
            at = same[0]
        lines[at:at + 1] = [] if mutant["after"] == "" else [mutant["after"]]
        path.write_text("\n".join(lines), encoding="utf-8")
        return text


def diff(mutant):
    return (f"--- {mutant['file']}:{mutant['line']} ({mutant['what']})\n"
            f"-{mutant['before']}\n" + (f"+{mutant['after']}\n" if mutant["after"] else ""))


def write_report(out, heading, mutants):
    caught = [m for m in mutants if m["result"] == "caught"]
    survived = [m for m in mutants if m["result"] == "survived"]
    other = [m for m in mutants if m["result"] not in ("caught", "survived")]
    judged = len(caught) + len(survived)
    score = f"{len(caught)} of {judged} caught ({100 * len(caught) // max(judged, 1)}%)"
    lines = [f"# {heading}", "", f"{len(mutants)} mutants: {score}; {len(other)} did not "
             "build or no longer apply.", "", "## Survivors", ""]
    for m in survived:
        lines += ["```diff", diff(m).rstrip("\n"), "```", ""]
    lines += ["## Every mutant", ""]
    lines += [f"- {m['result']}: {m['file']}:{m['line']} {m['what']}" for m in mutants]
    (out / "report.md").write_text("\n".join(lines) + "\n", encoding="utf-8")
    (out / "mutants.json").write_text(json.dumps(mutants, indent=1), encoding="utf-8")
    (out / "survivors.json").write_text(json.dumps(survived, indent=1), encoding="utf-8")
    return score


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folders", nargs="*", help="folders (or .cpp files) to draw from")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", default=str(ROOT / "build-mutate"))
    parser.add_argument("--replay", help="a mutants.json or survivors.json to try again")
    parser.add_argument("--list", action="store_true", help="print the mutants drawn and stop")
    args = parser.parse_args()

    if args.replay:
        mutants = json.loads(Path(args.replay).read_text(encoding="utf-8"))
        heading = f"Replay of {args.replay}"
    else:
        if not args.folders:
            parser.error("name the folders to draw mutants from")
        pool = candidates(args.folders)
        mutants = random.Random(args.seed).sample(pool, min(args.count, len(pool)))
        heading = (f"Mutation run: seed {args.seed}, {len(mutants)} of {len(pool)} mutants of "
                   + ", ".join(args.folders))
    if args.list:
        for m in mutants:
            print(diff(m))
        return

    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    head = subprocess.run(["git", "rev-parse", "--short", "HEAD"], cwd=ROOT, check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()
    heading += f", at commit {head}"
    tree = Tree(out, args.jobs)
    tree.configure()
    if not tree.build_and_test()["passed"]:
        sys.exit("mutate: the tests fail without a mutant; see build-mutate/log.txt")
    for n, mutant in enumerate(mutants, 1):
        original = tree.apply(mutant)
        if original is None:
            mutant["result"] = "gone"
        else:
            outcome = tree.build_and_test()
            mutant["result"] = ("did not build" if not outcome["built"] else
                                "survived" if outcome["passed"] else "caught")
            (tree.src / mutant["file"]).write_text(original, encoding="utf-8")
        print(f"[{n}/{len(mutants)}] {mutant['result']}: {mutant['file']}:{mutant['line']} "
              f"{mutant['what']}", flush=True)
        write_report(out, heading, mutants[:n])
    print(write_report(out, heading, mutants))


if __name__ == "__main__":
    main()
