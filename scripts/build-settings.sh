# Sourced by ./test, ./run and the CI scripts: the one optimised build tree
# that holds the program, its tests and benchmarks, and the compiler cache's
# settings. One tree serves all three, so the program is compiled once.
# shellcheck shell=bash

TARVO_BUILD_DIR=build/release
TARVO_JOBS=${TARVO_JOBS:-$(nproc)}

# The compiler cache sees paths relative to the checkout, so another clone of
# the same sources hits the objects this one left.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime

# Optimised as the adviser's program is (an exit that only fails in an
# optimised build fails the tests), with line tables for test failures and
# crash reports. Further cmake arguments are passed on.
configure_main_tree() {
  cmake -S . -B "$TARVO_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -g1 -DNDEBUG" "$@" > /dev/null
}

# Sets TARVO_CHILD_CPU to the user plus system seconds of this shell's
# finished child processes. Must run in the calling shell itself, not in a
# command substitution (a subshell knows no children of its parent).
read_child_cpu() {
  local file
  file=$(mktemp)
  times > "$file"
  TARVO_CHILD_CPU=$(awk 'NR == 2 {
         s = 0
         for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
         printf "%.1f\n", s
       }' "$file")
  rm -f "$file"
}
