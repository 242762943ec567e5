# The pictures of the head office's flow view: our own drawings, kept as SVG
# sources (resources/layout/flow, written by scripts/make_flow_pictures.py)
# and embedded; the view installs each as a BMP into the general layout
# folder when it is missing there.
set(_flow_afbeeldingen_bron ${CMAKE_SOURCE_DIR}/resources/layout/flow)
file(GLOB _flow_afbeeldingen CONFIGURE_DEPENDS ${_flow_afbeeldingen_bron}/*.svg)
qt_add_resources(${TARVO_TARGET} "tarvo_flow_afbeeldingen"
                 PREFIX "/flow/afbeeldingen"
                 BASE ${_flow_afbeeldingen_bron}
                 FILES ${_flow_afbeeldingen})
