# The installed program. An office installs it instead of building it:
#   bin/tarvo                    the program (the only file on the PATH)
#   libexec/tarvo/               what a build keeps beside the program: the
#                                insurers' components' stand-ins in their
#                                sub-folders, the demonstration services and
#                                the files they find beside them
#   share/tarvo/                 the shipped data read from disk
#   share/applications/, share/icons/hicolor/   the menu entry and its icon
# The program finds each folder from its own location (PlatformPathsT) and
# writes only into the user's own folders, so the tree may be read-only. A
# build tree keeps its own layout for ./run and the tests.

set(TARVO_INSTALL_PROGRAMMAMAP libexec/tarvo)
# Installing needs only what `--target tarvo` builds (the program depends on
# every stand-in), not the tests and benchmarks of the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS tarvo RUNTIME DESTINATION bin)

# Every stand-in, at the place below the program folder where the build puts
# it (a row of standins/CMakeLists.txt needs nothing here). The library
# without entries serves only the tests.
get_property(_si_targets DIRECTORY ${CMAKE_SOURCE_DIR}/standins PROPERTY BUILDSYSTEM_TARGETS)
foreach(_target IN LISTS _si_targets)
  if(NOT _target MATCHES "^si_" OR _target STREQUAL "si_zonder_ingangen")
    continue()
  endif()
  get_target_property(_type ${_target} TYPE)
  if(_type STREQUAL "MODULE_LIBRARY")
    get_target_property(_dir ${_target} LIBRARY_OUTPUT_DIRECTORY)
  elseif(_type STREQUAL "EXECUTABLE")
    get_target_property(_dir ${_target} RUNTIME_OUTPUT_DIRECTORY)
  else()
    continue()
  endif()
  if(NOT _dir)
    message(FATAL_ERROR "${_target}: a stand-in without its output folder in the program folder")
  endif()
  file(RELATIVE_PATH _sub ${CMAKE_BINARY_DIR} ${_dir})
  install(TARGETS ${_target}
          RUNTIME DESTINATION ${TARVO_INSTALL_PROGRAMMAMAP}/${_sub}
          LIBRARY DESTINATION ${TARVO_INSTALL_PROGRAMMAMAP}/${_sub})
endforeach()

# The stand-ins' own files as shipped (standins/CMakeLists.txt,
# tarvo_standin_bestand), and the table of the demonstration services the
# installed program starts. The Falcon module points the engine's
# "tablepath" at the tables' folder on first use; installed, the settings
# name it already, since the program folder may be read-only by then.
install(DIRECTORY ${CMAKE_BINARY_DIR}/standins/installatie/ DESTINATION ${TARVO_INSTALL_PROGRAMMAMAP}
        PATTERN "IPSettings.xml" EXCLUDE)
install(CODE "set(TARVO_IP_BRON \"${CMAKE_BINARY_DIR}/standins/installatie/IP/Bin/IPSettings.xml\")
              set(TARVO_IP_MAP \"${TARVO_INSTALL_PROGRAMMAMAP}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallFalconSettings.cmake)
install(FILES ${CMAKE_SOURCE_DIR}/standins/demodiensten.txt DESTINATION ${TARVO_INSTALL_PROGRAMMAMAP}/standins)

# AEGON's demonstration rate files.
install(FILES ${CMAKE_BINARY_DIR}/Aegonaov.csv ${CMAKE_BINARY_DIR}/AegonaovWW.csv DESTINATION share/tarvo)

install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tarvo.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/tarvo.svg DESTINATION share/icons/hicolor/scalable/apps)

# The Debian package: `scripts/make-package` builds it from the main tree. Its dependencies are
# those of the libraries the program and the stand-ins link (dpkg-shlibdeps)
# and what the program loads or runs without linking it: Qt's SQL drivers,
# Qt's own Dutch texts and LibreOffice, which makes the PDFs.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tarvo")
set(CPACK_PACKAGE_VENDOR "Dravelin")
set(CPACK_PACKAGE_CONTACT "Dravelin <beheer@dravelin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Adviesprogramma voor hypotheek- en verzekeringsadvies")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The demonstration office's FTP server for the Unigarant and NTS uploads
# (standins/si-ftp) runs on the system's pyftpdlib: the program starts it on
# every fresh installation, so it is a dependency, not a recommendation.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-translations-l10n, libreoffice-writer-nogui, python3-pyftpdlib")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)

if(TARVO_BUILD_TESTS)
  # The menu entry as the desktops read it.
  add_test(NAME desktop_entry_valid
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-desktop-entry ${CMAKE_SOURCE_DIR}/resources/desktop/tarvo.desktop)
  set_tests_properties(desktop_entry_valid PROPERTIES SKIP_RETURN_CODE 77)
  # si-ftp's server (pyftpdlib) is started by every fresh installation.
  add_test(NAME package_depends_on_demo_services
           COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake -DNEEDED=python3-pyftpdlib
                   -P ${CMAKE_SOURCE_DIR}/tests/packaging/CheckPackageDepends.cmake)
endif()
