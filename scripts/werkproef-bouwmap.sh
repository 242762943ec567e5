#!/usr/bin/env bash
# The work run of the program in a build tree (tarvo --werkproef): a program
# in a build tree does not start the demonstration services itself, so the
# ones its steps ask are started here from the same tree on their ports of
# standins/demodiensten.txt, and stopped afterwards, in the run's own fresh
# home: the universal calculation service, the FTP server, the maker's
# services (ING's rate relay) and the mortgage association. A port another
# home's service already holds (an adviser's program, another tree's run) is
# left to that service: the run's program registers its own demonstration
# logins for the machine (core/platform/DemonstratieAanmeldingen.h), which a
# service of this build accepts whoever started it.
#
#   scripts/werkproef-bouwmap.sh BUILD_DIR
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
poort() { awk -v n="$1" '$1 == "dienst" && $2 == n { print $3 }' "$top/standins/demodiensten.txt"; }
luistert() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
# A service is given 30 s: a loaded two-core machine starts a Qt program
# slowly. One that ends before it listens is not waited for.
wacht() {
  local _
  for _ in $(seq 300); do
    luistert "$2" && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
home=$(mktemp -d /tmp/tarvo-werkproef.XXXXXX)
mkdir -m 700 "$home/run"
omgeving=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
          XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run")
diensten=()
stop() {
  local d
  for d in "${diensten[@]}"; do kill "$d" 2>/dev/null; wait "$d" 2>/dev/null; done
  # The run's record among the machine's demonstration logins goes with its
  # home (its name: the user's number and a digest of the home's
  # configuration folder).
  local register=${TARVO_DEMONSTRATIE_AANMELDINGEN:-/var/tmp/tarvo-demonstratie-aanmeldingen}
  rm -f "$register/$(id -u)-$(printf '%s' "$home/config/tarvo" | sha256sum | cut -c1-16).aanmelding"
  rm -rf "$home"
}
trap stop EXIT

# The services keep their logins in the run's own home, as the program
# does: the caller's home may be unwritable (a CI machine's), and a secret
# there is not the one the run's program reads.
start() {
  local naam=$1 poort=$2
  shift 2
  if luistert "$poort"; then
    echo "werkproef-bouwmap: port $poort of $naam is held by a service of another home; the run logs in there with the logins its program registers" >&2
    return 0
  fi
  # The ports lie in the machine's range for outgoing connections: one that
  # another program's connection holds for a moment (exit code 2) is tried
  # again a few times.
  local poging pid code
  for poging in 1 2 3 4 5; do
    env "${omgeving[@]}" "$build/standins/$naam" --poort "$poort" "$@" > "$home/$naam.log" 2>&1 &
    pid=$!
    if wacht "$pid" "$poort"; then
      diensten+=($pid)
      return 0
    fi
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      echo "werkproef-bouwmap: $naam did not listen on port $poort within 30 s" >&2
      break
    fi
    wait "$pid"
    code=$?
    echo "werkproef-bouwmap: $naam ended with exit code $code before listening on port $poort (try $poging)" >&2
    sed 's/^/  /' "$home/$naam.log" >&2
    ((code == 2)) || break
    sleep 2
  done
  exit 1
}
start si-uws "$(poort si-uws)" --aanmelding-uit-kluis
start si-ftp "$(poort si-ftp)"
start si-centraal "$(poort si-centraal)" --uitwissel-uit-kluis --rentesleutel-uit-kluis
start si-hypotheekbond "$(poort si-hypotheekbond)" --aanmelding-uit-kluis
start si-edr "$(poort si-edr)" --aanmelding-uit-kluis

env "${omgeving[@]}" QT_QPA_PLATFORM=offscreen "$build/tarvo" --werkproef
status=$?
if ((status != 0)); then
  echo "--werkproef run of $build/tarvo ended with exit code $status" >&2
fi
exit $status
