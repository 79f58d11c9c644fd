# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` and the package put the program. The help file is looked up beside
# the executable: on Linux it lives with the other architecture-independent files in
# share/quillix and the program's folder holds a relative link to it; elsewhere it is a plain
# file beside the program. On Linux a relative link in the binary folder starts the program
# from the PATH.
include(GNUInstallDirs)

# On Windows the program's folder is the installation itself.
if(WIN32)
  set(QUILLIX_PROGRAM_DIR "." CACHE STRING "Folder, under the prefix, of the program")
else()
  set(QUILLIX_PROGRAM_DIR "lib/quillix" CACHE STRING "Folder, under the prefix, of the program")
endif()
set(quillix_help_file $<TARGET_PROPERTY:quillix_app,QUILLIX_HELP_FILE>)

install(TARGETS quillix RUNTIME DESTINATION ${QUILLIX_PROGRAM_DIR})

if(NOT (UNIX AND NOT APPLE))
  install(FILES ${quillix_help_file} DESTINATION ${QUILLIX_PROGRAM_DIR})
  if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  endif()
else()
  set(quillix_share ${PROJECT_SOURCE_DIR}/share)
  set(quillix_icon ${PROJECT_SOURCE_DIR}/src/app/resources/icons/quillix.svg)
  set(quillix_staged ${PROJECT_BINARY_DIR}/share)
  set(quillix_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillix)

  set(quillix_datadir ${CMAKE_INSTALL_DATAROOTDIR}/quillix)

  # Links are made once in the build tree and installed as links.
  file(MAKE_DIRECTORY ${quillix_staged}/links)
  file(RELATIVE_PATH link_target /${CMAKE_INSTALL_BINDIR} /${QUILLIX_PROGRAM_DIR}/quillix)
  file(CREATE_LINK ${link_target} ${quillix_staged}/quillix SYMBOLIC)
  install(FILES ${quillix_staged}/quillix DESTINATION ${CMAKE_INSTALL_BINDIR})
  file(RELATIVE_PATH help_target /${QUILLIX_PROGRAM_DIR} /${quillix_datadir}/QUILLIX.HLP)
  file(CREATE_LINK ${help_target} ${quillix_staged}/links/QUILLIX.HLP SYMBOLIC)
  install(FILES ${quillix_help_file} DESTINATION ${quillix_datadir})
  install(FILES ${quillix_staged}/links/QUILLIX.HLP DESTINATION ${QUILLIX_PROGRAM_DIR})

  # Icon themes want a bitmap beside the scalable icon; the manual page and the changelog
  # are installed compressed, without a time stamp, so that rebuilds are identical.
  find_program(QUILLIX_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(QUILLIX_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${quillix_staged}/quillix.png
    COMMAND ${QUILLIX_RSVG_CONVERT} -w 48 -h 48 -o ${quillix_staged}/quillix.png ${quillix_icon}
    DEPENDS ${quillix_icon} VERBATIM)
  set(compressed)
  foreach(source linux/quillix.1 debian/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${quillix_staged}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${quillix_share}/${source} ${quillix_staged}/${name}
      COMMAND ${QUILLIX_GZIP} -9nf ${quillix_staged}/${name}
      DEPENDS ${quillix_share}/${source} VERBATIM)
    list(APPEND compressed ${quillix_staged}/${name}.gz)
  endforeach()
  add_custom_target(quillix_desktop_files ALL DEPENDS ${quillix_staged}/quillix.png ${compressed})

  install(FILES ${quillix_share}/linux/quillix.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${quillix_share}/linux/quillix.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
  install(FILES ${quillix_share}/linux/org.example.quillix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  install(FILES ${quillix_icon} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(FILES ${quillix_staged}/quillix.png DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/48x48/apps)
  install(FILES ${quillix_staged}/quillix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${quillix_share}/debian/copyright ${quillix_staged}/changelog.gz DESTINATION ${quillix_docdir})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
