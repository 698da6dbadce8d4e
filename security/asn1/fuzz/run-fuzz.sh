#!/usr/bin/env bash
# Runs the ASN.1 reader fuzz target: run-fuzz.sh <build folder> [seconds].
# The corpus starts from the DER files of python3-cryptography-vectors.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
fuzzer=$(find "$build" -type f -name fuzz_asn1_read -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the fuzz_asn1_read target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/asn1_read"
mkdir -p "$corpus"
vectors=/usr/lib/python3/dist-packages/cryptography_vectors
if [[ -d $vectors ]]; then
  find "$vectors" -type f -name '*.der' -size -64k -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
fi
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus"
