#!/usr/bin/env bash
# Installs what is missing, builds, prepares the default word lists and starts a program.
#   ./run.sh [--extended] [gridsolve|octoseek|wordgrid] [options]   (gridsolve when no program is named)
# --extended, wherever it stands, adds the extended list of rarer nouns to the word lists;
# the other options are the program's.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

word_lists=()
arguments=()
for argument in "$@"; do
  if [[ $argument == --extended ]]; then
    word_lists=(--extended)
  else
    arguments+=("$argument")
  fi
done
set -- "${arguments[@]}"

program=gridsolve
if [[ $# -gt 0 && ( "$1" == gridsolve || "$1" == octoseek || "$1" == wordgrid ) ]]; then
  program=$1
  shift
fi

ensure_packages
configure_and_build build
prepare_word_lists "${word_lists[@]}" build/play

binary="$PWD/build/apps/$program/$program"
if [[ ! -x "$binary" ]]; then
  echo "run.sh: $program is not built yet." >&2
  exit 1
fi
cd build/play
if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display was found; running the batch search on the default position instead." >&2
  [[ $program == wordgrid ]] && binary="${binary%/wordgrid/wordgrid}/gridsolve/gridsolve"  # the game has no batch mode
  exec "$binary" --batch
fi
exec "$binary" "$@"
