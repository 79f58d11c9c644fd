# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows side of the install rules: one folder that runs on a machine with nothing else
# installed. Beside the program and its help file: Qt's DLLs, the plugins for the windows and
# their style in the subfolders where Qt looks beside the program, the compiler's runtime
# DLLs, Qt's translations, and the licences of the program and of Qt.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION ${QUILLIX_PROGRAM_DIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
  DESTINATION ${QUILLIX_PROGRAM_DIR}/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
  DESTINATION ${QUILLIX_PROGRAM_DIR}/styles)

foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # The compiler answers with the bare name when it has no such file.
  if(NOT IS_ABSOLUTE ${runtime_dll})
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
  endif()
  install(FILES ${runtime_dll} DESTINATION ${QUILLIX_PROGRAM_DIR})
endforeach()

# Qt's own translations of its dialogs and buttons, for the program's languages; the program
# looks for them in this folder beside itself.
list(TRANSFORM QUILLIX_LANGUAGES REPLACE "(.+)" "/usr/share/qt6/translations/qtbase_\\1.qm"
     OUTPUT_VARIABLE qt_translations)
install(FILES ${qt_translations} DESTINATION ${QUILLIX_PROGRAM_DIR}/translations)

install(FILES /usr/share/common-licenses/GPL-3 DESTINATION ${QUILLIX_PROGRAM_DIR}
  RENAME COPYING.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION ${QUILLIX_PROGRAM_DIR}
  RENAME COPYING.Qt.txt)
