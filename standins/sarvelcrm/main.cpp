// The demonstration CRM program: answers a relation search on its standard
// output (SarvelCrm.h).

#include "standins/sarvelcrm/SarvelCrm.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    const QByteArray uit = si::sarvelcrm::antwoord(argumenten).toUtf8();
    std::fwrite(uit.constData(), 1, static_cast<size_t>(uit.size()), stdout);
    return 0;
}
