# Redraws the images into OUT_DIR and fails if any file differs from the
# committed one under COMMITTED_DIR, or if either side has a file the other
# lacks: the drawing code and assets/images must agree. (The bytes depend on
# the compiler's maths library too, which comes from Debian.)
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${MAKE_ART} ${OUT_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_art could not draw the images")
endif()
file(GLOB made RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
file(GLOB committed RELATIVE ${COMMITTED_DIR} ${COMMITTED_DIR}/*)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "assets/images holds other files than make_art draws; build art_images")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${OUT_DIR}/${name} ${COMMITTED_DIR}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/images/${name} is out of date; build art_images")
  endif()
endforeach()
