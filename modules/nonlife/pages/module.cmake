# The pictures of the rebuild-value meter pages: our own drawings, kept as SVG
# sources (resources/layout/schade, written by scripts/make_schade_pictures.py)
# and embedded; the pages install each as a BMP into the general layout folder
# when it is missing there.
set(_schade_afbeeldingen_bron ${CMAKE_SOURCE_DIR}/resources/layout/schade)
file(GLOB _schade_afbeeldingen CONFIGURE_DEPENDS ${_schade_afbeeldingen_bron}/*.svg)
qt_add_resources(${TARVO_TARGET} "tarvo_schade_afbeeldingen"
                 PREFIX "/schade/afbeeldingen"
                 BASE ${_schade_afbeeldingen_bron}
                 FILES ${_schade_afbeeldingen})
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(${TARVO_TARGET} PRIVATE Qt6::Svg)
