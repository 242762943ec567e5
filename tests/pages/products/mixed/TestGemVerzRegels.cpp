#include "pages/products/mixed/GemVerzRegels.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"

#include <gtest/gtest.h>

namespace {

TEST(GemVerzRegels, StartingPositionsFollowTheModuleAndTheFlexibleOfficeProduct)
{
    const auto nulEnZeven = [](int p) { return p == 0 || p == 7 || p == 30; };
    const QList<int> twee = GemVerzUitgangsposities(nulEnZeven, QStringLiteral("XXXX"), {});
    EXPECT_EQ(twee, (QList<int>{0, 7}));
    EXPECT_EQ(GemVerzUitgangspositieHoogte(int(twee.size())), 75);
    EXPECT_EQ(GemVerzUitgangspositieHoogte(10), 216);
    // "TUUL" in a "UL33" office: premium, target capital, single premium.
    const QList<int> tuul = GemVerzUitgangsposities(nulEnZeven, QStringLiteral("TUUL"), QStringLiteral("UL33"));
    EXPECT_EQ(tuul, (QList<int>{0, 7, 14}));
    EXPECT_EQ(GemVerzUitgangspositieHoogte(int(tuul.size())), 76);
    EXPECT_EQ(GemVerzUitgangsposities(nulEnZeven, QStringLiteral("TUUL"), QStringLiteral("UL30")), twee);
}

TEST(GemVerzRegels, ProfitForm)
{
    struct CaseT
    {
        bool s, v, l;
        const char *een, *beiden;
    };
    const CaseT cases[] = {
        {false, true, true, "WinstVorm: w40/20-Hyp", "WinstVorm: w40-y/20-y-Hyp"},
        {false, true, false, "WinstVorm: w40/20-Con", "WinstVorm: w40-y/20-y-Con"},
        {true, false, false, "WinstVorm: w60", "WinstVorm: w60-y"},
        {true, true, false, "WinstVorm: w60/20", "WinstVorm: w60-y/20-y"},
        {true, true, true, "WinstVorm: Gekozen combinatie niet mogelijk.", "WinstVorm: Gekozen combinatie niet mogelijk."},
        {false, false, false, "WinstVorm: Gekozen combinatie niet mogelijk.", "WinstVorm: Gekozen combinatie niet mogelijk."},
    };
    for (const CaseT &c : cases) {
        EXPECT_EQ(GemVerzWinstVorm(c.s, c.v, c.l, false), QString::fromLatin1(c.een));
        EXPECT_EQ(GemVerzWinstVorm(c.s, c.v, c.l, true), QString::fromLatin1(c.beiden));
    }
}

ExtraStortingDataT &voegToe(ExtraStortingenFieldT &aLijst, int aSoort, const QString &aNaam)
{
    auto &item = static_cast<ExtraStortingDataT &>(aLijst.addNew());
    item.OpnameStorting.setValue(aSoort);
    item.Omschrijving.setValue(aNaam);
    return item;
}

QStringList namen(const ExtraStortingenFieldT &aLijst)
{
    QStringList n;
    for (int i = 0; i < aLijst.getCount(); ++i)
        n << aLijst.getExtraStortingen(i).Omschrijving.getValue();
    return n;
}

TEST(GemVerzRegels, SeriesCountsAdjustTheList)
{
    GemengdeVerzekeringDataT polis;
    ExtraStortingenFieldT &l = polis.ExtraStortingen;
    voegToe(l, 1, QStringLiteral("o1"));
    voegToe(l, 0, QStringLiteral("s1"));
    voegToe(l, 1, QStringLiteral("o2"));
    voegToe(l, 2, QStringLiteral("inleg"));
    voegToe(l, 1, QStringLiteral("o3"));
    EXPECT_EQ(GemVerzAantalOnttrekkingen(l), 3);
    EXPECT_EQ(GemVerzAantalStortingen(l), 2); // the surrender-value item counts
    EXPECT_EQ(GemVerzSerie(l, false, 2)->Omschrijving.getValue(), QStringLiteral("o2"));
    EXPECT_EQ(GemVerzSerie(l, true, 1)->Omschrijving.getValue(), QStringLiteral("s1"));
    EXPECT_EQ(GemVerzSerie(l, true, 2), nullptr); // the surrender value is no deposit item
    // Withdrawals 3 to 1: the last two withdrawal items go, whatever their dates.
    GemVerzPasSeriesAan(l, 1, 2);
    EXPECT_EQ(namen(l), (QStringList{QStringLiteral("o1"), QStringLiteral("s1"), QStringLiteral("inleg")}));
    // None at all (a product without withdrawals).
    GemVerzPasSeriesAan(l, 0, 2);
    EXPECT_EQ(namen(l), (QStringList{QStringLiteral("s1"), QStringLiteral("inleg")}));

    GemengdeVerzekeringDataT leeg;
    GemVerzPasSeriesAan(leeg.ExtraStortingen, 0, 2);
    EXPECT_EQ(namen(leeg.ExtraStortingen), (QStringList{QStringLiteral("Storting 1"), QStringLiteral("Storting 2")}));
    EXPECT_EQ(GemVerzAantalStortingen(leeg.ExtraStortingen), 2);
}

TEST(GemVerzRegels, SeriesEndDateAndEarliestStart)
{
    // 31 January plus one month: the end of February.
    EXPECT_EQ(GemVerzSerieEinde(MakeDate(31, 1, 2025), 1), MakeDate(28, 2, 2025));
    EXPECT_EQ(GemVerzSerieEinde(MakeDate(31, 1, 2024), 1), MakeDate(29, 2, 2024));
    GemengdeVerzekeringDataT polis;
    ExtraStortingenFieldT &l = polis.ExtraStortingen;
    voegToe(l, 0, QStringLiteral("s1")).EindDatum.setValue(MakeDate(1, 1, 2027));
    voegToe(l, 1, QStringLiteral("o1")).EindDatum.setValue(MakeDate(1, 6, 2028));
    const TDateTime ingang = MakeDate(1, 3, 2025);
    EXPECT_EQ(GemVerzVroegsteStart(l, true, 1, ingang), ingang);
    EXPECT_EQ(GemVerzVroegsteStart(l, true, 2, ingang), MakeDate(1, 1, 2027));
    EXPECT_EQ(GemVerzVroegsteStart(l, false, 2, ingang), MakeDate(1, 6, 2028));
    EXPECT_EQ(GemVerzVroegsteStart(l, false, 3, ingang), ingang); // no series 2
}

GemVerzSerieInvoerT geldig()
{
    GemVerzSerieInvoerT i;
    i.bedrag = 1000;
    i.termijn = 5;
    i.begin = MakeDate(1, 3, 2025);
    i.duur = 24;
    i.ingang = MakeDate(1, 3, 2025);
    i.vroegsteStart = i.ingang;
    return i;
}

TEST(GemVerzRegels, SeriesChecks)
{
    EXPECT_FALSE(GemVerzControleerSerie(geldig()));
    struct CaseT
    {
        std::function<void(GemVerzSerieInvoerT &)> zet;
        QString tekst;
        GemVerzSerieVeldT veld;
    };
    const CaseT cases[] = {
        {[](auto &i) { i.bedrag.reset(); }, QStringLiteral("Het bedrag moet groter zijn dan 0."), GemVerzSerieVeldT::Bedrag},
        {[](auto &i) { i.bedrag = 0; }, QStringLiteral("Het bedrag moet groter zijn dan 0."), GemVerzSerieVeldT::Bedrag},
        {[](auto &i) { i.termijn.reset(); }, QStringLiteral("Het termijn moet zijn ingevuld."), GemVerzSerieVeldT::Termijn},
        {[](auto &i) { i.begin = 0; }, QStringLiteral("De begindatum moet ingevuld zijn."), GemVerzSerieVeldT::Begindatum},
        {[](auto &i) { i.duur.reset(); }, QStringLiteral("Het aantal maanden moet ingevuld zijn."), GemVerzSerieVeldT::Duur},
        {[](auto &i) { i.begin = MakeDate(1, 2, 2025); },
         QStringLiteral("Deze storting kan niet eerder plaatsvinden dat de ingangsdatum van de verzekering (01-03-2025)."),
         GemVerzSerieVeldT::Begindatum},
        {[](auto &i) { i.duur = -1; }, QStringLiteral("De duur kan niet kleiner zijn dan 0 maanden."), GemVerzSerieVeldT::Duur},
        {[](auto &i) { i.termijn = 3, i.duur = 7; }, QStringLiteral("De duur moet een veelvoud van 3 maanden zijn."),
         GemVerzSerieVeldT::Duur},
        {[](auto &i) { i.termijn = 4, i.duur = 9; }, QStringLiteral("De duur moet een veelvoud van 6 maanden zijn."),
         GemVerzSerieVeldT::Duur},
        {[](auto &i) { i.termijn = 5, i.duur = 18; }, QStringLiteral("De duur moet een veelvoud van 12 maanden zijn."),
         GemVerzSerieVeldT::Duur},
        {[](auto &i) { i.productCode = QStringLiteral("MGMWPP"), i.bedrag = 400; },
         QStringLiteral("De minimale periodiek onttrekking bij MGM With Profits Plan is 500 euro."),
         GemVerzSerieVeldT::Bedrag},
    };
    for (const CaseT &c : cases) {
        GemVerzSerieInvoerT i = geldig();
        c.zet(i);
        const auto fout = GemVerzControleerSerie(i);
        ASSERT_TRUE(fout) << c.tekst.toStdString();
        EXPECT_EQ(fout->tekst, c.tekst);
        EXPECT_EQ(fout->veld, c.veld);
    }
    GemVerzSerieInvoerT mgm = geldig();
    mgm.productCode = QStringLiteral("MGMWPP");
    mgm.bedrag = 500;
    EXPECT_FALSE(GemVerzControleerSerie(mgm));
}

TEST(GemVerzRegels, ASecondSeriesMustStartAfterTheFirstOnesEnd)
{
    GemVerzSerieInvoerT i = geldig();
    i.storting = false;
    i.vroegsteStart = MakeDate(1, 3, 2027); // the end of series 1
    i.begin = i.vroegsteStart;              // its default begin
    const auto fout = GemVerzControleerSerie(i);
    ASSERT_TRUE(fout);
    EXPECT_EQ(fout->tekst, QStringLiteral("Deze onttrekking moet aansluitend of na de vorige onttrekking beginnen "
                                          "( dus 02-03-2027 of later)."));
    i.begin = i.vroegsteStart + 1;
    EXPECT_FALSE(GemVerzControleerSerie(i));
}

TEST(GemVerzRegels, MgmOffersNoSingleOrMonthlyTerms)
{
    EXPECT_EQ(GemVerzSerieTermijnen(QStringLiteral("MGMWPP")), (QList<int>{3, 4, 5}));
    EXPECT_EQ(GemVerzSerieTermijnen(QStringLiteral("XXXX")), (QList<int>{0, 1, 3, 4, 5}));
}

} // namespace
