# Regenerates the levels into OUT_DIR and fails if any differs from the
# committed file in COMMITTED_DIR: the layouts and assets/levels must agree.
execute_process(COMMAND ${MAKE_LEVELS} ${OUT_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_levels found faults in the layouts")
endif()
foreach(level RANGE 1 64)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${OUT_DIR}/${level}.dat ${COMMITTED_DIR}/${level}.dat
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/levels/${level}.dat is out of date; build levels_regenerate")
  endif()
endforeach()
