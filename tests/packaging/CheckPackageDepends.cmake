cmake_minimum_required(VERSION 3.20)
# The Debian package as CPack writes it (CONFIG: its CPackConfig.cmake) must
# depend on what the demonstration services need at a fresh installation's
# first start: a package installed without its recommendations still runs
# them. NEEDED: the packages, separated by ";".
include(${CONFIG})
string(REPLACE "," ";" _depends "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
list(TRANSFORM _depends STRIP)
foreach(_pakket IN LISTS NEEDED)
  if(NOT _pakket IN_LIST _depends)
    message(FATAL_ERROR "Het pakket hangt niet af van ${_pakket}, dat de demonstratiediensten nodig hebben "
                        "(afhankelijkheden: ${CPACK_DEBIAN_PACKAGE_DEPENDS})")
  endif()
endforeach()
