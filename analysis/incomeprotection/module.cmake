# The tariff of the TAF and DLH handlers, compiled in beside the product
# modules' tables; scripts/tarieftabellen.cpp makes it (its test in
# insurers/module.cmake checks every shipped table).
qt_add_resources(${TARVO_TARGET} "tarvo_tarieven_aov"
  PREFIX "/tarvo/tarieven"
  BASE "${CMAKE_SOURCE_DIR}/resources/tarieven"
  FILES "${CMAKE_SOURCE_DIR}/resources/tarieven/taf-aov.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/florius-ehbt.tarief")
