# The shipped settings files, compiled in so a calculation always has its
# figures; an installed file in the ini folder takes precedence.
qt_add_resources(${TARVO_TARGET} "tarvo_calculation_ini"
                 PREFIX "/tarvo/etc/ini"
                 BASE "${CMAKE_SOURCE_DIR}/resources/etc/ini"
                 FILES "${CMAKE_SOURCE_DIR}/resources/etc/ini/CIJFERS.INI"
                       "${CMAKE_SOURCE_DIR}/resources/etc/ini/HypInstellingen.ini")
