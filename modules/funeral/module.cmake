# The cemetery grave-cost table of the funeral cost calculator, compiled in
# (demonstration data; a real table in the same form replaces the file).
qt_add_resources(${TARVO_TARGET} "tarvo_uitvaart_grafkosten"
  PREFIX "/tarvo/uitvaart"
  BASE "${CMAKE_SOURCE_DIR}/resources/uitvaart"
  FILES "${CMAKE_SOURCE_DIR}/resources/uitvaart/gemeentegrafkosten.csv")

# The addresses behind the Onderlinge links of the cover page.
qt_add_resources(${TARVO_TARGET} "tarvo_uitvaart_links"
  PREFIX "/tarvo/uitvaart"
  BASE "${CMAKE_SOURCE_DIR}/resources/uitvaart"
  FILES "${CMAKE_SOURCE_DIR}/resources/uitvaart/onderlinge-links.txt")
