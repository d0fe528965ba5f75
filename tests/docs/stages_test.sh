#!/usr/bin/env bash
# The stage runner of scripts/test, driven with small stages whose outcome is
# known, and scripts/test's own order of stages.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs a plan (bash text using `stage`) in a fresh shell; leaves its output in
# $work/out and its status in $status.
run_plan() {
  (
    cd "$work" || exit 99
    . "$root/scripts/lib/stages.bash"
    eval "$1"
    stages_summary
  ) >"$work/out" 2>&1
  status=$?
}

expect_status() { [ "$status" -eq "$1" ] || fail "$2: status $status, expected $1; output:"$'\n'"$(cat "$work/out")"; }
expect_line() { grep -qxE -- "$1" "$work/out" || fail "$2: no line matching '$1' in:"$'\n'"$(cat "$work/out")"; }
expect_summary() {
  local got
  # Durations vary with the machine's load: only their form is compared.
  got=$(sed -n '/^==== summary$/,$p' "$work/out" | tail -n +2 | sed -E 's/ +$//; s/  +/ | /g; s/\| [0-9]+ s$/| N s/')
  [ "$got" = "$1" ] || fail "$2: summary was"$'\n'"$got"$'\n'"expected"$'\n'"$1"
}

# A failure in the middle: the stages after it run unless they need it.
run_plan '
stage first -- touch ran-first
stage broken -- sh -c "exit 3"
stage after-broken --needs broken -- touch ran-after-broken
stage independent -- touch ran-independent
stage after-first --needs first -- touch ran-after-first
stage chained --needs after-broken -- touch ran-chained'
expect_status 1 "one failing stage"
expect_line '==== broken: FAIL \(exit status 3\) after [0-9]+ s' "the failing stage's time"
expect_line "==== after-broken: skipped, since 'broken' did not pass" "a stage needing the failed one"
expect_line "==== chained: skipped, since 'after-broken' did not pass" "a stage needing a skipped one"
expect_line '==== independent: PASS in [0-9]+ s' "a stage after the failure"
expect_summary "PASS | first | N s
FAIL | broken | N s
SKIP | after-broken
PASS | independent | N s
PASS | after-first | N s
SKIP | chained" "one failing stage"
for f in first independent after-first; do [ -e "$work/ran-$f" ] || fail "stage $f did not run"; done
for f in after-broken chained; do [ ! -e "$work/ran-$f" ] || fail "stage $f ran though a stage it needs failed"; done
rm -f "$work"/ran-*

# Every stage passing: status 0.
run_plan '
stage one -- true
stage two --needs one -- true'
expect_status 0 "all stages passing"
expect_summary "PASS | one | N s
PASS | two | N s" "all stages passing"

# The last stage failing still fails the whole run, whatever passed before.
run_plan '
stage one -- true
stage last -- false'
expect_status 1 "the last stage failing"

# A dry run runs nothing and prints each stage's command, without a summary.
STAGES_DRY_RUN=1 run_plan '
stage one -- touch ran-one
stage two --needs one -- false'
expect_status 0 "a dry run"
expect_line '==== one: touch ran-one' "a dry run's command line"
expect_line '==== two: false \(needs: one\)' "a dry run's needs"
[ ! -e "$work/ran-one" ] || fail "a dry run ran a stage"
! grep -q summary "$work/out" || fail "a dry run printed a summary"

# A stage planned wrongly fails, and so does the run.
run_plan '
stage lonely true
stage empty --
stage fine -- true'
expect_status 1 "stages planned wrongly"
expect_line "==== lonely: FAIL, not run: expected --needs or --, not 'true'" "a stage without --"
expect_line "==== empty: FAIL, not run: no command after --" "a stage without a command"
expect_summary "FAIL | lonely
FAIL | empty
PASS | fine | N s" "stages planned wrongly"

# Durations: seconds, then minutes and seconds.
. "$root/scripts/lib/stages.bash"
while read -r seconds text; do
  got=$(_stage_duration "$seconds")
  [ "$got" = "$text" ] || fail "_stage_duration $seconds gave '$got', expected '$text'"
done <<'TABLE'
0 0 s
59 59 s
60 1 min 00 s
905 15 min 05 s
3725 62 min 05 s
TABLE

# scripts/test itself: the build and the ordinary suite come first, the slow
# stages after; the package install needs the package.
order=$("$root/scripts/test" --dry-run | sed -E 's/^==== ([^:]*):.*/\1/')
expected="install the Debian packages needed
configure
build
tests
Windows build under Wine
sanitizer build and tests
fuzz targets, 20 s each
Debian package and lintian
install, try and remove the package"
[ "$order" = "$expected" ] || fail "scripts/test's stages are"$'\n'"$order"
plan=$("$root/scripts/test" --dry-run)
grep -qx '==== tests: ctest --test-dir build --output-on-failure -j2 (needs: build)' <<<"$plan" ||
  fail "scripts/test's suite does not need the build"
"$root/scripts/test" --no-such-option >/dev/null 2>&1
[ $? -eq 2 ] || fail "scripts/test took an unknown option"

[ "$failures" -eq 0 ] && echo "stages: all checks passed"
exit $((failures > 0))
