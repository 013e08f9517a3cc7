# ============================================================================
# Installation and the Debian package: what `cmake --install` puts in place and
# how CPack wraps it. Kept apart from the build rules of the targets; included
# once from the top CMakeLists.txt after the targets exist.
#
#   bin/korvane, bin/korvane-report
#   share/applications/org.korvane.Korvane.desktop     the menu entry
#   share/icons/hicolor/*/apps/org.korvane.Korvane.*    the icon, SVG and PNG sizes
#   share/mime/packages/org.korvane.Korvane.xml         the project file type
#   share/metainfo/org.korvane.Korvane.metainfo.xml     AppStream
#   share/man/man1/korvane.1.gz, korvane-report.1.gz
#   share/korvane/examples/                             the worked example and its JSON
#   share/doc/korvane/copyright, changelog.gz
#
# The build tree gets the same share/korvane/examples beside its bin-like
# folders (build/share/...), so the program run from build/app finds the example
# the way an installed one does (../share/korvane/examples).
# ============================================================================
include(GNUInstallDirs)

set(KORVANE_APP_ID org.korvane.Korvane)
set(KORVANE_MAINTAINER "korvane maintainers <maintainers@korvane.org>")
set(KORVANE_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(KORVANE_EXAMPLES_DIR ${CMAKE_INSTALL_FULL_DATADIR}/korvane/examples)
set(KORVANE_BUILD_EXAMPLES ${PROJECT_BINARY_DIR}/share/korvane/examples)
set(KORVANE_GENERATED ${PROJECT_BINARY_DIR}/packaging)

# The release date is the version's year.month.day.
string(REGEX MATCH "^([0-9]+)\\.([0-9]+)\\.([0-9]+)" _date "${PROJECT_VERSION}")
math(EXPR _month "${CMAKE_MATCH_2}" OUTPUT_FORMAT DECIMAL)
math(EXPR _day "${CMAKE_MATCH_3}" OUTPUT_FORMAT DECIMAL)
if(_month LESS 10)
  set(_month "0${_month}")
endif()
if(_day LESS 10)
  set(_day "0${_day}")
endif()
set(KORVANE_RELEASE_DATE "${CMAKE_MATCH_1}-${_month}-${_day}")
execute_process(COMMAND date -u -R -d "${KORVANE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE KORVANE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

# The window icon of a program run from its build tree (installed, the theme has it).
target_sources(korvane PRIVATE ${KORVANE_PACKAGING}/icons/icons.qrc)

# --- generated texts ----------------------------------------------------------
configure_file(${KORVANE_PACKAGING}/${KORVANE_APP_ID}.metainfo.xml.in
               ${KORVANE_GENERATED}/${KORVANE_APP_ID}.metainfo.xml @ONLY)
configure_file(${KORVANE_PACKAGING}/debian/copyright.in ${KORVANE_GENERATED}/copyright @ONLY)
configure_file(${KORVANE_PACKAGING}/debian/changelog.in ${KORVANE_GENERATED}/changelog @ONLY)
set(_gzipped)
foreach(page korvane.1 korvane-report.1)
  configure_file(${KORVANE_PACKAGING}/man/${page}.in ${KORVANE_GENERATED}/${page} @ONLY)
endforeach()
# Manual pages and the changelog go compressed, without a time stamp (gzip -n).
foreach(text korvane.1 korvane-report.1 changelog)
  add_custom_command(OUTPUT ${KORVANE_GENERATED}/${text}.gz
                     COMMAND gzip -9nkf ${KORVANE_GENERATED}/${text}
                     DEPENDS ${KORVANE_GENERATED}/${text}
                     VERBATIM)
  list(APPEND _gzipped ${KORVANE_GENERATED}/${text}.gz)
endforeach()

# --- the worked example: made from its JSON by the tool, as a user would ---------
add_custom_command(
  OUTPUT ${KORVANE_BUILD_EXAMPLES}/paradeigma.OIKKvrData ${KORVANE_BUILD_EXAMPLES}/paradeigma.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVANE_BUILD_EXAMPLES}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/examples/paradeigma.json ${KORVANE_BUILD_EXAMPLES}/
  # An empty program folder of its own: the built-in tables, whatever the user has.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KORVANE_GENERATED}/example-folder
  COMMAND korvane-report --data-dir ${KORVANE_GENERATED}/example-folder
          new --from ${PROJECT_SOURCE_DIR}/examples/paradeigma.json -o ${KORVANE_BUILD_EXAMPLES}/paradeigma.OIKKvrData
  DEPENDS korvane-report ${PROJECT_SOURCE_DIR}/examples/paradeigma.json
  COMMENT "The worked example project"
  VERBATIM)
add_custom_target(korvane_packaging ALL
                  DEPENDS ${KORVANE_BUILD_EXAMPLES}/paradeigma.OIKKvrData ${_gzipped})

# --- install rules ----------------------------------------------------------------
install(TARGETS korvane korvane-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KORVANE_PACKAGING}/${KORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${KORVANE_PACKAGING}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
install(FILES ${KORVANE_PACKAGING}/${KORVANE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${KORVANE_APP_ID}.xml)
install(FILES ${KORVANE_GENERATED}/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KORVANE_GENERATED}/korvane.1.gz ${KORVANE_GENERATED}/korvane-report.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KORVANE_BUILD_EXAMPLES}/paradeigma.OIKKvrData ${KORVANE_BUILD_EXAMPLES}/paradeigma.json
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvane/examples)
install(FILES ${KORVANE_GENERATED}/copyright ${KORVANE_GENERATED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- the Debian package (scripts/package.sh) -------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR korvane)
set(CPACK_PACKAGE_CONTACT "${KORVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # korvane_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report's fonts: Liberation stands in for Arial, Courier New and Times New Roman.
# DejaVu: a system with Liberation alone shows the windows in Liberation Mono.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fees of building design studies and the fee report")
# CPack puts the summary first and indents the rest; an empty line separates paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop program for Greek civil engineers: it computes the pre-estimated
fees of the design studies of building projects under the Greek fee
regulation and writes the fee report, with every formula written out with
its numbers. The report is previewed, printed, and exported as PDF and RTF.

The command-line tool korvane-report writes the report of a project file
without a display.")
include(CPack)
