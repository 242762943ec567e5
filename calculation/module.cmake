# The shipped settings files, compiled in so a calculation always has its
# figures; an installed file in the ini folder takes precedence.
qt_add_resources(${TARVO_TARGET} "tarvo_calculation_ini"
                 PREFIX "/tarvo/etc/ini"
                 BASE "${CMAKE_SOURCE_DIR}/resources/etc/ini"
                 FILES "${CMAKE_SOURCE_DIR}/resources/etc/ini/CIJFERS.INI"
                       "${CMAKE_SOURCE_DIR}/resources/etc/ini/HypInstellingen.ini"
                       "${CMAKE_SOURCE_DIR}/resources/etc/ini/Sterftetafel.ini"
                       "${CMAKE_SOURCE_DIR}/resources/etc/ini/SterftetafelMan.ini"
                       "${CMAKE_SOURCE_DIR}/resources/etc/ini/SterftetafelVrouw.ini")

# The mortality tables come from a small generator; the test checks that it
# still makes exactly the shipped files.
if(TARVO_BUILD_TESTS)
  add_executable(sterftetafels "${CMAKE_SOURCE_DIR}/scripts/sterftetafels.cpp")
  add_test(NAME sterftetafels_gelijk_aan_resources
           COMMAND sterftetafels --controleer "${CMAKE_SOURCE_DIR}/resources/etc/ini")
endif()
