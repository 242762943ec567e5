# The fixed texts of the advice-report generator, built in as they are
# (resources/rapport/teksten, one catalogue file per theme).
set(_teksten_bron ${CMAKE_SOURCE_DIR}/resources/rapport/teksten)
file(GLOB _teksten CONFIGURE_DEPENDS ${_teksten_bron}/*.txt)
qt_add_resources(${TARVO_TARGET} "tarvo_rapport_teksten"
                 PREFIX "/rapport/teksten"
                 BASE ${_teksten_bron}
                 FILES ${_teksten})

# The variable selections of the application-kind documents
# (resources/rapport/formuliervariabelen, one list a selection).
set(_formulieren_bron ${CMAKE_SOURCE_DIR}/resources/rapport/formuliervariabelen)
file(GLOB _formulieren CONFIGURE_DEPENDS ${_formulieren_bron}/*.txt)
qt_add_resources(${TARVO_TARGET} "tarvo_rapport_formuliervariabelen"
                 PREFIX "/rapport/formuliervariabelen"
                 BASE ${_formulieren_bron}
                 FILES ${_formulieren})
