#!/usr/bin/env bash
# Starts the given Tarvo program with --smoke (or the switch given after it,
# such as --werkproef) in a fresh home (its own settings, data and log
# folders, no display) and passes on its exit code: 0 when the program
# started, did what the switch asks and ended cleanly.
set -uo pipefail
program=$1
switch=${2:---smoke}
home=$(mktemp -d /tmp/tarvo-smoke.XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" \
    QT_QPA_PLATFORM=offscreen "$program" "$switch"
status=$?
if ((status != 0)); then
  echo "$switch run of $program ended with exit code $status" >&2
fi
exit $status
