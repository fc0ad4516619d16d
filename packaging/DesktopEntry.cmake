# Writes the installed desktop entry at install time, when the prefix is known: its commands are
# named bare where they are on a desktop's PATH (/usr/games, /usr/bin) and by their full path
# anywhere else, since a desktop hides an entry whose command it cannot find. CPack's staging
# folder is no place the tarball will be unpacked, so the tarball's entry names them bare too.
#
# Set by the install code before it includes this: MIMZEL_ENTRY_TEMPLATE (the entry with
# @MIMZEL_COMMAND_FOLDER@ before each command and @MIMZEL_COMMAND_END@ after it), MIMZEL_ENTRY_OUTPUT, MIMZEL_ENTRY_DESTINATION
# and MIMZEL_COMMANDDIR (both relative to the prefix, or absolute).
cmake_path(ABSOLUTE_PATH MIMZEL_COMMANDDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE _folder)
string(REGEX REPLACE "/$" "" _folder "${_folder}")
cmake_path(ABSOLUTE_PATH MIMZEL_ENTRY_DESTINATION BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE _destination)
set(MIMZEL_COMMAND_END "")
if(_folder STREQUAL "/usr/games" OR _folder STREQUAL "/usr/bin" OR CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
  set(MIMZEL_COMMAND_FOLDER "")
elseif(_folder MATCHES "^[A-Za-z0-9/._+-]+$")
  set(MIMZEL_COMMAND_FOLDER "${_folder}/")
else()
  # Quoted as the desktop entry's Exec key wants: \ " ` $ escaped inside the quotes, each such
  # backslash then doubled as any backslash in a value is, and % doubled against field codes.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" _quoted "${_folder}")
  string(REPLACE "\\" "\\\\" _quoted "${_quoted}")
  string(REPLACE "%" "%%" _quoted "${_quoted}")
  set(MIMZEL_COMMAND_FOLDER "\"${_quoted}/")
  set(MIMZEL_COMMAND_END "\"")
endif()
# Each prefix writes its entry in a folder of its own, so installs into two prefixes at once (as
# the tests make them) never copy each other's entry.
string(MD5 _install "$ENV{DESTDIR}${_destination}")
cmake_path(GET MIMZEL_ENTRY_OUTPUT PARENT_PATH _written)
cmake_path(GET MIMZEL_ENTRY_OUTPUT FILENAME _name)
configure_file("${MIMZEL_ENTRY_TEMPLATE}" "${_written}/${_install}/${_name}" @ONLY)
file(INSTALL "${_written}/${_install}/${_name}" DESTINATION "${_destination}")
