#!/bin/sh
# SPDX-License-Identifier: MIT
# Signs Windows programs and installer packages in place, with Debian's
# osslsigncode (Authenticode, SHA-256):
#   scripts/sign-windows.sh FILE...
# The certificate is the distributor's and comes from the environment, never
# from the repository:
#   DIGIT_SIGNING_CERTIFICATE    a PKCS#12 file (.pfx, .p12) with the code-signing
#                                certificate, its chain and its private key
#   DIGIT_SIGNING_PASSWORD       the file's password (unset or empty: none)
#   DIGIT_SIGNING_TIMESTAMP_URL  optional: an RFC 3161 time-stamp server, so that
#                                the signatures stay valid after the
#                                certificate has expired
# The password reaches osslsigncode on its standard input, never on a
# command line, where any user of the machine could read it.
# Only a certificate of a code-signing authority that Windows trusts removes
# the "unknown publisher" warning; a self-signed one only tests the signing.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)

fail() {
    echo "sign-windows.sh: $*" >&2
    exit 1
}
[ $# -gt 0 ] || fail "usage: scripts/sign-windows.sh FILE..."
[ -n "${DIGIT_SIGNING_CERTIFICATE-}" ] || fail "DIGIT_SIGNING_CERTIFICATE names no certificate"
[ -r "$DIGIT_SIGNING_CERTIFICATE" ] || fail "cannot read $DIGIT_SIGNING_CERTIFICATE"
"$repo/scripts/install-deps.sh" osslsigncode

for file in "$@"; do
    [ -f "$file" ] || fail "$file: no such file"
    signed="$file.signing"
    # osslsigncode writes a new file; it takes the old one's name only when
    # the signing succeeded, so that a failure leaves no half-signed file.
    rm -f "$signed"
    # The options, as the positional parameters: the loop's list of files
    # was taken before.
    set -- -pkcs12 "$DIGIT_SIGNING_CERTIFICATE" -readpass - -h sha256 -n digit
    [ -z "${DIGIT_SIGNING_TIMESTAMP_URL-}" ] || set -- "$@" -ts "$DIGIT_SIGNING_TIMESTAMP_URL"
    if ! printf '%s' "${DIGIT_SIGNING_PASSWORD-}" |
        osslsigncode sign "$@" -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        fail "$file: not signed"
    fi
    rm -f "$signed.log"
    mv "$signed" "$file"
    echo "signed $file"
done
