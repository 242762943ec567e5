#pragma once

// The housing income-protection handlers on the built-in figures of 2026,
// with the clock on 15 March 2026 unless a test sets it.

#include "analysis/incomeprotection/AOVHandler.h"
#include "calculation/engine/Instellingen.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include "tests/core/platform/LogVanger.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace aov_test {

inline TDateTime datum(int aDag, int aMaand, int aJaar)
{
    return MakeDate(aDag, aMaand, aJaar);
}

inline TDateTime vandaag()
{
    return MakeDate(15, 3, 2026);
}

inline TDateTime aowDatum(TDateTime aGeboren)
{
    return InstellingenObjectT::getInstance().getAOWDatum(aGeboren);
}

class AOVTest : public ::testing::Test
{
protected:
    AOVTest() : fKlok(vandaag()) {}
    static void SetUpTestSuite() { InstellingenObjectT::herlaad(QString()); }

private:
    ScopedClockOverrideT fKlok;
};

// The handler's single premium: the three amounts and the text, from
// amounts that show when the handler left them alone.
struct KoopsomT
{
    double ao = -1.0;
    double ww = -1.0;
    double derde = -1.0;
    QString fout = QStringLiteral("ongewijzigd");
};

inline KoopsomT koopsom(AOVHandlerT &aHandler)
{
    KoopsomT k;
    aHandler.BerekenKoopsom(k.ao, k.ww, k.derde, k.fout);
    return k;
}

inline KoopsomT premie(AOVHandlerT &aHandler)
{
    KoopsomT k;
    aHandler.BerekenPremie(k.ao, k.ww, k.derde, k.fout);
    return k;
}


} // namespace aov_test
