# SPDX-License-Identifier: GPL-3.0-or-later
# The icons for a Windows build, which has no Qt SVG: each drawing rendered to bitmaps at
# build time, and the program's icon made an .ico in the executable's resources.
find_program(QUILLIX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(QUILLIX_ICOTOOL icotool REQUIRED)

# Toolbar pictures at 100, 125, 150 and 200 percent; the program's icon also at the About
# box's 32 pixels in those modes, and at Explorer's large sizes.
set(QUILLIX_PICTURE_SIZES 16 20 24 32)
set(QUILLIX_PROGRAM_ICON_SIZES 16 20 24 32 40 48 64 256)
set(QUILLIX_DRAWN_DIR ${PROJECT_BINARY_DIR}/drawn)

# Renders <svg> at each size to <stem>-<size>.png under the drawn folder; the files go to
# the variable named <out>.
function(quillix_render_svg svg stem out)
  set(files)
  foreach(size IN LISTS ARGN)
    set(png ${QUILLIX_DRAWN_DIR}/icons/${stem}-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLIX_DRAWN_DIR}/icons
      COMMAND ${QUILLIX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND files ${png})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# quillix_draw_icons(<target> <folder of the SVGs> <names>...): the resources ":/icons/<name>-<size>.png".
function(quillix_draw_icons target folder)
  set(files)
  foreach(name IN LISTS ARGN)
    set(sizes ${QUILLIX_PICTURE_SIZES})
    if(name STREQUAL quillix)
      set(sizes ${QUILLIX_PROGRAM_ICON_SIZES})
    endif()
    quillix_render_svg(${folder}/${name}.svg ${name} pngs ${sizes})
    list(APPEND files ${pngs})
  endforeach()
  qt_add_resources(${target} icons PREFIX "/" BASE ${QUILLIX_DRAWN_DIR} FILES ${files})
endfunction()

# quillix_add_program_resources(<executable> <svg>): the executable's first icon, which
# Explorer and the taskbar show, its version, which Explorer's properties and the task
# manager show, and its manifest: version 6 of the common controls, so that they follow the
# desktop's style; long paths, which Windows then gives the program where it allows them; and
# the DPI awareness that Qt asks for as it starts (per monitor, version 2, or per monitor
# where Windows has no version 2), so that Windows knows it before the first window.
function(quillix_add_program_resources target svg)
  quillix_render_svg(${svg} program pngs ${QUILLIX_PROGRAM_ICON_SIZES})
  set(ico ${QUILLIX_DRAWN_DIR}/quillix.ico)
  # The largest size stays PNG inside the .ico, as Explorer takes it.
  set(entries ${pngs})
  list(TRANSFORM entries PREPEND --raw= REGEX "-256\\.png$")
  add_custom_command(OUTPUT ${ico}
    COMMAND ${QUILLIX_ICOTOOL} -c -o ${ico} ${entries}
    DEPENDS ${pngs} VERBATIM)
  set(manifest ${QUILLIX_DRAWN_DIR}/quillix.manifest)
  file(WRITE ${manifest}
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
    "  <assemblyIdentity type=\"win32\" name=\"Quillix\" version=\"${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0\"/>\n"
    "  <dependency>\n"
    "    <dependentAssembly>\n"
    "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"\n"
    "        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>\n"
    "    </dependentAssembly>\n"
    "  </dependency>\n"
    "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
    "    <windowsSettings>\n"
    "      <longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>\n"
    "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
    "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>\n"
    "    </windowsSettings>\n"
    "  </application>\n"
    "</assembly>\n")
  set(script ${QUILLIX_DRAWN_DIR}/quillix.rc)
  set(version ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  string(CONCAT resources
    "1 ICON \"${ico}\"\n"
    "1 24 \"${manifest}\"\n"
    "1 VERSIONINFO FILEVERSION ${version} PRODUCTVERSION ${version}\n"
    "BEGIN\n"
    "  BLOCK \"StringFileInfo\"\n"
    "  BEGIN\n"
    "    BLOCK \"040904B0\"\n"
    "    BEGIN\n"
    "      VALUE \"FileDescription\", \"Quillix\"\n"
    "      VALUE \"FileVersion\", \"${PROJECT_VERSION}\"\n"
    "      VALUE \"ProductName\", \"Quillix\"\n"
    "      VALUE \"ProductVersion\", \"${PROJECT_VERSION}\"\n"
    "      VALUE \"LegalCopyright\", \"The Quillix developers, GPL-3.0-or-later\"\n"
    "      VALUE \"OriginalFilename\", \"quillix.exe\"\n"
    "    END\n"
    "  END\n"
    "  BLOCK \"VarFileInfo\"\n"
    "  BEGIN\n"
    "    VALUE \"Translation\", 0x409, 1200\n"
    "  END\n"
    "END\n")
  file(WRITE ${script} "${resources}")
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${ico};${manifest}")
  target_sources(${target} PRIVATE ${script})
endfunction()
