# The readable sources of our own HDN definitions, one per message kind,
# compiled in under :/hdn/ (the definitions folder gets a file per version
# made from them).
file(GLOB _tarvo_hdn_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/hdn/*.xml)
qt_add_resources(${TARVO_TARGET} "tarvo_hdn_definities"
  PREFIX "/hdn"
  BASE ${CMAKE_SOURCE_DIR}/resources/hdn
  FILES ${_tarvo_hdn_files})
# The document-status database's tables and its code list as readable SQL,
# compiled in under :/kestrum/.
qt_add_resources(${TARVO_TARGET} "tarvo_kestrum"
  PREFIX "/kestrum"
  BASE ${CMAKE_SOURCE_DIR}/resources/kestrum
  FILES ${CMAKE_SOURCE_DIR}/resources/kestrum/kestrum.sql
        ${CMAKE_SOURCE_DIR}/resources/kestrum/HDNkeuzelijstOntvangerCodeType.sql)
