#!/usr/bin/env bash
# Installs what is missing, builds, prepares the default word lists and starts a program.
#   ./run.sh [gridsolve|octoseek] [options]     (gridsolve when no program is named)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

program=gridsolve
if [[ $# -gt 0 && ( "$1" == gridsolve || "$1" == octoseek ) ]]; then
  program=$1
  shift
fi

ensure_packages
configure_and_build build
prepare_word_lists build/play

binary="$PWD/build/apps/$program/$program"
if [[ ! -x "$binary" ]]; then
  echo "run.sh: $program is not built yet." >&2
  exit 1
fi
cd build/play
if [[ $# -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display was found; running the batch search on the default position instead." >&2
  exec "$binary" --batch
fi
exec "$binary" "$@"
