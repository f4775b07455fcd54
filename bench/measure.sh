# SPDX-License-Identifier: MIT
# Shared by the compile-cost scripts, sourced with their arguments after they set `root` (the
# project, put on the include path): sets `compilers` (the arguments, by default g++ and clang++)
# and `work` (a scratch folder, removed on exit), reads REPEATS, checks for /usr/bin/time, and
# defines `measure` and `exponent`.
script=$(basename "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compilers=("$@")
[ "${#compilers[@]}" -gt 0 ] || compilers=(g++ clang++)
repeats=${REPEATS:-3}
if ! [[ "$repeats" =~ ^[1-9][0-9]*$ ]]; then
    echo "$script: REPEATS must be a positive number, not '$repeats'" >&2
    exit 2
fi
if [ ! -x /usr/bin/time ]; then
    echo "$script: needs /usr/bin/time (Debian: time)" >&2
    exit 2
fi

# Seconds (user and system, the least of REPEATS compilations) and peak megabytes (the largest)
# of compiling SOURCE with COMPILER; a refused source stops the run, since its verdicts are not
# the ones it must get.
measure() { # COMPILER SOURCE
    local best="" most=0 run user system kilobytes
    for ((run = 0; run < repeats; ++run)); do
        if ! /usr/bin/time -f '%U %S %M' -o "$work/time" "$1" -std=c++20 -c -o /dev/null \
            -I"$root" "$2" 2>"$work/errors"; then
            echo "$script: $1 refused $2:" >&2
            head -20 "$work/errors" >&2
            exit 1
        fi
        read -r user system kilobytes <"$work/time"
        best=$(awk -v b="$best" -v u="$user" -v s="$system" \
            'BEGIN { t = u + s; if (b != "" && b < t) t = b; printf "%.2f", t }')
        [ "$kilobytes" -le "$most" ] || most=$kilobytes
    done
    echo "$best $((most / 1024))"
}

# The exponent e in (time less BASE) ~ size^e from SIZE1 to SIZE2, each time less BASE taken as at
# least 0.05 s, below which it is the timer's hundredths.
exponent() { # SECONDS1 SECONDS2 BASE SIZE1 SIZE2
    awk -v t1="$1" -v t2="$2" -v b="$3" -v n1="$4" -v n2="$5" \
        'BEGIN { a = t1 - b; z = t2 - b; if (a < 0.05) a = 0.05; if (z < 0.05) z = 0.05;
                 printf "%.2f", log(z / a) / log(n2 / n1) }'
}
