#!/usr/bin/env bash
# The work run of the program in a build tree (tarvo --werkproef): a program
# in a build tree does not start the demonstration services itself, so the
# universal calculation service its premium step asks is started here from
# the same tree on its port of standins/demodiensten.txt (a service already
# there, a developer's ./run, is used instead), and stopped afterwards.
#
#   scripts/werkproef-bouwmap.sh BUILD_DIR
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
port=$(awk '$1 == "dienst" && $2 == "si-uws" { print $3 }' "$top/standins/demodiensten.txt")
dienst=
if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  "$build/standins/si-uws" --poort "$port" --aanmelding-uit-kluis > /dev/null 2>&1 &
  dienst=$!
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
fi
"$top/scripts/smoke.sh" "$build/tarvo" --werkproef
status=$?
if [[ -n "$dienst" ]]; then kill "$dienst" 2>/dev/null; wait "$dienst" 2>/dev/null; fi
exit $status
