#!/usr/bin/env bash
# Builds the benchmarks in Release, prepares the word lists and runs every benchmark.
#   bench/run.sh [benchmark options...]     e.g. --benchmark_filter=gridsolve
# Word lists: build/play from Debian's Russian hunspell dictionary (as run.sh makes it)
# and, when ../shared/data/russian_nouns.txt is present, build/bench-nouns from it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages
configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_UI=OFF -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON
dirs=()
prepare_word_lists build/play build-release/words
[[ -f build/play/MORVIKD6.TXT ]] && dirs+=("$PWD/build/play")
nouns=../shared/data/russian_nouns.txt
if [[ -f $nouns ]]; then
  mkdir -p build/bench-nouns
  [[ -f build/bench-nouns/MORVIKD6.TXT ]] || build-release/tools/wordlists/wordlists "$nouns" build/bench-nouns
  dirs+=("$PWD/build/bench-nouns")
fi
# gridsolve itself, for the whole-process benchmark, from the normal build when it is there.
[[ -x build/apps/gridsolve/gridsolve ]] && export GRIDSOLVE_BINARY="$PWD/build/apps/gridsolve/gridsolve"
BENCH_WORD_DIRS=$(IFS=:; echo "${dirs[*]}") build-release/bench/engine_bench --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
