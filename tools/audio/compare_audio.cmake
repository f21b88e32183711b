# Resynthesises the sounds and music into OUT_DIR and fails if any file
# differs from the committed one under COMMITTED_DIR: the synthesiser and
# assets/sounds, assets/music must agree. (The bytes depend on the compiler's
# maths library and libvorbis too; both come from Debian.)
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${MAKE_AUDIO} ${OUT_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_audio could not write the files")
endif()
file(GLOB_RECURSE made RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${OUT_DIR}/${name} ${COMMITTED_DIR}/${name}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/${name} is out of date; build audio_assets")
  endif()
endforeach()
