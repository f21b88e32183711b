#!/usr/bin/env bash
# Installs what is missing, builds the release and the sanitizer builds and
# runs every test suite in both, builds and checks the Debian package, the web build and its browser test, then the
# fuzzers: the corpus replayed and a fixed, seeded amount of fuzzing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
jobs="$(nproc)"
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs"
done
echo "== Debian package"
bash scripts/package.sh
bash scripts/web.sh
echo "== fuzzing"
bash scripts/fuzz.sh
