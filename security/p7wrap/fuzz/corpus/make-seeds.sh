#!/usr/bin/env bash
# Makes the seeds of the PKCS #7 fuzz target (fuzz_pkcs7_parse) with OpenSSL
# into this folder: make-seeds.sh [folder]. A seed is one octet that chooses
# how the target reads the rest (0: a DER file, 1: its MIME text form), then
# the file. The files:
#   signed            SignedData with the content and its certificate
#                     (authenticated attributes, SHA-1)
#   signed-noattr     the same without authenticated attributes (MD5)
#   enveloped         EnvelopedData for two recipients, DES-CBC
#   enveloped-3des    EnvelopedData for one recipient, DES-EDE3-CBC
#   signed-enveloped  SignedAndEnvelopedData for two recipients (the last
#                     one stands where the message recovery field does),
#                     DES-CBC, with the signer's certificate
#   degenerate        SignedData with certificates only (no signer)
#   degenerate-crl    SignedData with a certificate and a revocation list
# each as DER (.der) and, for signed, enveloped and signed-enveloped, in
# S/MIME text (.smime, as openssl writes it) and in the MIME form of the
# secure-file interface (.mime: MIME-Version, Content-Type
# application/x-pkcs7-mime, Base64 lines).
set -euo pipefail
out=$(cd "${1:-$(dirname "$0")}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export OPENSSL_CONF=/dev/null
legacy=(-provider legacy -provider default)

printf '[req]\ndistinguished_name=dn\n[dn]\n[ca]\ndefault_ca=ca\n[ca_sect]\n' > req.cnf
for party in signer agency sender; do
  openssl req -x509 -newkey rsa:1024 -nodes -keyout "$party.key" -out "$party.pem" -days 3650 -sha1 \
    -config req.cnf -subj "/C=AU/O=Morvane Seeds/CN=$party" 2>/dev/null
done
printf 'MIME-Version: 1.0\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\nX-Content-Filename: MORVANE2001.VBN\r\n\r\nXkFXUlNJDQpzZWVkDQo=\r\n' > content.txt

openssl smime -sign -nodetach -binary -md sha1 -in content.txt -signer signer.pem -inkey signer.key \
  -outform DER -out signed.der
openssl smime -sign -nodetach -binary -noattr -md md5 -in content.txt -signer signer.pem -inkey signer.key \
  -outform DER -out signed-noattr.der
openssl smime -encrypt -binary -des "${legacy[@]}" -in content.txt -outform DER -out enveloped.der agency.pem sender.pem
openssl smime -encrypt -binary -des3 -in content.txt -outform DER -out enveloped-3des.der agency.pem
openssl crl2pkcs7 -nocrl -certfile signer.pem -certfile agency.pem -outform DER -out degenerate.der

# A revocation list of the signer's key for the last degenerate form.
mkdir -p ca/newcerts && : > ca/index.txt && echo 01 > ca/crlnumber
cat > ca.cnf <<CNF
[ca]
default_ca = ca_sect
[ca_sect]
dir = $work/ca
database = \$dir/index.txt
crlnumber = \$dir/crlnumber
default_md = sha1
default_crl_days = 30
CNF
openssl ca -config ca.cnf -gencrl -keyfile signer.key -cert signer.pem -out list.pem 2>/dev/null
openssl crl2pkcs7 -in list.pem -certfile signer.pem -outform DER -out degenerate-crl.der

# SignedAndEnvelopedData: the command-line tool does not make it, the
# library does.
cat > sealed.c <<'C'
#include <openssl/pem.h>
#include <openssl/pkcs7.h>
#include <openssl/provider.h>
#include <stdio.h>
static X509 *cert(const char *path) {
  FILE *f = fopen(path, "r");
  X509 *x = f ? PEM_read_X509(f, NULL, NULL, NULL) : NULL;
  if (f) fclose(f);
  return x;
}
int main(void) {
  OSSL_PROVIDER_load(NULL, "legacy");
  OSSL_PROVIDER_load(NULL, "default");
  FILE *k = fopen("signer.key", "r");
  EVP_PKEY *key = k ? PEM_read_PrivateKey(k, NULL, NULL, NULL) : NULL;
  X509 *signer = cert("signer.pem"), *agency = cert("agency.pem"), *sender = cert("sender.pem");
  PKCS7 *p7 = PKCS7_new();
  if (!key || !signer || !agency || !sender || !p7 || !PKCS7_set_type(p7, NID_pkcs7_signedAndEnveloped) ||
      !PKCS7_set_cipher(p7, EVP_des_cbc()) || !PKCS7_add_recipient(p7, agency) || !PKCS7_add_recipient(p7, sender) ||
      !PKCS7_add_signature(p7, signer, key, EVP_sha1()) || !PKCS7_add_certificate(p7, signer))
    return 1;
  BIO *data = PKCS7_dataInit(p7, NULL);
  static const char text[] = "^AWRSI\r\nsealed\r\n";
  if (!data || BIO_write(data, text, sizeof text - 1) <= 0 || !PKCS7_dataFinal(p7, data)) return 1;
  FILE *o = fopen("signed-enveloped.der", "wb");
  if (!o || !i2d_PKCS7_fp(o, p7) || fclose(o) != 0) return 1;
  BIO *smime = BIO_new_file("signed-enveloped.smime", "w");
  return smime && SMIME_write_PKCS7(smime, p7, NULL, PKCS7_BINARY) && BIO_free(smime) ? 0 : 1;
}
C
cc -o sealed sealed.c -lcrypto
./sealed

for name in signed signed-noattr enveloped enveloped-3des signed-enveloped degenerate degenerate-crl; do
  { printf '\000'; cat "$name.der"; } > "$out/$name.der.seed"
done
openssl smime -sign -nodetach -binary -md sha1 -in content.txt -signer signer.pem -inkey signer.key -out signed.smime
openssl smime -encrypt -binary -des "${legacy[@]}" -in content.txt -out enveloped.smime agency.pem sender.pem
for name in signed enveloped signed-enveloped; do
  { printf '\001'; cat "$name.smime"; } > "$out/$name.smime.seed"
  { printf '\001'
    printf 'MIME-Version: 1.0\r\nContent-Type: application/x-pkcs7-mime\r\nContent-Transfer-Encoding: base64\r\n\r\n'
    openssl base64 -in "$name.der" | sed 's/$/\r/'; } > "$out/$name.mime.seed"
done
