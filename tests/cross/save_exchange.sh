#!/usr/bin/env bash
# A store saved by one build loads whole in the other, both ways: every field
# and every hash (save-torture's judge). Run by the cross build's tests with
# the native and the emulated save-torture.
#   save_exchange.sh NATIVE_SAVE_TORTURE CROSS_SAVE_TORTURE
set -eu
native=$1
cross=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/save-exchange.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
faults=0
exchange() {  # WRITER CHECKER STATE WHAT
  local db=$tmp/$3.sqlite3
  "$1" write "$db" "$3"
  local got
  got=$("$2" check "$db") || true
  if [ "$got" = "$3" ]; then
    echo "$4: state $3 loaded whole"
  else
    echo "$4: state $3 did not load whole: $got"
    faults=$((faults + 1))
  fi
}
exchange "$native" "$cross" A "native save, emulated load"
exchange "$cross" "$native" B "emulated save, native load"
[ "$faults" -eq 0 ]
