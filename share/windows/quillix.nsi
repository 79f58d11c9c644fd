; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer, made by scripts/windows-package.sh:
;   makensis -DVERSION=<version> -DICON=<program's .ico> -DFILES=<folder of the file lists>
;            -DOUTFILE=<installer> quillix.nsi
; FILES holds install.nsh and uninstall.nsh, which name every file of the program's folder,
; so that the uninstaller removes exactly what was installed and nothing the user put there.
Unicode true
Target amd64-unicode
!include FileFunc.nsh
!include LogicLib.nsh

!define PROG_ID "Quillix.Dictionary"
!define CLASSES "Software\Classes"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillix"

Name "Quillix"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Quillix"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Quillix"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Quillix installer"
VIAddVersionKey "LegalCopyright" "The Quillix developers, GPL-3.0-or-later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

!macro TellExplorer
  ; SHCNE_ASSOCCHANGED: Explorer reads the file types again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Section "Quillix"
  !include "${FILES}/install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; No working folder: a folder of the program's is no place for the user's files.
  StrCpy $OUTDIR ""
  CreateShortcut "$SMPROGRAMS\Quillix.lnk" "$INSTDIR\quillix.exe"

  ; .udb files open in Quillix; the type they had before comes back on uninstall.
  ReadRegStr $0 HKLM "${CLASSES}\.udb" ""
  ${If} $0 != "${PROG_ID}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "PreviousUdbType" "$0"
  ${EndIf}
  WriteRegStr HKLM "${CLASSES}\.udb" "" "${PROG_ID}"
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}" "" "T9 user dictionary"
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$INSTDIR\quillix.exe,0"
  WriteRegStr HKLM "${CLASSES}\${PROG_ID}\shell\open\command" "" '"$INSTDIR\quillix.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quillix"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillix.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Quillix developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size that Settings > Apps shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  !insertmacro TellExplorer
SectionEnd

Section "Uninstall"
  !include "${FILES}/uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quillix.lnk"

  ReadRegStr $0 HKLM "${CLASSES}\.udb" ""
  ${If} $0 == "${PROG_ID}"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "PreviousUdbType"
    ${If} $1 == ""
      DeleteRegValue HKLM "${CLASSES}\.udb" ""
    ${Else}
      WriteRegStr HKLM "${CLASSES}\.udb" "" "$1"
    ${EndIf}
  ${EndIf}
  DeleteRegKey /ifempty HKLM "${CLASSES}\.udb"
  DeleteRegKey HKLM "${CLASSES}\${PROG_ID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  !insertmacro TellExplorer
SectionEnd
