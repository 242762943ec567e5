# The chart plotters draw runs of the calculation engine on Qt's charts and
# give them the chart adapter's popup menu.
target_link_libraries(${TARVO_TARGET} PUBLIC tarvo_calculation tarvo_ui_framework Qt6::Charts)
