#!/usr/bin/env bash
# Shows that a change leaves the release tree as it was, row for row: runs the main job
# ("normdb-host --run all") of one build on a data directory, dumps every file of the
# release tree (each SQLite file, database or model file, as sqlite3's .dump; any other
# file as its checksum) and compares with the dump of a build from before the change.
#
#   bench/release_compare.sh dump BIN_DIR DATA_DIR OUT.dump    run and dump
#   bench/release_compare.sh diff BEFORE.dump AFTER.dump       compare two dumps
#   bench/release_compare.sh check BEFORE.dump BIN_DIR DATA_DIR
#                                                             run, dump and compare
# BIN_DIR is a build's bin folder (build/bin); the 2,000-item data set is made by
#   python3 outside/host/normbase_sample.py --host DATA_DIR 2000
# Exit status 0: the same tree; 1: a difference (shown); 2: a failed run or bad usage.
set -euo pipefail

usage() { sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# run_and_dump BIN_DIR DATA_DIR OUT: the main job in a scratch copy of the build's host.
run_and_dump() {
  local bin data out scratch
  bin=$(cd "$1" && pwd); data=$(cd "$2" && pwd); out=$3
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/release-compare.XXXXXX")
  trap 'rm -rf "$scratch"' RETURN
  cp "$bin"/normdb-host "$bin"/lib*.so "$scratch"/
  cp -r "$bin"/Template "$scratch"/
  printf '[directory]\npath=%s/release\n' "$scratch" > "$scratch"/DirConfig.ini
  if ! (cd "$scratch" && ./normdb-host --run all --data "$data" > run.log 2>&1); then
    tail -20 "$scratch"/run.log >&2
    echo "release_compare: the main job failed" >&2
    exit 2
  fi
  (
    cd "$scratch"/release
    find . -type f -print0 | LC_ALL=C sort -z | while IFS= read -r -d '' f; do
      printf '=== %s\n' "$f"
      if [ "$(head -c 15 "$f")" = "SQLite format 3" ]; then
        sqlite3 -readonly "$f" .dump
      else
        md5sum < "$f"
      fi
    done
  ) > "$out"
  echo "release_compare: $(grep -c '^=== ' "$out") files dumped to $out" >&2
}

compare() {
  if diff -u "$1" "$2" > /dev/null; then
    echo "release_compare: the release trees are the same, row for row" >&2
  else
    diff -u "$1" "$2" | head -60
    echo "release_compare: the release trees differ" >&2
    exit 1
  fi
}

[ $# -ge 1 ] || usage
case "$1" in
  dump)  [ $# -eq 4 ] || usage; run_and_dump "$2" "$3" "$4" ;;
  diff)  [ $# -eq 3 ] || usage; compare "$2" "$3" ;;
  check) [ $# -eq 4 ] || usage
         after=$(mktemp "${TMPDIR:-/tmp}/release-after.XXXXXX.dump")
         run_and_dump "$3" "$4" "$after"
         compare "$2" "$after"
         rm -f "$after" ;;
  *) usage ;;
esac
