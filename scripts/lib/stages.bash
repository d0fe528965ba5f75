# Runs named stages one after another, times each, and ends with one line per
# stage: PASS, FAIL or SKIP with its time. Sourced by scripts/test.
#
#   stage NAME [--needs OTHER]... -- COMMAND...   run COMMAND as stage NAME
#   stages_summary                                print the summary; status 1
#                                                 when any stage failed or was
#                                                 skipped
#
# A stage whose command fails does not stop the stages after it: each runs
# unless a stage it needs did not pass, and is then skipped with the reason.
# With STAGES_DRY_RUN=1 nothing runs: each stage prints what it would run,
# and there is no summary.

_stage_names=()
_stage_results=()
_stage_seconds=()
declare -A _stage_result_of=()

_stage_record() {
  _stage_names+=("$1")
  _stage_results+=("$2")
  _stage_seconds+=("$3")
  _stage_result_of[$1]=$2
}

# A mistake in the plan fails its stage rather than going unnoticed.
_stage_misplanned() {
  echo "==== $1: FAIL, not run: $2" >&2
  _stage_record "$1" FAIL ""
}

stage() {
  local name=$1
  shift
  local needs=()
  while (($#)) && [ "$1" != -- ]; do
    [ "$1" = --needs ] && (($# >= 2)) || { _stage_misplanned "$name" "expected --needs or --, not '$1'"; return 0; }
    needs+=("$2")
    shift 2
  done
  [ "${1:-}" = -- ] && (($# > 1)) || { _stage_misplanned "$name" "no command after --"; return 0; }
  shift

  local need
  for need in "${needs[@]}"; do
    if [ "${_stage_result_of[$need]:-}" != PASS ] && [ "${STAGES_DRY_RUN:-0}" != 1 ]; then
      echo "==== $name: skipped, since '$need' did not pass"
      _stage_record "$name" SKIP ""
      return 0
    fi
  done

  if [ "${STAGES_DRY_RUN:-0}" = 1 ]; then
    echo "==== $name: $*${needs[*]:+ (needs: ${needs[*]})}"
    _stage_record "$name" PASS 0
    return 0
  fi

  echo "==== $name"
  local start=$SECONDS status=0
  # Not `set -e` inside: a failing stage is reported, not the end of the run.
  "$@" || status=$?
  local took=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    echo "==== $name: PASS in $(_stage_duration "$took")"
    _stage_record "$name" PASS "$took"
  else
    echo "==== $name: FAIL (exit status $status) after $(_stage_duration "$took")"
    _stage_record "$name" FAIL "$took"
  fi
  return 0
}

# "42 s", or "12 min 05 s" from a minute on.
_stage_duration() {
  if (($1 < 60)); then
    echo "$1 s"
  else
    printf '%d min %02d s\n' $(($1 / 60)) $(($1 % 60))
  fi
}

stages_summary() {
  [ "${STAGES_DRY_RUN:-0}" != 1 ] || return 0
  local i failed=0 width=0 name
  for name in "${_stage_names[@]}"; do ((${#name} > width)) && width=${#name}; done
  echo "==== summary"
  for i in "${!_stage_names[@]}"; do
    local took=${_stage_seconds[$i]}
    [ -z "$took" ] || took=$(_stage_duration "$took")
    printf '%-4s  %-*s  %s\n' "${_stage_results[$i]}" "$width" "${_stage_names[$i]}" "$took"
    [ "${_stage_results[$i]}" = PASS ] || failed=1
  done
  return "$failed"
}
