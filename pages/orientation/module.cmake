# The orientation report's template, our own plain one (written by
# resources/rapport/make_orientatie_dotx.py), installed into the report
# template folder when that has none.
qt_add_resources(${TARVO_TARGET} "orientatie_rapport"
  PREFIX "/rapport/template"
  BASE ${CMAKE_SOURCE_DIR}/resources/rapport/template
  FILES ${CMAKE_SOURCE_DIR}/resources/rapport/template/orientatie.dotx)
