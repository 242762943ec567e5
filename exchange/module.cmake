# The mortgage association's demonstration product list, compiled in: the
# demonstration office reads it when its association on this machine cannot
# be reached (the stand-in serves the same file).
qt_add_resources(${TARVO_TARGET} "tarvo_exchange_hypotheekbond"
                 PREFIX "/tarvo/hypotheekbond"
                 BASE "${CMAKE_SOURCE_DIR}/resources/hypotheekbond"
                 FILES "${CMAKE_SOURCE_DIR}/resources/hypotheekbond/NHB.xml")
