# The maximum-mortgage results carry the lender's logo as an image (no
# window: QImage reads and scales without a GUI application).
target_link_libraries(${TARVO_TARGET} PUBLIC Qt6::Gui)
