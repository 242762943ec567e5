# The shipped product database (demonstration content) as readable SQL, built
# into a database file in the data folder on first use.
qt_add_resources(${TARVO_TARGET} "productdb"
  PREFIX "/productdb"
  BASE ${CMAKE_SOURCE_DIR}/resources/productdb
  FILES ${CMAKE_SOURCE_DIR}/resources/productdb/productdb.sql
        ${CMAKE_SOURCE_DIR}/resources/productdb/financieringslast-2026.txt)
