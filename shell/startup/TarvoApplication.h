#pragma once

// The program's application object: Qt's widget application whose every
// event goes through the safety net (SafetyNet.h), so no exception from a
// handler, a queued call or a timer ends the program.

#include <QApplication>

class TarvoApplicationT : public QApplication
{
public:
    TarvoApplicationT(int &argc, char **argv);

    bool notify(QObject *aReceiver, QEvent *anEvent) override;
};
