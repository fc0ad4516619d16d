# Builds the probe targets in the build folder BUILD: GameFile must compile, and the probe of each
# Qt header of HEADERS (comma-separated; WithQtHeader.cpp, built once per header) must fail because that header is
# not found, and for no other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target seam_probe_game
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The game's headers do not compile in the game's own context:\n${out}")
endif()
string(REPLACE "," ";" HEADERS "${HEADERS}")
foreach(header IN LISTS HEADERS)
  string(REPLACE "/" "" probe "${header}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target seam_probe_${probe}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "A file of the game can include <${header}>: Qt leaks out of the toolkit")
  endif()
  string(REGEX MATCH "${header}[:'].*(No such file or directory|file not found)" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "The probe with <${header}> failed, but not for want of the header:\n${out}")
  endif()
endforeach()
