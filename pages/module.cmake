# The nationality flags the person page ships, drawn by
# resources/vlaggen/make_flags.py.
file(GLOB _tarvo_vlaggen CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/vlaggen/*.png)
qt_add_resources(${TARVO_TARGET} "vlaggen"
  PREFIX "/vlaggen"
  BASE ${CMAKE_SOURCE_DIR}/resources/vlaggen
  FILES ${_tarvo_vlaggen})

# The credit providers of the other-obligations pages, per kind of provider.
qt_add_resources(${TARVO_TARGET} "kredietverstrekkers"
  PREFIX "/kredietverstrekkers"
  BASE ${CMAKE_SOURCE_DIR}/resources/kredietverstrekkers
  FILES ${CMAKE_SOURCE_DIR}/resources/kredietverstrekkers/kredietverstrekkers.txt)

# The occupation table the employment and self-employed pages offer (read
# once at start-up).
qt_add_resources(${TARVO_TARGET} "beroepen"
  PREFIX "/beroepen"
  BASE ${CMAKE_SOURCE_DIR}/resources/beroepen
  FILES ${CMAKE_SOURCE_DIR}/resources/beroepen/beroepen.txt)
