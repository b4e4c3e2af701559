#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and CI use (only those
# missing), and nothing else. Never asks for a password: without root it uses
# `sudo -n`, and says what to install when that is not allowed.
set -euo pipefail

packages=(
  g++                  # the compiler of every build, and its ASan/UBSan runtime for KEMVOT_SANITIZE
  make                 # the Makefile's make test / make ci
  cmake ninja-build    # the build
  pkg-config           # Qt 6's CMake files find some of their libraries through it
  qt6-base-dev         # the window, the report's painting and kemvot-cli-pdf (Qt Gui, Widgets, PrintSupport)
  libqt6svg6           # the program's SVG icon at run time (window and splash tests)
  fonts-liberation     # the metric twins of the book's fonts (window and print tests)
  desktop-file-utils   # desktop-file-validate (desktop entry test), update-desktop-database (install)
  libgtest-dev googletest  # the tests
  libbenchmark-dev     # bench/, built by default
  libeigen3-dev        # the network adjustment's linear algebra
  poppler-utils        # pdftotext, pdfinfo: the tests of the PDF report
  clang                # the fuzz targets (libFuzzer) of the fuzz smoke test
  clang-format         # scripts/check-format.sh (make test, CI)
  clang-tidy           # scripts/tidy.sh (CI), with run-clang-tidy
  python3              # run-clang-tidy; CI reads ctest's test list with it
)

have_apt=1
command -v apt-get >/dev/null 2>&1 && command -v dpkg-query >/dev/null 2>&1 || have_apt=0
# libFuzzer's runtime comes with clang only as a recommendation: named for the clang installed,
# which a fresh machine has only after the first pass below.
fuzzer_runtime() {
  local llvm
  llvm=$(dpkg-query -W -f='${Depends}' clang 2>/dev/null | sed -n 's/.*clang-\([0-9][0-9]*\).*/\1/p' | head -n 1)
  if [ -n "$llvm" ]; then echo "libclang-rt-$llvm-dev"; fi
}
if [ "$have_apt" -eq 1 ]; then
  runtime=$(fuzzer_runtime)
  if [ -n "$runtime" ]; then packages+=("$runtime"); fi
fi

if [ "$have_apt" -eq 0 ]; then
  cat >&2 <<'TEXT'
install-deps: this system has no apt-get. Install these by hand with its own package manager:
  a C++20 compiler (GCC 12 or later, with its AddressSanitizer/UBSan runtime), make, CMake 3.25
  or later, Ninja, pkg-config, Qt 6.2 or later (Gui, Widgets, PrintSupport, and the SVG image
  plugin), the Liberation fonts, desktop-file-utils, GoogleTest, Google Benchmark, Eigen 3,
  poppler-utils (pdftotext, pdfinfo), clang with libFuzzer, clang-format, clang-tidy (with
  run-clang-tidy) and Python 3.
Then run the build again; this step only checks for Debian packages.
TEXT
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 || ! sudo -n true 2>/dev/null; then
    echo "install-deps: need root to install: ${missing[*]}" >&2
    echo "  run as root: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo -n)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
runtime=$(fuzzer_runtime)
if [ -n "$runtime" ] && ! dpkg-query -W -f='${Status}' "$runtime" 2>/dev/null | grep -q 'install ok installed'; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$runtime"
fi
