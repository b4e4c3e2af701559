#!/usr/bin/env bash
# Everything CI checks, from a clean clone, each step timed:
#   format      every source file as .clang-format says
#   build       the whole program, warnings as errors
#   test        every test, the fuzz smoke run included, headless
#   non-root    the tests that skip as root, again as an ordinary user
#   no-window   core, io, commands, the report and kemvot-cli without Qt, and their tests
#   tidy        clang-tidy on the product's folders
#   sanitize    a second build with ASan and UBSan, and the whole suite in it
# The last line says how many tests passed and failed over all the runs.
# Usage: ci.sh [WORK_DIR]   (default: build-ci; its trees are made afresh when missing)
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$src/build-ci}
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$work"
work=$(cd "$work" && pwd)
export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

times=()
passed=0
failed=0
finish() {
  echo
  echo "CI step times:"
  printf '  %s\n' "${times[@]}"
  echo "$passed passed, $failed failed"
}
step() {  # step NAME COMMAND...: runs it, times it, stops CI when it fails
  local name=$1 start end status=0
  shift
  echo
  echo "=== $name"
  start=$(date +%s)
  "$@" || status=$?
  end=$(date +%s)
  times+=("$(printf '%-15s %5d s%s' "$name" $((end - start)) "$([ $status -eq 0 ] || echo '  FAILED')")")
  if [ $status -ne 0 ]; then
    echo "=== $name failed" >&2
    [ $failed -gt 0 ] || failed=1
    finish
    exit 1
  fi
}
# ctest in BUILD with ARGS, adding its counts to the totals.
run_ctest() {
  local build=$1 out status=0
  shift
  out=$(mktemp)
  (cd "$build" && ctest -j "$jobs" "$@") 2>&1 | tee "$out" || status=$?
  local total failing
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$out" | tail -n 1)
  failing=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$out" | tail -n 1)
  rm -f "$out"
  passed=$((passed + ${total:-0} - ${failing:-0}))
  failed=$((failed + ${failing:-0}))
  return $status
}

# build_tree BUILD CMAKE_ARGS...: configures afresh and builds everything.
build_tree() {
  local build=$1
  shift
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEMVOT_WERROR=ON "$@" &&
    cmake --build "$build" -j "$jobs"
}

# Without the window no Qt may be looked for, let alone linked: Qt is hidden
# from this build, and its cache and its programs must show no trace of it.
build_without_window() {
  local build=$1
  build_tree "$build" -DKEMVOT_WINDOW=OFF -DKEMVOT_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt5=ON || return 1
  if grep -q '^Qt[56][A-Za-z]*_DIR' "$build/CMakeCache.txt"; then
    echo "no-window: the build looked for Qt:" >&2
    grep '^Qt[56][A-Za-z]*_DIR' "$build/CMakeCache.txt" >&2
    return 1
  fi
  if ldd "$build/cli/kemvot-cli" | grep -i 'libQt'; then
    echo "no-window: kemvot-cli links Qt" >&2
    return 1
  fi
}

# The installed programs, kemvot-cli's PDF tool found beside it.
install_check() {
  local prefix=$work/install
  rm -rf "$prefix"
  # An empty DESTDIR leaves the desktop's caches alone for this scratch install.
  DESTDIR= cmake --install "$main" --prefix "$prefix" >/dev/null || return 1
  local program
  for program in kemvot kemvot-cli kemvot-cli-pdf; do
    [ -x "$prefix/bin/$program" ] || { echo "install: bin/$program is missing" >&2; return 1; }
  done
  "$prefix/bin/kemvot-cli" report "$main/tests/example.VOT" --pdf "$work/install-check.pdf" &&
    [ "$(head -c 5 "$work/install-check.pdf")" = "%PDF-" ] && echo "install: bin/kemvot, bin/kemvot-cli, bin/kemvot-cli-pdf"
}

main=$work/main
nowindow=$work/no-window
sanitize=$work/sanitize

step deps bash "$src/scripts/install-deps.sh"
step format bash "$src/scripts/check-format.sh" "$src"
step build build_tree "$main"
step install install_check
step tidy bash "$src/scripts/tidy.sh" "$main" "$jobs"
step test run_ctest "$main" --output-junit "$main/ctest-junit.xml"
step non-root bash "$src/scripts/ci-non-root.sh" "$main" "$main/ctest-junit.xml"
step no-window build_without_window "$nowindow"
step test-no-window run_ctest "$nowindow"
step sanitize build_tree "$sanitize" -DKEMVOT_SANITIZE=ON -DKEMVOT_BENCH=OFF
# Findings fail the test they happen in. The fuzz smoke run is left out here:
# its targets are built with both sanitizers already.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step test-sanitize run_ctest "$sanitize" -LE fuzz
finish
