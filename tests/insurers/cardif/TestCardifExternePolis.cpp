// The Cardif external-policy modules against an in-process fake of
// "CarXMLIF.dll": the acceptance checks, the request, the fund allocation
// and the answer reading.

#include "core/base/ProgramFormat.h"
#include "insurers/cardif/CarXMLIF.h"
#include "insurers/cardif/CardifExternePolis.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/TekstBibliotheekTestSupport.h"

#include <QRegularExpression>

using namespace tekstbibliotheektest;

namespace {

std::unique_ptr<CardifExternePolisBBT> cdfModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *c = dynamic_cast<CardifExternePolisBBT *>(m.get());
    EXPECT_TRUE(c) << aCode;
    if (!c)
        return nullptr;
    m.release();
    return std::unique_ptr<CardifExternePolisBBT>(c);
}

// A client of the age at 1 January 2026, "Gelijkblijvend / 110%" of
// 100,000, a target capital of 100,000 over the years given.
void cdfGeval(VerzekeringBlackboxT &m, int aLeeftijd, int aJaren)
{
    zetClient(m, 0, geborenOpLeeftijd(aLeeftijd), QStringLiteral("Gelijkblijvend / 110%"), 100000);
    zetLooptijd(m, aJaren * 12);
    m.set(&InvoerT::invoerKapitaal, 100000.0);
    m.set(&InvoerT::invoerHypotheekRente, 4.5);
}

QByteArray cdfAntwoord(int aStatus, int aJaren)
{
    QByteArray t = "<?xml version=\"1.0\"?><Cardif_UIT><STATUS>" + QByteArray::number(aStatus)
                   + "</STATUS><WAARSCHUWING>Let op</WAARSCHUWING><LAGE_PREMIE>250,75</LAGE_PREMIE>"
                     "<RESULTAAT_VRIJE_KEUZE><RENDEMENT>4</RENDEMENT><SCENARIO>V</SCENARIO>";
    for (int y = 1; y <= aJaren; ++y) {
        if (y == 2)
            t += "<TUSSENSTAND><BEDRAG>1</BEDRAG></TUSSENSTAND>";
        t += "<OPBOUWWAARDE><BEDRAG>" + QByteArray::number(y * 3000) + "</BEDRAG></OPBOUWWAARDE>";
    }
    t += "</RESULTAAT_VRIJE_KEUZE>";
    for (int y = 1; y <= aJaren; ++y)
        t += "<SOM_PREMIE><BEDRAG>" + QByteArray::number(y * 3009) + "</BEDRAG></SOM_PREMIE>";
    return t + "</Cardif_UIT>";
}

QString cdfWaarde(const QString &aTekst, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    const QRegularExpressionMatch m = re.match(aTekst);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

// The FONDS allocations of a request, in order.
QStringList allocaties(const QString &aTekst)
{
    QStringList a;
    const QRegularExpression re(QStringLiteral("<FONDSCODE>([^<]*)</FONDSCODE><ALLOCATIE_PERC>([^<]*)</ALLOCATIE_PERC>"));
    for (auto it = re.globalMatch(aTekst); it.hasNext();) {
        const auto m = it.next();
        a << m.captured(1) + QLatin1Char('=') + m.captured(2);
    }
    return a;
}

void zetFondsen(CardifExternePolisBBT &m, double aSpaar, const std::vector<double> &anOverig)
{
    auto &fondsen = m.GetFondsController().fondsen();
    fondsen.clear();
    if (aSpaar > 0) {
        BlackBoxFondsT s;
        s.Code = QStringLiteral("SPAAR");
        s.IsSpaarFonds = true;
        s.Deelname = aSpaar;
        fondsen.push_back(s);
    }
    for (std::size_t n = 0; n < anOverig.size(); ++n) {
        BlackBoxFondsT f;
        f.Code = QStringLiteral("F%1").arg(n + 1);
        f.Deelname = anOverig[n];
        fondsen.push_back(f);
    }
}

} // namespace

TEST(CardifExternePolis, TheMembersAreRows)
{
    struct Geval
    {
        const char *code, *product, *bestand;
        int vorm;
    };
    for (const Geval &g : {Geval{"BNPSP", "USH", "bnpspaar_in.xml", 2}, Geval{"UCBSP", "USH", "bnpspaar_in.xml", 2},
                           Geval{"BNPHYB", "UHA", "bnphyb_in.xml", 1}, Geval{"HTZWSP", "ZWS", "htzwspaar_in.xml", 2},
                           Geval{"HTTSP", "TSH", "HTTspaar_in.xml", 2}}) {
        auto m = cdfModule(g.code);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->ProductCodeCardif(), QLatin1String(g.product));
        EXPECT_EQ(m->InvoerBestandsNaam(), QLatin1String(g.bestand));
        EXPECT_EQ(m->VerzekeringsVorm(), g.vorm);
        EXPECT_EQ(m->info().infoRisicoDekkingen, CardifExternePolisBBT::CardifDekkingen());
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(7));
        EXPECT_TRUE(m->UitgangsPositie().mogelijk(8));
        EXPECT_FALSE(m->UitgangsPositie().mogelijk(0));
    }
    auto m = cdfModule("BNPSP");
    const auto ander = m->GetRisicoDekking(QStringLiteral("iets"));
    ASSERT_TRUE(ander);
    EXPECT_EQ(ander->dekkingtype, 3);
    EXPECT_EQ(ander->volgorde, 2);
}

TEST(CardifExternePolis, TheAcceptanceChecks)
{
    struct Geval
    {
        int leeftijd, jaren;
        double storting, dekking;
        const char *tekst;
    };
    for (const Geval &g : {Geval{65, 15, 0, 100000, ""}, Geval{66, 10, 0, 100000, "Maximale leeftijd van een verzekerde is 65"},
                           Geval{65, 16, 0, 100000, "Maximale eindleeftijd van een verzekerde is 80"},
                           Geval{40, 20, 500, 100000, ""}, Geval{40, 20, 499.99, 100000, "De aanvangsstorting mag niet kleiner zijn dan 500 euro."},
                           Geval{40, 20, 0, 300000, ""},
                           Geval{40, 20, 0, 300000.01, "Maximale overlijdensrisicokapitaal van een verzekerde is 3 keer het doelkapitaal."}}) {
        auto m = cdfModule("BNPSP");
        cdfGeval(*m, g.leeftijd, g.jaren);
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, g.storting);
        m->set(&InvoerT::invoerClientBedrag, g.dekking);
        EXPECT_EQ(m->ControleerAcceptatie(), *g.tekst ? 1 : 0) << g.leeftijd << " " << g.jaren << " " << g.storting;
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst));
    }
    // The partner's own checks.
    auto m = cdfModule("HTTSP");
    cdfGeval(*m, 40, 20);
    zetPartner(*m, 1, geborenOpLeeftijd(66), QStringLiteral("110% opgebouwde waarde"), 0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Maximale leeftijd van een verzekerde is 65"));
}

TEST(CardifExternePolis, TheSavingsRequestIsTheGoldenText)
{
    NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, cdfAntwoord(0, 20),
                             TARVO_ANTWOORD_GEREED);
    auto m = cdfModule("BNPSP");
    cdfGeval(*m, 40, 20);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(lib.laatste(),
              QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cardif_IN xmlns:xdb=\"urn:tarvo:xml-databinding\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"bls_schema_3rd_party.xsd\">"
                  "<PRODUCT_CODE>USH</PRODUCT_CODE><AANVRAGER><GEBOORTEDATUM>1986-01-01</GEBOORTEDATUM><GESLACHT>M</GESLACHT>"
                  "<ROKER>N</ROKER><VERZ_KAPITAAL>100000,00</VERZ_KAPITAAL><PERC_OR>110</PERC_OR><OR_SUR>0</OR_SUR>"
                  "<SOORT_DEKKING>2</SOORT_DEKKING><OR_KAPITAAL_TYPE>3</OR_KAPITAAL_TYPE><DUUR_OR>20</DUUR_OR></AANVRAGER>"
                  "<VERZEKERDEN>A</VERZEKERDEN><INGANGSDATUM>2026-01-01</INGANGSDATUM><DUURVERZ>20</DUURVERZ>"
                  "<DUURPREMIE>20</DUURPREMIE><BETAALTERMIJN>M</BETAALTERMIJN><UITGANGSPUNT_BEREKENING>D</UITGANGSPUNT_BEREKENING>"
                  "<UITGANGSPUNT_PREMIE>P</UITGANGSPUNT_PREMIE><DOELVERMOGEN>100000,00</DOELVERMOGEN>"
                  "<UITGANGSPUNT_PREMIE>P</UITGANGSPUNT_PREMIE><MAANDPREMIE>0</MAANDPREMIE><KOOPSOM>0</KOOPSOM>"
                  "<EXTRA_STORTING><JAAR>0</JAAR><BEDRAG>0</BEDRAG></EXTRA_STORTING><DUURPREMIE_HOOG>0</DUURPREMIE_HOOG>"
                  "<VERH_HOOG_LAAG>0</VERH_HOOG_LAAG><HRF><PERC_PREMIE_HRF>100</PERC_PREMIE_HRF><KAPITAAL_IN_HRF>0</KAPITAAL_IN_HRF>"
                  "<HYPOTHEEKRENTE>4,50</HYPOTHEEKRENTE></HRF><DEPOT_DUUR>0</DEPOT_DUUR><DEPOT_RENTE>0</DEPOT_RENTE></Cardif_IN>"));
    EXPECT_EQ(lib.nep().capaciteiten, QList<int>{64000});
}

TEST(CardifExternePolis, LargeAmountsAreWrittenInFixedNotation)
{
    NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, cdfAntwoord(0, 20),
                             TARVO_ANTWOORD_GEREED);
    const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
    auto m = cdfModule("BNPSP");
    cdfGeval(*m, 40, 20);
    m->set(&InvoerT::invoerKapitaal, 12345678.9);
    m->set(&InvoerT::invoerClientBedrag, 1000000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(cdfWaarde(lib.laatste(), QStringLiteral("DOELVERMOGEN")), QStringLiteral("12345678.90"));
}

TEST(CardifExternePolis, TheFundAllocationOfTheHybrid)
{
    NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, cdfAntwoord(0, 20),
                             TARVO_ANTWOORD_GEREED);
    struct Geval
    {
        double spaar;
        std::vector<double> overig;
        QStringList verwacht;
    };
    for (const Geval &g : {Geval{100, {}, {QStringLiteral("Rorento=100")}},
                           Geval{40, {30, 30}, {QStringLiteral("F1=50"), QStringLiteral("F2=50")}},
                           Geval{40, {20, 20, 20}, {QStringLiteral("F1=33"), QStringLiteral("F2=34"), QStringLiteral("F3=33")}},
                           Geval{0, {50, 0, 50}, {QStringLiteral("F1=50"), QStringLiteral("F3=50")}}}) {
        auto m = cdfModule("BNPHYB");
        cdfGeval(*m, 40, 20);
        zetFondsen(*m, g.spaar, g.overig);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_EQ(allocaties(lib.laatste()), g.verwacht) << g.spaar;
        if (g.spaar > 0) {
            EXPECT_EQ(cdfWaarde(lib.laatste(), QStringLiteral("PERC_PREMIE_HRF")), QString::number(int(g.spaar)));
        }
    }
    auto m = cdfModule("BNPHYB");
    cdfGeval(*m, 40, 20);
    zetFondsen(*m, 0, std::vector<double>(11, 9));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("meer dan 10 fondsen gevonden bij Cardif"));
}

TEST(CardifExternePolis, TheStatusDecides)
{
    for (const auto &[status, fout] : {std::pair{100, true}, std::pair{1, true}, std::pair{-1, true}, std::pair{101, false},
                                       std::pair{0, false}}) {
        NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, cdfAntwoord(status, 20),
                                 TARVO_ANTWOORD_GEREED);
        auto m = cdfModule("BNPSP");
        cdfGeval(*m, 40, 20);
        EXPECT_EQ(m->bereken(7), fout ? 1 : 0) << status;
        if (fout) {
            EXPECT_EQ(m->foutmelding,
                      QStringLiteral("De rekenkern geeft de volgende foutmelding: %1\rLet op").arg(status));
        }
    }
}

TEST(CardifExternePolis, ThePremiumRatioAndYearResults)
{
    NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, cdfAntwoord(0, 20),
                             TARVO_ANTWOORD_GEREED);
    auto m = cdfModule("BNPSP");
    cdfGeval(*m, 40, 20);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 6000.0);
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 250.75);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 6000);
    EXPECT_NEAR(m->uitvoer().uitvoerHoogLaagVerhouding, (6000 + 12 * 250.75) / (12 * 250.75), 1e-9);
    EXPECT_EQ(cdfWaarde(lib.laatste(), QStringLiteral("JAAR")), QStringLiteral("1"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    // The other child between the build-up values uses up no year.
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].KapitaalKeuze, 6000);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].EindkapitaalPremievrij, 6000);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].SomBetaaldePremies, 6018);
    EXPECT_EQ(m->uitvoerJaarResultaten().back().Jaar, 20);
}

TEST(CardifExternePolis, ShortBrokenAndTooLongAnswersFailWithAText)
{
    struct Geval
    {
        QByteArray antwoord;
        QString tekst;
    };
    for (const Geval &g : {Geval{"<?xml ver", CardifExternePolisBBT::GeenResultatenTekst()},
                           Geval{"<Cardif_UIT><STATUS>0</STATUS></Cardif_UIT>", CardifExternePolisBBT::GeenResultatenTekst()},
                           Geval{"<?xml version=\"1.0\"?><Cardif_UIT><STATUS>0", CardifExternePolisBBT::GeenResultatenTekst()},
                           Geval{"<?xml version=\"1.0\"?><Cardif_UIT><STATUS>0</STATUS></Cardif_UIT>",
                                 OntbrekendAntwoordTekst(QStringLiteral("CarXMLIF.dll"), QStringLiteral("LAGE_PREMIE"))},
                           Geval{cdfAntwoord(0, 5), OntbrekendAntwoordTekst(QStringLiteral("CarXMLIF.dll"), QStringLiteral("OPBOUWWAARDE 6"))},
                           Geval{QByteArray(70000, 'x'), AntwoordTeLangTekst(QStringLiteral("CarXMLIF.dll"), 64000)}}) {
        NepTekstBibliotheekT lib(QStringLiteral("CarXMLIF.dll"), CARDIF_INGANG_BEREKENCARDIFUL, g.antwoord, TARVO_ANTWOORD_GEREED);
        lib.nep().teLangResultaat = TARVO_ANTWOORD_TE_LANG;
        auto m = cdfModule("BNPSP");
        cdfGeval(*m, 40, 20);
        EXPECT_EQ(m->bereken(7), 1) << g.antwoord.left(40).constData();
        EXPECT_EQ(m->foutmelding, g.tekst) << g.antwoord.left(40).constData();
    }
}

TEST(CardifExternePolis, AMissingLibraryIsTriedAgainAndTheRequestCopyNeedsLogging)
{
    bridgetest::ProgrammaMapT map;
    auto m = cdfModule("BNPSP");
    cdfGeval(*m, 40, 20);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + map.map()
                                  + QStringLiteral("CarXMLIF.dll kan niet worden benaderd.\rHierdoor kunnen berekeningen "
                                                   "voor deze maatschappij niet worden gemaakt."));
    // No copy of the request (birth dates, amounts) in the program folder.
    EXPECT_FALSE(QFile::exists(map.map() + QStringLiteral("bnpspaar_in.xml")));
    // Loaded at the next calculation once the library is there.
    bridgetest::NepOpenerT opener;
    NepTekstT::huidig() = NepTekstT{};
    NepTekstT::huidig().antwoord = cdfAntwoord(0, 20);
    opener.voegToe(QStringLiteral("CarXMLIF.dll"),
                   {{CARDIF_INGANG_BEREKENCARDIFUL, reinterpret_cast<void *>(&nepIngang)}});
    ScopedBibliotheekOpenerT scope(opener);
    map.leegBestand(QStringLiteral("CarXMLIF.dll"));
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
}
