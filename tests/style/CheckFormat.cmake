# Every C++ source and header below the folder SOURCE, and every C++ template (*.cpp.in, *.h.in),
# is as clang-format (with SOURCE/.clang-format) leaves it. Build trees inside SOURCE are skipped.
# A template is checked with each @NAME@ read as the identifier _NAME_, of the same length.
# To fix a file: clang-format -i FILE (a template: format it so, then put its @NAME@s back).
file(GLOB tops LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/*)
set(files "")
set(templates "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${SOURCE}/${top} OR top MATCHES "^\\." OR EXISTS ${SOURCE}/${top}/CMakeCache.txt)
    continue()
  endif()
  file(GLOB_RECURSE found ${SOURCE}/${top}/*.cpp ${SOURCE}/${top}/*.h)
  list(APPEND files ${found})
  file(GLOB_RECURSE found ${SOURCE}/${top}/*.cpp.in ${SOURCE}/${top}/*.h.in)
  list(APPEND templates ${found})
endforeach()

set(said "")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE status ERROR_VARIABLE said)
set(unformatted "")
if(NOT status EQUAL 0)
  set(unformatted "${said}")
endif()

foreach(template IN LISTS templates)
  file(READ ${template} text)
  string(REGEX REPLACE "@([A-Za-z0-9_]+)@" "_\\1_" text "${text}")
  string(REGEX REPLACE "\\.in$" "" as ${template})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/template-in-style.txt "${text}")
  execute_process(COMMAND ${CLANG_FORMAT} --assume-filename=${as}
                  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/template-in-style.txt
                  OUTPUT_VARIABLE formatted RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT formatted STREQUAL text)
    string(APPEND unformatted "${template}\n")
  endif()
endforeach()
file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/template-in-style.txt)

if(NOT unformatted STREQUAL "")
  message(FATAL_ERROR "Not in the house style (clang-format -i the files named):\n${unformatted}")
endif()
