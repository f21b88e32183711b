# The browser build (Emscripten). Include it from the top-level CMakeLists.txt
# right after project() when EMSCRIPTEN is set, before any find_package(), then
# call brickfall_web_app(<target>) on the game's executable.
#
# It also runs in script mode (cmake -P) as the build step that stamps the
# service worker with the build's files and a version taken from their hashes.

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED DIST_DIR)
  # -DDIST_DIR=<dir> -DWEB_OUT=<dir> -DFILES=<a,b,c> -DGZIP=<exe> -DBROTLI=<exe> -DSTAMP=<file>
  # The page to host: exactly its own files, with a gzip and a brotli copy of
  # each one worth compressing, for servers that send them as they are.
  string(REPLACE "," ";" files "${FILES}")
  file(REMOVE_RECURSE "${DIST_DIR}")
  file(MAKE_DIRECTORY "${DIST_DIR}")
  foreach(name IN LISTS files)
    file(COPY_FILE "${WEB_OUT}/${name}" "${DIST_DIR}/${name}")
    file(CHMOD "${DIST_DIR}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(SIZE "${DIST_DIR}/${name}" bytes)
    # PNGs are compressed already; a small file gains less than a header.
    if(bytes LESS 1024 OR name MATCHES "\\.png$")
      continue()
    endif()
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${DIST_DIR}/${name}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${DIST_DIR}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(TOUCH "${STAMP}")
  return()
endif()

if(CMAKE_SCRIPT_MODE_FILE)
  # -DWEB_OUT=<dir> -DSW_TEMPLATE=<file> -DPRECACHE=<a,b,c> -DGAME_VERSION=<x.y.z>
  string(REPLACE "," ";" files "${PRECACHE}")
  set(hashes "")
  set(paths "./")  # the page's own address
  foreach(name IN LISTS files)
    file(SHA256 "${WEB_OUT}/${name}" hash)
    string(APPEND hashes "${name}=${hash}\n")
    list(APPEND paths "./${name}")
  endforeach()
  string(SHA256 build_hash "${hashes}")
  string(SUBSTRING "${build_hash}" 0 16 build_hash)
  set(BRICKFALL_WEB_VERSION "${GAME_VERSION}-${build_hash}")
  # The template holds ["@BRICKFALL_WEB_PRECACHE@"], so it stays valid JS.
  list(JOIN paths "\",\n  \"" BRICKFALL_WEB_PRECACHE)
  configure_file("${SW_TEMPLATE}" "${WEB_OUT}/sw.js" @ONLY)
  return()
endif()

include_guard(GLOBAL)

get_filename_component(BRICKFALL_WEB_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(BRICKFALL_WEB_PAGE_DIR "${BRICKFALL_WEB_ROOT}/web")

# --- SDL2, built for the browser by scripts/web-sdl2.sh ----------------------
# The script is asked at every configure, so a change to how SDL is built
# (a new prefix) reaches existing build folders. Its first run on a machine
# builds SDL (minutes); later runs only print the cached prefix.
set(BRICKFALL_WEB_SDL2_PREFIX "" CACHE PATH
    "SDL2 built for the browser (empty: scripts/web-sdl2.sh builds or finds it)")
set(sdl_prefix "${BRICKFALL_WEB_SDL2_PREFIX}")
if(NOT sdl_prefix)
  execute_process(
    COMMAND bash "${BRICKFALL_WEB_ROOT}/scripts/web-sdl2.sh"
    OUTPUT_VARIABLE sdl_prefix
    RESULT_VARIABLE sdl_result
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT sdl_result EQUAL 0)
    message(FATAL_ERROR "scripts/web-sdl2.sh could not build SDL2 for the browser (see above)")
  endif()
  string(REGEX REPLACE ".*\n" "" sdl_prefix "${sdl_prefix}")
endif()
if(NOT EXISTS "${sdl_prefix}/.complete")
  message(FATAL_ERROR "No SDL2 for the browser in ${sdl_prefix}: run scripts/web-sdl2.sh")
endif()
# Emscripten's toolchain confines every find_*() to its sysroot (root path mode
# ONLY), so the prefix has to be a find root, not just a prefix path.
list(PREPEND CMAKE_FIND_ROOT_PATH "${sdl_prefix}")
# find_package() keeps the first SDL2 it found in the cache: point it at this
# prefix every time, so a new SDL build replaces the old one.
set(SDL2_DIR "${sdl_prefix}/lib/cmake/SDL2" CACHE PATH "SDL2's CMake package (set by cmake/web.cmake)" FORCE)
unset(BRICKFALL_SDL2_WEB_PREFIX CACHE)  # what older build folders called the prefix
message(STATUS "SDL2 for the browser: ${sdl_prefix}")

# --- Header-only Debian packages ---------------------------------------------
# /usr/include itself must not reach emcc: glibc's headers there would shadow
# the sysroot's libc. A small tree of links exposes only the header-only
# libraries (and nlohmann_json's CMake package, which finds its headers
# relative to itself, so through the links).
set(BRICKFALL_WEB_HOST_TREE "${CMAKE_BINARY_DIR}/web-host-headers")
file(MAKE_DIRECTORY "${BRICKFALL_WEB_HOST_TREE}/include" "${BRICKFALL_WEB_HOST_TREE}/share/cmake")
foreach(link IN ITEMS include/nlohmann include/stb include/SimpleIni.h share/cmake/nlohmann_json)
  if(EXISTS "/usr/${link}" AND NOT EXISTS "${BRICKFALL_WEB_HOST_TREE}/${link}")
    file(CREATE_LINK "/usr/${link}" "${BRICKFALL_WEB_HOST_TREE}/${link}" SYMBOLIC)
  endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH "${BRICKFALL_WEB_HOST_TREE}")
# Used by the top-level CMakeLists.txt in place of /usr/include.
set(BRICKFALL_HOST_INCLUDE_DIR "${BRICKFALL_WEB_HOST_TREE}/include")

# --- The page to host ---------------------------------------------------------
find_program(BRICKFALL_GZIP gzip REQUIRED)
find_program(BRICKFALL_BROTLI brotli)
if(NOT BRICKFALL_BROTLI)
  message(FATAL_ERROR "The page's brotli copies need brotli (apt-get install brotli)")
endif()

# --- Whole-build settings ----------------------------------------------------
# Debian's emcc runs on the first node on PATH, which may not search Debian's
# node modules (acorn etc.); the linker is where it needs them.
set(CMAKE_C_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_C_LINKER_LAUNCHER}")
# C++ exceptions are thrown but not caught in the browser: Debian's sysroot
# has only the JS-based exception runtime, which routes every call that might
# throw through JavaScript (slower on phones, and 110 KB more to download).
# The one catch in the game is for a damaged sprites.json, which the page
# ships itself; with it off, such a page stops with an error instead.
option(BRICKFALL_WEB_EXCEPTIONS "Catch C++ exceptions in the browser build" OFF)
if(BRICKFALL_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()
# Every byte is downloaded: a release is built for size, with link-time
# optimisation across the game and its libraries. Emscripten's -Oz also
# turns off LLVM's inlining (INLINING_LIMIT=1), leaving the many small
# functions of a frame's drawing as calls: inlined, the wasm is a little
# smaller and the game's time a frame in the browser a third shorter.
set(CMAKE_C_FLAGS_RELEASE "-Oz -sINLINING_LIMIT=0 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -sINLINING_LIMIT=0 -DNDEBUG")
add_compile_options("$<$<CONFIG:Release>:-flto>")
add_link_options("$<$<CONFIG:Release>:-Oz;-flto>")

# SDL's audio code calls these JS library functions without declaring them.
# A file, because CMake mangles the '$' in a command-line list.
set(BRICKFALL_WEB_LIBRARY_FUNCS "${CMAKE_BINARY_DIR}/web-library-funcs.json")
# Written only when it changes: the link depends on it.
file(CONFIGURE OUTPUT "${BRICKFALL_WEB_LIBRARY_FUNCS}"
     CONTENT "[\"$autoResumeAudioContext\",\"$dynCall\"]\n" @ONLY)

# The page's own files, copied beside the program.
set(BRICKFALL_WEB_STATIC_FILES
    index.html manifest.webmanifest icon-192.png icon-512.png icon-maskable-512.png)

# brickfall_web_app(<target> [ASSETS <dir>] [ASSET_SOURCES <dir>])
#   Links <target> as brickfall.js + .wasm + .data for web/index.html, with
#   <dir> (default ${BRICKFALL_ASSETS}) packed as /assets, and puts the page,
#   manifest, icons and a stamped service worker beside it. ASSET_SOURCES
#   (default <source>/assets) is watched so editing an asset relinks. Call it
#   in the directory that creates <target>.
function(brickfall_web_app target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ASSETS;ASSET_SOURCES" "")
  if(NOT arg_ASSETS)
    set(arg_ASSETS "${BRICKFALL_ASSETS}")
  endif()
  if(NOT arg_ASSET_SOURCES)
    set(arg_ASSET_SOURCES "${CMAKE_SOURCE_DIR}/assets")
  endif()
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${arg_ASSET_SOURCES}/*")

  set(gl_glue "${BRICKFALL_WEB_ROOT}/platform/sdl/app/webgl_framebuffers.js")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME brickfall
    SUFFIX .js
    LINK_DEPENDS "${BRICKFALL_WEB_LIBRARY_FUNCS};${gl_glue};${asset_files}")
  target_link_options(${target} PRIVATE
    "--js-library=${gl_glue}"
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${BRICKFALL_WEB_LIBRARY_FUNCS}"
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,addRunDependency,removeRunDependency
    -lidbfs.js
    "SHELL:--preload-file ${arg_ASSETS}@/assets")

  get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT out)
    set(out "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  set(copies "")
  set(page_sources "")
  set(page_outputs "")
  foreach(name IN LISTS BRICKFALL_WEB_STATIC_FILES)
    list(APPEND copies COMMAND "${CMAKE_COMMAND}" -E copy_if_different
         "${BRICKFALL_WEB_PAGE_DIR}/${name}" "${out}/${name}")
    list(APPEND page_sources "${BRICKFALL_WEB_PAGE_DIR}/${name}")
    list(APPEND page_outputs "${out}/${name}")
  endforeach()
  set(precache ${BRICKFALL_WEB_STATIC_FILES} brickfall.js brickfall.wasm brickfall.data)
  list(JOIN precache "," precache)
  # A target of its own, so editing the page alone still updates the build.
  add_custom_command(
    OUTPUT "${out}/sw.js" ${page_outputs}
    ${copies}
    COMMAND "${CMAKE_COMMAND}" "-DWEB_OUT=${out}" "-DSW_TEMPLATE=${BRICKFALL_WEB_PAGE_DIR}/sw.js"
            "-DPRECACHE=${precache}" "-DGAME_VERSION=${PROJECT_VERSION}"
            -P "${BRICKFALL_WEB_ROOT}/cmake/web.cmake"
    DEPENDS ${target} ${page_sources} "${BRICKFALL_WEB_PAGE_DIR}/sw.js"
            "${BRICKFALL_WEB_ROOT}/cmake/web.cmake"
    COMMENT "Putting the page and its service worker beside ${target}"
    VERBATIM)
  # The page alone, in a folder of its own, ready to copy to a static host.
  set(dist "${CMAKE_BINARY_DIR}/dist")
  set(stamp "${CMAKE_BINARY_DIR}/dist.stamp")
  set(dist_files ${precache} sw.js)
  string(REPLACE ";" "," dist_files "${dist_files}")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DDIST_DIR=${dist}" "-DWEB_OUT=${out}" "-DFILES=${dist_files}"
            "-DGZIP=${BRICKFALL_GZIP}" "-DBROTLI=${BRICKFALL_BROTLI}" "-DSTAMP=${stamp}"
            -P "${BRICKFALL_WEB_ROOT}/cmake/web.cmake"
    DEPENDS ${target} "${out}/sw.js" ${page_outputs} "${BRICKFALL_WEB_ROOT}/cmake/web.cmake"
    COMMENT "Putting the page to host in ${dist}"
    VERBATIM)
  add_custom_target(${target}_web_dist ALL DEPENDS "${stamp}")
endfunction()

# brickfall_web_browser_test(<target>)
#   Registers the headless-chromium test of the page to host (<build>/dist,
#   which brickfall_web_app(<target>) fills; web/test, after "npm ci"
#   there), with its screenshots and report in <build>/test-output. It
#   reports "skipped" without chromium.
function(brickfall_web_browser_test target)
  find_program(BRICKFALL_NODE node REQUIRED)
  add_test(NAME web_browser
    COMMAND "${BRICKFALL_NODE}" "${BRICKFALL_WEB_PAGE_DIR}/test/browser-test.mjs"
            "${CMAKE_BINARY_DIR}/dist" --output "${CMAKE_BINARY_DIR}/test-output")
  set_tests_properties(web_browser PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
endfunction()
