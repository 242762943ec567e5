// The capital-growth graph of a policy: the figures of the current policy
// and of the replacing product, the series and labels drawn, the real-return
// basis, an unknown return, a policy without duration, and the outcome the
// restoration document reads.

#include "modules/restoration/HerstelAdviesGrafiek.h"

#include "core/base/Dates.h"
#include "model/ModelGemengdeVerzekering.h"

#include <gtest/gtest.h>

using namespace herstel;

namespace {

// A policy of 30 years started 10 years ago, worth 20,000 today, 100 a
// month for 25 years, expecting 60,000 where the client wants 80,000.
HerstelGrafiekInvoerT polis()
{
    HerstelGrafiekInvoerT in;
    in.polisDatum = MakeDate(1, 6, 2016);
    in.polisWaarde = 20000;
    in.kapitaalBijLeven = 80000;
    in.geschatDoelvermogen = 60000;
    in.garantiekapitaal = 0;
    in.origineleLooptijd = 30;
    in.looptijdPremie = 25;
    in.maandpremie = 100;
    in.nieuwLooptijd = 20;
    in.nieuwPremieLooptijd = 20;
    in.nieuwStorting = 20000;
    in.nieuwPremie = 100;
    in.nieuwBrutoRendement = 4;
    in.nieuwKosten = 1;
    in.nieuwEindKapitaal = berekenEindwaarde(20, 0, 100, 20000, 3);
    return in;
}

struct GrafiekT
{
    QImage beeld{900, 484, QImage::Format_ARGB32_Premultiplied};
    HerstelAdviesGrafiekControllerT c{&beeld};
    GrafiekT() { c.SetVandaag(MakeDate(1, 12, 2026)); }
};

int reeksenMetKleur(TCurveGraph &g, QRgb aKleur)
{
    int n = 0;
    for (int i = 0; i < g.Series.Count(); ++i)
        n += g.Series.Item(i).Kleur == aKleur ? 1 : 0;
    return n;
}

} // namespace

TEST(HerstelAdviesGrafiek, HuidigePolis)
{
    GrafiekT t;
    t.c.Bereken(polis(), 4);
    t.c.Teken();
    const SerieWaardeContainer &C = t.c.HuidigeWaarden();
    EXPECT_EQ(t.c.VerstrekenJaren(), 10);
    EXPECT_EQ(C.RestLooptijd, 20);
    EXPECT_EQ(C.RestPremieLooptijd, 15);
    EXPECT_DOUBLE_EQ(C.Verwacht, 60000);
    EXPECT_DOUBLE_EQ(C.TekortVerwacht, 20000);
    // The return reproduces the expected capital from today's value.
    EXPECT_NEAR(berekenEindwaarde(20, 5, 100, 20000, C.NettoRendement), 60000, 60000 * 1e-4);
    EXPECT_NEAR(berekenEindwaarde(20, 5, C.ExtraInleg, 0, C.NettoRendement), 20000, 0.01);
    // Two red series, no guarantee, no green; the width a whole number of
    // pixels a year.
    EXPECT_EQ(t.c.Grafiek().Series.Count(), 2);
    EXPECT_EQ(reeksenMetKleur(t.c.Grafiek(), 0xAFFF0000), 2);
    EXPECT_EQ(t.beeld.width(), 900);
    EXPECT_DOUBLE_EQ(t.c.YMax(), 72000);
    ASSERT_EQ(t.c.Labels().size(), 1u);
    EXPECT_TRUE(t.c.Labels()[0].tekst.startsWith(QStringLiteral("Huidige verwachting op basis van 4% (")));
    EXPECT_EQ(t.c.Labels()[0].bedrag, QStringLiteral("€ 60.000"));
}

TEST(HerstelAdviesGrafiek, NieuweSituatieEnGarantie)
{
    GrafiekT t;
    HerstelGrafiekInvoerT in = polis();
    in.nieuwGarantieKapitaal = 1; // 1 or less is no guarantee
    t.c.IsResultaat = true;
    t.c.Bereken(in, 4);
    t.c.Teken();
    EXPECT_EQ(reeksenMetKleur(t.c.Grafiek(), 0xAF0000FF), 0);
    EXPECT_EQ(reeksenMetKleur(t.c.Grafiek(), 0xAF007F00), 1);
    const SerieWaardeContainer &N = t.c.NieuweWaarden();
    EXPECT_TRUE(N.IsNieuw);
    EXPECT_EQ(N.StartJaar, 10);
    EXPECT_DOUBLE_EQ(N.Verwacht, in.nieuwEindKapitaal);
    EXPECT_DOUBLE_EQ(N.NettoRendement, std::trunc(N.NettoRendement * 10) / 10);
    EXPECT_DOUBLE_EQ(t.c.YMax(), 1.2 * std::max(60000.0, in.nieuwEindKapitaal));
    for (const auto &l : t.c.Labels())
        EXPECT_FALSE(l.tekst.contains(QStringLiteral("garantie")));

    // A guarantee close under the expected capital: a blue series, and its
    // label kept 20 pixels from the row before it.
    in.nieuwGarantieKapitaal = in.nieuwEindKapitaal - 500;
    t.c.Bereken(in, 4);
    t.c.Teken();
    EXPECT_EQ(reeksenMetKleur(t.c.Grafiek(), 0xAF0000FF), 1);
    ASSERT_EQ(t.c.Labels().size(), 3u);
    EXPECT_TRUE(t.c.Labels()[1].tekst.startsWith(QStringLiteral("Nieuwe garantie (")));
    EXPECT_GE(std::abs(t.c.Labels()[1].rij - t.c.Labels()[0].rij), 20);
    EXPECT_TRUE(t.c.Labels()[2].tekst.startsWith(QStringLiteral("Verwachting alternatief product obv 4% (")));
    // The new situation's label keeps clear of the guarantee's as well.
    EXPECT_GE(std::abs(t.c.Labels()[2].rij - t.c.Labels()[1].rij), 20);
    // The picture beside TARVO_PAGES_SCREENSHOT, when set.
    const QString foto = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!foto.isEmpty()) {
        EXPECT_TRUE(t.c.Grafiek().SaveToFile(QString(foto).replace(QStringLiteral(".png"), QStringLiteral("-grafiek.png")),
                                             900, 484));
    }
}

TEST(HerstelAdviesGrafiek, LabelsTwintigPixelsUitElkaar)
{
    EXPECT_EQ(HerstelAdviesGrafiekControllerT::Scheid(100, 110), 90);
    EXPECT_EQ(HerstelAdviesGrafiekControllerT::Scheid(110, 100), 120);
    EXPECT_EQ(HerstelAdviesGrafiekControllerT::Scheid(100, 100), 120);
    EXPECT_EQ(HerstelAdviesGrafiekControllerT::Scheid(100, 121), 100);
}

TEST(HerstelAdviesGrafiek, ReeelRendement)
{
    GrafiekT t;
    const HerstelGrafiekInvoerT in = polis();
    t.c.IsResultaat = true;
    t.c.ReeelRendement = 6;
    t.c.RisicoProfielNaam = QStringLiteral("Offensief");
    t.c.Bereken(in, 4);
    t.c.Teken();
    EXPECT_DOUBLE_EQ(t.c.HuidigeWaarden().Verwacht, 80000);
    const SerieWaardeContainer &N = t.c.NieuweWaarden();
    EXPECT_DOUBLE_EQ(N.Verwacht4, in.nieuwEindKapitaal);
    EXPECT_NEAR(N.Verwacht, berekenEindwaarde(20, 0, 100, 20000, 5), 1e-6);
    EXPECT_EQ(t.c.Labels().front().tekst, QStringLiteral("Gewenst doelkapitaal (of obv hist. rendement)"));
    EXPECT_EQ(t.c.Labels().back().tekst, QStringLiteral("Verwachting op basis van reëel rendement"));
}

TEST(HerstelAdviesGrafiek, PremieLooptijdVoorbij)
{
    GrafiekT t;
    HerstelGrafiekInvoerT in = polis();
    in.looptijdPremie = 8;
    t.c.Bereken(in, 4);
    EXPECT_EQ(t.c.HuidigeWaarden().RestPremieLooptijd, 0);
    EXPECT_DOUBLE_EQ(t.c.HuidigeWaarden().ExtraInleg, 0);
}

TEST(HerstelAdviesGrafiek, OnbekendRendement)
{
    GrafiekT t;
    HerstelGrafiekInvoerT in = polis();
    in.geschatDoelvermogen = 1e30; // no return reaches it
    t.c.Bereken(in, 4);
    t.c.Teken();
    const SerieWaardeContainer &C = t.c.HuidigeWaarden();
    EXPECT_DOUBLE_EQ(C.NettoRendement, kRendementOnbekend);
    EXPECT_DOUBLE_EQ(C.ExtraInleg, kRendementOnbekend);
    EXPECT_EQ(formatRendement(C.NettoRendement), QStringLiteral("??"));
    EXPECT_EQ(formatRendement(3.25), QStringLiteral("3,2"));
    ASSERT_FALSE(t.c.Labels().empty());
    EXPECT_TRUE(t.c.Labels()[0].tekst.endsWith(QStringLiteral("(??%)")));
    EXPECT_DOUBLE_EQ(t.c.Uitkomst().adviesExtraInleg, 0);
}

TEST(HerstelAdviesGrafiek, PolisZonderLooptijd)
{
    GrafiekT t;
    HerstelGrafiekInvoerT in = polis();
    in.origineleLooptijd = 0;
    t.c.IsResultaat = true;
    t.c.Bereken(in, 4);
    EXPECT_NO_THROW(t.c.Teken());
    EXPECT_EQ(t.c.Grafiek().Series.Count(), 0);
    EXPECT_TRUE(t.c.Labels().empty());
    EXPECT_DOUBLE_EQ(t.c.HuidigeWaarden().Verwacht, 0);
    EXPECT_DOUBLE_EQ(t.c.NieuweWaarden().Verwacht, 0);
    // The background is drawn all the same.
    EXPECT_EQ(t.beeld.pixelColor(450, 200), QColor(0x77, 0x88, 0x99));
}

TEST(HerstelAdviesGrafiek, AanvullenTeltHuidigePolisMee)
{
    GrafiekT t;
    HerstelGrafiekInvoerT in = polis();
    t.c.IsResultaat = true;
    t.c.Bereken(in, 3);
    t.c.Teken();
    const SerieWaardeContainer &N = t.c.NieuweWaarden();
    EXPECT_DOUBLE_EQ(N.Verwacht, 60000 + in.nieuwEindKapitaal);
    EXPECT_DOUBLE_EQ(N.Maandpremie, 200);
    // The green area at the end lies above the current policy's.
    const TCGBezierPointArray &groen = t.c.Grafiek().Series.Item(2).CalculatedBezier;
    const TCGBezierPointArray &rood = t.c.Grafiek().Series.Item(0).CalculatedBezier;
    EXPECT_GT(groen[890].YValue, rood[890].YValue);
}

TEST(HerstelAdviesGrafiek, UitHetModelEnNaarHetDocument)
{
    GemengdeVerzekeringItemFieldT veld(QStringLiteral("p"));
    GemengdeVerzekeringDataT &p = veld.getGemengdeVerzekering();
    p.BestaandePolisDatum.setValue(MakeDate(1, 6, 2016));
    p.BestaandePolisWaarde.setValue(20000);
    p.KapitaalBijLeven.setValue(80000);
    p.BestaandePolisGeschatDoelvermogen.setValue(60000);
    p.BestaandOrigineleLooptijd.setValue(30);
    p.LooptijdPremie.setValue(25);
    p.Premie.setValue(300);
    p.Termijn.setValue(TermijnT(3)); // a quarter
    HerstelAdviesGenericProductItemDataT &n =
        p.HerstelAdvies.addNew().GenericProduct.getHerstelAdviesGenericProductItem();
    n.Looptijd.setValue(20);
    n.PremieLooptijd.setValue(20);
    n.Premie.setValue(100);
    n.EindKapitaal.setValue(70000);
    const HerstelGrafiekInvoerT in = HerstelGrafiekInvoerT::van(p);
    EXPECT_DOUBLE_EQ(in.maandpremie, 100);
    EXPECT_DOUBLE_EQ(in.nieuwEindKapitaal, 70000);

    GrafiekT t;
    t.c.IsResultaat = true;
    t.c.Bereken(p, 4);
    const HerstelAdviesUitkomstT u = t.c.Uitkomst();
    EXPECT_EQ(u.aanpak, HerstelAanpakT::OversluitenAnders);
    EXPECT_DOUBLE_EQ(u.adviesVerwachtEindkapitaal, 70000);
    EXPECT_DOUBLE_EQ(u.adviesEindkapitaalNieuwePolis, 70000);
    EXPECT_DOUBLE_EQ(u.polisInleg, 100);
    EXPECT_DOUBLE_EQ(u.verwachtRendement, t.c.HuidigeWaarden().NettoRendement);
}
