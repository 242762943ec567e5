# The document-status database's tables and its code list as readable SQL,
# compiled in under :/kestrum/.
qt_add_resources(${TARVO_TARGET} "tarvo_kestrum"
  PREFIX "/kestrum"
  BASE ${CMAKE_SOURCE_DIR}/resources/kestrum
  FILES ${CMAKE_SOURCE_DIR}/resources/kestrum/kestrum.sql
        ${CMAKE_SOURCE_DIR}/resources/kestrum/HDNkeuzelijstOntvangerCodeType.sql)
