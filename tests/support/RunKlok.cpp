#include "tests/support/RunKlok.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QDateTime>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tarvo::test {

int klokVooruitMaanden()
{
    static const int maanden = [] {
        const QString tekst = qEnvironmentVariable("TARVO_TEST_KLOK_MAANDEN").trimmed();
        if (tekst.isEmpty())
            return 0;
        bool ok = false;
        const int n = tekst.toInt(&ok);
        if (!ok || n < 0 || n > 600) {
            std::fprintf(stderr, "TARVO_TEST_KLOK_MAANDEN=%s is geen aantal maanden (0 tot en met 600)\n",
                         qPrintable(tekst));
            std::exit(2);
        }
        return n;
    }();
    return maanden;
}

namespace {

TDateTime systeemNu()
{
    return DateTimeFromQDateTime(QDateTime::currentDateTime());
}

} // namespace

TDateTime runNu()
{
    const int maanden = klokVooruitMaanden();
    return maanden == 0 ? systeemNu() : AddMonths(maanden, systeemNu());
}

void installeerRunKlok()
{
    if (klokVooruitMaanden() == 0)
        return;
    SetClockForTests([] { return runNu(); });
    std::fprintf(stderr, "De klok van deze testrun loopt %d maanden voor: vandaag is %s.\n", klokVooruitMaanden(),
                 qPrintable(FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), Today())));
}

TDateTime maandenNaBouwdag(int aMaanden)
{
    return AddMonths(aMaanden, systeemNu());
}

} // namespace tarvo::test
