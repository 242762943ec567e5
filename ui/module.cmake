# The glyphs are SVG files rendered at the size each image list needs, so the
# library needs Qt's SVG renderer (Debian package qt6-svg-dev).
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(${TARVO_TARGET} PRIVATE Qt6::Svg)

file(GLOB _tarvo_glyphs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/glyphs/*.svg)
qt_add_resources(${TARVO_TARGET} "tarvo_glyphs"
                 PREFIX "/images"
                 BASE ${CMAKE_SOURCE_DIR}/resources/images
                 FILES ${_tarvo_glyphs} ${CMAKE_SOURCE_DIR}/resources/images/logo.svg)

# The results grid prints through Qt's print preview.
target_link_libraries(${TARVO_TARGET} PUBLIC Qt6::PrintSupport)
