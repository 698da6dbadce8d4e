#!/usr/bin/env bash
# Runs the return-file reader fuzz target: run-fuzz.sh <build folder> [seconds].
# The corpus starts from the plain forms in corpus/ beside this script: a
# return with a field of every kind, the two hostile files of the tests, and
# two returns with a long text in field 133, of a check pair that the
# recalculation sets.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$(find "$build" -type f -name fuzz_return_file -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the fuzz_return_file target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/return_file"
mkdir -p "$corpus"
cp -n "$here"/corpus/* "$corpus"/
exec "$fuzzer" -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 "$corpus"
