# bf_game_layer(FOLDER SOURCES a.cpp ... USES layer ...): the folder's own
# library, linked with the layers it uses. A source or header of the folder
# that includes a header of any other game folder fails the build.
function(bf_game_layer folder)
  cmake_parse_arguments(LAYER "" "" "SOURCES;USES" ${ARGN})
  add_library(bf_${folder} STATIC ${LAYER_SOURCES})
  set(used_targets)
  foreach(layer IN LISTS LAYER_USES)
    list(APPEND used_targets bf_${layer})
  endforeach()
  target_link_libraries(bf_${folder} PUBLIC bf_engine ${used_targets} PRIVATE bf_warnings)

  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
  set(files ${headers})
  foreach(source IN LISTS LAYER_SOURCES)
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes_checked.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=engine;${folder};${LAYER_USES}"
            "-DFILES=${files}" -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(bf_${folder}_includes DEPENDS ${stamp})
  add_dependencies(bf_${folder} bf_${folder}_includes)
endfunction()
