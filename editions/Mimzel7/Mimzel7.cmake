# Mimzel7 reads its sun and moon from icons/ in its own folder, a link to its icon folder: in the
# build tree to build/icons, which the build fills, and once installed to MIMZEL7_ICON_FOLDER. So
# the one program serves dist/, an install moved anywhere and the unpacked .tar.gz alike.
set(MIMZEL7_ICON_FOLDER "${CMAKE_INSTALL_DATADIR}/mimzel/icons" CACHE STRING
    "Folder that holds sun.ico and moon02.ico for the installed seventh edition: relative to the install prefix, or absolute")

file(MAKE_DIRECTORY "${MIMZEL_DIST_DIR}/${name}")
cmake_path(RELATIVE_PATH MIMZEL7_BUILD_ICON_FOLDER BASE_DIRECTORY "${MIMZEL_DIST_DIR}/${name}" OUTPUT_VARIABLE to_icons)
file(CREATE_LINK "${to_icons}" "${MIMZEL_DIST_DIR}/${name}/icons" SYMBOLIC)

if(IS_ABSOLUTE "${MIMZEL7_ICON_FOLDER}")
  set(to_icons "${MIMZEL7_ICON_FOLDER}")
else()
  cmake_path(RELATIVE_PATH MIMZEL7_ICON_FOLDER BASE_DIRECTORY "${MIMZEL_INSTALL_GAMEDIR}/${name}" OUTPUT_VARIABLE to_icons)
endif()
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/${name}/installed")
file(CREATE_LINK "${to_icons}" "${CMAKE_CURRENT_BINARY_DIR}/${name}/installed/icons" SYMBOLIC)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}/installed/icons" DESTINATION "${MIMZEL_INSTALL_GAMEDIR}/${name}")
install(DIRECTORY "${MIMZEL7_BUILD_ICON_FOLDER}/" DESTINATION "${MIMZEL7_ICON_FOLDER}")
