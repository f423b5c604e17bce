#!/usr/bin/env bash
# Runs a fuzz target over its seed corpus, then either a fixed number of inputs from a fixed seed
# (reproducible: the same inputs on every machine) or, with a time in seconds, for that long:
#   run.sh <target> <seed folder> <work folder> <runs> [<seconds>]
# New inputs go to the work folder, never to the committed seeds; a crash input is kept there too.
set -euo pipefail
target="$1" seeds="$2" work="$3" runs="$4" seconds="${5:-}"
rm -rf "$work"
mkdir -p "$work/corpus"
if [ -n "$seconds" ]; then
    limit=(-max_total_time="$seconds")
else
    limit=(-runs="$runs" -seed=1)
fi
# An input that runs longer than QOR_FUZZ_TIMEOUT seconds (default 10) counts as a hang.
timeout="${QOR_FUZZ_TIMEOUT:-10}"
# A dictionary beside the seed folder (<seed folder>.dict) gives the fuzzer values to write in.
dict=()
[ -f "$seeds.dict" ] && dict=(-dict="$seeds.dict")
exec "$target" "${limit[@]}" "${dict[@]}" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds"
