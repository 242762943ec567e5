# Sources compiled on their own in a batched (unity) build: their file-local
# helpers share a name with those of another file of the same target. Prefer
# renaming or sharing the helper; list a file here when that is not worth it.
set(TARVO_UNITY_SKIP
  calculation/maximaal/Leningdelen.cpp
  calculation/maximaal/Maximaaltoets2015.cpp
  calculation/maximaal/NHGNorm.cpp
  calculation/maximaal/RenteKortingen.cpp
  calculation/maximaal/Toetsrente.cpp
  calculation/maximaal/VerplichteRisicodekking.cpp
  shell/browse/DossierBrowseController.cpp
  tests/calculation/maximaal/TestToetsinkomen.cpp
  tests/products/modules/onderlinge/TestOnderlingeKapitaal.cpp
  tests/products/modules/falcon/TestFalconData.cpp
  tests/products/modules/falcon/TestFalconInvoer.cpp
  tests/products/modules/falcon/TestFalconLeden.cpp
  tests/products/modules/falcon/TestFalconRekenen.cpp
  tests/persistence/databases/TestHypotheekDatabase.cpp
  tests/persistence/databases/TestKantoorDatabase.cpp
  tests/shell/browse/TestDossierBrowse.cpp
  ui/pages/construction/LeningdeelPage.cpp
  ui/pages/housing/HSKoopForm.cpp
  ui/pages/housing/HSKoopPage.cpp
  ui/pages/housing/HuurPage.cpp
  ui/pages/housing/HypotheekAftrekVerledenPage.cpp
  ui/pages/housing/OnderpandItemForm.cpp
  ui/pages/housing/OnderpandProcess.cpp
)
list(TRANSFORM TARVO_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${TARVO_UNITY_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
