#!/bin/bash
# Rewrites tests/determinism/hashes.txt from the fixed headless runs. Run it
# when a change alters play, the picture or the saves on purpose, and commit
# the new hashes with that change.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" --target determinism_hashes -j"$(nproc)" > /dev/null
"build/$preset/tests/determinism/determinism_hashes" > tests/determinism/hashes.txt.new
mv tests/determinism/hashes.txt.new tests/determinism/hashes.txt
git --no-pager diff --stat -- tests/determinism/hashes.txt
