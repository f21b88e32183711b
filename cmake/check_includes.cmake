# cmake -DFOLDER=play -DALLOWED="engine;shell;ui;play" -DFILES="a.cpp;a.hpp" -DSTAMP=file
#   -P check_includes.cmake
# Fails when one of the files includes a header of the game's folders that
# FOLDER may not use; writes STAMP when all is well.
cmake_minimum_required(VERSION 3.25)
set(checked engine shell ui play levelselect editor platform app tools tests)
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*$" "\\1" used "${line}")
    if(used IN_LIST checked AND NOT used IN_LIST ALLOWED)
      string(REPLACE ";" ", " allowed_text "${ALLOWED}")
      message(FATAL_ERROR "${file}: ${FOLDER}/ may include from ${allowed_text} only, "
                          "not ${used}/ (${line})")
    endif()
  endforeach()
endforeach()
file(TOUCH ${STAMP})
