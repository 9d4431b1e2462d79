#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
#   ./test.sh              the normal build in build/
#   SANITIZE=1 ./test.sh   AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   SANITIZE=thread ./test.sh   ThreadSanitizer, in build-tsan/ (the Qt and form tests run the threads)
#   ./test.sh -R Hostile   only the tests whose names match (any ctest options pass on)
# Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages
build_dir=build
cmake_args=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
if [[ "${SANITIZE:-0}" == 1 ]]; then
  build_dir=build-asan
  cmake_args+=(-DSANITIZE=ON -DBUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
elif [[ "${SANITIZE:-0}" == thread ]]; then
  build_dir=build-tsan
  cmake_args+=(-DSANITIZE_THREAD=ON -DBUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
configure_and_build "$build_dir" "${cmake_args[@]}"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "$@"
