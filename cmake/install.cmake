# Installing the desktop game (cmake --install) and its Debian package
# (cpack -G DEB): the program, its assets, the menu entry, icons, AppStream
# metainfo, a manual page and the package's documents, each where a Linux
# desktop looks for it. Included by the top-level CMakeLists.txt.

# The top-level CMakeLists.txt sets the places (GNUInstallDirs, with the
# program in games/ and its data in share/games/brickfall).

set(BRICKFALL_APP_ID org.brickfall.Brickfall)
set(BRICKFALL_MAINTAINER "The Brickfall developers <brickfall@example.org>"
    CACHE STRING "The package's maintainer, as Debian writes it")

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(staged "${CMAKE_BINARY_DIR}/packaging")
configure_file("${packaging}/${BRICKFALL_APP_ID}.metainfo.xml.in"
               "${staged}/${BRICKFALL_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/brickfall.6" "${staged}/brickfall.6" @ONLY)
configure_file("${packaging}/changelog.in" "${staged}/changelog" @ONLY)

# Debian keeps manual pages and changelogs compressed (-n: no time stamp, so
# the package is the same for the same sources).
find_program(BRICKFALL_GZIP gzip REQUIRED)
foreach(name IN ITEMS brickfall.6 changelog)
  add_custom_command(
    OUTPUT "${staged}/${name}.gz"
    COMMAND "${BRICKFALL_GZIP}" -9 -n -c "${staged}/${name}" > "${staged}/${name}.gz"
    DEPENDS "${staged}/${name}"
    VERBATIM)
endforeach()
add_custom_target(bf_packaging ALL DEPENDS "${staged}/brickfall.6.gz" "${staged}/changelog.gz")

install(TARGETS brickfall RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${BRICKFALL_INSTALL_DATADIR}")
# The font is used from its Debian package (the .deb depends on it), through
# a link that is relative where the font is under the same prefix.
install(CODE "
  set(fonts \"\${CMAKE_INSTALL_PREFIX}/${BRICKFALL_INSTALL_DATADIR}/fonts\")
  set(font \"${BRICKFALL_FONT}\")
  string(FIND \"\${font}\" \"\${CMAKE_INSTALL_PREFIX}/\" at)
  if(at EQUAL 0)
    file(RELATIVE_PATH font \"\${fonts}\" \"\${font}\")
  endif()
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
  file(CREATE_LINK \"\${font}\" \"\$ENV{DESTDIR}\${fonts}/game.ttf\" SYMBOLIC)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${fonts}/game.ttf -> \${font}\")")

install(FILES "${packaging}/${BRICKFALL_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${staged}/${BRICKFALL_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size IN ITEMS 16 22 24 32 48 64 128 256 512)
  install(FILES "${packaging}/icons/${size}x${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${BRICKFALL_APP_ID}.png")
endforeach()
install(FILES "${staged}/brickfall.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${packaging}/copyright" "${staged}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# --- The Debian package ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brickfall)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${BRICKFALL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "brick-breaker of 64 levels in 8 worlds")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Brickfall is a brick-breaker made for phones held upright that plays just as
well in a desktop window: slide the bat, serve the ball and clear the field.
It has 64 levels in 8 worlds, stars to catch, power-ups, a level select that
plays back your progress, and a level editor.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-comfortaa)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)
