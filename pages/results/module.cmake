# The column help of the scenario result page, compiled in; an installed file
# in the ini folder takes precedence.
qt_add_resources(${TARVO_TARGET} "tarvo_pages_results_help"
                 PREFIX "/tarvo/etc/ini"
                 BASE "${CMAKE_SOURCE_DIR}/resources/etc/ini"
                 FILES "${CMAKE_SOURCE_DIR}/resources/etc/ini/uitlegKolommen.htm")
