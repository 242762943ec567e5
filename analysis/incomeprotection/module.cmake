# The tariffs of the TAF, DLH, Florius and Goudse handlers and the Goudse occupation
# list, compiled in beside the product modules' tables; scripts/tarieftabellen.cpp
# makes them (its test in insurers/module.cmake checks every shipped table).
qt_add_resources(${TARVO_TARGET} "tarvo_tarieven_aov"
  PREFIX "/tarvo/tarieven"
  BASE "${CMAKE_SOURCE_DIR}/resources/tarieven"
  FILES "${CMAKE_SOURCE_DIR}/resources/tarieven/taf-aov.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/florius-ehbt.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/goudse-aov.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/goudse-beroepen.tabel")

# AEGON's rate files lie beside the program, where the insurer's own files
# replace them; the shipped ones are demonstration rates.
foreach(_aegon_bestand Aegonaov.csv AegonaovWW.csv)
  configure_file("${CMAKE_SOURCE_DIR}/resources/tarieven/${_aegon_bestand}"
                 "${CMAKE_BINARY_DIR}/${_aegon_bestand}" COPYONLY)
endforeach()
