# The program's layers, lowest first, and the libraries of each. A layer is
# one top-level folder (tarvo_layer); its libraries follow it, each depending
# only on libraries declared before it. Where a lower layer must call a
# higher one it does so through an interface that the higher layer
# implements and the program installs at start-up. scripts/check-layers
# reads this file and fails on any include that runs upward or reaches a
# library its own does not list.

# ---- core: the model framework, enumerations, settings, logging, dates and
# utilities. Uses nothing of the program.
tarvo_layer(core)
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

# ---- persistence: the object store (mapping, SQL dialects, reading and
# writing object trees, connections, query cache). Uses core.
tarvo_layer(persistence)
tarvo_library(tarvo_persistence persistence
              DEPS tarvo_core_catalogue tarvo_core_platform Qt6::Sql ZLIB::ZLIB)
tarvo_tests(test_persistence tests/persistence DEPS tarvo_persistence)

# ---- products: the product layer (product database, records, constants,
# the module contract and controller, the bridge to the insurers' own
# components) and the client of the maker's calculation service that the
# product modules call. Uses core.
tarvo_layer(products)
tarvo_library(tarvo_products products EXCLUDE products/calculationservice
              DEPS tarvo_core_catalogue tarvo_core_platform tarvo_core_base Qt6::Sql Qt6::Concurrent ZLIB::ZLIB)
tarvo_library(tarvo_calculationservice products/calculationservice
              DEPS tarvo_core_platform tarvo_core_base Qt6::Network Qt6::Xml)
tarvo_tests(test_products tests/products EXCLUDE tests/products/calculationservice DEPS tarvo_products)
tarvo_tests(test_calculationservice tests/products/calculationservice DEPS tarvo_calculationservice Qt6::Network)

# ---- calculation: the model-free engine (the year-by-year run, calculation
# objects, fiscal figures, costs), the maximum-mortgage test of one lender
# and the household expenditure norms. Uses core and products.
tarvo_layer(calculation)
tarvo_library(tarvo_calculation calculation EXCLUDE calculation/maximum calculation/norms
              DEPS tarvo_core_platform tarvo_core_base tarvo_core_enum)
tarvo_library(tarvo_maximum calculation/maximum DEPS tarvo_calculation tarvo_products)
tarvo_library(tarvo_norms calculation/norms DEPS tarvo_products)
tarvo_tests(test_calculation tests/calculation EXCLUDE tests/calculation/maximum tests/calculation/norms
            DEPS tarvo_calculation)
tarvo_tests(test_maximum tests/calculation/maximum DEPS tarvo_maximum)
tarvo_tests(test_norms tests/calculation/norms DEPS tarvo_norms
            EXTRA tests/products/ProductDbTestSupport.cpp)

# ---- insurers: the insurers' and lenders' product modules, one folder per
# family. Uses products and calculation; the program's start-up installs
# their registration.
tarvo_layer(insurers)
tarvo_library(tarvo_insurers insurers DEPS tarvo_products tarvo_calculation tarvo_calculationservice)
tarvo_tests(test_insurers tests/insurers SHARDS 2 DEPS tarvo_insurers
            EXTRA tests/products/ProductDbTestSupport.cpp)

# ---- model: the dossier model (and the office and non-life models) and the
# gateways to the dossier, office, non-life and postcode databases. Uses
# persistence, products and calculation; of the maximum-mortgage test only
# DUO's student-loan instalment, so the monthly charge of an obligation is
# the one figure the run, the documents and the lenders' test all count.
tarvo_layer(model)
tarvo_library(tarvo_model model EXCLUDE model/databases
              DEPS tarvo_insurers tarvo_calculation tarvo_maximum tarvo_products tarvo_persistence)
tarvo_library(tarvo_databases model/databases DEPS tarvo_model tarvo_persistence)
tarvo_tests(test_model tests/model SHARDS 2 EXCLUDE tests/model/databases DEPS tarvo_model)
# Its cases alternate SQLite and PostgreSQL, and sharding deals cases out in
# turn: an even count would give one shard every PostgreSQL case.
tarvo_tests(test_databases tests/model/databases SHARDS 5 EXCLUDE tests/model/databases/werkplek DEPS tarvo_databases)

# ---- analysis: the calculations of a dossier. The factory that builds the
# engine's runs from the model, the lender rules on a dossier, the maximum
# mortgage of a dossier, the scenario runs, the income-protection handlers.
# Uses the model and everything below it; start-up installs the lender
# rules' factories and the handler source, so nothing below reaches them.
tarvo_layer(analysis)
tarvo_library(tarvo_factory analysis/factory DEPS tarvo_model)
tarvo_library(tarvo_lenderrules analysis/lenderrules DEPS tarvo_maximum tarvo_model)
tarvo_library(tarvo_maximum_dossier analysis/maximum
              DEPS tarvo_maximum tarvo_model tarvo_lenderrules tarvo_databases Qt6::Gui)
# The scenario runs of a dossier and what is made of them: the result rows
# test each year against the maximum-mortgage norms.
tarvo_library(tarvo_scenarios analysis/scenarios
              DEPS tarvo_factory tarvo_model tarvo_maximum tarvo_maximum_dossier)
# The insurers' housing income-protection handlers and their set-up for the
# runs of a dossier; start-up installs them as the factory's handler source.
tarvo_library(tarvo_incomeprotection analysis/incomeprotection DEPS tarvo_factory tarvo_model tarvo_insurers)
# The cheapest-construction generator of the new-dossier page: the loan
# search on the product database, the lenders' maximum-mortgage test, the
# term-life quotes and the annuity/linear split, filling a new calculation.
tarvo_library(tarvo_generator analysis/generator
              DEPS tarvo_products tarvo_calculation tarvo_model tarvo_maximum_dossier)
# The basic investment-account calculator, shared by the product pages and
# the run (start-up installs its builder as the factory's standard one).
tarvo_library(tarvo_accounts analysis/accounts DEPS tarvo_factory tarvo_model tarvo_insurers)
tarvo_tests(test_factory tests/analysis/factory DEPS tarvo_factory)
tarvo_tests(test_accounts tests/analysis/accounts DEPS tarvo_accounts)
tarvo_tests(test_lenderrules tests/analysis/lenderrules DEPS tarvo_lenderrules)
tarvo_tests(test_generator tests/analysis/generator DEPS tarvo_generator
            EXTRA tests/products/ProductDbTestSupport.cpp tests/analysis/scenarios/ReferentieDossier.cpp)
tarvo_tests(test_maximum_dossier tests/analysis/maximum DEPS tarvo_maximum_dossier
            EXTRA tests/calculation/maximum/MaximaalTestSupport.cpp)
# The reference dossier of the result pages (ReferentieDossier.cpp) is shared
# with later test programs and the benchmarks through EXTRA.
# The result rows' tests read the maximum tests' product database and rule
# tables in memory.
tarvo_tests(test_scenarios tests/analysis/scenarios DEPS tarvo_scenarios
            EXTRA tests/calculation/maximum/MaximaalTestSupport.cpp)
# The handlers' benefits in the scenario runs of the reference dossier.
tarvo_tests(test_incomeprotection tests/analysis/incomeprotection DEPS tarvo_incomeprotection tarvo_scenarios
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp)

# ---- ui: the user-interface framework (control adapters, views, the wizard
# framework, base forms, own controls) and the advice wizard with its
# dossier navigator. The framework uses core and the engine's formatters;
# the advice wizard knows the dossier model.
tarvo_layer(ui)
tarvo_library(tarvo_ui_framework ui EXCLUDE ui/advice
              DEPS tarvo_core_base tarvo_core_catalogue tarvo_core_platform tarvo_calculation
                   Qt6::Widgets Qt6::Charts)
tarvo_library(tarvo_ui_advice ui/advice DEPS tarvo_ui_framework tarvo_databases tarvo_model Qt6::Widgets)
tarvo_tests(test_ui_framework tests/ui EXCLUDE tests/ui/advice GUI DEPS tarvo_ui_framework Qt6::Test)
tarvo_tests(test_ui_advice tests/ui/advice GUI DEPS tarvo_ui_advice Qt6::Test)

# ---- reports: the documents. The report framework (reports filled at the
# bookmarks of a template and written as Word documents on libzip, their
# pictures as PNG on zlib, PDF forms filled on libqpdf, the medium, the documents folder of a dossier), the charts drawn from a run,
# the generator; later the report tables, the advice report and its
# product clauses. Uses the engine and the chart adapter of ui.
tarvo_layer(reports)
tarvo_library(tarvo_reports reports EXCLUDE reports/documents reports/tables reports/charts reports/generator/advice
              reports/afteradvice reports/pfa
              DEPS tarvo_core_platform tarvo_core_base tarvo_calculation tarvo_ui_framework
                   Qt6::Gui Qt6::Xml Qt6::Charts Qt6::PrintSupport PkgConfig::LIBZIP PkgConfig::LIBQPDF ZLIB::ZLIB)
# The documents beside the advice report: the catalogue of the product
# database that tells which templates fit a dossier's advice, its non-life
# and its funeral insurance; the year overviews and the credit paragraph;
# the difference report of two versions of a dossier with its window.
tarvo_library(tarvo_report_documents reports/documents EXCLUDE reports/documents/comparison
              DEPS tarvo_reports tarvo_model tarvo_products tarvo_ui_framework tarvo_maximum_dossier)
tarvo_tests(test_reports tests/reports SHARDS 2 GUI DEPS tarvo_reports Qt6::Test EXCLUDE tests/reports/documents
            tests/reports/tables tests/reports/charts tests/reports/generator tests/reports/afteradvice
            tests/reports/pfa)
# The report charts: styling, line and comparison charts over runs, pies and
# bars of one year, the death and living-cost charts, the charts of a
# scenario's rows, the time-line picture and the year comparison table.
tarvo_library(tarvo_report_charts reports/charts
              DEPS tarvo_reports tarvo_model tarvo_scenarios tarvo_ui_framework Qt6::Charts)
# The scenario charts read the engine of the reference dossier.
tarvo_tests(test_report_charts tests/reports/charts GUI DEPS tarvo_report_charts Qt6::Test
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp tests/calculation/maximum/MaximaalTestSupport.cpp)
# The catalogue's questions run on the demonstration product database with
# the program's product families.
tarvo_tests(test_report_documents tests/reports/documents GUI DEPS tarvo_report_documents tarvo_insurers
            EXCLUDE tests/reports/documents/comparison
            EXTRA tests/products/ProductDbTestSupport.cpp)
# The comparison document of two or three calculations or dossiers: the
# figures gathered from runs of the dossier, the document made by the
# generator that start-up installs; the insurance-choice dialog of the
# documents.
tarvo_library(tarvo_report_comparison reports/documents/comparison
              DEPS tarvo_reports tarvo_model tarvo_factory tarvo_maximum tarvo_maximum_dossier tarvo_databases
                   tarvo_products tarvo_calculation tarvo_ui_framework Qt6::Widgets)
# Its runs are made on the reference dossier; the document is generated
# from the shipped template and read back.
tarvo_tests(test_report_comparison tests/reports/documents/comparison GUI
            DEPS tarvo_report_comparison tarvo_report_generator Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp tests/analysis/scenarios/ReferentieDossier.cpp)
# The tables filled from dossier and advice data, with the list of their
# bookmarks that the advice report and the personal financial advice walk; the
# construction comparison tables over the comparison's list of runs.
tarvo_library(tarvo_report_tables reports/tables DEPS tarvo_reports tarvo_model tarvo_products tarvo_insurers
              tarvo_report_comparison)
tarvo_tests(test_report_tables tests/reports/tables DEPS tarvo_report_tables)
# The after-advice parts of the personal financial advice (the scenario
# tables and charts per person after the advice) and the advice-motivation
# texts, on the scenario engines and the report charts and tables.
tarvo_library(tarvo_report_afteradvice reports/afteradvice
              DEPS tarvo_reports tarvo_report_charts tarvo_report_tables tarvo_scenarios tarvo_model tarvo_products
                   tarvo_calculation)
tarvo_tests(test_report_afteradvice tests/reports/afteradvice GUI DEPS tarvo_report_afteradvice Qt6::Test
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp tests/calculation/maximum/MaximaalTestSupport.cpp)
# The advice-report generator: its sequence over the report tables and
# charts, the advice-variable pass and its lookups, on the calculations of
# the dossier and the advice wizard.
tarvo_library(tarvo_report_generator reports/generator/advice
              DEPS tarvo_reports tarvo_report_tables tarvo_report_charts tarvo_report_documents tarvo_report_afteradvice
                   tarvo_factory tarvo_maximum tarvo_maximum_dossier tarvo_databases tarvo_products tarvo_ui_advice
                   tarvo_report_comparison tarvo_scenarios tarvo_insurers tarvo_incomeprotection)
tarvo_tests(test_report_generator tests/reports/generator SHARDS 2 GUI DEPS tarvo_report_generator Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp tests/analysis/scenarios/ReferentieDossier.cpp)
# The personal financial advice: the office's chapters and chapter sets
# seeded from the built-in tables, and the document assembled from the
# chapter templates over one shared document description.
tarvo_library(tarvo_report_pfa reports/pfa DEPS tarvo_report_generator tarvo_report_afteradvice tarvo_databases tarvo_model
              tarvo_reports)
tarvo_tests(test_report_pfa tests/reports/pfa GUI DEPS tarvo_report_pfa tarvo_databases Qt6::Test
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp)

# ---- hdn: the HDN messages to and from lenders (definitions, walkers,
# resolvers, exchange). So far the calculation's HDN folder and what the
# browse window's HDN commands need.
tarvo_layer(hdn)
tarvo_library(tarvo_hdn hdn DEPS tarvo_core_base tarvo_core_platform tarvo_databases tarvo_model tarvo_products
              tarvo_calculation tarvo_ui_framework tarvo_ui_advice Qt6::Xml Qt6::Network LibXml2::LibXml2 CURL::libcurl)
# The longest test program: three runs keep it off the end of a two-core run.
tarvo_tests(test_hdn tests/hdn SHARDS 3 EXCLUDE tests/hdn/exchange/inkomend DEPS tarvo_hdn EXTRA tests/products/ProductDbTestSupport.cpp)

# ---- exchange: outside services and the head-office exchange, one folder per
# service; the program's own exchange file of a calculation. Uses the model.
tarvo_layer(exchange)
tarvo_library(tarvo_exchange exchange EXCLUDE exchange/opal exchange/creditcheck exchange/rates exchange/knab exchange/valuation
              DEPS tarvo_databases tarvo_model tarvo_calculationservice tarvo_products tarvo_persistence tarvo_core_platform
                   tarvo_core_base Qt6::Network Qt6::Xml)
tarvo_tests(test_exchange tests/exchange EXCLUDE tests/exchange/opal tests/exchange/creditcheck tests/exchange/rates
            tests/exchange/knab tests/exchange/valuation
            DEPS tarvo_exchange LibXml2::LibXml2 EXTRA tests/products/ProductDbTestSupport.cpp)
# The consumer-credit firm EDR Works: its service's message types, the
# request document built from a dossier, the answers and the fingerprint of
# a credit check, the client of its service and of the maker's counter, and
# the operations; the document-kind choice of its forms.
tarvo_library(tarvo_exchange_creditcheck exchange/creditcheck
              DEPS tarvo_model tarvo_calculationservice tarvo_ui_framework Qt6::Xml)
tarvo_tests(test_exchange_creditcheck tests/exchange/creditcheck DEPS tarvo_exchange_creditcheck Qt6::Network)
# ING's rate tool: the price tool's question format, the maker's relay that
# answers it, the client with the run's memory of answers, and the maximum
# test's binding to it.
tarvo_library(tarvo_exchange_rates exchange/rates
              DEPS tarvo_maximum tarvo_model tarvo_calculationservice tarvo_core_platform Qt6::Network Qt6::Xml)
tarvo_tests(test_exchange_rates tests/exchange/rates DEPS tarvo_exchange_rates Qt6::Network)
# The bank-package comparison service: its request and answer messages and
# the client on the SOAP transport (not configured without an address).
tarvo_library(tarvo_exchange_knab exchange/knab
              DEPS tarvo_calculationservice tarvo_core_platform tarvo_core_base Qt6::Xml)
tarvo_tests(test_exchange_knab tests/exchange/knab DEPS tarvo_exchange_knab Qt6::Network)
# The valuation requests that leave by NTS's FTP server, the valuation
# platform's web form and Fitrex's XML-RPC service (no widgets: the pages
# of the tab "Taxatie" drive them).
tarvo_library(tarvo_exchange_valuation exchange/valuation
              DEPS tarvo_exchange tarvo_hdn tarvo_model tarvo_products tarvo_core_platform Qt6::Network)
tarvo_tests(test_exchange_valuation tests/exchange/valuation DEPS tarvo_exchange_valuation Qt6::Network)
# The exchange files of the outside portfolio program Opal; its reader of
# the portfolio results fills the year-by-year run's portfolio accounts.
tarvo_library(tarvo_exchange_opal exchange/opal DEPS tarvo_factory tarvo_model Qt6::Xml)
tarvo_tests(test_exchange_opal tests/exchange/opal DEPS tarvo_exchange_opal)

# ---- pages: the pages of the advice wizard, one folder per tab and kind of
# page; support holds what pages share. They reach the wizard, and the
# wizard reaches them only through its step interface.
tarvo_layer(pages)
# The inventory: persons, income, assets, expenses, housing, existing
# provisions, repayments and the separate-products step.
tarvo_library(tarvo_pages pages
              EXCLUDE pages/mortgage pages/dashboard pages/orientation pages/products pages/construction
                      pages/results pages/reporting pages/hdn pages/valuation pages/clientprofile
              DEPS tarvo_ui_advice tarvo_model tarvo_maximum tarvo_norms Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
# The advice fee and the credit check of its financing (tab "EDR"); the
# calculation's step hosts the fee page in its slot.
tarvo_library(tarvo_pages_advicefee pages/mortgage/advicefee
              DEPS tarvo_pages tarvo_databases tarvo_calculation tarvo_exchange_creditcheck Qt6::Widgets)
# The add-on pages of a calculation (starter loan, renovation and the
# special tax situation, soft criteria).
tarvo_library(tarvo_pages_addon pages/mortgage/addon DEPS tarvo_pages tarvo_products Qt6::Widgets)
# The financing sheet of the situation pages and the page of each kind of
# transaction, with the NHG check of the lender rules.
tarvo_library(tarvo_pages_financing pages/mortgage/financing
              DEPS tarvo_pages tarvo_lenderrules tarvo_maximum tarvo_maximum_dossier tarvo_calculation
                   Qt6::Widgets)
# The product pages of a construction and of separate products, one folder
# per kind: mixed insurances and their free-input list, investment accounts
# (run through the calculation factory, charted with the report plotters;
# the Opal pages through the Opal exchange),
# the term-life pages (with the premium-term rules of insurers' modules), the
# goal-saving page with its chart. The premium page of a mixed insurance
# opens the own-contribution specification of the financing's cost tools.
tarvo_library(tarvo_pages_products pages/products EXCLUDE pages/products/incomeprotection
              DEPS tarvo_pages tarvo_pages_financing tarvo_exchange_opal tarvo_products tarvo_insurers
                   tarvo_databases tarvo_calculation tarvo_factory tarvo_accounts tarvo_reports tarvo_report_charts
                   Qt6::Widgets Qt6::Charts)
# The housing income-protection process and its pages, priced by the
# insurers' handlers; the free-entry page offers the free-input list's
# insurers. The calculation's step nests the process.
tarvo_library(tarvo_pages_incomeprotection pages/products/incomeprotection
              DEPS tarvo_pages tarvo_pages_products tarvo_incomeprotection tarvo_calculation Qt6::Widgets)
# The calculation's step on the tab "Hypotheek": collateral choice, starting
# points, the slots of the situation and add-on pages, the maximum page.
tarvo_library(tarvo_pages_mortgage pages/mortgage
              EXCLUDE pages/mortgage/advicefee pages/mortgage/addon pages/mortgage/financing
              DEPS tarvo_pages tarvo_pages_advicefee tarvo_pages_addon tarvo_pages_financing tarvo_lenderrules
                   tarvo_databases tarvo_maximum_dossier tarvo_factory tarvo_pages_incomeprotection Qt6::Widgets)
# The result pages (tab "Scenario's"): the saving and withdrawal page, the
# scenario table's columns, layouts and chart, and the year overview and
# year comparison windows (the report's overview composers and charts).
tarvo_library(tarvo_pages_results pages/results
              DEPS tarvo_pages tarvo_pages_products tarvo_pages_incomeprotection tarvo_factory tarvo_scenarios tarvo_report_documents tarvo_report_charts tarvo_report_generator Qt6::Widgets
                   Qt6::Charts Qt6::PrintSupport)
# The inventory dashboard in front of the calculation's step.
tarvo_library(tarvo_pages_dashboard pages/dashboard DEPS tarvo_pages_mortgage tarvo_pages Qt6::Widgets)
# The orientation (tab "Orientatie"): its pages with the example mortgages,
# the scenario charts, the term-life premium and its report.
tarvo_library(tarvo_pages_orientation pages/orientation
              DEPS tarvo_pages tarvo_insurers tarvo_reports tarvo_report_charts Qt6::Widgets Qt6::Charts)
# The client-profile questionnaire (tab "Klantprofiel"): the choice page K.0
# and the question pages built from their table, with page 9's pictures; the
# construction's norm-test pages over the maximum-mortgage test and the
# quality-mark motivation pages.
tarvo_library(tarvo_pages_clientprofile pages/clientprofile
              DEPS tarvo_pages tarvo_ui_advice tarvo_model tarvo_maximum_dossier tarvo_products tarvo_calculation
                   Qt6::Widgets Qt6::Svg)
# The mortgage construction (tab "Constructie"): the overview, the loan-part
# processes and page C.2 with its rates, and the validation page.
tarvo_library(tarvo_pages_construction pages/construction
              DEPS tarvo_pages tarvo_pages_clientprofile tarvo_pages_mortgage tarvo_pages_products tarvo_pages_incomeprotection tarvo_products
                   tarvo_maximum_dossier tarvo_exchange tarvo_exchange_rates Qt6::Widgets)
# The reporting step (tab "Rapportage"): the choice of the kind of
# documents, the chapter choice of the personal financial advice document,
# the page that makes the advice's documents through the advice-report
# generator and the overview of the documents made for a dossier.
tarvo_library(tarvo_pages_reporting pages/reporting
              DEPS tarvo_pages tarvo_report_generator tarvo_report_documents tarvo_reports tarvo_factory
                   tarvo_databases tarvo_calculation tarvo_report_pfa tarvo_scenarios tarvo_pages_products
                   Qt6::Widgets)
# The HDN process (tab "HDN"): the send and header pages over the HDN
# messages, their writer and the exchange's settings checks.
tarvo_library(tarvo_pages_hdn pages/hdn DEPS tarvo_pages tarvo_hdn tarvo_exchange tarvo_products tarvo_databases Qt6::Widgets)
# The valuation request (tab "Taxatie"): the step with the page of each
# route; the HDN route writes its TX message through the HDN exchange and
# counts it on the maker's usage counter.
tarvo_library(tarvo_pages_valuation pages/valuation
              DEPS tarvo_pages tarvo_hdn tarvo_exchange tarvo_exchange_valuation tarvo_databases tarvo_products Qt6::Widgets)
tarvo_tests(test_pages tests/pages SHARDS 3 GUI DEPS tarvo_pages tarvo_databases tarvo_insurers Qt6::Test
            EXCLUDE tests/pages/mortgage tests/pages/dashboard tests/pages/orientation tests/pages/products
                    tests/pages/construction tests/pages/results tests/pages/reporting tests/pages/hdn tests/pages/valuation
                    tests/pages/clientprofile
            EXTRA tests/products/ProductDbTestSupport.cpp)
tarvo_tests(test_pages_advicefee tests/pages/mortgage/advicefee GUI DEPS tarvo_pages_advicefee Qt6::Test Qt6::Network)
tarvo_tests(test_pages_addon tests/pages/mortgage/addon GUI DEPS tarvo_pages_addon Qt6::Test)
# The forced-sale values per lender run the lender rules on the maximum
# tests' product database.
tarvo_tests(test_pages_financing tests/pages/mortgage/financing GUI DEPS tarvo_pages_financing Qt6::Test
            EXTRA tests/calculation/maximum/MaximaalTestSupport.cpp)
# The maximum page runs the maximum test on the maximum tests' product
# database and in-memory rule tables.
tarvo_tests(test_pages_mortgage tests/pages/mortgage GUI DEPS tarvo_pages_mortgage Qt6::Test
            EXCLUDE tests/pages/mortgage/advicefee tests/pages/mortgage/addon tests/pages/mortgage/financing
            EXTRA tests/calculation/maximum/MaximaalTestSupport.cpp)
# The saving and withdrawal page is checked for a tidy layout as the
# program tests check theirs; the scenario table is filled from engines on
# the reference dossier with the maximum tests' product database; the year
# windows' print is read back from its PDF with qpdf.
tarvo_tests(test_pages_results tests/pages/results GUI DEPS tarvo_pages_results Qt6::Test PkgConfig::LIBQPDF
            EXTRA tests/shell/startup/PageLayoutCheck.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  tests/calculation/maximum/MaximaalTestSupport.cpp)
tarvo_tests(test_pages_dashboard tests/pages/dashboard GUI DEPS tarvo_pages_dashboard Qt6::Test)
tarvo_tests(test_pages_orientation tests/pages/orientation GUI DEPS tarvo_pages_orientation Qt6::Test)
tarvo_tests(test_pages_products tests/pages/products GUI DEPS tarvo_pages_products tarvo_insurers Qt6::Test
            EXCLUDE tests/pages/products/incomeprotection
            EXTRA tests/products/ProductDbTestSupport.cpp)
tarvo_tests(test_pages_incomeprotection tests/pages/products/incomeprotection GUI
            DEPS tarvo_pages_incomeprotection Qt6::Test)
tarvo_tests(test_pages_construction tests/pages/construction SHARDS 2 GUI
            DEPS tarvo_pages_construction tarvo_databases Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
# The documents of the reference dossier are made from a template of the
# test's own.
tarvo_tests(test_pages_reporting tests/pages/reporting GUI DEPS tarvo_pages_reporting Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp tests/analysis/scenarios/ReferentieDossier.cpp)
# The valuation pages run on a product database built from the shipped SQL.
tarvo_tests(test_pages_valuation tests/pages/valuation GUI DEPS tarvo_pages_valuation tarvo_databases Qt6::Test Qt6::Network
            EXTRA tests/products/ProductDbTestSupport.cpp)

# The send gate also runs on the shipped product database, as the program's
# own lookups of the current and the new lender see it.
tarvo_tests(test_pages_hdn tests/pages/hdn GUI DEPS tarvo_pages_hdn Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
tarvo_tests(test_pages_clientprofile tests/pages/clientprofile GUI DEPS tarvo_pages_clientprofile tarvo_databases Qt6::Test)

# ---- tools: the adviser's tools and planners.
tarvo_layer(tools)
# The planners (survivor, disability, unemployment, the pension planner
# "Lang leven") on the engine's rules, over one frame: the chart
# specification drawn as stacked bars in the report chart style, the printed
# page and its picture in the program's own temporary folder.
tarvo_library(tarvo_tools_planners tools/planners
              DEPS tarvo_report_charts tarvo_ui_framework tarvo_calculation tarvo_model Qt6::Widgets Qt6::Charts)
# The small calculator windows (premium deposit, brokerage and valuation,
# notary costs, new-build execution value, the loan schedules, the average
# rate, the deposit and target capital of a savings account) and the
# own-contribution specification, on the cost calculations, the mortgage
# pages' notary service and forced-sale value table, the bank-savings
# module, and the planners' page writing for the schedules' printouts.
tarvo_library(tarvo_tools_calculators tools/calculators
              DEPS tarvo_tools_planners tarvo_pages_mortgage tarvo_pages_financing tarvo_pages tarvo_ui_framework
                   tarvo_insurers tarvo_model tarvo_calculation Qt6::Widgets)
# The maximum-mortgage and consumptive-mortgage quick tests, on the
# maximum-mortgage test of one lender and the result window S.11.
tarvo_library(tarvo_tools_quicktests tools/quicktests
              DEPS tarvo_tools_calculators tarvo_tools_planners tarvo_pages_mortgage tarvo_ui_framework tarvo_maximum tarvo_calculation
                   tarvo_products tarvo_insurers Qt6::Widgets Qt6::PrintSupport)
# The solar-panel savings calculator and its results window (table page and
# chart), on the engine's solar-panel investment.
tarvo_library(tarvo_tools_solar tools/solar
              DEPS tarvo_ui_framework tarvo_calculation tarvo_report_charts Qt6::Widgets Qt6::Charts)
# The monthly-cost comparer S.14: its input window, the rules of its checks
# and runs on the engine's monthly-cost series and optimal split, and the
# results window with its grids, Qt Charts lines and printouts (the
# planners' page writing and temporary folder).
tarvo_library(tarvo_tools_comparer tools/comparer
              DEPS tarvo_tools_calculators tarvo_tools_planners tarvo_ui_framework tarvo_calculation Qt6::Widgets
                   Qt6::Charts)
# The rate viewers: the current and announced rate sheets, the rate
# comparison and the rate history, on the product layer's rate queries; their
# pages in the planners' temporary folder.
tarvo_library(tarvo_tools_rates tools/rates
              DEPS tarvo_tools_planners tarvo_ui_framework tarvo_products Qt6::Widgets Qt6::Charts Qt6::PrintSupport)
tarvo_tests(test_tools_rates tests/tools/rates GUI DEPS tarvo_tools_rates Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
# The launchers of the menus "H&ulpberekeningen" and the page dialogs the
# program installs as the financing pages' cost tools.
tarvo_library(tarvo_tools_launchers tools/launchers
              DEPS tarvo_tools_quicktests tarvo_tools_solar tarvo_tools_comparer tarvo_tools_calculators tarvo_pages_products tarvo_pages_mortgage tarvo_pages_financing tarvo_pages
                   tarvo_ui_framework tarvo_model Qt6::Widgets)
tarvo_tests(test_tools_calculators tests/tools/calculators GUI DEPS tarvo_tools_calculators Qt6::Test)
tarvo_tests(test_tools_launchers tests/tools/launchers GUI DEPS tarvo_tools_launchers tarvo_databases Qt6::Test)
tarvo_tests(test_tools_planners tests/tools/planners GUI DEPS tarvo_tools_planners Qt6::Test)
tarvo_tests(test_tools_solar tests/tools/solar GUI DEPS tarvo_tools_solar Qt6::Test)
tarvo_tests(test_tools_comparer tests/tools/comparer GUI DEPS tarvo_tools_comparer Qt6::Test)
# The quick tests' numbered values come from a product database built from
# the shipped SQL.
tarvo_tests(test_tools_quicktests tests/tools/quicktests GUI DEPS tarvo_tools_quicktests tarvo_databases Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
tarvo_library(tarvo_tools_productcomparer tools/productcomparer
              DEPS tarvo_pages_products tarvo_pages tarvo_ui_framework tarvo_products tarvo_model tarvo_calculation
                   Qt6::Widgets)
tarvo_tests(test_tools_productcomparer tests/tools/productcomparer GUI
            DEPS tarvo_tools_productcomparer tarvo_insurers Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)

# ---- modules: the side modules, non-life, funeral, savings check and
# restoration advice.
tarvo_layer(modules)
# Non-life insurance: the premiums of both insurers and the total of a
# calculation, on the non-life model.
tarvo_library(tarvo_nonlife modules/nonlife EXCLUDE modules/nonlife/wizard modules/nonlife/pages modules/nonlife/documents
              modules/nonlife/exchange
              DEPS tarvo_model)
tarvo_tests(test_nonlife tests/modules/nonlife EXCLUDE tests/modules/nonlife/wizard tests/modules/nonlife/pages
            tests/modules/nonlife/documents tests/modules/nonlife/exchange
            DEPS tarvo_nonlife)
# The non-life wizard with its page order and lock, the entry from the
# mortgage pages (installed into their seam at start-up) and the non-life
# browse window's operations.
tarvo_library(tarvo_nonlife_wizard modules/nonlife/wizard
              DEPS tarvo_nonlife tarvo_pages_financing tarvo_pages tarvo_ui_framework tarvo_databases tarvo_model
                   Qt6::Widgets)
tarvo_tests(test_nonlife_wizard tests/modules/nonlife/wizard GUI DEPS tarvo_nonlife_wizard Qt6::Test)
# The non-life pages in their places of the wizard: property SC.10, cover
# choice SC.12, the rebuild-value meters SC.3 and SC.2 and the home cover SC.1.
tarvo_library(tarvo_nonlife_pages modules/nonlife/pages
              DEPS tarvo_nonlife_wizard tarvo_nonlife tarvo_pages tarvo_ui_framework tarvo_model Qt6::Widgets)
tarvo_tests(test_nonlife_pages tests/modules/nonlife/pages GUI DEPS tarvo_nonlife_pages Qt6::Test)
# The non-life documents: the generator that fills a template from a
# calculation (the client, the separately priced insurer's package and the
# package insurer's variables), and the wizard's last place, the process
# that makes the ticked documents and lists them.
tarvo_library(tarvo_nonlife_documents modules/nonlife/documents
              DEPS tarvo_nonlife_pages tarvo_nonlife_wizard tarvo_nonlife tarvo_pages_reporting tarvo_pages
                   tarvo_report_documents tarvo_reports tarvo_databases tarvo_ui_framework tarvo_model Qt6::Widgets)
tarvo_tests(test_nonlife_documents tests/modules/nonlife/documents GUI DEPS tarvo_nonlife_documents Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
# The package insurer's application: the policy file, its upload by FTP (the
# HDN exchange's client) and the sending page SC.4 with its manual document.
tarvo_library(tarvo_nonlife_exchange modules/nonlife/exchange
              DEPS tarvo_nonlife_documents tarvo_nonlife_pages tarvo_nonlife_wizard tarvo_nonlife tarvo_hdn tarvo_pages
                   tarvo_reports tarvo_databases tarvo_ui_framework tarvo_model Qt6::Widgets)
tarvo_tests(test_nonlife_exchange tests/modules/nonlife/exchange GUI DEPS tarvo_nonlife_exchange Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)

# The funeral wizard: its window and start, the funeral page process with
# its numbered slots and the simple pages (insurer, Yarden health questions,
# Yarden result, calculator end), the cost pages UV.31 and UV.32 with the
# cemetery grave-cost table (compiled in from resources/uitvaart/) and the
# municipality dialog, the cover per insured UV.2 and the NorthWest premium
# page UV.92 (priced by the NorthWest tariff); it fills the funeral slot of
# the separate-products step. The premium page with a calculate button UV.93
# prices Klaverblad, Dela and Onderlinge through their modules.
# It holds the send page UVZ.1 as well (the NorthWest application through
# the universal calculation service).
tarvo_library(tarvo_funeral modules/funeral EXCLUDE modules/funeral/documents
              DEPS tarvo_pages tarvo_ui_advice tarvo_ui_framework tarvo_model tarvo_databases tarvo_insurers
                   tarvo_calculationservice Qt6::Widgets Qt6::Xml)
tarvo_tests(test_funeral tests/modules/funeral EXCLUDE tests/modules/funeral/documents GUI
            DEPS tarvo_funeral tarvo_databases Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)
# The funeral documents: the generator that fills a template from a funeral
# policy, and the documents step of the funeral page process (the ticked
# templates made, then the documents overview).
tarvo_library(tarvo_funeral_documents modules/funeral/documents
              DEPS tarvo_funeral tarvo_pages_reporting tarvo_pages tarvo_report_documents tarvo_reports
                   tarvo_databases tarvo_products tarvo_ui_framework tarvo_model Qt6::Widgets)
tarvo_tests(test_funeral_documents tests/modules/funeral/documents GUI DEPS tarvo_funeral_documents Qt6::Test
            EXTRA tests/products/ProductDbTestSupport.cpp)

# The savings document (no widgets): the nineteen tables of the savings
# check and the run that makes the document from its template.
tarvo_library(tarvo_savingscheck_documents modules/savingscheck/documents
              DEPS tarvo_report_pfa tarvo_report_tables tarvo_reports tarvo_databases tarvo_model tarvo_calculation)
tarvo_tests(test_savingscheck_documents tests/modules/savingscheck/documents GUI
            DEPS tarvo_savingscheck_documents tarvo_databases Qt6::Test
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp)
# The savings check: the savings-report pages' process on the tab
# "Besparen", its main page and the pages up to the one that makes the
# document.
tarvo_library(tarvo_savingscheck modules/savingscheck EXCLUDE modules/savingscheck/documents
              DEPS tarvo_savingscheck_documents tarvo_exchange_knab tarvo_pages tarvo_ui_advice tarvo_model tarvo_calculation
                   Qt6::Widgets Qt6::Charts)
tarvo_tests(test_savingscheck tests/modules/savingscheck EXCLUDE tests/modules/savingscheck/documents GUI
            DEPS tarvo_savingscheck tarvo_databases Qt6::Test)

# Restoration advice: the projection formulas and the area-graph component
# (both model-free), the capital-growth graph of a policy, the restoration
# wizard with its process and pages, and the restoration-advice document.
tarvo_library(tarvo_restoration_formulas modules/restoration/formulas DEPS tarvo_calculation tarvo_core_base)
tarvo_tests(test_restoration_formulas tests/modules/restoration/formulas DEPS tarvo_restoration_formulas)
tarvo_library(tarvo_restoration_graph modules/restoration/graph DEPS tarvo_core_base Qt6::Gui)
tarvo_tests(test_restoration_graph tests/modules/restoration/graph GUI DEPS tarvo_restoration_graph Qt6::Test)
tarvo_library(tarvo_restoration modules/restoration EXCLUDE modules/restoration/formulas modules/restoration/graph
              DEPS tarvo_restoration_formulas tarvo_restoration_graph tarvo_report_pfa tarvo_pages tarvo_ui_framework
                   tarvo_products tarvo_model Qt6::Widgets)
tarvo_tests(test_restoration tests/modules/restoration EXCLUDE tests/modules/restoration/formulas
            tests/modules/restoration/graph GUI DEPS tarvo_restoration tarvo_databases Qt6::Test)

# ---- shell: start-up, login, the browse window, dossier and office
# administration; the program itself. Uses every layer below.
tarvo_layer(shell)
# The office administration: the office settings dialog with its list
# editors, connection tests and company logo. The password policy and the
# rights it needs arrive from the shell as services.
tarvo_library(tarvo_shell_office shell/office DEPS tarvo_pages tarvo_databases tarvo_ui_framework tarvo_calculationservice
              tarvo_exchange_valuation tarvo_nonlife_exchange Qt6::Widgets Qt6::Network)
tarvo_library(tarvo_shell shell EXCLUDE shell/office
              DEPS tarvo_shell_office tarvo_pages_dashboard tarvo_pages_orientation tarvo_pages_mortgage
                   tarvo_pages_construction tarvo_pages_products tarvo_pages_incomeprotection tarvo_pages_advicefee
                   tarvo_pages_results tarvo_pages_reporting tarvo_pages_hdn tarvo_pages_valuation tarvo_pages_clientprofile tarvo_pages tarvo_ui_advice tarvo_report_documents
                   tarvo_databases tarvo_exchange tarvo_exchange_opal tarvo_hdn tarvo_model tarvo_lenderrules tarvo_ui_framework tarvo_reports
                   tarvo_calculation tarvo_factory tarvo_accounts tarvo_scenarios tarvo_incomeprotection tarvo_generator tarvo_products
                   tarvo_insurers tarvo_tools_productcomparer tarvo_tools_rates tarvo_tools_launchers tarvo_tools_calculators tarvo_tools_planners tarvo_savingscheck
                   tarvo_restoration tarvo_funeral_documents tarvo_funeral tarvo_nonlife_exchange tarvo_nonlife_documents tarvo_nonlife_pages tarvo_nonlife_wizard tarvo_nonlife tarvo_report_comparison tarvo_report_generator Qt6::Widgets Qt6::Network Qt6::Concurrent)
# EDR Works' client reads what the settings tab stores.
tarvo_tests(test_shell_office tests/shell/office GUI DEPS tarvo_shell_office tarvo_exchange_creditcheck Qt6::Test)
# The program test of the scenario results opens the reference dossier; the
# valuation request's message through the program's writer is the HDN
# tests' reference message, held to their golden file.
tarvo_tests(test_shell tests/shell SHARDS 8 GUI DEPS tarvo_shell tarvo_report_tables Qt6::Test EXCLUDE tests/shell/office
            EXTRA tests/analysis/scenarios/ReferentieDossier.cpp tests/hdn/HDNTestSupport.cpp
                  tests/products/ProductDbTestSupport.cpp tests/hdn/exchange/gouden-berichten.qrc)
# The documents of the purchase household (and of the couple at the state
# pension) read back as PDF: one LibreOffice
# conversion per document, so the walk is kept out of the shards (its suite
# is named DISABLED_) and runs as an entry of its own, labelled "pdf".
if(TARVO_BUILD_TESTS)
  add_test(NAME test_shell_documenten_pdf
           COMMAND test_shell --gtest_brief=1 --gtest_also_run_disabled_tests
                   --gtest_filter=DISABLED_ProgramDocumentenPdf*.*)
  set_tests_properties(test_shell_documenten_pdf PROPERTIES LABELS pdf ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # Every window class of the program opened by the laptop suites, or named
  # among those they cannot open.
  add_test(NAME test_shell/laptop-dekking
           COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/TestVenstersOpLaptop.py
                   ${CMAKE_BINARY_DIR}/test_shell-laptop-vensters.txt)
  set_tests_properties(test_shell/laptop-dekking PROPERTIES FIXTURES_REQUIRED test_shell_laptop)
endif()

# ---- standins: the stand-ins of the insurers' outside components, programs
# and libraries of their own (standins/CMakeLists.txt) built beside the
# program and linked into none of it. They may use headers of the layers
# below.
tarvo_layer(standins)

# A second workstation on the same dossier database, as a program of its own:
# the locking tests start it beside themselves.
if(TARVO_BUILD_TESTS)
  add_executable(tarvo_test_werkplek tests/model/databases/werkplek/Werkplek.cpp)
  target_link_libraries(tarvo_test_werkplek PRIVATE tarvo_databases)
  tarvo_test_optimisation(tarvo_test_werkplek)
  foreach(_test test_databases test_shell)
    add_dependencies(${_test} tarvo_test_werkplek)
  endforeach()
  # A workstation working through the HDN in folder, which the incoming
  # messages' tests stop at named points.
  add_executable(tarvo_test_hdn_inkomend tests/hdn/exchange/inkomend/HDNInkomendProgramma.cpp)
  target_link_libraries(tarvo_test_hdn_inkomend PRIVATE tarvo_hdn)
  tarvo_test_optimisation(tarvo_test_hdn_inkomend)
  add_dependencies(test_hdn tarvo_test_hdn_inkomend)
endif()

add_executable(tarvo shell/main.cpp)
# The version the program names on "--version", in its about box and as the
# package version of its messages.
set_source_files_properties(core/platform/ProgramVersion.cpp PROPERTIES
                            COMPILE_DEFINITIONS TARVO_VERSION="${PROJECT_VERSION}")
if(TARGET test_shell)
  # The shell's tests start the program itself for its command-line answers.
  add_dependencies(test_shell tarvo)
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
  # One benchmark program per file, in the folder of the layer it measures.
  # Saving and reading the synthetic tree on the object store.
  tarvo_benchmark(BenchObjectStore SOURCES bench/persistence/BenchObjectStore.cpp DEPS tarvo_bench_support)
  # The income tax of the engine alone.
  tarvo_benchmark(BenchInkomstenbelasting SOURCES bench/calculation/BenchInkomstenbelasting.cpp
                  DEPS tarvo_bench_support tarvo_calculation)
  # Every registered product module, on the tests' product database.
  tarvo_benchmark(BenchProductModules
                  SOURCES bench/insurers/BenchProductModules.cpp tests/products/ProductDbTestSupport.cpp
                          tests/support/RunKlok.cpp
                  DEPS tarvo_insurers)
  # Opening and saving whole dossiers.
  tarvo_benchmark(BenchDossierDatabase SOURCES bench/model/BenchDossierDatabase.cpp
                  DEPS tarvo_bench_support tarvo_databases)
  # A dossier's runs from the model through the calculation factory.
  tarvo_benchmark(BenchHypotheekCalculator
                  SOURCES bench/analysis/BenchHypotheekCalculator.cpp
                          tests/analysis/scenarios/ReferentieDossier.cpp
                          tests/analysis/scenarios/VolledigeSet.cpp
                  DEPS tarvo_scenarios)
  # Solving the periodic deposit of a 30-year investment account.
  tarvo_benchmark(BenchBeleggingsrekening SOURCES bench/analysis/BenchBeleggingsrekening.cpp
                  DEPS tarvo_bench_support tarvo_accounts)
  # The scenario table of each kind on the reference dossier, with the
  # program's lender rules on the shipped product database.
  tarvo_benchmark(BenchScenarioResultaat
                  SOURCES bench/analysis/BenchScenarioResultaat.cpp
                          tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_scenarios tarvo_lenderrules)
  # The lender-rule benchmark writes its rule documents with the tests' writer.
  tarvo_benchmark(BenchGeldverstrekkerRegels
                  SOURCES bench/analysis/BenchGeldverstrekkerRegels.cpp
                          tests/analysis/lenderrules/RegelDocumentSchrijver.cpp
                  DEPS tarvo_bench_support tarvo_lenderrules)
  # The cheapest mortgage and mix of the reference dossier, on the shipped
  # product database (Argenta's linear product).
  tarvo_benchmark(BenchGoedkoopsteHypotheek
                  SOURCES bench/analysis/BenchGoedkoopsteHypotheek.cpp
                          tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_generator tarvo_lenderrules tarvo_insurers)
  # The maximum mortgage over every arrangement, with the program's lender rules.
  tarvo_benchmark(BenchMaximaleHypotheek SOURCES bench/analysis/BenchMaximaleHypotheek.cpp
                  DEPS tarvo_bench_support tarvo_maximum_dossier tarvo_lenderrules)
  # The document engine: a 40-page description into a Word document.
  tarvo_benchmark(BenchDocumentEngine SOURCES bench/reports/BenchDocumentEngine.cpp DEPS tarvo_reports)
  # Three calculations of the reference dossier compared, document included.
  tarvo_benchmark(BenchVergelijking
                  SOURCES bench/reports/BenchVergelijking.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_report_comparison tarvo_report_generator)
  # The advice report of the reference advice dossier, then the inventory
  # report over the same output cache, on the shipped product database.
  tarvo_benchmark(BenchAdviesrapport
                  SOURCES bench/reports/BenchAdviesrapport.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_report_generator tarvo_accounts tarvo_incomeprotection tarvo_insurers
                       tarvo_lenderrules)
  # Every dossier table of the advice report and the personal financial
  # advice on the extended reference dossier, placed and written.
  tarvo_benchmark(BenchDossierTabellen
                  SOURCES bench/reports/BenchDossierTabellen.cpp
                          tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_report_tables tarvo_scenarios)
  # The personal financial advice with every chapter of the catalogue for
  # the reference dossier, every scenario on.
  tarvo_benchmark(BenchPFA
                  SOURCES bench/reports/BenchPFA.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_report_pfa tarvo_insurers tarvo_accounts tarvo_incomeprotection
                       tarvo_lenderrules)
  # The funeral overview of a policy with ten insured, filled and made.
  tarvo_benchmark(BenchUitvaartDocument SOURCES bench/modules/BenchUitvaartDocument.cpp
                  DEPS tarvo_funeral_documents)
  # The savings document of a fully filled savings check on the reference
  # household.
  tarvo_benchmark(BenchBespaarRapport
                  SOURCES bench/modules/BenchBespaarRapport.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_savingscheck_documents)
  # The restoration-advice document of the reference household's capital
  # policy: both graphs saved, both chapters filled and written.
  tarvo_benchmark(BenchHerstelAdviesRapport
                  SOURCES bench/modules/BenchHerstelAdviesRapport.cpp tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_restoration)
  # The orientation report: charts, tables and the Word document.
  tarvo_benchmark(BenchOrientatieRapport SOURCES bench/pages/BenchOrientatieRapport.cpp
                  DEPS tarvo_pages_orientation)
  # The solver of the situation pages on the purchase page H.2.
  # One recalculation of the reference dossier on the scenario result page,
  # offscreen: engine, table and chart.
  tarvo_benchmark(BenchScenarioResultaatPagina
                  SOURCES bench/pages/BenchScenarioResultaatPagina.cpp
                          tests/analysis/scenarios/ReferentieDossier.cpp
                  DEPS tarvo_bench_support tarvo_pages_results tarvo_lenderrules)
  tarvo_benchmark(BenchFinancieringsbehoefte SOURCES bench/pages/BenchFinancieringsbehoefte.cpp
                  DEPS tarvo_pages_financing)
  # The forced-sale values per lender of a new build over 300 arrangements.
  tarvo_benchmark(BenchNieuwbouwExecutiewaarden SOURCES bench/pages/BenchNieuwbouwExecutiewaarden.cpp
                  DEPS tarvo_pages_financing tarvo_lenderrules)
  # The HDN in folder: 200 messages for 40 dossiers against opening, changing
  # and saving them as often.
  tarvo_benchmark(BenchHDNInkomend SOURCES bench/hdn/BenchHDNInkomend.cpp DEPS tarvo_bench_support tarvo_hdn)
  # One received message read at nesting depths up to 100,000 levels.
  tarvo_benchmark(BenchHDNLezer SOURCES bench/hdn/BenchHDNLezer.cpp DEPS tarvo_bench_support tarvo_hdn)
  # The mortgage application, life application and valuation request of the
  # reference dossier: prepared, written and checked against their schemas.
  tarvo_benchmark(BenchHDNBericht
                  SOURCES bench/hdn/BenchHDNBericht.cpp tests/hdn/HDNTestSupport.cpp
                          tests/products/ProductDbTestSupport.cpp tests/support/RunKlok.cpp
                  DEPS tarvo_bench_support tarvo_hdn tarvo_pages_hdn)
  # One recalculation and one print of each planner, offscreen.
  tarvo_benchmark(BenchPlanners SOURCES bench/tools/BenchPlanners.cpp DEPS tarvo_bench_support tarvo_tools_planners)
  # "Berekenen" of three 360-month constructions with the automatic split,
  # and the results window filled in "Alle maanden", offscreen.
  tarvo_benchmark(BenchMaandlastenVergelijker SOURCES bench/tools/BenchMaandlastenVergelijker.cpp
                  DEPS tarvo_bench_support tarvo_tools_comparer)
  # The browse window and archiving need the shell itself.
  tarvo_benchmark(BenchBrowse SOURCES bench/shell/BenchBrowse.cpp DEPS tarvo_bench_support tarvo_shell)
  tarvo_benchmark(BenchArchive SOURCES bench/shell/BenchArchive.cpp DEPS tarvo_bench_support tarvo_shell)
  # The management information over exchanged dossiers against opening them.
  tarvo_benchmark(BenchManagementInfo SOURCES bench/shell/BenchManagementInfo.cpp DEPS tarvo_bench_support tarvo_shell)
  if(TARVO_BUILD_TESTS)
    # The messages of the reference dossier, briefly: each is still
    # prepared, written and sound against its schema.
    add_test(NAME bench_hdn_bericht_smoke
             COMMAND BenchHDNBericht "--benchmark_filter=Volgend" --benchmark_min_time=0.01)
    # The 1,000-object SQLite cases, each run briefly: the program still works
    # and an unchanged tree still saves without a statement.
    # The advice report and the inventory report of the reference advice
    # dossier, each once: both documents are still written.
    add_test(NAME bench_adviesrapport_smoke COMMAND BenchAdviesrapport --benchmark_min_time=0.01)
    # The personal financial advice with every chapter, as measured: every
    # chapter is still found and filled completely.
    add_test(NAME bench_pfa_smoke COMMAND BenchPFA)
    # Each planner recalculated and printed briefly: every print still gives
    # its picture and page.
    add_test(NAME bench_planners_smoke COMMAND BenchPlanners --benchmark_min_time=0.01)
    add_test(NAME bench_object_store_smoke
             COMMAND BenchObjectStore "--benchmark_filter=^SQLite/[A-Za-z]+/1000/" --benchmark_min_time=0.01)
  endif()
endif()

if(TARVO_BUILD_TESTS)
  # The layer check itself, on a small tree of its own.
  add_test(NAME check_layers_fixture COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/TestCheckLayers.py)
  # No secret is read from a settings file, save the moves into the secret store.
  add_test(NAME no_secret_from_settings COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/TestGeenGeheimUitInstellingen.py)
  # No temporary file of the program in the shared temporary folder, save the
  # listed ones that hold no client data.
  add_test(NAME no_shared_temporary_folder COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/TestGeenGedeeldeTijdelijkeMap.py)
  # Every text the adviser reads is Dutch, and so is every number in it.
  add_test(NAME dutch_texts COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/TestNederlandseTeksten.py)
  add_test(NAME tarvo_starts_and_stops COMMAND ${CMAKE_SOURCE_DIR}/scripts/smoke.sh $<TARGET_FILE:tarvo>)
  # A fresh home's first start logs in and does one piece of real work.
  add_test(NAME tarvo_werkproef COMMAND ${CMAKE_SOURCE_DIR}/scripts/werkproef-bouwmap.sh ${CMAKE_BINARY_DIR})
  # Alone: the walks start and stop stand-ins on the demonstration services'
  # own ports, which its universal calculation service listens on.
  set_tests_properties(tarvo_werkproef PROPERTIES RUN_SERIAL TRUE)
endif()
