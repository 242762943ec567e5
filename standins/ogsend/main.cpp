// The demonstration extranet sender: see OgsendStandin.h.

#include "standins/ogsend/OgsendStandin.h"

int main(int argc, char *argv[])
{
    QStringList argumenten;
    for (int i = 1; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    return si::ogsend::voerUit(argumenten);
}
