#!/usr/bin/env bash
# Fails unless a module is a 32-bit Windows DLL that exports exactly Linkage and ImportTable, by those plain names, and
# needs no DLL of the compiler's runtime: the simulator finds a module by these two names, and a user's machine has
# only system DLLs.
#   check_dll.sh OBJDUMP DLL
set -euo pipefail
objdump=$1 dll=$2

headers=$("$objdump" -p "$dll")
exports=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { listed = 1; next } listed && NF == 0 { exit } listed { print $NF }' \
  <<<"$headers" | sort | paste -sd ' ')
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
runtime=$(grep -i '^lib' <<<"$imports" | paste -sd ' ' || true)

status=0
if ! grep -q 'file format pei-i386' <<<"$headers"; then
  echo "$dll is not a 32-bit Windows DLL" >&2
  status=1
fi
if ! grep -qix 'kernel32.dll' <<<"$imports"; then
  echo "$dll: no imports found, so what it needs cannot be checked" >&2
  status=1
fi
if [ "$exports" != "ImportTable Linkage" ]; then
  echo "$dll exports '${exports}'; it must export 'ImportTable Linkage' and nothing else" >&2
  status=1
fi
if [ -n "$runtime" ]; then
  echo "$dll needs $runtime; link the runtime statically" >&2
  status=1
fi
exit $status
