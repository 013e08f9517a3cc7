; The korvane installer for Windows (NSIS 3, makensis -INPUTCHARSET UTF8).
; Made by scripts/package-windows.sh, which defines:
;   VERSION   the program's version, such as 2026.12.12.1
;   STAGE     the folder of the files to install (the portable copy, without korvane.INI)
;   FILES     an include of the install commands of every file of STAGE
;   UNFILES   an include of the matching removals, deepest first
;   ICONS     packaging/windows (the program's icon)
;   OUTFILE   the setup program to write
;
; Installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\korvane; /S installs silently, /D=FOLDER (last) picks
; another folder. The uninstaller removes what was installed and leaves the
; program's folder %APPDATA%\korvane (settings, parameters, projects).

; A 64-bit installer for a 64-bit program (it runs where Windows has no 32-bit part).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Korvane Αμοιβές Μελετών"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\korvane"
!define PROGID "korvane.Project"
!define EXTENSION ".OIKKvrData"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\korvane"
InstallDirRegKey HKCU "Software\korvane" "InstallDir"
BrandingText "korvane ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1032 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1032 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1032 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1032 "FileDescription" "Εγκατάσταση του ${NAME}"
VIAddVersionKey /LANG=1032 "CompanyName" "korvane"
VIAddVersionKey /LANG=1032 "LegalCopyright" "© 2026 korvane"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICONS}\korvane.ico"
!define MUI_UNICON "${ICONS}\korvane.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${ICONS}\installer-side.bmp"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
; The licences ask for no acceptance: the pages show them and go on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_TOP "Η άδεια του προγράμματος (GNU GPL, έκδοση 3 ή νεότερη)."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Το korvane είναι ελεύθερο λογισμικό· η άδεια δεν ζητά αποδοχή για τη χρήση του."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_TOP "Οι βιβλιοθήκες Qt και ό,τι άλλο συνοδεύει το πρόγραμμα, με τις άδειές τους και την προέλευση του κώδικά τους."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Τα κείμενα εγκαθίστανται δίπλα στο πρόγραμμα."
!insertmacro MUI_PAGE_LICENSE "${STAGE}\THIRD-PARTY.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\korvane.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Greek"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "korvane" SecProgram
  SectionIn RO
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\korvane.exe" "" "$INSTDIR\korvane.exe" 0 \
    SW_SHOWNORMAL "" "Υπολογισμός αμοιβών μελετών κτιριακών έργων και τεύχος αμοιβών"

  ; The project files open in korvane with their own icon (the executable's second).
  WriteRegStr HKCU "Software\Classes\${EXTENSION}" "" "${PROGID}"
  WriteRegStr HKCU "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Έργο αμοιβών μελετών Korvane"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\korvane.exe",1'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\korvane.exe" "%1"'
  WriteRegStr HKCU "Software\Classes\Applications\korvane.exe\SupportedTypes" "${EXTENSION}" ""
  ; SHCNE_ASSOCCHANGED: Explorer shows the new icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "Software\korvane" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\korvane.exe",0'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "korvane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a folder the user chose may hold other files.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${NAME}.lnk"

  ; The file type is let go only where it is still korvane's.
  ReadRegStr $0 HKCU "Software\Classes\${EXTENSION}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "Software\Classes\${EXTENSION}" ""
  ${EndIf}
  DeleteRegValue HKCU "Software\Classes\${EXTENSION}\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\${EXTENSION}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\${EXTENSION}"
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "Software\Classes\Applications\korvane.exe"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\korvane"
  ; %APPDATA%\korvane, the user's settings, parameters and projects, stays.
SectionEnd
