# The risk-profile pictures: our own drawings, kept as SVG sources
# (resources/rapport/afbeeldingen) and embedded; the tables install each as
# PNG into the general layout folder when it is missing there.
set(_rp_afbeeldingen_bron ${CMAKE_SOURCE_DIR}/resources/rapport/afbeeldingen)
file(GLOB _rp_afbeeldingen CONFIGURE_DEPENDS ${_rp_afbeeldingen_bron}/*.svg)
qt_add_resources(${TARVO_TARGET} "tarvo_rapport_afbeeldingen"
                 PREFIX "/rapport/afbeeldingen"
                 BASE ${_rp_afbeeldingen_bron}
                 FILES ${_rp_afbeeldingen})
target_link_libraries(${TARVO_TARGET} PUBLIC Qt6::Svg)
