#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Peak memory of compiling each test source: every source under tests/ in the build's
# compile_commands.json, and every test of the build whose command is the compiler (the law
# tests, which compile a source as the test). Prints one line per source, MiB and seconds,
# largest first; CI bounds its parallel jobs by the largest (.ci/run).
# Usage: [JOBS=N] bench/test_compile_memory.sh BUILD_DIR
#   BUILD_DIR configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON; JOBS compiles at a time
#   (default 2; the figures are each compile's own peak, whatever runs beside it). Needs
#   /usr/bin/time and python3.
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line per compile: NAME, then the command as a JSON list.
python3 - "$build" "$root" >"$work/commands" <<'EOF'
import json, os, shlex, subprocess, sys
build, root = sys.argv[1], sys.argv[2]
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    source = os.path.relpath(entry["file"], root)
    if not source.startswith("tests/"):
        continue
    command = entry.get("arguments") or shlex.split(entry["command"])
    # The object goes nowhere: the measure is the compile, not its output.
    if "-o" in command:
        at = command.index("-o")
        command[at + 1] = os.devnull
    print(source + "\t" + entry["directory"] + "\t" + json.dumps(command))
tests = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                                  capture_output=True, text=True, check=True).stdout)
for test in tests["tests"]:
    command = test.get("command") or []
    if command and os.path.basename(command[0]).rstrip("0123456789.-") in ("c++", "g++", "clang++"):
        print("test " + test["name"] + "\t" + build + "\t" + json.dumps(command))
EOF

measure() { # LINE: NAME TAB FOLDER TAB COMMAND
    local name folder command
    IFS=$'\t' read -r name folder command <<<"$1"
    local out
    out=$(mktemp -p "$work")
    (cd "$folder" && python3 -c 'import json, os, sys; os.execvp("/usr/bin/time",
        ["/usr/bin/time", "-f", "%M %e", "-o", sys.argv[1]] + json.loads(sys.argv[2]))' \
        "$out" "$command") >/dev/null 2>&1 || true
    read -r kib seconds <"$out"
    printf '%6d MiB %6.1f s  %s\n' $((kib / 1024)) "$seconds" "$name"
}
export -f measure
export work
tr '\n' '\0' <"$work/commands" | xargs -0 -P "${JOBS:-2}" -I{} bash -c 'measure "$1"' _ {} | sort -rn
