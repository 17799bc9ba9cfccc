; The Windows installer of the lesson. packaging/windows/build passes VERSION, ICON, OUTFILE,
; SIZE (the installed files in KiB) and the two generated lists: INSTALLED (the files to copy) and
; REMOVED (what the uninstaller deletes).
;
; It installs for the user running it (their %LOCALAPPDATA%\Programs, Start menu and HKCU, with
; no elevation; a teacher without administrator rights gets this) or for all users (Program
; Files, the all-users Start menu and HKLM; an administrator is asked, and picks on a page).
; Silently: setup.exe /S /CurrentUser or setup.exe /S /AllUsers, with /D=FOLDER last if wanted.
Unicode true
Target amd64-unicode
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"
; Windows 10 and 11, as the program's own manifest says.
ManifestSupportedOS {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ProportionLesson"
!define ENTRY "$SMPROGRAMS\比例と反比例.lnk"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "ProportionLesson"
; A second run, and the uninstaller, find the mode and the folder of the first.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "比例と反比例"
OutFile "${OUTFILE}"
SetCompressor /SOLID lzma
BrandingText "比例と反比例 ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1041 "ProductName" "比例と反比例"
VIAddVersionKey /LANG=1041 "FileDescription" "比例と反比例 のインストーラー"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "ProportionLesson (MIT License)"

; The folder the installer made above the program's own, if /D= named one that did not exist.
Var madeParent

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
    ; The mode sets the default folder; a folder given with /D= stays.
    StrCpy $0 $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
    ; The highest folder on the way to $INSTDIR that does not exist yet, to remove when empty.
    StrCpy $madeParent ""
    ${GetParent} $INSTDIR $0
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $madeParent $0
        ${GetParent} $0 $0
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
    ${Loop}
    !include "${INSTALLED}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${ENTRY}" "$INSTDIR\proportion-lesson.exe" "" "$INSTDIR\proportion-lesson.exe" 0
    ; SHCTX is HKCU for this user's install and HKLM for all users'.
    WriteRegStr SHCTX "${KEY}" "DisplayName" "比例と反比例"
    WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${KEY}" "Publisher" "ProportionLesson"
    WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\proportion-lesson.exe"
    WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${KEY}" "QuietUninstallString" \
        '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
    ${If} $madeParent != ""
        WriteRegStr SHCTX "${KEY}" "MadeParent" "$madeParent"
    ${EndIf}
    WriteRegDWORD SHCTX "${KEY}" "EstimatedSize" ${SIZE}
    WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder the teacher chose keeps anything else in it.
Section "Uninstall"
    ReadRegStr $madeParent SHCTX "${KEY}" "MadeParent"
    Delete "${ENTRY}"
    !include "${REMOVED}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The folders the installer made above it, deepest first, each only if empty.
    ${If} $madeParent != ""
        ${GetParent} $INSTDIR $0
        ${Do}
            RMDir $0
            ${IfThen} $0 == $madeParent ${|} ${ExitDo} ${|}
            ${GetParent} $0 $0
            ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        ${Loop}
    ${EndIf}
    DeleteRegKey SHCTX "${KEY}"
    ; A silent uninstall has no window whose closing would call un.onGUIEnd.
    ${If} ${Silent}
        Call un.removeOwnCopy
    ${EndIf}
SectionEnd

; The uninstaller runs from a copy of itself in a folder of its own under %TEMP%, which Windows
; would remove only at the next restart; a hidden command removes it once the copy has ended (it
; tries once a second, for half a minute at most; ping is the one pause every Windows has).
Function un.removeOwnCopy
    ; $EXEDIR names the installed folder the copy works on; the copy itself is $EXEPATH.
    ${GetParent} $EXEPATH $1
    ${GetFileName} $1 $0
    StrCpy $0 $0 4
    ${If} $0 == "~nsu"
        ; The command starts in $OUTDIR, which must not be the folder it removes.
        SetOutPath "$TEMP"
        ExecShell "" "$SYSDIR\cmd.exe" \
            '/d /c for /l %i in (1,1,30) do @(ping -n 2 127.0.0.1 >nul & rmdir /s /q "$1" 2>nul & if not exist "$1" exit)' \
            SW_HIDE
    ${EndIf}
FunctionEnd

Function un.onGUIEnd
    Call un.removeOwnCopy
FunctionEnd
