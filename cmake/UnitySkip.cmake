# Sources compiled on their own in a batched (unity) build: their file-local
# helpers share a name with those of another file of the same target. Prefer
# renaming or sharing the helper; list a file here when that is not worth it.
set(TARVO_UNITY_SKIP
  calculation/maximum/Leningdelen.cpp
  calculation/maximum/Maximaaltoets2015.cpp
  calculation/maximum/NHGNorm.cpp
  calculation/maximum/RenteKortingen.cpp
  calculation/maximum/Toetsrente.cpp
  calculation/maximum/VerplichteRisicodekking.cpp
  shell/browse/DossierBrowseController.cpp
  tests/calculation/maximum/TestToetsinkomen.cpp
  tests/model/databases/TestHypotheekDatabase.cpp
  tests/model/databases/TestKantoorDatabase.cpp
  tests/insurers/onderlinge/TestOnderlingeKapitaal.cpp
  tests/shell/browse/TestDossierBrowse.cpp
  pages/housing/HSKoopForm.cpp
  pages/housing/OnderpandItemForm.cpp
)
list(TRANSFORM TARVO_UNITY_SKIP PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${TARVO_UNITY_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
