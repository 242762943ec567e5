// The Delta Lloyd term-life and mortgage savings modules on the universal
// calculation service: their checks, the messages they write, the answers
// they read, and runs through the demonstration service.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "insurers/deltalloyd/DeltaLloydWs.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kOrvNs = QStringLiteral("urn:deltalloyd:orv:berekening");
const QString kAntwoordNs = QStringLiteral("urn:deltalloyd:orv:antwoord");

QString orvAntwoord(const QString &aXg, const QString &aPp = QString())
{
    return uwstest::envelop(QStringLiteral("<R><Contract xmlns=\"%1\"><XG xmlns=\"%2\">%3</XG>%4</Contract></R>")
                                .arg(kOrvNs, kAntwoordNs, aXg, aPp));
}

QString orvPremie(const char *aBedrag)
{
    return orvAntwoord(QStringLiteral("<XG_STATUS>1</XG_STATUS>"),
                       QStringLiteral("<PP xmlns=\"%1\"><PP_BTP>%2</PP_BTP></PP>").arg(kAntwoordNs, QLatin1String(aBedrag)));
}

QString hsvAntwoord(const QString &aInhoud)
{
    return uwstest::envelop(QStringLiteral("<R><CalculatieResponse><contract>") + aInhoud
                            + QStringLiteral("</contract></CalculatieResponse></R>"));
}

std::unique_ptr<VerzekeringBlackboxT> deltaLloydRisico()
{
    auto m = std::make_unique<DeltaLloydRisicoWSBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 150000);
    zetLooptijd(*m, 240);
    return m;
}

std::unique_ptr<VerzekeringBlackboxT> hsv()
{
    auto m = std::make_unique<DeltaLloydHSVBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 150000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerLeningBedrag, 150000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    m->set(&InvoerT::invoerPremie, 300.0);
    return m;
}

// Today is 1 December 2025: a start on 1 January 2026 lies within three months.
struct VandaagT
{
    ScopedClockOverrideT klok{MakeDate(1, 12, 2025)};
};

} // namespace

TEST(DeltaLloydWs, TextForms)
{
    EXPECT_EQ(DeltaLloydWSBaseBBT::DatumTekst(MakeDate(5, 3, 2026)), QStringLiteral("20260305"));
    EXPECT_EQ(DeltaLloydWSBaseBBT::DatumTekst(0), QStringLiteral("00000000"));
    EXPECT_EQ(DeltaLloydWSBaseBBT::BedragTekst(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(DeltaLloydWSBaseBBT::BedragTekst(2500000), QStringLiteral("2500000.00"));
    for (const auto &[termijn, tekst] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{4, "6"}, std::pair{5, "12"},
                                         std::pair{0, "12"}})
        EXPECT_EQ(DeltaLloydWSBaseBBT::TermijnTekst(termijn), QString::fromLatin1(tekst));
}

TEST(DeltaLloydWs, TermLifeChecksTermAmountAndPercentage)
{
    struct Geval
    {
        int maanden;
        const char *dekking;
        double bedrag;
        double percentage;
        const char *fout;
    };
    const char *looptijd = "De looptijd moet tussen 10 en 57 jaar liggen";
    for (const Geval &g : {
             Geval{119, "Gelijkblijvend", 150000, 0, looptijd}, Geval{120, "Gelijkblijvend", 150000, 0, ""},
             Geval{420, "Gelijkblijvend", 150000, 0, ""}, Geval{684, "Gelijkblijvend", 150000, 0, nullptr},
             Geval{685, "Gelijkblijvend", 150000, 0, looptijd},
             Geval{240, "Lineair dalend tot nul", 18499, 0, "Het verzekerd bedrag moet tussen 18500 en 5.000.000 euro liggen"},
             Geval{240, "Lineair dalend tot nul", 18500, 0, ""}, Geval{240, "Gelijkblijvend", 9250, 0, ""},
             Geval{240, "Gelijkblijvend", 9249, 0, "Het verzekerd bedrag moet tussen 9250 en 5.000.000 euro liggen"},
             Geval{240, "Gelijkblijvend", 5000001, 0, "Het verzekerd bedrag moet tussen 9250 en 5.000.000 euro liggen"},
             Geval{240, "Annuitair dalend tot nul", 150000, 1.5, "Het percentage annuïteit moet tussen 2 en 30 liggen"},
             Geval{240, "Annuitair dalend tot nul", 150000, 30, ""},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = orvPremie("12.34");
        auto m = deltaLloydRisico();
        // A client of 20, so that 684 months end at 77: the age rule, not the term.
        m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 2006));
        m->set(&InvoerT::invoerMaandenLooptijd, g.maanden);
        m->set(&InvoerT::invoerClientDekkingMethode, QString::fromLatin1(g.dekking));
        m->set(&InvoerT::invoerClientBedrag, g.bedrag);
        m->set(&InvoerT::invoerClientPercentage, g.percentage);
        const int antwoord = m->bereken(22);
        if (!g.fout) {
            // The term passes; the client is too old at the end.
            EXPECT_EQ(m->foutmelding,
                      QStringLiteral("De cliënt mag niet ouder zijn dan 75 jaar op de einddatum van de verzekering."));
            continue;
        }
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.fout)) << g.maanden << " " << g.bedrag;
        EXPECT_EQ(antwoord, *g.fout ? 1 : 0) << g.maanden << " " << g.bedrag;
        EXPECT_EQ(nep.verzoeken.size(), *g.fout ? 0 : 1);
    }
}

TEST(DeltaLloydWs, TermLifeAgesOfClientAndPartner)
{
    struct Geval
    {
        TDateTime client;
        TDateTime partner;
        const char *fout;
    };
    for (const Geval &g : {
             Geval{MakeDate(2, 1, 2008), 0, "De cliënt moet op de ingangsdatum minimaal 18 jaar zijn."},
             // At 66 the end age fails as well; the last failing rule is the one shown.
             Geval{MakeDate(1, 1, 1960), 0,
                   "De cliënt mag niet ouder zijn dan 75 jaar op de einddatum van de verzekering."},
             Geval{MakeDate(1, 1, 1986), MakeDate(1, 1, 1960),
                   "De partner mag niet ouder zijn dan 75 jaar op de einddatum van de verzekering."},
             Geval{MakeDate(1, 1, 1986), MakeDate(1, 1, 1956),
                   "De partner mag niet ouder zijn dan 75 jaar op de einddatum van de verzekering."},
             Geval{MakeDate(1, 1, 1986), MakeDate(1, 1, 1990), ""},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = orvPremie("12.34");
        auto m = deltaLloydRisico();
        m->set(&InvoerT::invoerGeboorteDatumClient, g.client);
        if (g.partner != 0)
            zetPartner(*m, 1, g.partner, QStringLiteral("Gelijkblijvend"), 150000);
        m->bereken(22);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.fout));
    }
}

TEST(DeltaLloydWs, TermLifeMessageForBothInsured)
{
    ScopedClockOverrideT klok(MakeDate(14, 12, 2025));
    uwstest::NepUwsT nep;
    nep.antwoord = orvPremie("41.07");
    auto m = deltaLloydRisico();
    m->set(&InvoerT::invoerPremieTermijn, 3);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend tot nul"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    zetPartner(*m, 1, MakeDate(15, 7, 1988), QStringLiteral("Lineair dalend tot nul"), 100000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 41.07);
    EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_DELTA_LLOYD_BEREKEN_ORV")});
    const auto *dl = static_cast<DeltaLloydWSBaseBBT *>(m.get());
    EXPECT_EQ(dl->laatsteBericht(),
              QStringLiteral(
                  "<calculeer><Contract><AL><AL_FUNCTIE>13</AL_FUNCTIE><AL_VRWRKCD>0</AL_VRWRKCD></AL><PP>"
                  "<PP_BETTERM>3</PP_BETTERM><PP_EXPDAT>20460101</PP_EXPDAT><PP_EXTERN>14-12-2025</PP_EXTERN>"
                  "<PP_INGDAT>20260101</PP_INGDAT><PP_KEWC>N</PP_KEWC><PP_MYAAND>D009</PP_MYAAND><PP_VRWRKCD>0</PP_VRWRKCD>"
                  "<VZ><VZ_GEBDAT>19860101</VZ_GEBDAT><VZ_GESLACH>M</VZ_GESLACH><VZ_VOLGNM>1</VZ_VOLGNM>"
                  "<VZ_VRWRKCD>0</VZ_VRWRKCD><DO><DO_ANNPERC>4.50</DO_ANNPERC><DO_CODE>10201</DO_CODE>"
                  "<DO_KORTNR>J</DO_KORTNR><DO_STK>A</DO_STK><DO_VERZSOM>150000</DO_VERZSOM><DO_VRWRKCD>0</DO_VRWRKCD>"
                  "</DO></VZ>"
                  "<VZ><VZ_GEBDAT>19880715</VZ_GEBDAT><VZ_GESLACH>V</VZ_GESLACH><VZ_VOLGNM>2</VZ_VOLGNM>"
                  "<VZ_VRWRKCD>0</VZ_VRWRKCD><DO><DO_ANNPERC>0.00</DO_ANNPERC><DO_CODE>10201</DO_CODE>"
                  "<DO_KORTNR>N</DO_KORTNR><DO_STK>D</DO_STK><DO_VERZSOM>100000</DO_VERZSOM><DO_VRWRKCD>0</DO_VRWRKCD>"
                  "</DO></VZ></PP></Contract></calculeer>"));

    // Only the partner insured: one block, numbered 2, checked on the partner's amount.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerClientBedrag, 0.0);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(dl->laatsteBericht().count(QStringLiteral("<VZ>")), 1);
    EXPECT_TRUE(dl->laatsteBericht().contains(QStringLiteral("<VZ_VOLGNM>2</VZ_VOLGNM>")));
}

TEST(DeltaLloydWs, TermLifeAnswers)
{
    struct Geval
    {
        const char *naam;
        QString antwoord;
        int resultaat;
        QString fout;
    };
    for (const Geval &g : {
             Geval{"status 2", orvAntwoord(QStringLiteral("<XG_STATUS>2</XG_STATUS><XM><XM_STATTXT>Leeftijd buiten tarief"
                                                           "</XM_STATTXT></XM>")),
                   1, QStringLiteral("Leeftijd buiten tarief")},
             Geval{"premie 0", orvPremie("0"), 1, QStringLiteral("Kan de berekening niet uitvoeren!")},
             Geval{"geen document", uwstest::envelop(QString()), 1,
                   QStringLiteral("DocumentElement niet gevonden in de uitvoer van de webservice")},
             Geval{"ander namespace", uwstest::envelop(QStringLiteral("<R><Contract><XG/></Contract></R>")), 1,
                   QStringLiteral("Node \"Contract\" niet gevonden in de uitvoer van de webservice")},
             Geval{"geen XG", uwstest::envelop(QStringLiteral("<R><Contract xmlns=\"%1\"/></R>").arg(kOrvNs)), 1,
                   QStringLiteral("Node \"XG\" niet gevonden in de uitvoer van de webservice")},
             Geval{"geen status", orvAntwoord(QString()), 1,
                   QStringLiteral("Node \"XG_STATUS\" niet gevonden in de uitvoer van de webservice")},
             Geval{"geen PP", orvAntwoord(QStringLiteral("<XG_STATUS>1</XG_STATUS>")), 1,
                   QStringLiteral("Node \"PP\" niet gevonden in de uitvoer van de webservice")},
             Geval{"geen XM", orvAntwoord(QStringLiteral("<XG_STATUS>3</XG_STATUS>")), 1,
                   QStringLiteral("Node \"XM\" niet gevonden in de uitvoer van de webservice")},
             Geval{"fouten", uwstest::envelop(QString(), {QStringLiteral("Dienst bezet")}), 1,
                   QStringLiteral("Dienst bezet")},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = g.antwoord;
        auto m = deltaLloydRisico();
        EXPECT_EQ(m->bereken(22), g.resultaat) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
    }
    uwstest::NepUwsT nep;
    nep.succes = false;
    nep.melding = UwsNietBereiktTekst();
    auto m = deltaLloydRisico();
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, UwsNietBereiktTekst());
}

TEST(DeltaLloydWs, SavingsChecks)
{
    VandaagT vandaag;
    struct Geval
    {
        const char *naam;
        int positie;
        std::function<void(VerzekeringBlackboxT &)> zet;
        const char *fout;
    };
    for (const Geval &g : {
             Geval{"30ste", 7, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerAanvangstDatum, MakeDate(30, 12, 2025)); },
                   "Bij een aanvraag van een offerte wordt een ingangsdatum op de 29ste, 30ste of 31ste van een maand "
                   "niet geaccepteerd in verband met processen in de Backoffice."},
             Geval{"30ste en klein doel", 7,
                   [](VerzekeringBlackboxT &m) {
                       m.set(&InvoerT::invoerAanvangstDatum, MakeDate(30, 12, 2025));
                       m.set(&InvoerT::invoerKapitaal, 100.0);
                   },
                   "Bij een aanvraag van een offerte wordt een ingangsdatum op de 29ste, 30ste of 31ste van een maand "
                   "niet geaccepteerd in verband met processen in de Backoffice."},
             Geval{"premie 49.99", 0, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerPremie, 49.99); },
                   "Minimum termijn premie is € 50,-."},
             Geval{"premie 50", 0, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerPremie, 50.0); }, ""},
             Geval{"doel 7999", 8, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerKapitaal, 7999.0); },
                   "Minimum doelkapitaal is € 8.000,-."},
             Geval{"lening", 7, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerLeningBedrag, 99999.0); },
                   "Het leningdeel bedrag mag niet kleiner zijn dan het opgegeven doelvermogen."},
             Geval{"storting", 7, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0); },
                   "Indien een extra storting wordt meegegeven dient dit bedrag minimaal € 1.200,- te zijn."},
             Geval{"te ver", 7, [](VerzekeringBlackboxT &m) { m.set(&InvoerT::invoerAanvangstDatum, MakeDate(2, 3, 2026)); },
                   "De ingangsdatum verzekering moet liggen in een periode van de huidigedatum tot 3 maanden na "
                   "huidigedatum."},
             Geval{"61 bij 120%", 7,
                   [](VerzekeringBlackboxT &m) {
                       m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1964));
                       m.set(&InvoerT::invoerMaandenLooptijd, 120);
                       m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("110% t/m 200%"));
                       m.set(&InvoerT::invoerClientPercentage, 120.0);
                   },
                   "De cliënt mag op de ingangsdatum maximaal 60 jaar zijn bij een risicodekking groter dan 110% van "
                   "de waarde."},
             Geval{"alleen partner", 7,
                   [](VerzekeringBlackboxT &m) {
                       m.set(&InvoerT::invoerClientVerzekerd, false);
                       zetPartner(m, 1, MakeDate(1, 1, 1958), QStringLiteral("0% t/m 90%"), 0);
                       m.set(&InvoerT::invoerPartnerPercentage, 80.0);
                   },
                   "De partner mag niet ouder zijn dan 75 jaar op de einddatum verzekering."},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = hsvAntwoord(QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG><PP><PP_BTP>300</PP_BTP><VZ><IL>"
                                                  "<IL_VERZSOM>90000</IL_VERZSOM></IL></VZ></PP>"));
        auto m = hsv();
        g.zet(*m);
        const int antwoord = m->bereken(g.positie);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.fout)) << g.naam;
        EXPECT_EQ(antwoord, *g.fout ? 1 : 0) << g.naam;
    }
}

TEST(DeltaLloydWs, SavingsMessageAndAnswerFromTheTarget)
{
    VandaagT vandaag;
    uwstest::NepUwsT nep;
    nep.antwoord = hsvAntwoord(QStringLiteral(
        "<XG><XG_STATUS>1</XG_STATUS></XG><PP><PP_BTP>312.5</PP_BTP></PP><BY><BY_DATA><HSV_WaardeOverzicht>"
        "<HSV_Jaarlaag><HSV_Jaar>2027</HSV_Jaar><HSV_TotBetPremies>3750</HSV_TotBetPremies>"
        "<HSV_UitkeringBijAfkoop>3600.5</HSV_UitkeringBijAfkoop></HSV_Jaarlaag><Anders/>"
        "<HSV_Jaarlaag><HSV_Jaar>2028</HSV_Jaar><HSV_TotBetPremies>7500</HSV_TotBetPremies>"
        "<HSV_UitkeringBijAfkoop>x</HSV_UitkeringBijAfkoop></HSV_Jaarlaag></HSV_WaardeOverzicht></BY_DATA></BY>"));
    auto m = hsv();
    // Only the partner insured: the block is the partner's, with her percentage.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerClientPercentage, 50.0);
    zetPartner(*m, 1, MakeDate(3, 4, 1990), QStringLiteral("110% t/m 200%"), 0);
    m->set(&InvoerT::invoerPartnerPercentage, 150.7);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const auto *dl = static_cast<DeltaLloydWSBaseBBT *>(m.get());
    const QString b = dl->laatsteBericht();
    EXPECT_TRUE(b.startsWith(QStringLiteral("<CalculatieRequest><Contract><AL><AL_FUNCTIE>13</AL_FUNCTIE><AL_VRWRKCD>0"
                                            "</AL_VRWRKCD></AL><LD><LD_HYPRPR>4.00</LD_HYPRPR><LD_LEENBDR>150000"
                                            "</LD_LEENBDR><LD_SRTLN>S</LD_SRTLN>")))
        << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("<PP_GRNDBER>3</PP_GRNDBER>")));
    EXPECT_FALSE(b.contains(QStringLiteral("<PP_BTP>")));
    EXPECT_TRUE(b.contains(QStringLiteral("<PR><PR_SRTPRM>8</PR_SRTPRM><PR_EXTRAST>2000</PR_EXTRAST>")));
    EXPECT_TRUE(b.contains(QStringLiteral("<VZ><VZ_GEBDAT>19900403</VZ_GEBDAT><VZ_GESLACH>V</VZ_GESLACH>"
                                          "<VZ_VOLGNM>1</VZ_VOLGNM>")));
    EXPECT_TRUE(b.contains(QStringLiteral("<IL_VERZSOM>100000</IL_VERZSOM>")));
    EXPECT_TRUE(b.contains(QStringLiteral("<DO_KORTNR>J</DO_KORTNR><DO_PRCUITK>150</DO_PRCUITK><DO_VRWRKCD>0")));
    EXPECT_EQ(nep.functies, QStringList{QStringLiteral("AANVRAAG_DELTA_LLOYD_BEREKEN_HSV")});

    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 312.5);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 2000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, m->BerekenHoogLaagVerhouding());
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    EXPECT_EQ(m->uitvoerJaarResultaten()[0].Jaar, 2027);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].SomBetaaldePremies, 3750);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].KapitaalKeuze, 3600.5);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].KapitaalKeuze, 0);
}

TEST(DeltaLloydWs, SavingsCapitalFromThePremiumAndMissingElements)
{
    VandaagT vandaag;
    {
        uwstest::NepUwsT nep;
        nep.antwoord = hsvAntwoord(QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG><PP><VZ><IL><IL_VERZSOM>91234.5"
                                                  "</IL_VERZSOM></IL></VZ></PP>"));
        auto m = hsv();
        ASSERT_EQ(m->bereken(0), 0) << m->foutmelding.toStdString();
        const QString b = static_cast<DeltaLloydWSBaseBBT *>(m.get())->laatsteBericht();
        EXPECT_TRUE(b.contains(QStringLiteral("<LD_LEENBDR>9999999</LD_LEENBDR>")));
        EXPECT_TRUE(b.contains(QStringLiteral("<PP_BETTERM>1</PP_BETTERM><PP_BTP>300.00</PP_BTP>")));
        EXPECT_TRUE(b.contains(QStringLiteral("<PP_GRNDBER>1</PP_GRNDBER>")));
        EXPECT_FALSE(b.contains(QStringLiteral("<IL_VERZSOM>")));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 91234.5);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 300);
    }
    struct Geval
    {
        int positie;
        QString inhoud;
        QString fout;
    };
    for (const Geval &g : {
             Geval{7, QString(), QStringLiteral("Node \"XG_STATUS\" niet gevonden in de uitvoer van de webservice")},
             Geval{7, QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG>"),
                   QStringLiteral("Node \"PP_BTP\" niet gevonden in de uitvoer van de webservice")},
             Geval{0, QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG><PP/>"),
                   QStringLiteral("Node \"IL_VERZSOM\" niet gevonden in de uitvoer van de webservice")},
             Geval{7, QStringLiteral("<XG><XG_STATUS>2</XG_STATUS><XM><XM_STATTXT>Geen acceptatie</XM_STATTXT></XM></XG>"),
                   QStringLiteral("Geen acceptatie")},
             Geval{7, QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG><PP><PP_BTP>0</PP_BTP></PP>"),
                   QStringLiteral("Kan de berekening niet uitvoeren!")},
         }) {
        uwstest::NepUwsT nep;
        nep.antwoord = hsvAntwoord(g.inhoud);
        auto m = hsv();
        EXPECT_EQ(m->bereken(g.positie), 1);
        EXPECT_EQ(m->foutmelding, g.fout);
    }
    uwstest::NepUwsT nep;
    nep.antwoord = uwstest::envelop(QStringLiteral("<R/>"));
    auto m = hsv();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Node \"contract\" niet gevonden in de uitvoer van de webservice"));
}

TEST(DeltaLloydWs, TheSavingsMessageIsLoggedOnlyWithLoggingOnInTheLogFolder)
{
    VandaagT vandaag;
    QTemporaryDir logMap;
    BlackboxLogT::setFolderForTests(logMap.path());
    uwstest::NepUwsT nep;
    nep.antwoord = hsvAntwoord(QStringLiteral("<XG><XG_STATUS>1</XG_STATUS></XG><PP><PP_BTP>312.5</PP_BTP></PP>"));
    auto m = hsv();
    BlackboxSettingsT::setLogging(false);
    BlackboxSettingsT::setUitwisselingLog(false);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_FALSE(QFile::exists(UitwisselLogT::pad(QStringLiteral("DLHSVuit.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("DLHSVuit.txt")));

    BlackboxSettingsT::setLogging(true);
    BlackboxSettingsT::setUitwisselingLog(true);
    ASSERT_EQ(m->bereken(7), 0);
    QFile log(UitwisselLogT::pad(QStringLiteral("DLHSVuit.txt")));
    EXPECT_TRUE(log.fileName().startsWith(logMap.path()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), static_cast<DeltaLloydWSBaseBBT *>(m.get())->laatsteBericht());
    EXPECT_FALSE(QFile::exists(QStringLiteral("DLHSVuit.txt")));
    BlackboxSettingsT::setLogging(false);
    BlackboxSettingsT::setUitwisselingLog(false);
    BlackboxLogT::setFolderForTests(QString());
}

TEST(DeltaLloydWs, ASecondCalculationOfTheFamilyIsRefused)
{
    uwstest::NepUwsT nep;
    auto m = deltaLloydRisico();
    const std::optional<BezigSlotT> bezig = BezigSlotT::neem(DeltaLloydWSBaseBBT::familieNaam());
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, BezigTekst(DeltaLloydWSBaseBBT::familieNaam()));
    EXPECT_TRUE(nep.verzoeken.isEmpty());
}

TEST(DeltaLloydWs, TheDemonstrationServicePricesBothProducts)
{
    VandaagT vandaag;
    QTemporaryDir vang;
    uwstest::UwsDienstT dienst(QString(), vang.path());
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto orv = deltaLloydRisico();
    zetPartner(*orv, 1, MakeDate(1, 1, 1988), QStringLiteral("Gelijkblijvend"), 150000);
    ASSERT_EQ(orv->bereken(22), 0) << orv->foutmelding.toStdString();
    EXPECT_GT(orv->uitvoer().uitvoerPremie, 5);
    auto spaar = hsv();
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 200);
    EXPECT_EQ(spaar->uitvoerJaarResultaten().size(), 20u);
    ASSERT_EQ(spaar->bereken(0), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerKapitaal, 50000);

    uwstest::UwsDienstT weigert(QStringLiteral("weigering"));
    const QString adres2 = weigert.adres();
    ScopedKPRUitvoerderT tweede([adres2](const IKPRRequest &r) { return TQDWUniversalWebservice(adres2).Execute(r); });
    EXPECT_EQ(orv->bereken(22), 1);
    EXPECT_EQ(orv->foutmelding, QStringLiteral("Demonstratie: uws weigert deze berekening."));
}
