#pragma once

// What the tests of the loan and loan-part walkers share: the cover walkers'
// fixture, the product features of the calculation set anew, and the option
// texts the options resolver was given.

#include "hdn/walkers/HDNLeningWalker.h"
#include "tests/hdn/walkers/HDNDekkingWalkerTestSupport.h"

class HDNLeningWalkerFixtureT : public HDNDekkingWalkerFixtureT
{
public:
    // Only these product features set: the calculation keeps its features
    // once read, so each is set anew.
    void kenmerken(std::initializer_list<int> someKenmerken)
    {
        for (int k : {37, 38, 39, 40, 41, 46, 47, 48, 49, 67, 72, 77})
            berekening().setProductKenmerk(k, 0);
        for (int k : someKenmerken)
            berekening().setProductKenmerk(k, 1);
    }

    // The "HypotheekOpties" occurrences of e: "weg", or the number and the
    // text the options resolver was given at aPad.
    QStringList optieTeksten(const HDNEntiteitT &e, const QString &aPad) const
    {
        QStringList l;
        for (const HDNEntiteitT *s : alle(e, QStringLiteral("HypotheekOpties"))) {
            const HDNDkwOpnameT *o = van(*s);
            if (!s->Opnemen) {
                l << QStringLiteral("weg");
            } else if (!o || !o->hypotheekOptie) {
                l << staat(*s) + QStringLiteral(" ?");
            } else {
                EXPECT_EQ(o->soort, kHDNHypotheekOptiesMijResolver);
                EXPECT_EQ(o->pad, aPad);
                l << staat(*s) + QLatin1Char(' ') + *o->hypotheekOptie;
            }
        }
        return l;
    }
};
