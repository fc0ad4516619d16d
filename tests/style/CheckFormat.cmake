# Every C++ source and header of the folder SOURCE is as clang-format (with SOURCE/.clang-format)
# leaves it. To fix a file: clang-format -i FILE.
file(GLOB_RECURSE files ${SOURCE}/assets/*.cpp ${SOURCE}/bench/*.cpp ${SOURCE}/bench/*.h ${SOURCE}/editions/*.cpp
     ${SOURCE}/editions/*.h ${SOURCE}/game/*.cpp ${SOURCE}/game/*.h ${SOURCE}/tests/*.cpp ${SOURCE}/tests/*.h
     ${SOURCE}/toolkit/*.cpp ${SOURCE}/toolkit/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not in the house style (clang-format -i the files named):\n${said}")
endif()
