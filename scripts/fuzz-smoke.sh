#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each
# for about SECONDS seconds from the seed inputs, with a fixed seed and count so
# a run is the same every time; longer runs with other seeds are for a person.
# Exits 77 (skipped) without clang; anything a fuzzer finds fails the run
# (libFuzzer would say 77, a skip, itself).
# Usage: fuzz-smoke.sh SOURCE_DIR BUILD_DIR [SECONDS]
set -euo pipefail
src=$1
build=$2
seconds=${3:-10}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: no fuzz smoke run"
  exit 77
fi

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEMVOT_FUZZ=ON -DKEMVOT_TESTS=OFF -DKEMVOT_BENCH=OFF -DKEMVOT_WINDOW=OFF >/dev/null
cmake --build "$build" -j 2 --target kemvot_fuzz_data_file kemvot_fuzz_ini_file

found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
for target in data_file ini_file; do
  mkdir -p "$found/$target"
  # New inputs go to the scratch folder; the seeds in the tree stay as they are.
  "$build/fuzz/kemvot_fuzz_$target" -seed=1 -runs=$((seconds * 5000)) -timeout=60 -error_exitcode=1 -rss_limit_mb=2048 \
    -artifact_prefix="$build/crash-$target-" "$found/$target" "$src/fuzz/corpus/$target"
done
