// The rate viewers on the shipped product database, on the run's today and
// as long after the build as the shipped data must last: every lender of
// the list still shows rates in force. On the day of the build the announced
// sheet has announcements still to come, with figures; years later they are
// the rates in force and nothing is announced any more.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/controller/BlackboxController.h"
#include "products/records/MijDBLookups.h"
#include "products/records/RenteOverzichtBron.h"
#include "tools/rates/RenteBlad.h"
#include "tools/rates/RenteBron.h"

#include "tests/products/ProductDbTestSupport.h"
#include "tests/support/RunKlok.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The pieces the viewers read, on the shipped database and the clock's
// today (as the program builds them).
struct GeleverdeBronT
{
    GeleverdeBronT()
        : controller(sharedTestProductDb(), BlackboxRegistryT{}), lookups(sharedTestProductDb(), controller.maatschappijen()),
          queries(sharedTestProductDb(), controller.maatschappijen()), bron{controller, lookups, queries}
    {
    }
    BlackboxControllerT controller;
    MijDBLookupsT lookups;
    RenteOverzichtBronT queries;
    RenteBronT bron;
};

// The rate figures of a sheet ("3,55 %", "4,125 %").
int aantalRentes(const QStringList &aBlad)
{
    static const QRegularExpression rente(QStringLiteral(">\\d+,\\d{2,3}(</font>)? %"));
    int n = 0;
    for (const QString &regel : aBlad)
        if (rente.match(regel).hasMatch())
            ++n;
    return n;
}

// The sheets and the comparison on the clock's today; aAangekondigd: the
// announcements are still to come.
void controleerRentebladen(bool aAangekondigd)
{
    GeleverdeBronT t;

    const QList<ArrangementKeuzeT> arrangementen = RenteArrangementen(t.bron);
    EXPECT_GE(arrangementen.size(), 3);
    for (const ArrangementKeuzeT &a : arrangementen) {
        SCOPED_TRACE(a.naam.toStdString());
        const QList<RenteProductT> producten = RenteProducten(t.bron, a.leningen);
        if (producten.isEmpty())
            continue;
        EXPECT_GT(aantalRentes(RenteBladRegels(t.bron, RenteBladSoortT::Actueel, producten, Now())), 0);
    }

    // Announced rates are still to come, and their sheets have figures (the
    // Argenta announcement covers bands its product's columns do not show).
    const QList<ArrangementKeuzeT> aangekondigd = AangekondigdeArrangementen(t.bron);
    if (aAangekondigd) {
        EXPECT_FALSE(aangekondigd.isEmpty());
        int metCijfers = 0;
        for (const ArrangementKeuzeT &a : aangekondigd) {
            const QList<RenteProductT> producten = RenteProducten(t.bron, a.leningen);
            if (aantalRentes(RenteBladRegels(t.bron, RenteBladSoortT::Aangekondigd, producten, Now())) > 0)
                ++metCijfers;
        }
        EXPECT_GE(metCijfers, 2);
    } else {
        EXPECT_TRUE(aangekondigd.isEmpty()) << "announced weeks after the build, in force years later";
    }

    // The comparison ranks rates of the lenders for a 10-year fixed period.
    RenteVergelijkVraagT vraag;
    vraag.nhg = true;
    vraag.maanden = 120;
    vraag.hypotheekvormen = {1};
    const QList<RenteVergelijkRijT> rijen = t.queries.vergelijkRijen(vraag);
    ASSERT_FALSE(rijen.isEmpty());
    for (const RenteVergelijkRijT &rij : rijen)
        EXPECT_GT(rij.rente, 0) << rij.leningNaam.toStdString();
}

} // namespace

TEST(RenteViewersLater, TheShippedRatesShowToday)
{
    controleerRentebladen(true);
}

TEST(RenteViewersLater, TheShippedRatesStillShowThreeYearsAfterTheBuild)
{
    const ScopedClockOverrideT later(tarvo::test::maandenNaBouwdag(tarvo::test::kGeldigheidGeleverdeDataMaanden));
    controleerRentebladen(false);
}
