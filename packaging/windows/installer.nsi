; The Windows installer of the lesson. packaging/windows/build passes VERSION, ICON, OUTFILE and
; the two generated lists: INSTALLED (the files to copy) and REMOVED (what the uninstaller deletes).
Unicode true
Target amd64-unicode
!include "MUI2.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ProportionLesson"
!define ENTRY "$SMPROGRAMS\比例と反比例.lnk"

Name "比例と反比例"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ProportionLesson"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "比例と反比例"
VIAddVersionKey /LANG=1041 "FileDescription" "比例と反比例 のインストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "ProportionLesson"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; Everyone on the classroom PC gets the Start-menu entry.
Function .onInit
    SetShellVarContext all
FunctionEnd
Function un.onInit
    SetShellVarContext all
FunctionEnd

Section
    !include "${INSTALLED}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${ENTRY}" "$INSTDIR\proportion-lesson.exe" "" "$INSTDIR\proportion-lesson.exe" 0
    WriteRegStr HKLM "${KEY}" "DisplayName" "比例と反比例"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "Publisher" "ProportionLesson"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\proportion-lesson.exe"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder the teacher chose keeps anything else in it.
Section "Uninstall"
    Delete "${ENTRY}"
    !include "${REMOVED}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KEY}"
SectionEnd
