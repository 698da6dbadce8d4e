#!/usr/bin/env bash
# Runs the registry store reader fuzz target: run-fuzz.sh <build folder> [seconds].
# The corpus starts from a store that holds only its root key (the target
# mends the checksum itself).
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
fuzzer=$(find "$build" -type f -name fuzz_registry_store -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the fuzz_registry_store target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/registry_store"
mkdir -p "$corpus"
# "MVREGST1", one key: no parent, empty name, empty class, no values; then the checksum's place.
printf 'MVREGST1\001\000\000\000\377\377\377\377\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000' \
  > "$corpus/root-only"
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus"
