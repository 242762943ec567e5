# Run at install time (cmake/Install.cmake): writes the Falcon engine's
# settings into the installed program folder with their "tablepath" naming
# the installed tables (the shipped copy names "IP\Data", which the
# module would point at the tables on first use, writing the file).
#   TARVO_IP_BRON   the shipped IP/Bin/IPSettings.xml (standins/installatie)
#   TARVO_IP_MAP    the program folder below the prefix (libexec/tarvo)
set(_tabellen "${CMAKE_INSTALL_PREFIX}/${TARVO_IP_MAP}/IP/Data")
file(READ "${TARVO_IP_BRON}" _ip)
string(REGEX REPLACE "(<Name>tablepath</Name>[ \t\r\n]*<Value>)[^<]*(</Value>)" "\\1${_tabellen}\\2" _ip "${_ip}")
string(FIND "${_ip}" "<Value>${_tabellen}</Value>" _gevonden)
if(_gevonden LESS 0)
  message(FATAL_ERROR "${TARVO_IP_BRON}: no tablepath setting to point at ${_tabellen}")
endif()
set(_doel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TARVO_IP_MAP}/IP/Bin/IPSettings.xml")
message(STATUS "Installing: ${_doel}")
file(WRITE "${_doel}" "${_ip}")
