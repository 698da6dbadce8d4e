#!/usr/bin/env bash
# Runs the record-file reader fuzz target: run-fuzz.sh <build folder> [seconds].
# The corpus starts from three well-formed files written here.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
fuzzer=$(find "$build" -type f -name fuzz_qodbm_read -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the fuzz_qodbm_read target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/qodbm_read"
mkdir -p "$corpus"
# Seeds: a header of store type 1 with 8-byte records and growth 2, then the
# same with one live and one free slot.
header='QODBM32\x00\x01\x00\x01\x00\x08\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
printf "$header" > "$corpus/empty"
printf "${header}Labcdefgh" > "$corpus/one"
printf "${header}LabcdefghD\x00\x00\x00\x00\x00\x00\x00\x00" > "$corpus/two"
exec "$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus"
