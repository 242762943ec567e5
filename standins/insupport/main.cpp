// The demonstration In Support start program: see InSupportStandin.h.

#include "standins/insupport/InSupportStandin.h"

#include <QFileInfo>

int main(int argc, char *argv[])
{
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    const QString eigenMap = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    if (argumenten.size() == 2 && argumenten[0] == QLatin1String("--registreer"))
        return si::insupport::registreer(argumenten[1], eigenMap);
    return si::insupport::voerUit(argumenten, eigenMap);
}
