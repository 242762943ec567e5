# The report templates: built from their readable sources
# (resources/rapport/sjablonen) by a program of the project while building,
# and embedded; the program installs each into the report template folder
# when it is missing there.
set(_sjabloon_bron ${CMAKE_SOURCE_DIR}/resources/rapport/sjablonen)
set(_sjabloon_doel ${CMAKE_BINARY_DIR}/rapport/sjablonen)
file(GLOB_RECURSE _sjabloon_bronnen CONFIGURE_DEPENDS RELATIVE ${_sjabloon_bron} ${_sjabloon_bron}/*.sjabloon)
set(_sjabloon_uit)
set(_sjabloon_in ${_sjabloon_bron}/stijlen.xml ${_sjabloon_bron}/kop.xml)
foreach(_b IN LISTS _sjabloon_bronnen)
  string(REGEX REPLACE "\\.sjabloon$" ".dotx" _u ${_b})
  list(APPEND _sjabloon_uit ${_sjabloon_doel}/${_u})
  list(APPEND _sjabloon_in ${_sjabloon_bron}/${_b})
endforeach()
add_executable(sjablonen ${CMAKE_SOURCE_DIR}/scripts/sjablonen.cpp)
target_include_directories(sjablonen PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(sjablonen PRIVATE Qt6::Core PkgConfig::LIBZIP)
add_custom_command(OUTPUT ${_sjabloon_uit}
                   COMMAND sjablonen ${_sjabloon_bron} ${_sjabloon_doel}
                   DEPENDS sjablonen ${_sjabloon_in}
                   COMMENT "Rapportsjablonen bouwen uit resources/rapport/sjablonen")
qt_add_resources(${TARVO_TARGET} "tarvo_rapport_sjablonen"
                 PREFIX "/rapport/sjablonen"
                 BASE ${_sjabloon_doel}
                 FILES ${_sjabloon_uit})
# The PDF application forms: kept as readable QDF text (a PDF qpdf writes
# for reading and editing) and embedded as they are, installed beside the
# templates.
file(GLOB_RECURSE _formulieren CONFIGURE_DEPENDS ${_sjabloon_bron}/*.pdf)
qt_add_resources(${TARVO_TARGET} "tarvo_rapport_formulieren"
                 PREFIX "/rapport/sjablonen"
                 BASE ${_sjabloon_bron}
                 FILES ${_formulieren})

# The members and tables of the document-variable sets are generated from
# their readable lists (resources/rapport/docvars) by scripts/docvars.cpp;
# the test checks that the generated files are current.
if(TARVO_BUILD_TESTS)
  add_executable(docvars "${CMAKE_SOURCE_DIR}/scripts/docvars.cpp")
  add_test(NAME docvars_gelijk_aan_lijsten
           COMMAND docvars --controleer "${CMAKE_SOURCE_DIR}/resources/rapport/docvars"
                   "${CMAKE_SOURCE_DIR}/reports/variables")
endif()
