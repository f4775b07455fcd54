#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program end to end: its document against the golden copy, the date in the local time
# zone, and the exit status when standard output cannot be written.
# Usage: program_test.sh PROGRAM GOLDEN
set -u
program=$1
golden=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/check_helpers.sh"

# The document, whatever the arguments.
for args in "" "--help" "-x extra words"; do
    # shellcheck disable=SC2086
    "$program" $args >"$work/out.tex" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status with arguments '$args'"
    [ -s "$work/err" ] && fail "wrote to standard error with arguments '$args': $(cat "$work/err")"
    expect_document "$golden" "the document with arguments '$args'" cat "$work/out.tex"
done

# The date is the local one. Fixed-offset zones need no time zone database; between them,
# UTC+14 and UTC-12 disagree with the UTC date at every hour of the day.
for zone in XST-14 YST+12; do
    before=$(TZ=$zone date +'%Y. %m. %d.')
    line=$(TZ=$zone "$program" | grep -F '\date{')
    after=$(TZ=$zone date +'%Y. %m. %d.')
    case "$line" in
    *"\\date{$before}"* | *"\\date{$after}"*) ;;
    *) fail "in zone $zone the title block says '$line', the local date is '$before'" ;;
    esac
done

# A report that cannot be written is a failure, said once on standard error.
expect_write_failure() {
    local what=$1 cause=$2 status
    status=$(<"$work/status")
    [ "$status" -eq 1 ] || fail "$what: exit status $status, not 1"
    local expected="quantum_report: cannot write the report: $cause"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$what: standard error says '$(cat "$work/err")'"
}
# An unknown time zone leaves ENOENT in errno when the date is looked up; the cause is still the
# write's.
if have /dev/full "the kernel's full device" test -w /dev/full; then
    for setting in "" TZ=Europe/Nowhere; do
        # shellcheck disable=SC2086
        env $setting "$program" >/dev/full 2>"$work/err"
        echo $? >"$work/status"
        expect_write_failure "/dev/full ${setting:-as the environment is}" "No space left on device"
    done
fi
"$program" >&- 2>"$work/err"
echo $? >"$work/status"
expect_write_failure "closed standard output" "Bad file descriptor"
# A file that may not hold the document's last byte: every write before the last one fits, and
# only the last, the final flush, fails. The document is the golden one with the date (13 bytes)
# in place of DATE.
size=$(($(stat -c %s "$golden") - 4 + 13))
if have prlimit "Debian: util-linux"; then
    prlimit --fsize=$((size - 1)) env --ignore-signal=XFSZ "$program" >"$work/limited.tex" \
        2>"$work/err"
    echo $? >"$work/status"
    expect_write_failure "file size limit" "File too large"
    written=$(stat -c %s "$work/limited.tex")
    [ "$written" -eq $((size - 1)) ] ||
        fail "file size limit: $written bytes went out, not all $((size - 1)) that fit"
fi

# A reader that has gone before the program writes. The pipe is a FIFO whose only reader is
# closed before the program starts, so its first write meets no reader on every run.
fifo="$work/fifo"
mkfifo "$fifo"
without_reader() { # COMMAND... with standard output on a pipe that nobody reads
    exec 3<>"$fifo" 4>"$fifo"
    exec 3<&-
    "$@" >&4 2>"$work/err"
    echo $? >"$work/status"
    exec 4>&-
}
# With SIGPIPE ignored, the write fails with EPIPE and the program says so.
without_reader env --ignore-signal=PIPE "$program"
expect_write_failure "reader gone, SIGPIPE ignored" "Broken pipe"
# With SIGPIPE at its default, the signal ends the program, as it ends any filter.
without_reader env --default-signal=PIPE "$program"
status=$(<"$work/status")
[ "$status" -eq $((128 + 13)) ] || fail "reader gone, SIGPIPE default: exit status $status, not 141"
[ -s "$work/err" ] && fail "reader gone, SIGPIPE default: wrote to standard error: $(cat "$work/err")"

finish "program end to end: all checks passed"
