# The pictures of the mortgage forms on page 9 ("kp0_bl.bmp" to "kp7_bl.bmp"):
# our own drawings, kept as SVG sources (resources/layout/klantprofiel,
# written by scripts/make_klantprofiel_pictures.py) and embedded; the page
# installs each as a BMP into the general layout folder when it is missing.
set(_klantprofiel_afbeeldingen_bron ${CMAKE_SOURCE_DIR}/resources/layout/klantprofiel)
file(GLOB _klantprofiel_afbeeldingen CONFIGURE_DEPENDS ${_klantprofiel_afbeeldingen_bron}/*.svg)
qt_add_resources(${TARVO_TARGET} "tarvo_klantprofiel_afbeeldingen"
                 PREFIX "/klantprofiel/afbeeldingen"
                 BASE ${_klantprofiel_afbeeldingen_bron}
                 FILES ${_klantprofiel_afbeeldingen})
