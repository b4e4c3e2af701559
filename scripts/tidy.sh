#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: every finding an error) over the product's
# sources, in parallel, with the compile commands of an existing build.
# Usage: tidy.sh [BUILD_DIR] [JOBS]   (default: build, the number of cores)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
jobs=${2:-$(nproc 2>/dev/null || echo 2)}

if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json: configure the build first" >&2
  exit 1
fi
for tool in clang-tidy run-clang-tidy; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "tidy: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

# The product's folders only: not the tests, benchmarks and fuzz targets, and
# not the files moc, uic and rcc generate into the build folder.
folders='core|io|commands|ui|print|cli|splash|app'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$jobs" "^$src/($folders)/.*\.cpp$" 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g' >"$log" || status=$?
# Keep the findings, not clang-tidy's "N warnings generated" counts.
grep -v -e '^clang-tidy' -e '^[0-9]* warnings\? generated\.$' -e '^[0-9]* warnings\? and [0-9]* errors\? generated\.$' \
  -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter=' -e '^Error while processing' "$log" || true
if [ "$status" -ne 0 ] || grep -q -e 'error:' -e 'warning:' "$log"; then
  echo "tidy: findings above (fix them, or NOLINT(check) with a reason where they stand)" >&2
  exit 1
fi
echo "tidy: no findings"
