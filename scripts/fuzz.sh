#!/usr/bin/env bash
# Runs each fuzz target for the given number of seconds (default 120) on its own corpus under
# build/fuzz/corpus, and reports what it found.
#   scripts/fuzz.sh build/fuzz 120
set -uo pipefail
build="${1:-build/fuzz}"
seconds="${2:-120}"
status=0
for target in fuzz_stored_text fuzz_file_decrypt fuzz_png_decode; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/findings"
  # The PNG decoder starts from the pictures of a native build, when there is one.
  if [ "$target" = fuzz_png_decode ] && [ -z "$(ls -A "$corpus")" ]; then
    cp build/native/art/*.png "$corpus"/ 2>/dev/null || true
  fi
  echo "fuzz: $target for $seconds s"
  if ! "$build/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
       -artifact_prefix="$build/findings/$target-" "$corpus" 2>"$build/$target.log"; then
    echo "fuzz: $target FOUND A FAULT; see $build/$target.log and $build/findings/" >&2
    status=1
  fi
  tail -n 3 "$build/$target.log" | sed "s/^/  /"
done
exit $status
