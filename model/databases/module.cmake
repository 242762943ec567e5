# The shipped postcode database as readable SQL, built into a read-only file
# in the data folder on first use.
qt_add_resources(${TARVO_TARGET} "postcodedb"
  PREFIX "/postcodedb"
  BASE ${CMAKE_SOURCE_DIR}/resources/postcodedb
  FILES ${CMAKE_SOURCE_DIR}/resources/postcodedb/info.sql)
