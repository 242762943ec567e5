#!/usr/bin/env bash
# The work run of the program in a build tree (tarvo --werkproef): a program
# in a build tree does not start the demonstration services itself, so the
# two its steps ask are started here from the same tree on their ports of
# standins/demodiensten.txt, and stopped afterwards: the universal
# calculation service (a service already there, a developer's ./run, is
# used instead) and the FTP server, in the run's own fresh home, whose
# secret store holds the password the server makes and the program reads.
#
#   scripts/werkproef-bouwmap.sh BUILD_DIR
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
poort() { awk -v n="$1" '$1 == "dienst" && $2 == n { print $3 }' "$top/standins/demodiensten.txt"; }
luistert() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
wacht() { for _ in $(seq 100); do luistert "$1" && return 0; sleep 0.1; done; return 1; }
home=$(mktemp -d /tmp/tarvo-werkproef.XXXXXX)
mkdir -m 700 "$home/run"
omgeving=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
          XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run")
diensten=()
stop() {
  local d
  for d in "${diensten[@]}"; do kill "$d" 2>/dev/null; wait "$d" 2>/dev/null; done
  rm -rf "$home"
}
trap stop EXIT

uws=$(poort si-uws)
if ! luistert "$uws"; then
  "$build/standins/si-uws" --poort "$uws" --aanmelding-uit-kluis > /dev/null 2>&1 &
  diensten+=($!)
  wacht "$uws"
fi
ftp=$(poort si-ftp)
# A server there belongs to another home, whose password the run cannot
# read: the work run of another tree on this machine ends within seconds.
for _ in $(seq 300); do luistert "$ftp" || break; sleep 0.1; done
if luistert "$ftp"; then
  echo "werkproef-bouwmap: port $ftp of si-ftp is taken by a server of another home; the upload step cannot log in there" >&2
  exit 1
fi
env "${omgeving[@]}" "$build/standins/si-ftp" --poort "$ftp" > /dev/null 2>&1 &
diensten+=($!)
if ! wacht "$ftp"; then
  echo "werkproef-bouwmap: si-ftp did not start on port $ftp (python3-pyftpdlib?)" >&2
  exit 1
fi

env "${omgeving[@]}" QT_QPA_PLATFORM=offscreen "$build/tarvo" --werkproef
status=$?
if ((status != 0)); then
  echo "--werkproef run of $build/tarvo ended with exit code $status" >&2
fi
exit $status
