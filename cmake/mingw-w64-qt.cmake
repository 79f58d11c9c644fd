# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles the whole program for 64-bit Windows against the Qt that
# scripts/windows-qt.sh builds:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-qt.cmake -DQUILLIX_QT_PREFIX=<its prefix> ...
# Qt's own tools (moc, rcc, uic) come from Debian's native Qt of the same version.
set(QUILLIX_MINGW_ARCH x86_64)
set(QUILLIX_MINGW_SHARED_RUNTIME ON)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

set(QUILLIX_QT_PREFIX "" CACHE PATH "Install prefix of Qt built for MinGW-w64")
list(APPEND CMAKE_FIND_ROOT_PATH ${QUILLIX_QT_PREFIX})
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
