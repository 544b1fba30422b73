#!/usr/bin/env bash
# Runs the three fuzz targets of a fuzz build on the corpus kept in fuzz/corpus/TARGET.
#
#   scripts/fuzz.sh BUILD --runs N      each target N inputs, with a fixed seed, so that every
#                                       run tries the same inputs (make test-fuzz); what it finds
#                                       new is thrown away
#   scripts/fuzz.sh BUILD --seconds S   each target S seconds (make fuzz); what it finds new is
#                                       kept in BUILD/corpus/TARGET for the next run
#   scripts/fuzz.sh BUILD --merge       fuzz/corpus/TARGET made again from itself and
#                                       BUILD/corpus/TARGET: the fewest, smallest inputs that
#                                       reach everything they reach together (make fuzz-corpus)
#
# A crash, a leak, a sanitizer's report, an input that runs longer than ZELVANI_FUZZ_TIMEOUT
# seconds (default 10) or a failed check fails the run: the input is saved in BUILD/findings
# and the target's log in BUILD/TARGET.log.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:?usage: fuzz.sh BUILD --runs N | --seconds S | --merge}"
mode="${2:?usage: fuzz.sh BUILD --runs N | --seconds S | --merge}"
amount="${3:-}"
targets=(fuzz_stored_text fuzz_file_decrypt fuzz_png_decode)
timeout_seconds="${ZELVANI_FUZZ_TIMEOUT:-10}"
common=(-timeout="$timeout_seconds" -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1)

case "$mode" in
  --runs|--seconds) [[ "$amount" =~ ^[0-9]+$ ]] || { echo "fuzz: $mode needs a number" >&2; exit 2; } ;;
  --merge) ;;
  *) echo "fuzz: unknown mode $mode" >&2; exit 2 ;;
esac

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  program="$build/$target"
  kept="fuzz/corpus/$target"
  found="$build/corpus/$target"
  log="$build/$target.log"
  [ -x "$program" ] || { echo "fuzz: $program is not built" >&2; exit 1; }
  [ -d "$kept" ] || { echo "fuzz: no corpus in $kept" >&2; exit 1; }
  mkdir -p "$found"
  findings=(-artifact_prefix="$build/findings/$target-")

  case "$mode" in
    --runs)
      # New inputs go into a folder of their own, emptied each time: the kept corpus stays as it
      # is, and every run starts from the same inputs.
      scratch="$build/corpus-scratch/$target"
      rm -rf "$scratch"
      mkdir -p "$scratch"
      echo "fuzz: $target, $(ls "$kept" | wc -l) kept inputs and $amount runs"
      "$program" "${common[@]}" "${findings[@]}" -seed=1 -runs="$amount" "$scratch" "$kept" >"$log" 2>&1
      result=$?
      ;;
    --seconds)
      echo "fuzz: $target for $amount s"
      "$program" "${common[@]}" "${findings[@]}" -max_total_time="$amount" "$found" "$kept" >"$log" 2>&1
      result=$?
      ;;
    --merge)
      merged="$build/corpus-merged/$target"
      rm -rf "$merged"
      mkdir -p "$merged"
      "$program" "${common[@]}" -merge=1 "$merged" "$kept" "$found" >"$log" 2>&1
      result=$?
      if [ "$result" = 0 ]; then
        rm -rf "$kept"
        mv "$merged" "$kept"
        echo "fuzz: $kept holds $(ls "$kept" | wc -l) inputs, $(du -sk "$kept" | cut -f1) KB"
      fi
      ;;
  esac

  if [ "$result" != 0 ]; then
    echo "fuzz: $target FAILED (status $result); its log is $log, the input in $build/findings/" >&2
    grep -m 5 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" | sed 's/^/  /' >&2
    status=1
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^Done [0-9]+ runs' "$log" | sed 's/^/  /'
  fi
done
exit $status
