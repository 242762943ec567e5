# The built-in tariff tables of the modules that price in the program's own
# code, compiled in; scripts/tarieftabellen.cpp makes them.
qt_add_resources(${TARVO_TARGET} "tarvo_tarieven"
  PREFIX "/tarvo/tarieven"
  BASE "${CMAKE_SOURCE_DIR}/resources/tarieven"
  FILES "${CMAKE_SOURCE_DIR}/resources/tarieven/florius-risico.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/florius-spaar.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/blg-risico.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/bouwfonds-risico.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/cordares.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/direktbank.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/sns.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/woonfonds.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/argenta.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/zwitserleven-spaar.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/universalleven.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/moneyou-risico.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/moneyou-spaar.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/universalleven-risico.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/yarden-uitvaart.tarief"
        "${CMAKE_SOURCE_DIR}/resources/tarieven/northwest-uitvaart.tarief")

# The test checks that the generator still makes exactly the shipped files.
if(TARVO_BUILD_TESTS)
  add_executable(tarieftabellen "${CMAKE_SOURCE_DIR}/scripts/tarieftabellen.cpp")
  add_test(NAME tarieftabellen_gelijk_aan_resources
           COMMAND tarieftabellen --controleer "${CMAKE_SOURCE_DIR}/resources/tarieven")
endif()
