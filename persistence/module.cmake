# The mapping texts of the three databases, compiled in under :/mapping/. Each
# database has its main text (<name>.ini: sections DATABASE, Connection
# Parameters, Browse Mapping, Table names) and may have a folder <name>/ with
# one file per model module holding the sections of its classes.
file(GLOB_RECURSE _tarvo_mapping_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/mapping/*.ini)
qt_add_resources(${TARVO_TARGET} "tarvo_mapping"
  PREFIX "/mapping"
  BASE ${CMAKE_SOURCE_DIR}/resources/mapping
  FILES ${_tarvo_mapping_files})
