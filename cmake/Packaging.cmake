# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build tree makes quillix_<version>_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME quillix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillix developers")
set(QUILLIX_MAINTAINER "Quillix developers <quillix@example.org>" CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_CONTACT ${QUILLIX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the T9 user dictionary of Windows CE phones")
# Debian shows the description as written: lines of at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Windows CE smartphones keep the words that their owner has taught predictive\n"
  "text (T9) in one small file, mst9.udb. Quillix opens that file from disk or\n"
  "from an attached phone, shows its words with their priorities, adds, renames\n"
  "and deletes words, changes their priorities, and writes the file back with\n"
  "its checksums recomputed.\n"
  ".\n"
  "The phone commands need the Windows CE Remote API, the library RAPI.DLL,\n"
  "which the phone's desktop sync software provides on Windows. No Debian\n"
  "package provides it: on Linux a library of that name must be on the library\n"
  "path. Without it the editor works on files, and the phone commands report\n"
  "that they cannot connect to the phone.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG plugins that draw every icon are loaded at run time, so the library scan misses them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own texts (its dialogs and buttons) and the system's reasons in file messages in the
# user's language; the program's are built in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libc-l10n")

# The package's changelog must describe the version being packaged.
file(STRINGS ${PROJECT_SOURCE_DIR}/share/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quillix \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "share/debian/changelog has no entry for version ${PROJECT_VERSION} on top")
endif()
# CHANGELOG.md keeps in step: its newest entry is this version, dated as the Debian one
# ("## 1.2 - 2026-12-21" beside " -- name <mail>  Mon, 21 Dec 2026 12:00:00 +0000").
file(STRINGS ${PROJECT_SOURCE_DIR}/share/debian/changelog changelog_signature
     REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${changelog_signature}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "101 + ${month}")  # 1-based, after a digit that is cut off below
string(SUBSTRING ${month} 1 2 month)
set(changelog_date "${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog_newest REGEX "^## " LIMIT_COUNT 1)
if(NOT changelog_newest STREQUAL "## ${PROJECT_VERSION} - ${changelog_date}")
  message(FATAL_ERROR "CHANGELOG.md has no entry \"## ${PROJECT_VERSION} - ${changelog_date}\" "
                      "on top, as share/debian/changelog has")
endif()

include(CPack)
