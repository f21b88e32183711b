#!/usr/bin/env bash
# Builds SDL2 for the browser (Emscripten) from Debian's libsdl2 source package
# and installs it into a prefix cached outside the clone, keyed by the SDL and
# emscripten versions. SDL's emscripten configure takes minutes, so only the
# first run on a machine pays for it; later runs find the prefix and do nothing.
#
#   scripts/web-sdl2.sh                 install what is missing, build if needed
#   scripts/web-sdl2.sh --print-prefix  only print where the prefix is (or would be)
#
# The last line on stdout is always the prefix; everything else goes to stderr.
# Environment: BRICKFALL_CACHE (default /var/cache/brickfall),
#              BRICKFALL_SDL_VERSION (default 2.26.5, must match Debian's source).
#
# The page downloads every byte of SDL, so it is built lean and for size, as
# bitcode for the game's link-time optimisation: no software renderer,
# surface blitters, YUV or RLE (the game draws only through
# SDL_RenderGeometry on WebGL and uploads RGBA32 textures as they are), and
# no joystick, haptic, sensor or power code.
set -euo pipefail

readonly SDL_VERSION="${BRICKFALL_SDL_VERSION:-2.26.5}"
readonly CACHE_ROOT="${BRICKFALL_CACHE:-/var/cache/brickfall}"
readonly DEBIAN_SOURCES=/etc/apt/sources.list.d/debian.sources
readonly EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
readonly SDL_OPTIONS=(
  -DCMAKE_BUILD_TYPE=MinSizeRel
  "-DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -flto"
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
)
work_dir=""
# Debian's emcc runs under whatever node is first on PATH; make it find acorn & co.
export NODE_PATH=/usr/share/nodejs
export DEBIAN_FRONTEND=noninteractive

log() { printf 'web-sdl2: %s\n' "$*" >&2; }
die() { log "error: $*"; exit 1; }

apt_quiet() { apt-get -q -o Dpkg::Use-Pty=0 "$@" </dev/null >&2; }

package_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]
}

require_root() {
  [[ "$(id -u)" == 0 ]] || die "$1 needs root (run this script with sudo, or as root in CI)"
}

install_missing_packages() {
  local missing=()
  local package
  for package in emscripten dpkg-dev cmake make; do
    package_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  require_root "installing ${missing[*]}"
  log "installing ${missing[*]}"
  apt_quiet update
  apt_quiet install -y --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries; Debian 12 keeps its sources in deb822
# form, where adding deb-src to each "Types: deb" line is enough.
enable_deb_src() {
  if grep -Rqs -e '^Types:.*deb-src' -e '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  [[ -f "$DEBIAN_SOURCES" ]] || die "no deb-src entries and no $DEBIAN_SOURCES to add them to"
  require_root "enabling deb-src in $DEBIAN_SOURCES"
  log "enabling deb-src in $DEBIAN_SOURCES"
  sed -i 's/^Types: deb$/Types: deb deb-src/' "$DEBIAN_SOURCES"
  apt_quiet update
}

emscripten_version() {
  local version
  version="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null)" ||
    die "emscripten is not installed (run this script without --print-prefix first)"
  # 3.1.6~dfsg-3 -> 3.1.6: the key follows the compiler, not Debian's packaging.
  version="${version#*:}"
  printf '%s\n' "${version%%[~+-]*}"
}

# A change of options makes a new prefix rather than reusing an old build.
options_key() { printf '%s\n' "${SDL_OPTIONS[@]}" | sha256sum | cut -c1-8; }

prefix_path() {
  printf '%s/sdl2-web-%s-%s-%s\n' "$CACHE_ROOT" "$SDL_VERSION" "$(emscripten_version)" "$(options_key)"
}

# The stamp is written last, so a prefix without it is a build that died.
prefix_complete() {
  [[ -f "$1/.complete" && -f "$1/lib/libSDL2.a" && -f "$1/lib/cmake/SDL2/SDL2Config.cmake" ]]
}

fetch_sdl_source() {
  local work="$1"
  (cd "$work" && apt-get source --download-only libsdl2 </dev/null >&2) ||
    die "apt-get source libsdl2 failed"
  local dsc
  dsc="$(ls "$work"/libsdl2_*.dsc)"
  [[ "$(basename "$dsc")" == libsdl2_"$SDL_VERSION"[+~-]* ]] ||
    die "Debian ships $(basename "$dsc"), not SDL $SDL_VERSION; set BRICKFALL_SDL_VERSION to match"
  # Unpacking applies Debian's patches, so we build exactly what Debian ships.
  (cd "$work" && dpkg-source -x "$dsc" src >&2)
}

build_sdl() {
  local prefix="$1" work="$2"
  local started=$SECONDS
  log "building SDL $SDL_VERSION for emscripten $(emscripten_version) into $prefix"
  fetch_sdl_source "$work"
  rm -rf "$prefix"
  emcmake cmake -S "$work/src" -B "$work/build" -G "Unix Makefiles" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${SDL_OPTIONS[@]}" >&2
  log "configure took $((SECONDS - started)) s"
  cmake --build "$work/build" -j "$(nproc)" >&2
  cmake --install "$work/build" >&2
  printf 'SDL %s (Debian source), emscripten %s, built %s with\n' \
    "$SDL_VERSION" "$(emscripten_version)" "$(date -u +%FT%TZ)" >"$prefix/.complete"
  printf '  %s\n' "${SDL_OPTIONS[@]}" >>"$prefix/.complete"
  log "SDL build took $((SECONDS - started)) s in all"
}

main() {
  if [[ "${1:-}" == "--print-prefix" ]]; then
    prefix_path
    return 0
  fi
  [[ $# == 0 ]] || die "unknown argument: $1"

  install_missing_packages
  [[ -f "$EMSCRIPTEN_TOOLCHAIN" ]] || die "emscripten's toolchain file is not at $EMSCRIPTEN_TOOLCHAIN"
  local prefix
  prefix="$(prefix_path)"
  if prefix_complete "$prefix"; then
    log "SDL for the web is already in $prefix"
    printf '%s\n' "$prefix"
    return 0
  fi

  mkdir -p "$CACHE_ROOT"
  # Two CI jobs on one machine must not build into the same prefix at once.
  exec 9>"$CACHE_ROOT/.lock"
  flock 9
  if ! prefix_complete "$prefix"; then
    enable_deb_src
    work_dir="$(mktemp -d "$CACHE_ROOT/.build.XXXXXX")"
    trap 'rm -rf "$work_dir"' EXIT
    build_sdl "$prefix" "$work_dir"
  fi
  printf '%s\n' "$prefix"
}

main "$@"
