#!/usr/bin/env bash
# Runs again, as an ordinary user, every test that a run as root skipped (the
# refusals of files and folders that a user may not write can only be seen
# without root's rights), and fails when one of them fails or skips again.
# Each test program is copied to a folder that user can read, so the build
# itself may stay private to root.
# Usage: ci-non-root.sh BUILD_DIR CTEST_JUNIT_XML
set -euo pipefail
build=$1
junit=$2
user=${KEMVOT_CI_USER:-65534}  # nobody
group=${KEMVOT_CI_GROUP:-65534}

if [ "$(id -u)" -ne 0 ]; then
  echo "non-root: the tests already ran as user $(id -un); nothing skipped for root's sake"
  exit 0
fi

# The skipped tests of the run, with the command ctest ran each with.
mapfile -t commands < <(cd "$build" && ctest --show-only=json-v1 | python3 -c '
import json, sys, xml.etree.ElementTree as tree
skipped = {case.get("name") for case in tree.parse(sys.argv[1]).iter("testcase")
           if case.find("skipped") is not None or case.get("status") in ("notrun", "disabled")}
for test in json.load(sys.stdin)["tests"]:
    if test["name"] in skipped:
        print("\t".join([test["name"]] + test["command"]))
' "$junit")

if [ ${#commands[@]} -eq 0 ]; then
  echo "non-root: no test skipped as root"
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -p "$scratch/bin" "$scratch/home" "$scratch/tmp" "$scratch/work" "$scratch/runtime"
chown "$user:$group" "$scratch/home" "$scratch/tmp" "$scratch/work" "$scratch/runtime"
chmod 700 "$scratch/runtime"

failures=0
for line in "${commands[@]}"; do
  IFS=$'\t' read -r -a fields <<<"$line"
  name=${fields[0]}
  program=${fields[1]}
  case "${fields[*]:2}" in
    *--gtest_filter=*) ;;
    *) echo "non-root: $name is no GoogleTest test: not run again" >&2; failures=$((failures + 1)); continue ;;
  esac
  copy=$scratch/bin/$(basename "$program")
  [ -f "$copy" ] || install -m 755 "$program" "$copy"
  status=0
  out=$(cd "$scratch/work" && env -i PATH=/usr/bin:/bin HOME="$scratch/home" TMPDIR="$scratch/tmp" \
          XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
          setpriv --reuid="$user" --regid="$group" --clear-groups -- "$copy" "${fields[@]:2}" 2>&1) || status=$?
  if [ $status -ne 0 ] || grep -q '\[  SKIPPED \]' <<<"$out" || ! grep -q '\[  PASSED  \] 1 test' <<<"$out"; then
    echo "$out"
    echo "non-root: $name did not pass as user $user" >&2
    failures=$((failures + 1))
  else
    echo "non-root: $name passed as user $user"
  fi
done
[ $failures -eq 0 ]
