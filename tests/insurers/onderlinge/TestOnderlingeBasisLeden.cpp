// The members of the Onderlinge family that calculate as the base does:
// the two capital insurances and the term life, each with its own covers.

#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

#include <gtest/gtest.h>

namespace ogtest {

TEST(OnderlingeBasisLeden, TheRowsGiveIdentityCoversAndSwitches)
{
    struct Geval
    {
        const char *code, *naam;
        int vorm, id;
        const char *groep;
        QStringList dekkingen;
        int verzekerden;
        bool partnerAlleen;
        std::vector<int> posities;
    };
    const Geval gevallen[] = {
        {"OLGEM", "Onderlinge Zeker+", 1, 121, "HYP", {QStringLiteral("Gelijkblijvend overlijdensrisico")}, 2, false, {7, 8, 21}},
        {"OL76", "Onderlinge Woon+", 1, 121, "HYP", {QStringLiteral("Premierestitutie")}, 1, true, {7, 8, 21}},
        {"OLORV", "Onderlinge Overlijdensrisicoverzekering", 4, 396, "ZVRIS",
         {QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"), QStringLiteral("Annuitair dalend")}, 2, true,
         {7, 21}},
    };
    for (const Geval &g : gevallen) {
        auto m = lid<OnderlingeBaseBBT>(g.code);
        ASSERT_TRUE(m) << g.code;
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(g.naam));
        // The term life reports insurer 396 under the family's name.
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Onderlinge 's Gravenhage U.A.")) << g.code;
        EXPECT_EQ(m->MaatschappijID(), g.id) << g.code;
        EXPECT_EQ(m->VerzekeringsVorm(), g.vorm) << g.code;
        EXPECT_EQ(m->ProductGroep(), QLatin1String(g.groep)) << g.code;
        EXPECT_EQ(m->info().infoRisicoDekkingen, g.dekkingen) << g.code;
        EXPECT_EQ(m->info().AantalMogelijkeVerzekerden, g.verzekerden) << g.code;
        EXPECT_EQ(m->info().infoPartnerAlleenMogelijk, g.partnerAlleen) << g.code;
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p),
                      std::find(g.posities.begin(), g.posities.end(), p) != g.posities.end())
                << g.code << " " << p;
    }
}

TEST(OnderlingeBasisLeden, TheTermLifeAsksTheLibraryForItsOwnProductGroup)
{
    NepBibliotheekT nep;
    auto m = lid<OnderlingeBaseBBT>("OLORV");
    ASSERT_TRUE(m);
    standaardGeval(*m, QStringLiteral("Gelijkblijvend"), 150000);
    m->bereken(7);
    ASSERT_FALSE(nep.nep().groepen.isEmpty()) << m->foutmelding;
    for (const QString &groep : nep.nep().groepen)
        EXPECT_EQ(groep, QStringLiteral("ZVRIS"));
}

} // namespace ogtest
