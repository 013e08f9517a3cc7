# ============================================================================
# The executables on Windows: each carries a resource file made from
# packaging/windows/korvane.rc.in (the program's and the project files' icons, the
# version information, the manifest), and the desktop program is a window program
# (no console window opens with it). Included from the top CMakeLists.txt when the
# target system is Windows; scripts/package-windows.sh makes the installer.
# ============================================================================
set(KORVANE_RC_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)
set(KORVANE_RC_COPYRIGHT "© 2026 korvane")

# korvane_windows_resources(TARGET DESCRIPTION)
function(korvane_windows_resources target description)
  set(KORVANE_RC_NAME ${target})
  set(KORVANE_RC_DESCRIPTION "${description}")
  set(rc ${PROJECT_BINARY_DIR}/packaging/windows/${target}.rc)
  configure_file(${KORVANE_RC_DIR}/korvane.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # The resource compiler does not see the files the script names: rebuild on their change.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
    "${KORVANE_RC_DIR}/korvane.ico;${KORVANE_RC_DIR}/korvane-project.ico;${KORVANE_RC_DIR}/korvane.manifest")
endfunction()

korvane_windows_resources(korvane-report "Korvane: το τεύχος αμοιβών από τη γραμμή εντολών")
if(TARGET korvane)
  korvane_windows_resources(korvane "Korvane: αμοιβές μελετών κτιριακών έργων")
  set_target_properties(korvane PROPERTIES WIN32_EXECUTABLE ON)
endif()
