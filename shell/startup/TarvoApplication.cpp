#include "shell/startup/TarvoApplication.h"

#include "ui/controls/SafetyNet.h"

TarvoApplicationT::TarvoApplicationT(int &argc, char **argv) : QApplication(argc, argv) {}

bool TarvoApplicationT::notify(QObject *aReceiver, QEvent *anEvent)
{
    return SafetyNet::Deliver(aReceiver, anEvent, [&] { return QApplication::notify(aReceiver, anEvent); });
}
