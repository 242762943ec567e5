// Cardif's Hypotheek Opvang Polis: the engine's input record against a golden
// record written from the record layout, the answer read back from a fake
// engine in the test, the commission codes and the pro-rata benefit.

#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/incomeprotection/CardifAovHandler.h"
#include "analysis/incomeprotection/CardifRekenkern.h"
#include "tests/analysis/incomeprotection/AOVTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QtEndian>

#include <cstring>

namespace {

using aov_test::datum;

// The golden input record of the worked case: one field a line, "offset
// kind value"; every byte not named is zero.
const char *const kCardifGoldenInvoer = R"(
0 tekst 01-03-2026
11 teken C
12 i32 24
16 f64 2.5
24 f64 0.75
32 byte 1
33 byte 1
34 tekst 14-07-1985
45 teken Z
50 byte 1
51 teken P
52 teken M
53 i32 0
57 i32 120
61 f64 1500
71 byte 1
78 i32 60
82 f64 800
192 u32 1129336648
)";

QByteArray cardifGoldenRecord(const char *aFixture)
{
    QByteArray record(CARDIF_HOP_INVOER_GROOTTE, '\0');
    for (const QString &regel : QString::fromLatin1(aFixture).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList delen = regel.split(QLatin1Char(' '));
        const int offset = delen.at(0).toInt();
        const QString soort = delen.at(1);
        const QString waarde = delen.at(2);
        char *plek = record.data() + offset;
        if (soort == QLatin1String("tekst"))
            std::memcpy(plek, waarde.toLatin1().constData(), size_t(waarde.size()) + 1);
        else if (soort == QLatin1String("teken"))
            *plek = waarde.at(0).toLatin1();
        else if (soort == QLatin1String("byte"))
            *plek = char(waarde.toInt());
        else if (soort == QLatin1String("i32"))
            qToLittleEndian<qint32>(waarde.toInt(), plek);
        else if (soort == QLatin1String("u32"))
            qToLittleEndian<quint32>(waarde.toUInt(), plek);
        else if (soort == QLatin1String("f64"))
            qToLittleEndian<double>(waarde.toDouble(), plek);
    }
    return record;
}

// The worked case: disability and unemployment, a self-employed client,
// combined payment of 24 months from 1 March 2026.
void vulCardifVoorbeeld(CardifAovHandlerT &h)
{
    h.Ingangsdatum = datum(1, 3, 2026);
    h.CombinatieBetaling = true;
    h.CombinatieKoopsomDuur = 24;
    h.PremieTermijn = 1;
    h.AfsluitProvisie = 2.5;
    h.DoorlopendeProvisie = 0.75;
    h.SetGeboortedatum(datum(14, 7, 1985));
    h.SetBeroep(QStringLiteral("Zelfstandige"));
    h.Dekking = 1;
    h.UitkeringType = 1;
    h.KeuringType = 1;
    h.EigenRisicoDuur = 1;
    h.ContractduurIndex = 9;
    h.ContractduurIndexWW = 4;
    h.VerzekerdBedragAO = 18000.0;
    h.VerzekerdBedragWW = 9600.0;
}

// The fake engine: what it received, and what it answers.
struct CardifNepEngineT
{
    static inline QByteArray ontvangen;
    static inline QByteArray fout;
    static inline bool bewakersGoed = false;

    static void bereken(const unsigned char *anInvoer, unsigned char *anUitvoer)
    {
        ontvangen = QByteArray(reinterpret_cast<const char *>(anInvoer), CARDIF_HOP_INVOER_GROOTTE);
        bewakersGoed = qFromLittleEndian<quint32>(anInvoer + 192) == CARDIF_HOP_BEWAKER &&
                       qFromLittleEndian<quint32>(anUitvoer + 1044) == CARDIF_HOP_BEWAKER &&
                       qFromLittleEndian<quint32>(anUitvoer + 1504) == CARDIF_HOP_BEWAKER;
        std::memcpy(anUitvoer + CARDIF_HOP_FOUT_OFFSET, fout.constData(), size_t(fout.size()));
        const std::pair<int, double> bedragen[] = {
            {1088, 1234.5}, {1104, 11.11}, {1112, 999.4}, {1120, 300.4}, {1128, 4.5},
            {1144, 600.5},  {1160, 6.66},  {1168, 500.0}, {1176, 80.0},  {1184, 1.25},
            {1200, 77.0},   {1216, 7.7},   {1224, 70.0},  {1232, 9.0},   {1240, 0.9},
        };
        for (const auto &[offset, bedrag] : bedragen)
            qToLittleEndian<double>(bedrag, anUitvoer + offset);
    }
};

class CardifAovHandlerTest : public aov_test::AOVTest
{
protected:
    CardifAovHandlerTest() : fOpener(fNep)
    {
        CardifNepEngineT::ontvangen.clear();
        CardifNepEngineT::fout.clear();
        CardifNepEngineT::bewakersGoed = false;
    }

    void installeerEngine()
    {
        fMap.leegBestand(QStringLiteral("CVHOPCLC.DLL"));
        fNep.voegToe(QStringLiteral("cvhopclc.dll"),
                     {{CARDIF_HOP_INGANG, reinterpret_cast<void *>(&CardifNepEngineT::bereken)}});
    }

    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fNep;
    ScopedBibliotheekOpenerT fOpener;
};

TEST_F(CardifAovHandlerTest, InputRecordMatchesTheGoldenRecord)
{
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    EXPECT_EQ(h.InvoerRecord().toHex(' ').toStdString(),
              cardifGoldenRecord(kCardifGoldenInvoer).toHex(' ').toStdString());
}

TEST_F(CardifAovHandlerTest, InputRecordKindsOfPaymentAndWaitingPeriods)
{
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    h.CombinatieBetaling = false;
    h.SetBeroep(QStringLiteral("Loondienst"));
    h.EigenRisicoDuur = 12;
    QByteArray r = h.InvoerRecord();
    EXPECT_EQ(r.at(11), 'M');
    EXPECT_EQ(qFromLittleEndian<qint32>(r.constData() + 12), 0);
    EXPECT_EQ(r.at(45), 'L');
    EXPECT_EQ(qFromLittleEndian<qint32>(r.constData() + 53), 365);
    h.PremieTermijn = 0;
    r = h.InvoerRecord();
    EXPECT_EQ(r.at(11), 'K');
    EXPECT_EQ(qFromLittleEndian<qint32>(r.constData() + 12), 1);
    // Survivors only: no disability fields, the survivor's sex and smoking.
    h.Dekking = 6;
    h.Geslacht = 1;
    h.Roker = true;
    h.ContractduurIndexDerde = 1;
    h.VerzekerdKapitaalDerde = 50000.0;
    r = h.InvoerRecord();
    EXPECT_EQ(r.at(71), 0);
    EXPECT_EQ(r.at(92), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(r.constData() + 99), 24);
    EXPECT_EQ(qFromLittleEndian<double>(r.constData() + 103), 50000.0);
    EXPECT_EQ(r.at(111), 'V');
    EXPECT_EQ(r.at(112), 1);
}

TEST_F(CardifAovHandlerTest, OccupationSetsTheWaitingPeriods)
{
    CardifAovHandlerT h;
    h.SetBeroep(QStringLiteral("Zelfstandige"));
    EXPECT_EQ(*h.EigenRisicoDuren, (QStringList{QStringLiteral("12"), QStringLiteral("24")}));
    h.SetBeroep(QStringLiteral("Loondienst"));
    EXPECT_EQ(*h.EigenRisicoDuren, (QStringList{QStringLiteral("3"), QStringLiteral("6"),
                                                QStringLiteral("12"), QStringLiteral("24")}));
}

TEST_F(CardifAovHandlerTest, EngineAnswerAndCommissionText)
{
    installeerEngine();
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    double k[3] = {}, p[3] = {};
    QString fout = QStringLiteral("x");
    h.BerekenKoopsomEnPremie(k[0], k[1], k[2], p[0], p[1], p[2], fout);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_TRUE(CardifNepEngineT::bewakersGoed);
    EXPECT_EQ(CardifNepEngineT::ontvangen, h.InvoerRecord());
    // Combined payment: the single premiums of the combined offsets.
    EXPECT_DOUBLE_EQ(k[0], 999.4);
    EXPECT_DOUBLE_EQ(k[1], 500.0);
    EXPECT_DOUBLE_EQ(p[0], 11.11);
    EXPECT_DOUBLE_EQ(p[1], 6.66);
    EXPECT_EQ(h.ProvisieTekst,
              QStringLiteral("Arbeidsongeschiktheid\rAfsluitprovisie\t€ 300,-\rDoorlopende provisie\t€ 4,50"
                             " per maand\r\tgedurende 120 maanden\r\r"
                             "Werkloosheid\rAfsluitprovisie\t€ 80,-\rDoorlopende provisie\t€ 1,25"
                             " per maand\r\tgedurende 60 maanden\r\r"));

    // A single premium: the plain offsets, rounded half to even.
    h.CombinatieBetaling = false;
    h.PremieTermijn = 0;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_EQ(k[0], 1234.0);
    EXPECT_EQ(k[1], 600.0);
    h.BerekenPremie(p[0], p[1], p[2], fout);
    EXPECT_DOUBLE_EQ(p[0], 11.11);
    EXPECT_TRUE(h.EngineKlaar);
}

TEST_F(CardifAovHandlerTest, EngineRefusalComesWithThePrefix)
{
    installeerEngine();
    CardifNepEngineT::fout = QByteArray("  Leeftijd buiten bereik  ");
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    double k[3] = {-1, -1, -1};
    QString fout;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_EQ(fout, CardifAovHandlerT::foutVoorvoegsel() + QStringLiteral("Leeftijd buiten bereik"));
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(k[1], 0.0);
    double p[3] = {};
    h.BerekenKoopsomEnPremie(k[0], k[1], k[2], p[0], p[1], p[2], fout);
    EXPECT_EQ(fout, QStringLiteral("Leeftijd buiten bereik"));
}

TEST_F(CardifAovHandlerTest, ErrorTextWithoutZeroByteIsReadWithinItsBound)
{
    installeerEngine();
    // 1,000 letters and more, without a zero byte inside the bound.
    CardifNepEngineT::fout = QByteArray(1000, 'x') + QByteArray(4, 'y');
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    double k[3] = {};
    QString fout;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_EQ(h.EngineFout, QString(1000, QLatin1Char('x')));
}

TEST_F(CardifAovHandlerTest, NoLibraryGivesTheLoadTextAndZeros)
{
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    double k[3] = {-1, -1, -1};
    QString fout;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_TRUE(fout.startsWith(CardifAovHandlerT::foutVoorvoegsel() + QStringLiteral("DLL niet gevonden in \"")))
        << fout.toStdString();
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(k[2], 0.0);
    EXPECT_FALSE(h.EngineKlaar);
}

TEST_F(CardifAovHandlerTest, LibraryWithoutTheEntry)
{
    fMap.leegBestand(QStringLiteral("cvhopclc.dll"));
    fNep.voegToe(QStringLiteral("cvhopclc.dll"), {});
    CardifAovHandlerT h;
    double p[3] = {};
    QString fout;
    h.BerekenPremie(p[0], p[1], p[2], fout);
    EXPECT_TRUE(fout.contains(QStringLiteral("bevat niet de gewenste functionaliteit"))) << fout.toStdString();
}

TEST_F(CardifAovHandlerTest, CoVariantNeverCallsAnUnsetEntry)
{
    installeerEngine();
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    h.SetVariantCO(true);
    double k[3] = {-1, -1, -1};
    QString fout;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_TRUE(fout.startsWith(CardifAovHandlerT::foutVoorvoegsel())) << fout.toStdString();
    EXPECT_TRUE(CardifNepEngineT::ontvangen.isEmpty());
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(h.GetProductNaam(), QStringLiteral("Cardif Hypotheek Opvang Polis CO"));
}

TEST(CardifProvisieCode, ReadAndWrite)
{
    double afsluit = -1, doorlopend = -1;
    CardifAovHandlerT::ProvisieUitCode(QStringLiteral("cardif A250D75"), afsluit, doorlopend);
    EXPECT_DOUBLE_EQ(afsluit, 2.5);
    EXPECT_DOUBLE_EQ(doorlopend, 0.75);
    CardifAovHandlerT::ProvisieUitCode(QStringLiteral("Cardif A250D75"), afsluit, doorlopend);
    EXPECT_EQ(afsluit, 0.0);
    EXPECT_EQ(doorlopend, 0.0);
    CardifAovHandlerT::ProvisieUitCode(QStringLiteral("cardif AxxD75"), afsluit, doorlopend);
    EXPECT_EQ(afsluit, 0.0);
    EXPECT_DOUBLE_EQ(doorlopend, 0.75);

    EXPECT_EQ(CardifAovHandlerT::CodeUitProvisie(2.499, 0.755), QStringLiteral("cardif A249D76"));
    EXPECT_EQ(CardifAovHandlerT::CodeUitProvisie(2.3, 0.75), QStringLiteral("cardif A230D75"));
    EXPECT_EQ(CardifAovHandlerT::CodeUitProvisie(0.0, 0.0), QStringLiteral("cardif A0D0"));
    CardifAovHandlerT::ProvisieUitCode(CardifAovHandlerT::CodeUitProvisie(2.3, 0.75), afsluit, doorlopend);
    EXPECT_DOUBLE_EQ(afsluit, 2.3);
}

class CardifUitkeringTest : public aov_test::AOVTest
{
};

TEST_F(CardifUitkeringTest, ProRataBenefit)
{
    struct GevalT
    {
        int type;
        double percentage;
        double verwacht;
    };
    const GevalT gevallen[] = {
        {1, 50.0, 500.0}, {1, 80.0, 1000.0}, {1, 95.0, 1000.0}, {0, 50.0, 1000.0},
        {1, 34.9, 0.0},   {0, 20.0, 0.0},
    };
    for (const auto &g : gevallen) {
        CardifAovHandlerT h;
        h.VerzekerdBedragAO = 12000.0;
        h.UitkeringType = std::uint8_t(g.type);
        h.UitkeringsduurAO = 240;
        h.ContractduurIndex = 9;
        h.Ingangsdatum = datum(1, 1, 2026);
        h.SetGeboortedatum(datum(1, 1, 1980));
        EXPECT_DOUBLE_EQ(h.GetUitkeringAO(0, g.percentage, datum(1, 6, 2027), datum(1, 1, 2027)), g.verwacht)
            << g.type << " " << g.percentage;
        // Not past the contract, nor for the partner who is not insured.
        EXPECT_EQ(h.GetUitkeringAO(0, g.percentage, datum(1, 1, 2036), datum(1, 1, 2027)), 0.0);
        EXPECT_EQ(h.GetUitkeringAO(1, g.percentage, datum(1, 6, 2027), datum(1, 1, 2027)), 0.0);
    }
}

TEST_F(CardifUitkeringTest, SetUpRowsOfTheCalculationRun)
{
    AOVKoopsomControllerT controller;
    const auto co = std::dynamic_pointer_cast<CardifAovHandlerT>(controller.maakHandler(18));
    ASSERT_TRUE(co);
    EXPECT_TRUE(co->VariantCO);
    const auto sns = controller.maakHandler(24);
    ASSERT_TRUE(std::dynamic_pointer_cast<Cardif4SNSAovHandlerT>(sns));
    EXPECT_EQ(sns->GetProductNaam(), QStringLiteral("SNS Hypotheek Opvang Polis WoonZeker"));
    const auto gewoon = std::dynamic_pointer_cast<CardifAovHandlerT>(controller.maakHandler(2));
    ASSERT_TRUE(gewoon);
    EXPECT_FALSE(gewoon->VariantCO);
    EXPECT_EQ(gewoon->GetProductNaam(), QStringLiteral("Cardif Hypotheek Opvang Polis"));
    const auto &rij = AOVKoopsomControllerT::programmaTabel().at(2);
    EXPECT_TRUE(rij.combinatieDuurInMaanden);
}

} // namespace

namespace {

// The stand-in the build writes into the program folder, through the handler.
class CardifHopStandinRunTest : public aov_test::AOVTest
{
protected:
    bridgetest::StandinProgrammaMapT fMap;
};

TEST_F(CardifHopStandinRunTest, PricesAndRefusesThroughTheHandler)
{
    CardifAovHandlerT h;
    vulCardifVoorbeeld(h);
    double k[3] = {}, p[3] = {};
    QString fout;
    h.BerekenKoopsomEnPremie(k[0], k[1], k[2], p[0], p[1], p[2], fout);
    EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
    EXPECT_GT(k[0], 0.0);
    EXPECT_GT(k[1], 0.0);
    EXPECT_GT(p[0], 0.0);
    EXPECT_EQ(k[2], 0.0);
    EXPECT_TRUE(h.ProvisieTekst.contains(QStringLiteral("\tgedurende 120 maanden\r\r")));

    h.VerzekerdBedragAO = 12.0 * 3000.0;
    h.BerekenKoopsom(k[0], k[1], k[2], fout);
    EXPECT_TRUE(fout.startsWith(CardifAovHandlerT::foutVoorvoegsel() +
                                QStringLiteral("Demonstratie: het verzekerd bedrag")))
        << fout.toStdString();
    EXPECT_EQ(k[0], 0.0);
}

} // namespace
