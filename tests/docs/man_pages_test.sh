#!/usr/bin/env bash
# The manual pages against the programs' own help: every springcalc command
# has a synopsis line naming each of its options and an entry of its own,
# every option of either program is told, and springcalc's page tells
# every exit status the program can end with.
#
# usage: man_pages_test.sh SPRINGCALC KESTRUM MAN_DIR EXIT_CODE_HEADER...
set -uo pipefail
springcalc=$1 kestrum=$2 mandir=$3
shift 3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A page as plain text, one line per synopsis line and entry.
render() { groff -man -K utf8 -Tutf8 -P-cbou -rLL=400n -rHY=0 "$mandir/$1.1" 2>&1; }
# A section of a rendered page, its heading left out.
section() { awk -v s="$2" '/^[A-Z]/ { on = ($0 == s); next } on' <<<"$1"; }
# The option names (-x, --long) of a help text's Options part.
options_in_help() {
  awk '/^Options:/ { on = 1; next } /^[A-Za-z]/ { on = 0 } on && /^  -/ { print $1 }' <<<"$1" |
    sed -E 's/:.*//' | tr ',' '\n'
}

springcalc_page=$(render springcalc)
help=$("$springcalc" --help) || fail "springcalc --help failed"
commands=$(awk '/^Subcommands:/ { on = 1; next } on && /^  [a-z]/ { print $1 }' <<<"$help")
[ -n "$commands" ] || fail "no commands found in springcalc --help"
synopsis=$(section "$springcalc_page" SYNOPSIS)
entries=$(section "$springcalc_page" COMMANDS)
option_entries=$(section "$springcalc_page" OPTIONS)

for command in $commands; do
  line=$(grep -E "^ +springcalc $command( |$)" <<<"$synopsis" | head -n 1)
  [ -n "$line" ] || fail "springcalc.1: no synopsis line for '$command'"
  grep -qE "^ {7}$command( |$)" <<<"$entries" || fail "springcalc.1: no entry for '$command' under COMMANDS"
  for option in $(options_in_help "$("$springcalc" "$command" --help)"); do
    case $option in -h | --help) continue ;; esac
    grep -qE -- "(^| |\[)$option(\]| |$)" <<<"$line" ||
      fail "springcalc.1: the synopsis of '$command' leaves out $option"
    grep -qE -- "^ {7}(-[a-z], )?$option( |$)" <<<"$option_entries" ||
      fail "springcalc.1: no entry for $option under OPTIONS"
  done
done
for option in $(options_in_help "$help"); do
  grep -qE -- "^ {7}(-[a-z], )?$option( |,|$)|^ {7}-[a-z], $option( |$)" <<<"$option_entries" ||
    fail "springcalc.1: no entry for $option under OPTIONS"
done

# Every exit status the code names, as an entry of its own.
statuses=$(sed -nE 's/.*constexpr int k[A-Za-z]+ = ([0-9]+);.*/\1/p' "$@" | sort -u)
[ -n "$statuses" ] || fail "no exit statuses found in $*"
exits=$(section "$springcalc_page" "EXIT STATUS")
for status in $statuses; do
  grep -qE "^ {7}$status( |$)" <<<"$exits" || fail "springcalc.1: exit status $status is not told"
done

kestrum_page=$(render kestrum)
kestrum_help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$kestrum" --help) || fail "kestrum --help failed"
kestrum_options=$(grep -oE -- '(^|[ ,\[|])--?[a-z][a-z-]*' <<<"$kestrum_help" | sed -E 's/^[ ,\[|]//' | sort -u)
[ -n "$kestrum_options" ] || fail "no options found in kestrum --help"
# Its own options each have an entry; Qt's (-platform, -style) may be told together in a paragraph.
for option in $kestrum_options; do
  grep -qE -- "^ {7}(-[a-z], )?$option( |,|$)|^ {7}.*[ (]$option( |,|\.|$)" <<<"$(section "$kestrum_page" OPTIONS)" ||
    fail "kestrum.1: $option is not told under OPTIONS"
done

[ "$failures" -eq 0 ] && echo "man pages: every command and option of the help is in them"
exit $((failures > 0))
