# Sourced by the shell tests: counting failures, and comparing a written document with the copy
# it must match.

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The date is the only part of a document that changes from run to run.
undated() { sed -E 's/\\date\{[0-9]{4}\. [0-9]{2}\. [0-9]{2}\.\}/\\date{DATE}/'; }

# expect_document EXPECTED WHAT COMMAND...: the document COMMAND writes is EXPECTED, date aside.
expect_document() {
    local expected=$1 what=$2 differences
    shift 2
    if ! differences=$(diff -u "$expected" <("$@" | undated)); then
        fail "$what differs from $expected"
        head -40 <<<"$differences"
    fi
}
