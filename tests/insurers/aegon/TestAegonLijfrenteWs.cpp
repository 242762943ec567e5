// The Aegon annuities on the universal calculation service: the GKI and GKS
// requests, the payment or purchase sum and the end capital they read, their
// failures, and a run through the demonstration service.

#include "core/base/Dates.h"
#include "insurers/aegon/AegonLijfrenteWs.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <gtest/gtest.h>

using uwstest::tekst;

namespace {

const QString kPolis = QStringLiteral("AANVRAAG/DOSSIER/CONTRACT_POLIS/");

QString gkiAntwoord(const QString &aPolis)
{
    return uwstest::envelop(QStringLiteral("<calculateGKIResponse><calculateGKIResponse><DOSSIER><CONTRACT_POLIS>") + aPolis
                            + QStringLiteral("</CONTRACT_POLIS></DOSSIER></calculateGKIResponse></calculateGKIResponse>"));
}

QString gksAntwoord(const QString &aBinnen)
{
    return uwstest::envelop(QStringLiteral("<calculateGKSResponse><calculateGKSResponse>") + aBinnen
                            + QStringLiteral("</calculateGKSResponse></calculateGKSResponse>"));
}

// A woman born 1 March 1961, paid from 1 April 2026.
std::unique_ptr<AegonGIBBT> inkomen()
{
    auto m = std::make_unique<AegonGIBBT>(sharedTestProductDb());
    m->Create();
    InvoerT &in = m->invoerDirect();
    in.invoerLijfrenteBeginDatumUitkering = MakeDate(1, 4, 2026);
    in.invoerLijfrenteEindDatumUitkering = MakeDate(1, 4, 2046);
    in.invoerLijfrenteGeslacht1 = 1;
    in.invoerLijfrenteGeboorteDatum1 = MakeDate(1, 3, 1961);
    in.invoerLijfrenteAantalVerz = 1;
    return m;
}

std::unique_ptr<AegonGKBBT> koopsom(int aSoort)
{
    auto m = std::make_unique<AegonGKBBT>(sharedTestProductDb());
    m->Create();
    InvoerT &in = m->invoerDirect();
    in.invoerlijfrenteBegindatumOpbouw = MakeDate(1, 1, 2026);
    in.invoerLijfrenteEinddatumOpbouw = MakeDate(1, 1, 2036);
    in.invoerLijfrenteGeboorteDatum1 = MakeDate(12, 8, 1970);
    in.invoerLijfrenteKoopsom = 50000;
    in.invoerLijfrenteSoort = aSoort;
    in.invoerHerkomstKoopsom = 2;
    return m;
}

} // namespace

TEST(AegonLijfrenteWs, CodeTables)
{
    EXPECT_EQ(aegonlijfrente::maandenPerTermijn(0), 1);
    EXPECT_EQ(aegonlijfrente::maandenPerTermijn(1), 3);
    EXPECT_EQ(aegonlijfrente::maandenPerTermijn(2), 6);
    EXPECT_EQ(aegonlijfrente::maandenPerTermijn(3), 12);
    EXPECT_EQ(aegonlijfrente::koopHerkomst(0), QStringLiteral("0"));
    EXPECT_EQ(aegonlijfrente::koopHerkomst(3), QStringLiteral("14"));
    for (const auto &[dekking, code] : {std::pair{0, 600}, std::pair{1, 300}, std::pair{2, 0}, std::pair{3, 610},
                                        std::pair{4, 0}, std::pair{5, 0}, std::pair{6, 0}})
        EXPECT_EQ(aegonlijfrente::overlijdenCode(dekking), code) << dekking;
    const char *regelingen[] = {"LPA", "KEW", "SOL", "PBH", "LPA", "GDH", "GDH", "GDH", "SOL", "SOL", ""};
    for (int soort = 0; soort <= 10; ++soort)
        EXPECT_EQ(aegonlijfrente::fiscaleRegeling(soort), QLatin1String(regelingen[soort])) << soort;
}

TEST(AegonLijfrenteWs, GarantieInkomenPaysTheQuarterOfTheYearlyPayment)
{
    uwstest::NepUwsT nep;
    nep.antwoord = gkiAntwoord(QStringLiteral("<DEKKING><VERZSOM>6000</VERZSOM></DEKKING>"));
    auto m = inkomen();
    m->invoerDirect().invoerLijfrenteKoopsom = 100000;
    m->invoerDirect().invoerUitkeringsTermijn = 1; // Kwartaal
    m->invoerDirect().invoerHerkomstKoopsomUitkering = 1;
    m->invoerDirect().invoerLijfrenteStijgingUitkering = 2;
    m->invoerDirect().invoerLijfrentePercentageOvergang1 = 70;
    ASSERT_EQ(m->bereken(33), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 1500);
    EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_AEGON_GKI")});
    const QDomDocument v = nep.laatste();
    EXPECT_EQ(tekst(v, QStringLiteral("AILHEADER/CLIENTID")), QStringLiteral("Dravelin"));
    EXPECT_EQ(tekst(v, QStringLiteral("AANVRAAG/DOSSIER/_AE_BEHEREND_TP_NUMMER")), QStringLiteral("0000"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("PRODUCT")), QStringLiteral("LIJFRENTE"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("APRC")), QStringLiteral("100"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("INGDAT")), QStringLiteral("01-04-2026"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("EXPDAT")), QStringLiteral("01-04-2046"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("_AE_VERZEKERD_OBJECT/_AE_OVERIG/_AE_OBJECT_PERSOON/GESLACH")),
              QStringLiteral("V"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("_AE_VERZEKERD_OBJECT/_AE_OVERIG/_AE_OBJECT_PERSOON/GEBDAT")),
              QStringLiteral("01-03-1961"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("STORTING_INLEG/_AE_KOOPSM")), QStringLiteral("100000"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("STORTING_INLEG/KOOPHRK")), QStringLiteral("12"));
    const QString garantie = kPolis + QStringLiteral("_AE_LEVEN_POLIS/_AE_POLIS_GARANTIE_INKOMEN/");
    EXPECT_EQ(tekst(v, garantie + QStringLiteral("UITTERM")), QStringLiteral("3"));
    EXPECT_EQ(tekst(v, garantie + QStringLiteral("PRCSTRT")), QStringLiteral("2"));
    EXPECT_EQ(tekst(v, garantie + QStringLiteral("OPERLL")), QStringLiteral("70"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/ENTITEI")), QStringLiteral("IL"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/MYCODE")), QStringLiteral("770"));
    EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/VERZSOM")), QStringLiteral("0"));
}

TEST(AegonLijfrenteWs, GarantieInkomenCodesAndThePurchaseSumOfAPayment)
{
    struct Geval
    {
        int aantal;
        bool einde;
        const char *code;
    };
    for (const Geval &g : {Geval{1, true, "770"}, Geval{1, false, "700"}, Geval{2, true, "774"}, Geval{2, false, "704"}}) {
        uwstest::NepUwsT nep;
        nep.antwoord = gkiAntwoord(QStringLiteral("<STORTING_INLEG><_AE_KOOPSM>123456.78</_AE_KOOPSM></STORTING_INLEG>"));
        auto m = inkomen();
        m->invoerDirect().invoerLijfrenteAantalVerz = g.aantal;
        m->invoerDirect().invoerLijfrenteGeboorteDatum2 = MakeDate(2, 2, 1960);
        if (!g.einde)
            m->invoerDirect().invoerLijfrenteEindDatumUitkering = 0;
        m->invoerDirect().invoerLijfrenteUitkering = 500;
        ASSERT_EQ(m->bereken(33), 0) << m->foutmelding.toStdString();
        const QDomDocument v = nep.laatste();
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/MYCODE")), QString::fromLatin1(g.code));
        EXPECT_EQ(uwstest::aantal(uwstest::element(v.documentElement(), kPolis.chopped(1)),
                                  QStringLiteral("_AE_VERZEKERD_OBJECT")),
                  g.aantal);
        // A monthly payment of 500 is sent as 6000 a year; the service gives the purchase sum.
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/VERZSOM")), QStringLiteral("6000"));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteKoopsom, 123456.78);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 0);
    }
}

TEST(AegonLijfrenteWs, GarantieKoopsomByAnnuityKind)
{
    struct Geval
    {
        int soort;
        const char *product;
        const char *regeling;
        const char *herkomst;
    };
    for (const Geval &g : {Geval{6, "GHD2", "GDH", "13"}, Geval{2, "GKS2", "SOL", ""}, Geval{0, "GKS2", "LPA", ""}}) {
        uwstest::NepUwsT nep;
        nep.antwoord = gksAntwoord(QStringLiteral("<DOSSIER><CONTRACT_POLIS><DEKKING><VERZSOM>61234.5</VERZSOM></DEKKING>"
                                                  "</CONTRACT_POLIS></DOSSIER>"));
        auto m = koopsom(g.soort);
        m->invoerDirect().invoerLijfrenteOverlijdenDekking = 3;
        ASSERT_EQ(m->bereken(31), 0) << m->foutmelding.toStdString();
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteEindkapitaal, 61234.5);
        const QDomDocument v = nep.laatste();
        EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_AEGON_GKS")});
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("PRODUCT")), QString::fromLatin1(g.product)) << g.soort;
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("_AE_LEVEN_POLIS/FISCREG")), QString::fromLatin1(g.regeling));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("STORTING_INLEG/KOOPHRK")), QString::fromLatin1(g.herkomst));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("STORTING_INLEG/_AE_KOOPSM")), QStringLiteral("50000"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/CODE")), QStringLiteral("610"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("DEKKING/MYCODE")), QStringLiteral("610"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("_AE_VERZEKERD_OBJECT/_AE_OVERIG/_AE_OBJECT_PERSOON/GSSC")),
                  QStringLiteral("I"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("INGDAT")), QStringLiteral("01-01-2026"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("TAP")), QStringLiteral("0"));
        EXPECT_EQ(tekst(v, kPolis + QStringLiteral("_AE_DIGITAALAANLEVER")), QStringLiteral("F"));
    }
}

TEST(AegonLijfrenteWs, FailuresEndWithTheirTexts)
{
    const QString nietBereikt = UwsNietBereiktTekst();
    struct Geval
    {
        const char *naam;
        bool inkomen;
        bool succes;
        QString antwoord;
        QString fout;
    };
    for (const Geval &g : {
             Geval{"GI niet bereikt", true, false, QString(), QStringLiteral("Fout: \r") + nietBereikt},
             Geval{"GK niet bereikt", false, false, QString(), QStringLiteral("Foutje: \r") + nietBereikt},
             Geval{"GI status", true, true,
                   uwstest::envelop(QStringLiteral("<calculateGKIResponse><calculateGKIResponse><PROCES><STATUST>Te oud"
                                                   "</STATUST></PROCES></calculateGKIResponse></calculateGKIResponse>")),
                   QStringLiteral("De blackbox geeft de volgende foutmelding: \rTe oud")},
             Geval{"GK status", false, true, gksAntwoord(QStringLiteral("<PROCES><STATUST>Te jong</STATUST></PROCES>")),
                   QStringLiteral("De blackbox geeft de volgende foutmelding: \rTe jong")},
             Geval{"GI nul", true, true, gkiAntwoord(QStringLiteral("<DEKKING><VERZSOM>0</VERZSOM></DEKKING>")),
                   QStringLiteral("Kan de berekening niet uitvoeren!")},
             Geval{"GK nul", false, true, gksAntwoord(QStringLiteral("<DOSSIER><CONTRACT_POLIS><DEKKING><VERZSOM>0"
                                                                    "</VERZSOM></DEKKING></CONTRACT_POLIS></DOSSIER>")),
                   QStringLiteral("Eindkapitaal is niet te berekenen!")},
             // Mended: a missing element ends with a message.
             Geval{"GI geen VERZSOM", true, true, gkiAntwoord(QString()),
                   QStringLiteral("Node \"VERZSOM\" niet gevonden in de uitvoer van de webservice")},
             Geval{"GK geen VERZSOM", false, true, gksAntwoord(QStringLiteral("<DOSSIER/>")),
                   QStringLiteral("Node \"VERZSOM\" niet gevonden in de uitvoer van de webservice")},
             Geval{"GI geen antwoord", true, true, uwstest::envelop(QStringLiteral("<iets/>")),
                   QStringLiteral("Node \"calculateGKIResponse\" niet gevonden in de uitvoer van de webservice")},
         }) {
        uwstest::NepUwsT nep;
        nep.succes = g.succes;
        nep.melding = nietBereikt;
        nep.antwoord = g.antwoord;
        std::unique_ptr<VerzekeringBlackboxT> m;
        if (g.inkomen) {
            m = inkomen();
            m->invoerDirect().invoerLijfrenteKoopsom = 100000;
        } else
            m = koopsom(2);
        EXPECT_EQ(m->bereken(g.inkomen ? 33 : 31), 1) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
    }
}

TEST(AegonLijfrenteWs, TheDemonstrationServicePricesBoth)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto gi = inkomen();
    gi->invoerDirect().invoerLijfrenteKoopsom = 100000;
    gi->invoerDirect().invoerUitkeringsTermijn = 3;
    ASSERT_EQ(gi->bereken(33), 0) << gi->foutmelding.toStdString();
    EXPECT_GT(gi->uitvoer().uitvoerLijfrenteUitkering, 4000);
    EXPECT_LT(gi->uitvoer().uitvoerLijfrenteUitkering, 100000.0 / 15);
    auto gk = koopsom(6);
    ASSERT_EQ(gk->bereken(31), 0) << gk->foutmelding.toStdString();
    EXPECT_GT(gk->uitvoer().uitvoerLijfrenteEindkapitaal, 50000);
}
