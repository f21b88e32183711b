#!/usr/bin/env bash
# Builds the desktop game's Debian package (build/default/package/brickfall_*.deb)
# and checks it with lintian, which must report no error; its warnings and
# infos are printed (docs/packaging.md explains those that remain).
# Installs what is missing (as root, or through sudo).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
bash scripts/install-deps.sh scripts/package-packages.txt
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
rm -f build/default/package/brickfall_*.deb
(cd build/default && cpack -G DEB)
deb="$(ls build/default/package/brickfall_*.deb)"
echo "== lintian $deb"
lintian --display-level '>=pedantic' --fail-on error "$deb" 2>&1 |
  grep -v 'running with root privileges' || true
# The run above prints; this one only answers (grep hides lintian's status).
lintian --fail-on error "$deb" >/dev/null 2>&1
echo "package: $deb"
