#!/usr/bin/env bash
# Runs an ASN.1 reader fuzz target: run-fuzz.sh <build folder> [seconds] [target].
# The corpus starts from the DER files of python3-cryptography-vectors; that
# of fuzz_cmp_read also from the samples of qoasn1, when it is built.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
target=${3:-fuzz_asn1_read}
fuzzer=$(find "$build" -type f -name "$target" -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the $target target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/${target#fuzz_}"
mkdir -p "$corpus"
qoasn1=$(find "$build" -type f -name qoasn1 -perm -u+x | head -1)
if [[ $target == fuzz_cmp_read && -n "$qoasn1" ]]; then
  for type in $("$qoasn1" sample 2>&1 | sed -n 's/.*certificate-management type://p'); do
    "$qoasn1" sample "$type" "$corpus/sample-$type.der" || true
    "$qoasn1" sample "$type" "$corpus/sample-$type-novalidity.der" novalidity || true
  done
fi
vectors=/usr/lib/python3/dist-packages/cryptography_vectors
if [[ -d $vectors ]]; then
  find "$vectors" -type f -name '*.der' -size -64k -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
fi
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus"
