#!/usr/bin/env bash
# Runs the lodge-open fuzz target: run-fuzz.sh <build folder> [seconds].
# It needs the fuzz_lodge_open, mkpki and sealrun targets of the build. A PKI
# of mkpki --revoked-signer and a lodgment that sealrun secured for it are
# made once into <build>/fuzz-pki/lodge_open, and kept: the corpus holds
# files of that PKI. The corpus starts from that lodgment (in DER and in the
# secure-file MIME form, opened with either revocation-list store), from
# each file of the PKI that the opening reads, and from the OpenSSL-made
# seeds of the PKCS #7 fuzz target ($PKCS7_SEEDS, by default
# security/p7wrap/fuzz/corpus) as secured files (see lodge_open_fuzz.cpp for
# the first octet).
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-600}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
tool() {
  local found
  found=$(find "$build" -type f -name "$1" -perm -u+x | head -1)
  [[ -n "$found" ]] || { echo "run-fuzz: build the $2 target first" >&2; exit 1; }
  echo "$found"
}
fuzzer=$(tool fuzz_lodge_open fuzz_lodge_open)
mkpki=$(tool mkpki mkpki)
sealrun=$(tool sealrun sealrun)
pki="$build/fuzz-pki/lodge_open"
corpus="$build/fuzz-corpus/lodge_open"

if [[ ! -f $pki/lodge.p7m ]]; then
  rm -rf "$pki" "$corpus"
  mkdir -p "$(dirname "$pki")"
  made=$(MORVANE_SECURITY_SETTINGS= "$mkpki" "$pki" --revoked-signer)
  key=${made#transport key: }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/win" "$work/prog"
  cp "$pki/certs.db" "$pki/crl.db" "$pki/taxpayer.p7m" "$work/prog/"
  printf '^AWRSI\r\nMorvane 2001 lodgment\r\n^ABB2001\r\n' > "$work/prog/MORVANE2001.VBN"
  printf '[SECURE]\r\nPIC=%s\r\nFILE=%s\r\nDIR=%s\r\nCERTDB=%s\r\nDOB=14/03/1968\r\n' \
    "$key" "$work/prog/taxpayer.p7m" "$work/prog" "$work/prog" > "$work/win/morvane.ini"
  (cd "$work/prog" && MORVANE_WINDIR="$work/win" MORVANE_SECURITY_SETTINGS="$pki/qosecure.ini" TMPDIR="$work" \
    "$sealrun" 'Terry Taxpayer')
  cp "$work/prog/lodge.p7m" "$pki/lodge.p7m"
fi

mkdir -p "$corpus"
seed() {  # seed <first octet> <file> <name>
  { printf "\\$(printf '%03o' "$1")"; cat "$2"; } > "$corpus/$3"
}
seed 0 "$pki/lodge.p7m" lodge-own-lists
seed 7 "$pki/lodge.p7m" lodge-program-lists
{ printf 'MIME-Version: 1.0\r\nContent-Type: application/x-pkcs7-mime\r\nContent-Transfer-Encoding: base64\r\n\r\n'
  openssl base64 -in "$pki/lodge.p7m" | sed 's/$/\r/'; } > "$build/fuzz-pki/lodge.mime"
seed 7 "$build/fuzz-pki/lodge.mime" lodge-mime
seed 1 "$pki/certs.db" certs.db
seed 2 "$pki/agency/crl.db" agency-crl.db
seed 3 "$pki/agency/crl.CNT" agency-crl.CNT
seed 4 "$pki/agency/keys.db" agency-keys.db
seed 5 "$pki/agency/users.db" agency-users.db
seed 6 "$pki/SMAPI.INI" SMAPI.INI
shopt -s nullglob
for file in "${PKCS7_SEEDS:-$root/security/p7wrap/fuzz/corpus}"/*.seed; do
  { printf '\000'; tail -c +2 "$file"; } > "$corpus/openssl-$(basename "$file" .seed)"
done
export LODGE_OPEN_FUZZ_PKI="$pki"
exec "$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 "$corpus"
