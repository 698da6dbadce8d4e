#!/usr/bin/env bash
# Runs the persistent-stream reader fuzz target: run-fuzz.sh <build folder> [seconds].
# The corpus starts from a few objects in both forms (first byte: 0 native,
# 1 big-endian).
set -euo pipefail
build=${1:?build folder}
seconds=${2:-600}
fuzzer=$(find "$build" -type f -name fuzz_pstream_read -perm -u+x | head -1)
[[ -n "$fuzzer" ]] || { echo "run-fuzz: build the fuzz_pstream_read target first" >&2; exit 1; }
corpus="$build/fuzz-corpus/pstream_read"
mkdir -p "$corpus"
python3 - "$corpus" <<'PY'
import struct, sys, os
def fnv(s):
    h = 2166136261
    for c in s.encode():
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h
def fields(order):
    i32 = lambda v: struct.pack(order + "i", v)
    text = lambda s: i32(len(s) + 1) + s.encode() + b"\0"
    return (i32(7) + text("abc") + i32(2) + b"xy" + i32(3) + b"abc" + i32(2) + b"hi" + text("name")
            + i32(-1) + struct.pack("<d", 1.5))
def exception(order):
    i32 = lambda v: struct.pack(order + "i", v)
    text = lambda s: i32(len(s) + 1) + s.encode() + b"\0"
    return i32(5) + text("f.cpp") + i32(9) + text("message")
out = sys.argv[1]
null = struct.pack("<I", fnv("NULL"))
seeds = {
    "native-record": b"\0" + struct.pack("<I", fnv("CFuzzRecord")) + fields("<") + null,
    "native-exception": b"\0" + struct.pack("<I", fnv("CStreamableException")) + exception("<"),
    "be-record": b"\1" + struct.pack(">i", 12) + b"CFuzzRecord\0" + fields(">") + struct.pack(">i", 5) + b"NULL\0",
    "be-exception": b"\1" + struct.pack(">i", 21) + b"CStreamableException\0" + exception(">"),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
PY
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus"
