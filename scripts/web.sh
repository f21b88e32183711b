#!/usr/bin/env bash
# Builds the game for the browser and plays it in headless chromium:
# SDL2 for the browser (scripts/web-sdl2.sh, cached outside the clone),
# chromium and the browser test's node packages, the "web" preset, and its
# ctest (web_browser). Installs what is missing (as root, or through sudo).
# The page to host ends up in build/web/dist, the screenshots in
# build/web/test-output.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export DEBIAN_FRONTEND=noninteractive

log() { printf 'web: %s\n' "$*" >&2; }

as_root() {
  if [[ "$(id -u)" == 0 ]]; then "$@"; else sudo "$@"; fi
}

package_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

install_packages() {
  local missing=() package
  for package in "$@"; do
    package_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  log "installing ${missing[*]}"
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Reports how long each step took, for the build's timings.
timed() {
  local name="$1" started=$SECONDS
  shift
  log "== $name"
  "$@"
  log "$name took $((SECONDS - started)) s"
}

browser_test_packages() {
  # The machine may bring its own node; Debian's is the fallback.
  command -v node >/dev/null && command -v npm >/dev/null || install_packages nodejs npm
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
}

build_page() {
  cmake --preset web >/dev/null
  cmake --build --preset web -j"$(nproc)"
}

# What a visitor downloads: each file of the page as it is, gzipped and as
# brotli (the page's own compressed copies; a file without any is sent as it is).
report_sizes() {
  local dir=build/web/dist file bytes gz br total=0 total_gz=0 total_br=0
  local -r budget=4000000
  for file in index.html manifest.webmanifest sw.js icon-192.png icon-512.png \
    icon-maskable-512.png brickfall.js brickfall.wasm brickfall.data; do
    bytes=$(stat -c %s "$dir/$file")
    gz=$bytes br=$bytes
    [[ -f "$dir/$file.gz" ]] && gz=$(stat -c %s "$dir/$file.gz")
    [[ -f "$dir/$file.br" ]] && br=$(stat -c %s "$dir/$file.br")
    printf '  %-24s %9d bytes %9d gzip %9d brotli\n' "$file" "$bytes" "$gz" "$br" >&2
    total=$((total + bytes))
    total_gz=$((total_gz + gz))
    total_br=$((total_br + br))
  done
  printf '  %-24s %9d bytes %9d gzip %9d brotli\n' "the page" "$total" "$total_gz" "$total_br" >&2
  if ((total > budget)); then
    log "the page is over its $budget bytes"
    return 1
  fi
}

main() {
  local started=$SECONDS
  timed "SDL2 for the browser" bash scripts/web-sdl2.sh >/dev/null
  timed "chromium and brotli" install_packages chromium brotli
  timed "browser test packages" browser_test_packages
  timed "web build" build_page
  timed "browser test" ctest --preset web
  report_sizes
  log "all of it took $((SECONDS - started)) s"
}

main "$@"
