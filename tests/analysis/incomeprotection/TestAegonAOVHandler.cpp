// AEGON's housing-cost insurance: the rate files, the acceptance rules, the
// single and periodic premiums of the insurer's worked example and the
// benefit by degree.

#include "tests/analysis/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/AegonAOVHandler.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace aov_test;

namespace {

// The worked example's rates: single 10.0 and periodic 1.0 for an employed
// insured below 45 with a waiting period of 12 months, a benefit of 5 years
// and a contract of 10 years; unemployment at 10 years 5.0 and 0.5.
const char *const kAegonAO = "L365K51040;A;5;B;10;40;12;0;10.0;0\n"
                             "L365151040;A;5;B;10;40;12;1.0;0;0\n";
const char *const kAegonWW = "LK10;W;L;10;0;5,0\n"
                             "L110;W;L;10;0.5;0\n";

class AegonAOVTest : public AOVTest
{
protected:
    AegonAOVTest()
    {
        schrijf(kAegonAO, kAegonWW);
        h.Beroep = QStringLiteral("Loondienst");
        h.EigenRisicoDuur = 12;
        h.UitkeringsduurAO = 60;
        h.ContractduurIndex = 9;
        h.AfsluitProvisie = 17.5;
        h.VerzekerdBedragAO = 12000.0;
        h.Ingangsdatum = datum(1, 1, 2026);
        h.SetGeboortedatum(datum(1, 6, 1987)); // 38 on the start date
    }

    void schrijf(const QByteArray &anAO, const QByteArray &aWW)
    {
        for (const auto &[naam, inhoud] : {std::pair{AEGONAOVdataT::aoBestandsnaam(), anAO},
                                           std::pair{AEGONAOVdataT::wwBestandsnaam(), aWW}}) {
            QFile bestand(QDir(fMap.path()).filePath(naam));
            ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }
    }

    QString premie(double &anAO, double &aWW)
    {
        QString fout;
        h.BerekenPremieAegon(anAO, aWW, fout);
        return fout;
    }
    QString koopsom(double &anAO, double &aWW)
    {
        QString fout;
        h.BerekenKoopsomAegon(anAO, aWW, fout);
        return fout;
    }

    QTemporaryDir fMap;
    AEGONaovHandler h{fMap.path()};
};

TEST_F(AegonAOVTest, TheOffer)
{
    EXPECT_EQ(h.GetProductNaam(), QStringLiteral("AEGON Woonlastenverzekering"));
    EXPECT_EQ(*h.EigenRisicoDuren, (QStringList{"3", "6", "9", "12", "24"}));
    EXPECT_EQ(h.Beroepen, (QStringList{"Loondienst", "Zelfstandige"}));
    EXPECT_EQ(h.PremieTermijnOpties, 0b111010);
    EXPECT_EQ(h.DekkingOpties, 0b11);
    EXPECT_EQ(h.ContractduurOpties, 0x3FFFFFFCu);
    EXPECT_EQ(h.GetBeroepIndex(QStringLiteral("Zelfstandige")), 1);
    EXPECT_EQ(h.GetBeroepIndex(QStringLiteral("Loondienst")), 0);
    EXPECT_EQ(h.GetKeuzePositie(12), 11);
    EXPECT_EQ(AEGONAOVdataT::aoSleutel(false, 12, true, 38, 10, 5), QStringLiteral("L365K51040"));
    EXPECT_EQ(AEGONAOVdataT::aoSleutel(false, 12, false, 38, 10, 5), QStringLiteral("L365151040"));
    EXPECT_EQ(AEGONAOVdataT::aoSleutel(true, 6, true, 45, 12, 3), QStringLiteral("Z180K31245"));
    EXPECT_EQ(AEGONAOVdataT::aoSleutel(false, 6, true, 30, 12, 3), QStringLiteral("K31240"));
    EXPECT_EQ(AEGONAOVdataT::wwSleutel(false, 10), QStringLiteral("L110"));
}

TEST_F(AegonAOVTest, WorkedExampleWithoutUnemployment)
{
    EXPECT_DOUBLE_EQ(h.PolisKosten(true), 350.00);
    EXPECT_DOUBLE_EQ(h.PolisKosten(false), 35.00);
    double ao = -1.0, ww = -1.0;
    EXPECT_EQ(koopsom(ao, ww), QString());
    EXPECT_DOUBLE_EQ(ao, 546.0); // t 16.3, v 195.60
    EXPECT_DOUBLE_EQ(ww, 0.0);
    h.PremieTermijn = 1;
    EXPECT_EQ(premie(ao, ww), QString());
    EXPECT_DOUBLE_EQ(ao, 4.52); // yearly 54.20
    EXPECT_DOUBLE_EQ(ww, 0.0);
    h.PremieTermijn = 5;
    EXPECT_EQ(premie(ao, ww), QString());
    EXPECT_DOUBLE_EQ(ao, 54.20);
}

TEST_F(AegonAOVTest, WorkedExampleWithUnemployment)
{
    h.Dekking = 1;
    double ao = -1.0, ww = -1.0;
    EXPECT_EQ(koopsom(ao, ww), QString());
    EXPECT_DOUBLE_EQ(ao, 546.0);
    EXPECT_DOUBLE_EQ(ww, 80.0); // p 0.10, t 6.7
    h.PremieTermijn = 1;
    EXPECT_EQ(premie(ao, ww), QString());
    EXPECT_DOUBLE_EQ(ww, 0.80); // t 0.8, M 9.60
    EXPECT_DOUBLE_EQ(ao, 4.52);
    EXPECT_DOUBLE_EQ(ao + ww, 5.32);
}

struct AegonRegelGevalT
{
    const char *naam;
    std::function<void(AEGONaovHandler &)> zet;
    QString melding; // empty: accepted
};

class AegonRegelTest : public AegonAOVTest, public ::testing::WithParamInterface<AegonRegelGevalT>
{
};

TEST_P(AegonRegelTest, AcceptanceRules)
{
    GetParam().zet(h);
    EXPECT_EQ(h.Controleer(), GetParam().melding);
    double ao = -1.0, ww = -1.0;
    const QString fout = koopsom(ao, ww);
    if (!GetParam().melding.isEmpty()) {
        EXPECT_EQ(fout, GetParam().melding);
        EXPECT_EQ(ao, 0.0);
        EXPECT_EQ(ww, 0.0);
    }
}

const QString kRegel3 = QStringLiteral(
    "De looptijd van de verzekering moet minimaal gelijk zijn aan de duur van de uitkering plus de "
    "termijn voor eigen risico met een minimum van 5 jaar.");

INSTANTIATE_TEST_SUITE_P(
    Regels, AegonRegelTest,
    ::testing::Values(
        AegonRegelGevalT{"Negenenvijftig",
                         [](AEGONaovHandler &a) {
                             a.SetGeboortedatum(datum(1, 1, 1967));
                             a.ContractduurIndex = 5; // ends on the 65th birthday
                         },
                         {}},
        AegonRegelGevalT{"Zestig", [](AEGONaovHandler &a) { a.SetGeboortedatum(datum(1, 1, 1966)); },
                         QStringLiteral("De persoon mag op ingangsdatum maximaal 59 jaar zijn.\r"
                                        "De maximale einddatum van de verzekering is de dag dat de "
                                        "verzekerde 65 wordt.")},
        AegonRegelGevalT{"Zeventien", [](AEGONaovHandler &a) { a.SetGeboortedatum(datum(2, 1, 2008)); },
                         QStringLiteral("De persoon moet op ingangsdatum minimaal 18 jaar zijn.")},
        AegonRegelGevalT{"VijfJaarTeKort", [](AEGONaovHandler &a) { a.ContractduurIndex = 4; }, kRegel3},
        AegonRegelGevalT{"Provisie175", [](AEGONaovHandler &a) { a.AfsluitProvisie = 17.5; }, {}},
        AegonRegelGevalT{"Provisie176", [](AEGONaovHandler &a) { a.AfsluitProvisie = 17.6; },
                         QStringLiteral("De provisie mag niet hoger dan 17,5% zijn.\rDe provisie moet een "
                                        "veelvoud van 0,5% zijn (0% - 17,5%).")},
        AegonRegelGevalT{"TeLaagBedrag", [](AEGONaovHandler &a) { a.VerzekerdBedragAO = 1499.0; },
                         QStringLiteral("Het verzekerd bedrag mag niet kleiner zijn dan € 125,- per maand "
                                        "(€ 1.500,- per jaar)")},
        AegonRegelGevalT{"ZelfstandigeMetWW",
                         [](AEGONaovHandler &a) {
                             a.Beroep = QStringLiteral("Zelfstandige");
                             a.Dekking = 1;
                         },
                         QStringLiteral("Een WW-dekking voor een zelfstandige is niet mogelijk.")}),
    [](const ::testing::TestParamInfo<AegonRegelGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(AegonAOVTest, PolicyCostByBenefitAndContract)
{
    h.AfsluitProvisie = 0.0;
    struct GevalT
    {
        int uitkeringMaanden, jaren;
        double kosten;
    };
    for (const GevalT &g : {GevalT{48, 10, 346.5}, GevalT{60, 10, 288.75}, GevalT{108, 10, 226.88},
                            GevalT{48, 26, 381.15}, GevalT{48, 12, 346.5}, GevalT{48, 6, 207.9}}) {
        h.UitkeringsduurAO = g.uitkeringMaanden;
        h.ContractduurIndex = std::uint8_t(g.jaren - 1);
        EXPECT_DOUBLE_EQ(h.PolisKosten(true), g.kosten) << g.uitkeringMaanden << " " << g.jaren;
    }
}

TEST_F(AegonAOVTest, AMissingKeyNamesItself)
{
    schrijf(kAegonAO, "LK11;W;L;11;0;5,0\n");
    h.Dekking = 1;
    double ao = -1.0, ww = -1.0;
    EXPECT_EQ(koopsom(ao, ww), QStringLiteral("Zoeksleutel WW niet gevonden. Koopsom WW onberekenbaar."));
    EXPECT_DOUBLE_EQ(ao, 546.0) << "the disability premium stands";
    EXPECT_EQ(ww, 0.0);
    h.PremieTermijn = 1;
    EXPECT_EQ(premie(ao, ww), QStringLiteral("Zoeksleutel WW niet gevonden. Premie WW onberekenbaar."));
    EXPECT_EQ(ao, 0.0);

    // No disability rate for a benefit of 6 years.
    h.UitkeringsduurAO = 72;
    h.Dekking = 0;
    EXPECT_EQ(premie(ao, ww), QStringLiteral("Zoeksleutel niet gevonden. Premie onberekenbaar."));
    h.PremieTermijn = 0;
    EXPECT_EQ(koopsom(ao, ww), QStringLiteral("Zoeksleutel niet gevonden. Koopsom onberekenbaar."));
    EXPECT_EQ(ao, 0.0);
}

TEST_F(AegonAOVTest, BenefitByDegree)
{
    h.Verzekerden = 0;
    const TDateTime start = datum(1, 3, 2027);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 80.0, datum(1, 4, 2027), start), 1000.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 79.9, datum(1, 4, 2027), start), 750.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 25.0, datum(1, 4, 2027), start), 300.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 24.9, datum(1, 4, 2027), start), 0.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(1, 100.0, datum(1, 4, 2027), start), 0.0);
    // Five years from the start of the disability, within the contract.
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 100.0, datum(28, 2, 2032), start), 1000.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 3, 2032), start), 0.0);
}

TEST_F(AegonAOVTest, BenefitEndsOnTheSixtyFifthBirthdayOfThePersonAsked)
{
    h.Verzekerden = 2;
    h.UitkeringNaContracteinde = true;
    h.UitkeringsduurAO = 600;
    h.SetGeboortedatum(datum(1, 6, 1970));
    h.SetGeboortedatumPartner(datum(1, 6, 1975));
    const TDateTime start = datum(1, 1, 2030);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 100.0, datum(31, 5, 2035), start), 1000.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 6, 2035), start), 0.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(1, 100.0, datum(1, 6, 2035), start), 1000.0);
    EXPECT_DOUBLE_EQ(h.GetUitkeringAO(1, 100.0, datum(1, 6, 2040), start), 0.0);
}

TEST(AegonAOVTabellen, LinesReadWhateverTheDecimalMark)
{
    QString fout;
    const auto data = AEGONAOVdataT::lees(QStringLiteral("L365K51040;A;1;B;2;3;4;1,5;12.25;0\r\n"
                                                         "l365k51040;A;1;B;2;3;4;9;9;0\n"),
                                          QStringLiteral("L 1 10;W;L;10;0,5 ;5.0\n"), fout);
    ASSERT_TRUE(data) << fout.toStdString();
    const AegonAOVdataItemT *regel = data->aoRegel(QStringLiteral("L365K51040"));
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(data->aantalAO(), 1) << "the first of a double key wins";
    EXPECT_DOUBLE_EQ(regel->premieTarief, 1.5);
    EXPECT_DOUBLE_EQ(regel->koopsomTarief, 12.25);
    EXPECT_EQ(regel->code1, QLatin1Char('A'));
    EXPECT_EQ(regel->code2, QLatin1Char('B'));
    EXPECT_EQ(regel->getal4, 4);
    EXPECT_DOUBLE_EQ(data->PremieTariefWW(10), 0.5);
    ASSERT_NE(data->wwRegel(QStringLiteral("L110")), nullptr);
    EXPECT_DOUBLE_EQ(data->wwRegel(QStringLiteral("L110"))->koopsomTarief, 5.0);
    EXPECT_DOUBLE_EQ(data->KoopsomTariefWW(10), -1.0) << "only the periodic key is there";
}

TEST(AegonAOVTabellen, AFileThatDoesNotReadIsRefusedWhole)
{
    QString fout;
    EXPECT_FALSE(AEGONAOVdataT::lees(QStringLiteral("L365K51040;A;1;B;2;3;4;1,5;12.25;0\n"
                                                    "L365151040;A;x;B;2;3;4;1,5;12.25;0\n"),
                                     QString(), fout));
    EXPECT_EQ(fout, QStringLiteral("Regel 2 van het tarievenbestand \"Aegonaov.csv\" van AEGON is "
                                   "onleesbaar; er kan niet met de AEGON Woonlastenverzekering worden "
                                   "gerekend."));
    EXPECT_FALSE(AEGONAOVdataT::lees(QStringLiteral("L365K51040;AB;1;B;2;3;4;1;2;0\n"), QString(), fout));
    EXPECT_FALSE(AEGONAOVdataT::lees(QString(), QStringLiteral("LK10;W;L;10;0.5\n"), fout));

    QTemporaryDir leeg;
    AEGONaovHandler h(leeg.path());
    QString melding;
    EXPECT_EQ(h.Tabellen(melding), nullptr);
    EXPECT_TRUE(melding.startsWith(QStringLiteral("Het tarievenbestand \"Aegonaov.csv\" van AEGON"))) << melding.toStdString();
}

TEST(AegonAOVTabellen, TheProgramsDemonstrationFilesHoldTheExampleRates)
{
    AEGONaovHandler h; // the program's folder
    QString fout;
    const AEGONAOVdataT *tabellen = h.Tabellen(fout);
    ASSERT_NE(tabellen, nullptr) << fout.toStdString();
    EXPECT_NE(tabellen->aoRegel(QStringLiteral("DEMONSTRATIE")), nullptr);
    EXPECT_DOUBLE_EQ(tabellen->KoopsomTarief(false, 12, 38, 10, 5), 10.0);
    EXPECT_DOUBLE_EQ(tabellen->PremieTarief(false, 12, 38, 10, 5), 1.0);
    EXPECT_DOUBLE_EQ(tabellen->KoopsomTariefWW(10), 5.0);
    EXPECT_DOUBLE_EQ(tabellen->PremieTariefWW(10), 0.5);
}

} // namespace
