# The libraries of the program, lowest first. A library depends only on those
# above it; where a lower layer must call a higher one it does so through an
# interface that the higher layer implements.

tarvo_library(tarvo_core_base core/base DEPS Qt6::Core)
tarvo_library(tarvo_core_enum core/enum DEPS tarvo_core_base)
tarvo_library(tarvo_core_platform core/platform
              DEPS tarvo_core_base Qt6::Core Qt6::Network Qt6::Xml OpenSSL::Crypto ZLIB::ZLIB)
tarvo_library(tarvo_core_model core/model DEPS tarvo_core_enum Qt6::Xml)

tarvo_tests(test_core_base tests/core/base DEPS tarvo_core_base)
tarvo_tests(test_core_enum tests/core/enum DEPS tarvo_core_enum)
tarvo_tests(test_core_platform tests/core/platform DEPS tarvo_core_platform Qt6::Network)
tarvo_tests(test_core_model tests/core/model DEPS tarvo_core_model LibXml2::LibXml2)

# The sanitizer build stops here: the framework libraries above are what it
# checks for memory errors.
if(TARVO_CORE_ONLY)
  return()
endif()

tarvo_library(tarvo_core_catalogue core/catalogue DEPS tarvo_core_model tarvo_core_enum)
tarvo_tests(test_core_catalogue tests/core/catalogue DEPS tarvo_core_catalogue)

tarvo_library(tarvo_persistence persistence EXCLUDE persistence/databases
              DEPS tarvo_core_catalogue tarvo_core_platform Qt6::Sql ZLIB::ZLIB)
tarvo_library(tarvo_products products EXCLUDE products/modules
              DEPS tarvo_core_catalogue tarvo_core_platform tarvo_core_base Qt6::Sql Qt6::Concurrent ZLIB::ZLIB)
tarvo_library(tarvo_calculation calculation EXCLUDE calculation/maximaal calculation/lenderrules calculation/factory
              DEPS tarvo_core_platform tarvo_core_base tarvo_core_enum)
# The maximum-mortgage test stands on the calculation engine and the product
# layer and knows nothing of the dossier model; its dossier reader lives above
# the model.
tarvo_library(tarvo_maximaal calculation/maximaal EXCLUDE calculation/maximaal/dossier
              DEPS tarvo_calculation tarvo_products)
# The insurers' product modules, one folder per family. They use the
# calculation engine, which itself calls the product layer, so they form a
# library above both; the program's start-up installs their registration.
# The client of the maker's universal calculation service; the families call
# it, so it sits below them although its folder is the exchange's.
tarvo_library(tarvo_uws exchange/uws DEPS tarvo_core_platform Qt6::Network Qt6::Xml)
tarvo_library(tarvo_product_modules products/modules DEPS tarvo_products tarvo_calculation tarvo_uws)
# The scenarios and results (so far the household expenditure norms).
tarvo_library(tarvo_scenarios scenarios DEPS tarvo_products)
tarvo_library(tarvo_model model DEPS tarvo_calculation tarvo_products tarvo_persistence)
# The calculation factory builds the engine's runs from the dossier model, so
# it sits above the model; the engine below stays model-free.
tarvo_library(tarvo_calculation_factory calculation/factory DEPS tarvo_model)
# The lender rules fill the maximum-mortgage test's rule-table seam and the
# product layer's rule set of a lender record, and answer the current home's
# bridging question of the model; start-up installs their factories, so
# nothing below reaches them otherwise.
tarvo_library(tarvo_lenderrules calculation/lenderrules DEPS tarvo_maximaal tarvo_model)
# The maximum-mortgage test's dossier reader turns the dossier model into the
# test's plain input.
tarvo_library(tarvo_maximaal_dossier calculation/maximaal/dossier DEPS tarvo_maximaal tarvo_model
              tarvo_lenderrules tarvo_databases)
# The gateways to the dossier, office and non-life databases hold model trees,
# so they sit above the model.
tarvo_library(tarvo_databases persistence/databases DEPS tarvo_model tarvo_persistence)
tarvo_library(tarvo_exchange exchange EXCLUDE exchange/uws DEPS tarvo_model)
# The result grids show amounts with the calculation engine's formatters.
tarvo_library(tarvo_ui_framework ui/framework EXCLUDE ui/framework/advice
              DEPS tarvo_core_base tarvo_core_catalogue tarvo_core_platform tarvo_calculation Qt6::Widgets Qt6::Charts)
# The advice wizard and its dossier navigator know the dossier model; the
# generic wizard framework below them does not.
tarvo_library(tarvo_ui_advice ui/framework/advice
              DEPS tarvo_ui_framework tarvo_databases tarvo_model Qt6::Widgets)
# The pages of the advice wizard's steps and their shared support; they reach
# the wizard, and the wizard reaches them only through its step interface.
tarvo_library(tarvo_ui_pages ui/pages EXCLUDE ui/pages/scenario ui/pages/construction ui/pages/advicefee
              ui/pages/addon ui/pages/dashboard ui/pages/orientatie ui/pages/situation/financiering
              ui/pages/gemverz
              DEPS tarvo_ui_advice tarvo_model tarvo_maximaal tarvo_scenarios Qt6::Widgets)
# The calculation's own step (collateral choice, starting points, the
# situation and add-on pages in their slots) stands on the inventory pages
# it hosts and on the lender rules its pages check.
# The advice fee and the credit check of its financing (tab "EDR"); the
# calculation's step hosts the fee page in its slot.
tarvo_library(tarvo_ui_advicefee ui/pages/advicefee DEPS tarvo_ui_pages tarvo_databases tarvo_calculation Qt6::Widgets)
# The add-on pages of a calculation (starter loan, renovation and the
# special tax situation, soft criteria); the calculation's step hosts them
# in their slots.
tarvo_library(tarvo_ui_addon ui/pages/addon DEPS tarvo_ui_pages tarvo_products Qt6::Widgets)
# The financing sheet of the situation pages and the purchase page H.2 on
# it (with the NHG check of the lender rules); the calculation's step hosts
# the page in its slot.
tarvo_library(tarvo_ui_situatie ui/pages/situation/financiering
              DEPS tarvo_ui_pages tarvo_lenderrules tarvo_maximaal tarvo_maximaal_dossier tarvo_calculation Qt6::Widgets)
tarvo_library(tarvo_ui_scenario ui/pages/scenario DEPS tarvo_ui_pages tarvo_ui_advicefee tarvo_ui_addon tarvo_ui_situatie tarvo_lenderrules tarvo_databases Qt6::Widgets
              tarvo_maximaal_dossier tarvo_calculation_factory)
# The inventory dashboard in front of the calculation's step on the tab
# "Hypotheek", and the separate-products step (tab "Losse Producten").
tarvo_library(tarvo_ui_dashboard ui/pages/dashboard DEPS tarvo_ui_scenario tarvo_ui_pages Qt6::Widgets)
# The report framework: reports filled at the bookmarks of a template and
# written as Word documents (Open XML on libzip), the report medium and
# generator, and the documents folder of a dossier.
tarvo_library(tarvo_reports reports DEPS tarvo_core_platform tarvo_core_base Qt6::Gui Qt6::Xml PkgConfig::LIBZIP)
# The orientation (tab "Orientatie"): its data and financing pages with the
# example mortgages, the scenario charts and the term-life premium.
tarvo_library(tarvo_ui_orientatie ui/pages/orientatie DEPS tarvo_ui_pages tarvo_product_modules tarvo_reports Qt6::Widgets Qt6::Charts)
# The mortgage construction: the overview, the loan-part processes and page
# C.2 with its rates; it reads the product layer's loan products and rates.
# The pages of a mixed insurance: the free-input list and selection, the
# policy details and the deposit and withdrawal series, with their process.
tarvo_library(tarvo_ui_gemverz ui/pages/gemverz DEPS tarvo_ui_pages tarvo_products tarvo_databases tarvo_calculation Qt6::Widgets)
tarvo_library(tarvo_ui_construction ui/pages/construction DEPS tarvo_ui_pages tarvo_ui_scenario tarvo_products tarvo_maximaal_dossier Qt6::Widgets
              tarvo_ui_gemverz)
# The office administration: the office settings dialog with its list
# editors, connection tests and company logo. The password policy and the
# rights it needs arrive from the shell as services.
tarvo_library(tarvo_shell_office shell/office DEPS tarvo_databases tarvo_ui_framework Qt6::Widgets Qt6::Network)
tarvo_library(tarvo_shell shell EXCLUDE shell/office
              DEPS tarvo_shell_office tarvo_ui_dashboard tarvo_ui_orientatie tarvo_ui_scenario tarvo_ui_construction tarvo_ui_advicefee tarvo_ui_pages tarvo_ui_advice tarvo_databases tarvo_exchange tarvo_model tarvo_lenderrules tarvo_ui_framework tarvo_calculation
                   tarvo_calculation_factory
                   tarvo_products tarvo_product_modules Qt6::Widgets Qt6::Network)

tarvo_tests(test_persistence tests/persistence DEPS tarvo_persistence EXCLUDE tests/persistence/databases)
tarvo_tests(test_products tests/products DEPS tarvo_products EXCLUDE tests/products/modules)
tarvo_tests(test_product_modules tests/products/modules DEPS tarvo_product_modules)
if(TARGET test_product_modules)
  # The family tests build their product database as the layer's tests do.
  target_sources(test_product_modules PRIVATE ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp)
endif()
tarvo_tests(test_scenarios tests/scenarios DEPS tarvo_scenarios)
if(TARGET test_scenarios)
  target_sources(test_scenarios PRIVATE ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp)
endif()
tarvo_tests(test_calculation tests/calculation DEPS tarvo_calculation EXCLUDE tests/calculation/maximaal tests/calculation/lenderrules
            tests/calculation/factory)
tarvo_tests(test_maximaal tests/calculation/maximaal DEPS tarvo_maximaal EXCLUDE tests/calculation/maximaal/dossier)
tarvo_tests(test_maximaal_dossier tests/calculation/maximaal/dossier DEPS tarvo_maximaal_dossier)
if(TARGET test_maximaal_dossier)
  # The dossier reader's tests run the test on the maximum tests' product
  # database and in-memory rule tables.
  target_sources(test_maximaal_dossier PRIVATE ${CMAKE_SOURCE_DIR}/tests/calculation/maximaal/MaximaalTestSupport.cpp)
endif()
tarvo_tests(test_model tests/model DEPS tarvo_model)
tarvo_tests(test_calculation_factory tests/calculation/factory DEPS tarvo_calculation_factory)
tarvo_tests(test_lenderrules tests/calculation/lenderrules DEPS tarvo_lenderrules)
tarvo_tests(test_databases tests/persistence/databases DEPS tarvo_databases
            EXCLUDE tests/persistence/databases/werkplek)
tarvo_tests(test_exchange tests/exchange DEPS tarvo_exchange EXCLUDE tests/exchange/uws)
tarvo_tests(test_uws tests/exchange/uws DEPS tarvo_uws Qt6::Network)
tarvo_tests(test_ui_framework tests/ui/framework GUI DEPS tarvo_ui_framework Qt6::Test
            EXCLUDE tests/ui/framework/advice)
tarvo_tests(test_ui_advice tests/ui/framework/advice GUI DEPS tarvo_ui_advice Qt6::Test)
tarvo_tests(test_ui_pages tests/ui/pages GUI DEPS tarvo_ui_pages tarvo_databases tarvo_product_modules Qt6::Test
            EXCLUDE tests/ui/pages/scenario tests/ui/pages/construction tests/ui/pages/advicefee
                    tests/ui/pages/addon tests/ui/pages/dashboard tests/ui/pages/orientatie
                    tests/ui/pages/situation/financiering
                    tests/ui/pages/gemverz)
if(TARGET test_ui_pages)
  # The existing-policy pages read their product lists from a product
  # database built as the product layer's tests build it.
  target_sources(test_ui_pages PRIVATE ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp)
endif()
tarvo_tests(test_ui_scenario tests/ui/pages/scenario GUI DEPS tarvo_ui_scenario Qt6::Test)
if(TARGET test_ui_scenario)
  # The maximum page runs the maximum test on the maximum tests' product
  # database and in-memory rule tables.
  target_sources(test_ui_scenario PRIVATE ${CMAKE_SOURCE_DIR}/tests/calculation/maximaal/MaximaalTestSupport.cpp)
endif()
tarvo_tests(test_ui_construction tests/ui/pages/construction GUI DEPS tarvo_ui_construction tarvo_databases Qt6::Test)
if(TARGET test_ui_construction)
  target_sources(test_ui_construction PRIVATE ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp)
endif()
tarvo_tests(test_ui_advicefee tests/ui/pages/advicefee GUI DEPS tarvo_ui_advicefee Qt6::Test)
tarvo_tests(test_ui_gemverz tests/ui/pages/gemverz GUI DEPS tarvo_ui_gemverz tarvo_product_modules Qt6::Test)
if(TARGET test_ui_gemverz)
  target_sources(test_ui_gemverz PRIVATE ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp)
endif()
tarvo_tests(test_ui_addon tests/ui/pages/addon GUI DEPS tarvo_ui_addon Qt6::Test)
tarvo_tests(test_ui_situatie tests/ui/pages/situation/financiering GUI DEPS tarvo_ui_situatie Qt6::Test)
if(TARGET test_ui_situatie)
  # The forced-sale values per lender run the lender rules on the maximum
  # tests' product database.
  target_sources(test_ui_situatie PRIVATE ${CMAKE_SOURCE_DIR}/tests/calculation/maximaal/MaximaalTestSupport.cpp)
endif()
tarvo_tests(test_ui_dashboard tests/ui/pages/dashboard GUI DEPS tarvo_ui_dashboard Qt6::Test)
tarvo_tests(test_ui_orientatie tests/ui/pages/orientatie GUI DEPS tarvo_ui_orientatie Qt6::Test)
tarvo_tests(test_reports tests/reports GUI DEPS tarvo_reports Qt6::Test)
tarvo_tests(test_shell_office tests/shell/office GUI DEPS tarvo_shell_office Qt6::Test)
tarvo_tests(test_shell tests/shell GUI DEPS tarvo_shell Qt6::Test EXCLUDE tests/shell/office)

# A second workstation on the same dossier database, as a program of its own:
# the locking tests start it beside themselves.
if(TARVO_BUILD_TESTS)
  add_executable(tarvo_test_werkplek tests/persistence/databases/werkplek/Werkplek.cpp)
  target_link_libraries(tarvo_test_werkplek PRIVATE tarvo_databases)
  foreach(_test test_databases test_shell)
    add_dependencies(${_test} tarvo_test_werkplek)
    target_compile_definitions(${_test} PRIVATE TARVO_TEST_WERKPLEK="$<TARGET_FILE:tarvo_test_werkplek>")
  endforeach()
endif()

add_executable(tarvo shell/main.cpp)
# The version the program names on "--version" and in its about box.
set_source_files_properties(shell/startup/CommandLine.cpp PROPERTIES
                            COMPILE_DEFINITIONS TARVO_VERSION="${PROJECT_VERSION}")
if(TARGET test_shell)
  # The shell's tests start the program itself for its command-line answers.
  add_dependencies(test_shell tarvo)
  set_source_files_properties(tests/shell/startup/TestProgramProcess.cpp PROPERTIES
                              COMPILE_DEFINITIONS TARVO_PROGRAM="$<TARGET_FILE:tarvo>")
endif()
target_link_libraries(tarvo PRIVATE tarvo_shell)

if(TARVO_BUILD_BENCH)
  # Helpers the benchmark programs share (bench/support); a benchmark links
  # the persistence layer through them and nothing of the user interface.
  file(GLOB _bench_support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/support/*.cpp
       ${CMAKE_SOURCE_DIR}/bench/support/*.h)
  add_library(tarvo_bench_support STATIC ${_bench_support})
  target_include_directories(tarvo_bench_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tarvo_bench_support PUBLIC tarvo_persistence)
  file(GLOB _bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  # The browse window's benchmark needs the window itself.
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchBrowse\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchGeldverstrekkerRegels\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchArchive\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchHypotheekCalculator\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchProductModules\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchOrientatieRapport\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchFinancieringsbehoefte\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchMaximaleHypotheek\\.cpp$")
  list(FILTER _bench_sources EXCLUDE REGEX "/BenchNieuwbouwExecutiewaarden\\.cpp$")
  foreach(_src ${_bench_sources})
    get_filename_component(_bench ${_src} NAME_WE)
    tarvo_benchmark(${_bench} SOURCES ${_src} DEPS tarvo_bench_support)
  endforeach()
  # The dossier-database benchmark opens and saves whole dossiers.
  target_link_libraries(BenchDossierDatabase PRIVATE tarvo_databases)
  # The income-tax benchmark runs the calculation engine alone.
  target_link_libraries(BenchInkomstenbelasting PRIVATE tarvo_calculation)
  tarvo_benchmark(BenchBrowse SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchBrowse.cpp DEPS tarvo_bench_support tarvo_shell)
  # The lender-rule benchmark writes its rule documents with the tests' writer.
  tarvo_benchmark(BenchGeldverstrekkerRegels
                  SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchGeldverstrekkerRegels.cpp
                          ${CMAKE_SOURCE_DIR}/tests/calculation/lenderrules/RegelDocumentSchrijver.cpp
                  DEPS tarvo_lenderrules)
  # A dossier's runs from the model through the calculation factory.
  tarvo_benchmark(BenchHypotheekCalculator SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchHypotheekCalculator.cpp
                  DEPS tarvo_calculation_factory)
  # Every registered product module, on the tests' product database.
  tarvo_benchmark(BenchProductModules
                  SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchProductModules.cpp
                          ${CMAKE_SOURCE_DIR}/tests/products/ProductDbTestSupport.cpp
                  DEPS tarvo_product_modules)
  # Archiving runs the archiver of the shell on the dossier database.
  tarvo_benchmark(BenchArchive SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchArchive.cpp DEPS tarvo_bench_support tarvo_shell)
  # The orientation report: charts, tables and the Word document.
  tarvo_benchmark(BenchOrientatieRapport SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchOrientatieRapport.cpp
                  DEPS tarvo_ui_orientatie)
  # The solver of the situation pages on the purchase page H.2.
  tarvo_benchmark(BenchFinancieringsbehoefte SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchFinancieringsbehoefte.cpp
                  DEPS tarvo_ui_situatie)
  # The maximum mortgage over every arrangement, with the program's lender rules.
  tarvo_benchmark(BenchMaximaleHypotheek SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchMaximaleHypotheek.cpp
                  DEPS tarvo_maximaal_dossier tarvo_lenderrules)
  # The forced-sale values per lender of a new build over 300 arrangements.
  tarvo_benchmark(BenchNieuwbouwExecutiewaarden SOURCES ${CMAKE_SOURCE_DIR}/bench/BenchNieuwbouwExecutiewaarden.cpp
                  DEPS tarvo_ui_situatie tarvo_lenderrules)
  if(TARVO_BUILD_TESTS)
    # The 1,000-object SQLite cases, each run briefly: the program still works
    # and an unchanged tree still saves without a statement.
    add_test(NAME bench_object_store_smoke
             COMMAND BenchObjectStore "--benchmark_filter=^SQLite/[A-Za-z]+/1000/" --benchmark_min_time=0.01)
  endif()
endif()

if(TARVO_BUILD_TESTS)
  add_test(NAME tarvo_starts_and_stops COMMAND ${CMAKE_SOURCE_DIR}/scripts/smoke.sh $<TARGET_FILE:tarvo>)
endif()
if(TARGET test_ui_scenario)
  # The saving and withdrawal page is checked for a tidy layout as the
  # program tests check theirs.
  target_sources(test_ui_scenario PRIVATE ${CMAKE_SOURCE_DIR}/tests/shell/startup/PageLayoutCheck.cpp)
endif()
