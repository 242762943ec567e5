// The savings insurances on the savings server: limits, the values passed,
// the four methods and their answers, the year results.

#include "insurers/europelife/DbvSpaarInvestAbi.h"
#include "insurers/europelife/EuropeLifeSpaar.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The server in the test: what each method received and what it answers.
struct NepServerT
{
    QStringList methoden;
    double kapitaal = 0, rente = 0, verhouding = 0, storting = -1;
    QString start, valuta;
    int jaren = 0, aantal = 0, g1 = 0, l1 = 0, g2 = 0, l2 = 0, maandenHoog = -1;
    QString aanvraag = QStringLiteral("<berekening><Vervolg><MaandPremie>150,25</MaandPremie></Vervolg></berekening>");
    QString overzicht = QStringLiteral("<overzicht><kop/><jaar><waardepolis>1800</waardepolis><risicopremie>50</risicopremie>"
                                       "<spaarpremie>1750.5</spaarpremie></jaar><jaar><waardepolis>3700</waardepolis>"
                                       "<risicopremie>52</risicopremie><spaarpremie>1750.5</spaarpremie></jaar></overzicht>");

    static NepServerT *&huidig()
    {
        static NepServerT *theHuidig = nullptr;
        return theHuidig;
    }
    static int32_t schrijf(const QString &a, TarvoUtf16 *b, int32_t c, int32_t *len)
    {
        *len = int32_t(a.size());
        if (a.size() >= c)
            return TARVO_ANTWOORD_TE_LANG;
        std::copy(a.utf16(), a.utf16() + a.size(), b);
        b[a.size()] = 0;
        return TARVO_ANTWOORD_GEREED;
    }
    void neem(const char *aMethode, double *k, double *r, const TarvoUtf16 *s, int32_t j, int32_t *n, int32_t g1_,
              int32_t *l1_, int32_t g2_, int32_t *l2_, const TarvoUtf16 *v)
    {
        methoden << QLatin1String(aMethode);
        kapitaal = *k;
        rente = *r;
        start = QString::fromUtf16(reinterpret_cast<const char16_t *>(s));
        jaren = j;
        aantal = *n;
        g1 = g1_;
        l1 = *l1_;
        g2 = g2_;
        l2 = *l2_;
        valuta = QString::fromUtf16(reinterpret_cast<const char16_t *>(v));
    }
    template <bool Overzicht>
    static int32_t zonder(double *k, double *r, const TarvoUtf16 *s, int32_t j, int32_t *n, double d, int32_t g1, int32_t *l1,
                          int32_t g2, int32_t *l2, const TarvoUtf16 *v, int32_t, TarvoUtf16 *a, int32_t c, int32_t *len)
    {
        NepServerT *x = huidig();
        x->neem(Overzicht ? DBV_OVERZICHT_ZONDER : DBV_AANVRAAG_ZONDER, k, r, s, j, n, g1, l1, g2, l2, v);
        x->storting = d;
        return schrijf(Overzicht ? x->overzicht : x->aanvraag, a, c, len);
    }
    template <bool Overzicht>
    static int32_t met(double *k, double *r, const TarvoUtf16 *s, int32_t j, int32_t h, double *vh, int32_t *n, int32_t,
                       int32_t g1, int32_t *l1, int32_t g2, int32_t *l2, const TarvoUtf16 *v, int32_t, TarvoUtf16 *a, int32_t c,
                       int32_t *len)
    {
        NepServerT *x = huidig();
        x->neem(Overzicht ? DBV_OVERZICHT_MET : DBV_AANVRAAG_MET, k, r, s, j, n, g1, l1, g2, l2, v);
        x->maandenHoog = h;
        x->verhouding = *vh;
        return schrijf(Overzicht ? x->overzicht : x->aanvraag, a, c, len);
    }
};

class EuropeLifeTest : public ::testing::Test
{
protected:
    EuropeLifeTest() : fScope(fOpener)
    {
        NepServerT::huidig() = &fServer;
        fMap.leegBestand(QStringLiteral("DbvSpaarInvest.dll"));
        fOpener.voegToe(QStringLiteral("DbvSpaarInvest.dll"),
                        {{DBV_AANVRAAG_ZONDER, reinterpret_cast<void *>(&NepServerT::zonder<false>)},
                         {DBV_OVERZICHT_ZONDER, reinterpret_cast<void *>(&NepServerT::zonder<true>)},
                         {DBV_AANVRAAG_MET, reinterpret_cast<void *>(&NepServerT::met<false>)},
                         {DBV_OVERZICHT_MET, reinterpret_cast<void *>(&NepServerT::met<true>)}});
    }
    ~EuropeLifeTest() override { NepServerT::huidig() = nullptr; }

    // A client of 40 on 1 March 2026, 150,000 over 20 years at 4 %.
    std::unique_ptr<VerzekeringBlackboxT> spaar(const char *aCode = "DBVSP")
    {
        auto m = maakModule(aCode);
        zetClient(*m, 0, MakeDate(1, 3, 1986), QStringLiteral("Gelijkblijvend"), 150000);
        m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
        m->set(&InvoerT::invoerMaandenLooptijd, 240);
        m->set(&InvoerT::invoerKapitaal, 150000.0);
        m->set(&InvoerT::invoerHypotheekRente, 4.0);
        return m;
    }
    static EuropeLifespaarBBT &el(VerzekeringBlackboxT &m) { return static_cast<EuropeLifespaarBBT &>(m); }

    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
    NepServerT fServer;
};

TEST_F(EuropeLifeTest, TheLimitsTheLastFailingTextRemains)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(VerzekeringBlackboxT &)> zet;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {"voorbeeld", [](VerzekeringBlackboxT &) {}, nullptr},
        {"179 maanden", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerMaandenLooptijd, 179); },
         "De looptijd van de verzekering moet liggen tussen de 15 en 30 jaar."},
        {"180 maanden", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerMaandenLooptijd, 180); }, nullptr},
        {"360 maanden", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1996));
             m.set(&InvoerT::invoerMaandenLooptijd, 360);
         },
         nullptr},
        {"361 maanden", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1996));
             m.set(&InvoerT::invoerMaandenLooptijd, 361);
         },
         "De looptijd van de verzekering moet liggen tussen de 15 en 30 jaar."},
        {"rente 3", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerHypotheekRente, 3.0); }, nullptr},
        {"rente 15", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerHypotheekRente, 15.0); }, nullptr},
        {"rente 2,99", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerHypotheekRente, 2.99); },
         "De spaarrente moet liggen tussen de 3 en 15%. In de huidige situatie kan niet worden gerekend."},
        {"55 jaar", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1971));
             m.set(&InvoerT::invoerMaandenLooptijd, 180);
         },
         nullptr},
        {"56 jaar", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1970));
             m.set(&InvoerT::invoerMaandenLooptijd, 180);
         },
         "Maximale beginleeftijd is 55 jaar. De cliënt kan niet worden verzekerd."},
        {"eindleeftijd 81", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1971));
             m.set(&InvoerT::invoerMaandenLooptijd, 312);
         },
         "Maximale eindleeftijd is 80 jaar. Verlaag de duur van de verzekering."},
        {"bedrag ongelijk", [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerClientBedrag, 140000.0); },
         "Het bedrag voor overlijdensrisico van de cliënt moet gelijk zijn aan het kapitaal bij leven."},
        {"doel onder 10.000", [](VerzekeringBlackboxT &m) {
             m.set(&InvoerT::invoerKapitaal, 9999.0);
             m.set(&InvoerT::invoerClientBedrag, 9999.0);
             m.set(&InvoerT::invoerMaandenLooptijd, 100);
         },
         "Het doelkapitaal moet minimaal € 10.000,- bedragen."},
        {"partner 56, bedrag", [](VerzekeringBlackboxT &m) {
             zetPartner(m, 1, MakeDate(1, 3, 1970), QStringLiteral("Gelijkblijvend"), 150000);
             m.set(&InvoerT::invoerMaandenLooptijd, 180);
         },
         "Maximale beginleeftijd is 55 jaar. De partner kan niet worden verzekerd."},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto m = spaar();
        g.zet(*m);
        const int r = m->bereken(7);
        EXPECT_EQ(r, g.tekst ? 1 : 0) << m->foutmelding.toStdString();
        if (g.tekst) {
            EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst));
        }
    }
}

TEST_F(EuropeLifeTest, PassesTheValuesAndReadsTheAnswers)
{
    auto m = spaar("BOSSP");
    zetPartner(*m, 1, MakeDate(15, 8, 1988), QStringLiteral("Gelijkblijvend"), 150000);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    fServer.aanvraag = QStringLiteral("<berekening><Start><MaandPremie>5000</MaandPremie></Start>"
                                      "<Vervolg><MaandPremie>150,25</MaandPremie></Vervolg></berekening>");
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(fServer.methoden, (QStringList{DBV_AANVRAAG_ZONDER, DBV_OVERZICHT_ZONDER}));
    EXPECT_DOUBLE_EQ(fServer.kapitaal, 150000);
    EXPECT_DOUBLE_EQ(fServer.rente, 4);
    EXPECT_EQ(fServer.start, QStringLiteral("01-03-2026"));
    EXPECT_EQ(fServer.jaren, 20);
    EXPECT_EQ(fServer.aantal, 2);
    EXPECT_DOUBLE_EQ(fServer.storting, 5000);
    EXPECT_EQ(fServer.g1, 77);
    EXPECT_EQ(fServer.l1, 40);
    EXPECT_EQ(fServer.g2, 86);
    EXPECT_EQ(fServer.l2, 37);
    EXPECT_EQ(fServer.valuta, QStringLiteral("EURO"));
    const UitvoerT &u = m->uitvoer();
    EXPECT_DOUBLE_EQ(u.uitvoerPremie, 150.25);
    EXPECT_DOUBLE_EQ(u.uitvoerAanvangsStorting, 5000);
    EXPECT_DOUBLE_EQ(u.uitvoerKapitaal, 150000);
    EXPECT_DOUBLE_EQ(u.uitvoerGarantieKapitaalClient, 150000);
    EXPECT_DOUBLE_EQ(u.uitvoerGarantieKapitaalPartner, 150000);
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u) << "the first child is skipped";
    EXPECT_EQ(m->uitvoerJaarResultaten()[1].Jaar, 2);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].KapitaalKeuze, 3700);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].EindkapitaalPremievrij, 3700);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].SomBetaaldePremies, 1802.5);
}

TEST_F(EuropeLifeTest, OnlyThePartnerInsuredIsInsuredOne)
{
    auto m = spaar("GMACSP");
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1950)); // not insured: no limit applies
    zetPartner(*m, 1, MakeDate(1, 3, 1991), QStringLiteral("Gelijkblijvend"), 150000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(fServer.aantal, 1);
    EXPECT_EQ(fServer.g1, 86);
    EXPECT_EQ(fServer.l1, 35);
    EXPECT_EQ(fServer.g2, 0);
    EXPECT_EQ(fServer.l2, 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerGarantieKapitaalPartner, 150000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerGarantieKapitaalClient, 0);
}

TEST_F(EuropeLifeTest, TheHighLowConstruction)
{
    auto m = spaar();
    m->set(&InvoerT::invoerAantalWisselStortingen, 5);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 3.0);
    fServer.aanvraag = QStringLiteral("<berekening><Start><MaandPremie>450</MaandPremie></Start>"
                                      "<Vervolg><MaandPremie>150</MaandPremie></Vervolg></berekening>");
    ASSERT_EQ(m->bereken(12), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(fServer.methoden, (QStringList{DBV_AANVRAAG_MET, DBV_OVERZICHT_MET}));
    EXPECT_EQ(fServer.maandenHoog, 60);
    EXPECT_DOUBLE_EQ(fServer.verhouding, 3.0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, 450);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 150);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, 3.0);
    // Box 1 with a ratio above 10 is refused before the server is asked.
    m->set(&InvoerT::invoerHoogLaagVerhouding, 10.5);
    fServer.methoden.clear();
    EXPECT_EQ(m->bereken(12), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Deze verzekering valt in Box 1. Zodoende moet de premieverhouding kleiner of gelijk "
                                             "zijn aan 1:10."));
    EXPECT_TRUE(fServer.methoden.isEmpty());
}

TEST_F(EuropeLifeTest, TheServersErrorAndAMissingServer)
{
    auto m = spaar();
    fServer.aanvraag = QStringLiteral("<error><errormessage>Rekenrente onbekend</errormessage></error>");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Rekenrente onbekend"));
    EXPECT_EQ(fServer.methoden, QStringList{DBV_AANVRAAG_ZONDER}) << "no overview after a refusal";

    bridgetest::ProgrammaMapT leeg;
    auto zonder = spaar();
    EXPECT_EQ(zonder->bereken(7), 1);
    EXPECT_EQ(zonder->foutmelding,
              QStringLiteral("De DLL (DbvSpaarInvest.dll) is niet geregistreerd. Berekeningen kunnen niet worden gemaakt."));
}

TEST_F(EuropeLifeTest, TheMembersAreRows)
{
    struct GevalT
    {
        const char *code, *naam;
        int id;
    };
    for (const GevalT g : {GevalT{"BOSSP", "Bank Of Scotland spaarverzekering", 93}, GevalT{"GMACSP", "GMAC spaarverzekering", 85},
                           GevalT{"DBVSP", "DBV spaarverzekering", 227}}) {
        auto m = spaar(g.code);
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromUtf8(g.naam));
        EXPECT_EQ(m->MaatschappijID(), g.id);
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Algemeen"));
        EXPECT_EQ(m->VerzekeringsVorm(), 2);
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 8 || p == 12) << g.code << " " << p;
        EXPECT_EQ(m->info().infoTermijnen, std::vector<int>{1});
        const auto d = m->GetRisicoDekking(QStringLiteral("Gelijkblijvend"));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->dekkinginvoertype, 0);
        EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Lineair dalend")));
    }
}

TEST(EuropeLifeDemonstratie, TheDemonstrationServerPricesBothConstructions)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("DbvSpaarInvest.dll")), QStringLiteral("DbvSpaarInvest.dll"));
    auto m = maakModule("DBVSP");
    zetClient(*m, 0, MakeDate(1, 3, 1986), QStringLiteral("Gelijkblijvend"), 150000);
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
    m->set(&InvoerT::invoerMaandenLooptijd, 240);
    m->set(&InvoerT::invoerKapitaal, 150000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double laag = m->uitvoer().uitvoerPremie;
    EXPECT_GT(laag, 0);
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 150000 / (1 - 0.03) * (1 - 0.03), 150000 * 0.01);
    m->set(&InvoerT::invoerAantalWisselStortingen, 5);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 2.0);
    ASSERT_EQ(m->bereken(12), 0) << m->foutmelding.toStdString();
    EXPECT_LT(m->uitvoer().uitvoerPremie, laag);
    EXPECT_GT(m->uitvoer().uitvoerPremieWissel, m->uitvoer().uitvoerPremie);
}

} // namespace
