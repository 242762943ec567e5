#include "calculation/maximum/MaximaalComponentAbi.h"
#include "tests/support/TestSupport.h"
#include "standins/core/SiTekst.h"
#include "standins/maximaal/MaximaalStandin.h"

#include <QDir>
#include <QLibrary>
#include <gtest/gtest.h>

using namespace si;

namespace {

// Monthly annuity factor of 5 % over 360 months.
constexpr double kAnnuiteit5Standin = 186.28161704607527;

QString wuhVerzoek(const QString &aPartner, int aGezin, const QString &anEW = QString())
{
    return QStringLiteral("<CSInvoer>\n<BerMaxVer>True</BerMaxVer>\n"
                          "<Aanvrager><BdrInkBrt>50000</BdrInkBrt><KdGesl>77</KdGesl><xLft>45</xLft>"
                          "<BdrLstAftr>2000</BdrLstAftr><BdrLstOvr>1200</BdrLstOvr></Aanvrager>") +
           aPartner + QStringLiteral("<GezSit>%1</GezSit><BdrEM>0</BdrEM> <BdrEMAfk>0</BdrEMAfk>\n<iLen>5</iLen>\n")
                          .arg(aGezin) +
           anEW + QStringLiteral("\n<bAanschaf>True</bAanschaf>\n</CSInvoer>\n");
}

const QString kWuhPartner = QStringLiteral("<Partner><BdrInkBrt>12000</BdrInkBrt><KdGesl>86</KdGesl><xLft>44</xLft>"
                                        "<BdrLstAftr>0</BdrLstAftr><BdrLstOvr>0</BdrLstOvr></Partner>");

int siCode(const QString &anAntwoord)
{
    return XmlKnoopT::lees(anAntwoord)->geheel(QStringLiteral("RetCode"));
}

double siBedrag(const QString &anAntwoord, const QString &aNaam)
{
    return XmlKnoopT::lees(anAntwoord)->getal(aNaam);
}

} // namespace

TEST(MaximaalStandin, TheRatioIsTheShippedTableOf2026)
{
    // Rows from 60,000 and 45,000; the band of 5 % runs from above 4.5 to 5.
    EXPECT_DOUBLE_EQ(maximaal::woonquote(60000, 5), 24.6);
    EXPECT_DOUBLE_EQ(maximaal::woonquote(60000, 5.01), 25.5);
    EXPECT_DOUBLE_EQ(maximaal::woonquote(45000, 1.0), 17.4);
    EXPECT_DOUBLE_EQ(maximaal::woonquote(60000, 12), 28.1);
    EXPECT_DOUBLE_EQ(maximaal::woonquote(0, 5), 21.6);
    EXPECT_NEAR(maximaal::annuiteitLening(1000, 5, 360), 1000 * kAnnuiteit5Standin, 1e-6);
    EXPECT_DOUBLE_EQ(maximaal::annuiteitLening(-5, 5, 360), 0);
    EXPECT_DOUBLE_EQ(maximaal::annuiteitLening(100, 0, 120), 12000);
}

TEST(MaximaalStandin, WestlandUtrechtAnswersTheMaximumOfTheIncomesLessAlimonyAndCharges)
{
    // 50,000 − 2,000 + 12,000 = 60,000 at 24.6 %, less 1,200 a year.
    const QString antwoord = maximaal::berekenWUH(wuhVerzoek(kWuhPartner, 3));
    EXPECT_EQ(siCode(antwoord), 0);
    EXPECT_NEAR(siBedrag(antwoord, QStringLiteral("BdrMaxHyp")), (60000 * 0.246 - 1200) / 12 * kAnnuiteit5Standin, 0.01);
    EXPECT_TRUE(antwoord.contains(QStringLiteral("<Versie>Demonstratie 2026</Versie>")));
    // A forced-sale value caps the answer at 125 %.
    EXPECT_DOUBLE_EQ(siBedrag(maximaal::berekenWUH(wuhVerzoek(kWuhPartner, 3, QStringLiteral("<BdrEW>100000</BdrEW>"))),
                            QStringLiteral("BdrMaxHyp")),
                     125000);
    // Its codes for a household that does not add up, and its refusal.
    EXPECT_EQ(siCode(maximaal::berekenWUH(wuhVerzoek(kWuhPartner, 1))), 1);
    EXPECT_EQ(siCode(maximaal::berekenWUH(wuhVerzoek(QString(), 3))), 1);
    EXPECT_EQ(siCode(maximaal::berekenWUH(wuhVerzoek(QString(), 1).replace(QStringLiteral("<xLft>45"),
                                                                            QStringLiteral("<xLft>0")))),
              2);
    EXPECT_EQ(siCode(maximaal::berekenWUH(wuhVerzoek(QString(), 1), ScenarioT::Weigering)), 7);
    EXPECT_TRUE(maximaal::berekenWUH(wuhVerzoek(QString(), 1), ScenarioT::Leeg).isEmpty());
    EXPECT_FALSE(maximaal::berekenWUH(wuhVerzoek(QString(), 1), ScenarioT::Ontbrekend).contains(QStringLiteral("RetCode")));
    EXPECT_GT(maximaal::berekenWUH(wuhVerzoek(QString(), 1), ScenarioT::TeLang).size(), MAXIMAAL_ANTWOORD_GROOTTE);
}

TEST(MaximaalStandin, NationaleNederlandenAnswersBothMaximaAndWarnsBelow30000)
{
    const QString verzoek = QStringLiteral(
        "<TNNMaxInput>\n<Aanvrager><JaarInkomen>60000</JaarInkomen><Leeftijd>45</Leeftijd><PensioenInkomen>0"
        "</PensioenInkomen></Aanvrager><Partner><JaarInkomen>0</JaarInkomen><Leeftijd>0</Leeftijd><PensioenInkomen>0"
        "</PensioenInkomen></Partner><ToetsRente>5,00</ToetsRente><Looptijd>30</Looptijd><RenteVast>10</RenteVast>"
        "<BdrPrmStrt>0,00</BdrPrmStrt><OverigeLasten>0</OverigeLasten><BdrBox3>0</BdrBox3>\n</TNNMaxInput>\n");
    const QString antwoord = maximaal::berekenNN(verzoek);
    EXPECT_EQ(siCode(antwoord), 0);
    EXPECT_NEAR(siBedrag(antwoord, QStringLiteral("MaxHypotheekWL")), 60000 * 0.246 / 12 * kAnnuiteit5Standin, 0.01);
    EXPECT_DOUBLE_EQ(siBedrag(antwoord, QStringLiteral("MaxHypotheek")), 0);
    QString laag = verzoek;
    laag.replace(QStringLiteral("<JaarInkomen>60000"), QStringLiteral("<JaarInkomen>25000"));
    const QString waarschuwing = maximaal::berekenNN(laag);
    EXPECT_EQ(siCode(waarschuwing), -1);
    EXPECT_GT(siBedrag(waarschuwing, QStringLiteral("MaxHypotheekWL")), 0);
    EXPECT_EQ(siCode(maximaal::berekenNN(verzoek, ScenarioT::Weigering)), 1);
}

TEST(MaximaalStandin, TheBuiltLibrariesAnswerThroughTheirEntries)
{
    const struct
    {
        const char *bestand;
        const char *ingang;
    } componenten[] = {{WUH_COMPONENT_BESTAND, WUH_INGANG_BEREKEN}, {NNMAX_COMPONENT_BESTAND, NNMAX_INGANG_BEREKEN}};
    for (const auto &c : componenten) {
        QLibrary bibliotheek(QDir(tarvo::test::programmaMap())
                                 .filePath(QStringLiteral(MAXIMAAL_COMPONENT_MAP "/") + QLatin1String(c.bestand)));
        ASSERT_TRUE(bibliotheek.load()) << bibliotheek.errorString().toStdString();
        const auto ingang = reinterpret_cast<MaximaalComponentF>(bibliotheek.resolve(c.ingang));
        ASSERT_TRUE(ingang) << c.ingang;
        const QByteArray verzoek = wuhVerzoek(QString(), 1).toLatin1();
        char klein[8];
        int lengte = 0;
        EXPECT_EQ(ingang(verzoek.constData(), klein, 8, &lengte), TARVO_ANTWOORD_TE_LANG);
        std::vector<char> buffer(MAXIMAAL_ANTWOORD_GROOTTE);
        ASSERT_EQ(ingang(verzoek.constData(), buffer.data(), MAXIMAAL_ANTWOORD_GROOTTE, &lengte), TARVO_ANTWOORD_GEREED);
        EXPECT_TRUE(leesAnsi(buffer.data()).contains(QStringLiteral("<RetCode>"))) << c.bestand;
        bibliotheek.unload();
    }
}
