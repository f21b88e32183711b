# Installs the game into a scratch root (DESTDIR) and plays from there: the
# installed program must find its own assets, answer --version and --help,
# and play a headless level; the menu entry and the AppStream metainfo must
# validate (where desktop-file-validate and appstreamcli are installed).
#   cmake -DBUILD_DIR=<build> -DSCRATCH=<dir> -DSCRIPT=<file> -DVERSION=<x.y.z>
#         -DAPP_ID=<id> -DFONT=<font file> -P installed_game_test.cmake

macro(fail message)
  message(FATAL_ERROR "${message}")
endmacro()

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/data")
set(root "${SCRATCH}/root")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${root}"
          "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT (rc EQUAL 0))
  fail("cmake --install failed: ${err}")
endif()

set(program "${root}/usr/games/brickfall")
foreach(file IN ITEMS
        usr/games/brickfall
        usr/share/games/brickfall/images/sprites.json
        usr/share/games/brickfall/levels/64.dat
        usr/share/applications/${APP_ID}.desktop
        usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/16x16/apps/${APP_ID}.png
        usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
        usr/share/icons/hicolor/512x512/apps/${APP_ID}.png
        usr/share/man/man6/brickfall.6.gz
        usr/share/doc/brickfall/copyright)
  if(NOT (EXISTS "${root}/${file}"))
    fail("not installed: /${file}")
  endif()
endforeach()
# The font comes from its own package; in the scratch root it is the host's.
if(FONT MATCHES "^/usr/share/fonts/")
  file(CREATE_LINK /usr/share/fonts "${root}/usr/share/fonts" SYMBOLIC)
endif()
if(NOT (EXISTS "${root}/usr/share/games/brickfall/fonts/game.ttf"))
  fail("the font's link leads nowhere")
endif()

execute_process(COMMAND "${program}" --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT (rc EQUAL 0 AND out STREQUAL "brickfall ${VERSION}\n"))
  fail("--version printed '${out}' (exit ${rc})")
endif()
execute_process(COMMAND "${program}" --help OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT (rc EQUAL 0 AND out MATCHES "^usage: brickfall" AND out MATCHES "--version"))
  fail("--help printed '${out}' (exit ${rc})")
endif()
execute_process(COMMAND "${program}" --no-such-option OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT (rc EQUAL 2 AND err MATCHES "unknown option --no-such-option"))
  fail("a wrong option gave exit ${rc}: ${err}")
endif()

# A level from the installed copy, which sees nothing of the build tree.
execute_process(
  COMMAND "${program}" --headless --data-dir "${SCRATCH}/data" --level 1 --script "${SCRIPT}"
  WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT (rc EQUAL 0))
  fail("the installed game did not play (exit ${rc}): ${err}")
endif()

function(count_bricks dump out)
  file(READ "${dump}" json)
  string(JSON screen GET "${json}" screen)
  if(NOT (screen STREQUAL room_maingame))
    fail("${dump}: on ${screen}, not in play")
  endif()
  string(JSON n LENGTH "${json}" entities)
  set(bricks 0)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON kind GET "${json}" entities ${i} kind)
    if(kind STREQUAL "obj_base_brick")
      math(EXPR bricks "${bricks} + 1")
    endif()
  endforeach()
  set(${out} ${bricks} PARENT_SCOPE)
endfunction()
count_bricks("${SCRATCH}/start.json" at_start)
count_bricks("${SCRATCH}/end.json" at_end)
if(NOT (at_start GREATER 0 AND at_end LESS at_start))
  fail("bricks: ${at_start} at the start, ${at_end} later")
endif()

find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  execute_process(COMMAND "${desktop_file_validate}" "${root}/usr/share/applications/${APP_ID}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT (rc EQUAL 0 AND out STREQUAL ""))
    fail("desktop-file-validate: ${out}")
  endif()
else()
  message(STATUS "no desktop-file-validate: the menu entry is not validated")
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate --no-net --no-color
                          "${root}/usr/share/metainfo/${APP_ID}.metainfo.xml"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT (rc EQUAL 0))
    fail("appstreamcli validate: ${out}")
  endif()
else()
  message(STATUS "no appstreamcli: the metainfo is not validated")
endif()
