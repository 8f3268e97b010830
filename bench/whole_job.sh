#!/usr/bin/env bash
# The whole-job benchmark at library sizes: makes the whole sample host at each size (once;
# outside/host/normbase_sample.py --host) and runs WholeJobBench on it, one run a size.
#
#   bench/whole_job.sh [--build DIR] [--data DIR] [--no-steps] [ITEMS ...]
#     --build DIR   the build tree (default: build); WholeJobBench and the host come from it
#     --data DIR    where the data sets are kept (default: $TMPDIR/normdb-whole-job)
#     --no-steps    leave out the in-process per-step times of the norm base build
#     ITEMS         norm items a specialty (default: 2000 8000 30000)
# The 30,000-item data set takes about 250 MB of disk.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
data=${TMPDIR:-/tmp}/normdb-whole-job
extra=()
sizes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --data) data=$2; shift 2 ;;
    --no-steps) extra+=(--no-steps); shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) sizes+=("$1"); shift ;;
  esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 8000 30000)
bench=$build/bin/WholeJobBench
[ -x "$bench" ] || { echo "whole_job: no $bench (build the WholeJobBench target)" >&2; exit 2; }
mkdir -p "$data"
for n in "${sizes[@]}"; do
  set_dir=$data/host-$n
  # The marker holds the size and the form of the item models (see the generator).
  if [ "$(cat "$set_dir/.normbase-sample-host" 2>/dev/null)" != "$(printf '%s\nitem models: rows files' "$n")" ]; then
    echo "whole_job: making the $n-item data set in $set_dir" >&2
    python3 "$here/outside/host/normbase_sample.py" --host "$set_dir" "$n"
  fi
  "$bench" "$set_dir" --bin "$build/bin" "${extra[@]}"
done
