# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for Windows with Debian's MinGW-w64 compilers.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake [-DQUILLIX_MINGW_ARCH=i686] ...
# A 64-bit build runs its tests under wine64; a 32-bit build is compiled only.
set(QUILLIX_MINGW_ARCH x86_64 CACHE STRING "Target processor: x86_64 or i686")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QUILLIX_MINGW_ARCH})
set(triple ${QUILLIX_MINGW_ARCH}-w64-mingw32)

# The posix flavour, whose libstdc++ has std::thread and std::mutex.
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own runtime goes into every executable and DLL, so nothing needs a DLL path;
# next to Qt's DLLs, which use the runtime's DLLs, everything shares those instead.
if(NOT QUILLIX_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
endif()

if(QUILLIX_MINGW_ARCH STREQUAL x86_64)
  find_program(QUILLIX_WINE64 wine64 PATHS /usr/lib/wine NO_CACHE)
  if(QUILLIX_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLIX_WINE64})
  endif()
endif()
