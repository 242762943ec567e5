// The HDN code texts, the commission percentages against the insurer's fixed
// ones, and the intermediary number of an intermediary code.

#include "hdn/definitions/HDNCodeLijsten.h"

#include "model/ModelKantoor.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kOnveranderd = QStringLiteral("(onveranderd)");

QString codeTekst(void (*aCode)(int, QString &), int aWaarde)
{
    QString tekst = kOnveranderd;
    aCode(aWaarde, tekst);
    return tekst;
}

} // namespace

TEST(HDNCodeLijsten, CodeTekstenEnOnbekendeWaarden)
{
    const struct
    {
        void (*code)(int, QString &);
        int waarde;
        QString tekst;
    } kGevallen[] = {
        {HDNObjectSoortCode, 0, QStringLiteral("01 eengezinswoning")},
        {HDNObjectSoortCode, 1, QStringLiteral("01 eengezinswoning")},
        {HDNObjectSoortCode, 14, QStringLiteral("01 eengezinswoning")},
        {HDNObjectSoortCode, 3, QStringLiteral("03 flat/appartement")},
        {HDNObjectSoortCode, 13, QStringLiteral("13 garage")},
        {HDNObjectSoortCode, 15, QStringLiteral("15 Woonschip")},
        {HDNObjectSoortCode, 16, QStringLiteral("15 Woonschip")},
        {HDNObjectSoortCode, 17, QStringLiteral("15 Woonschip")},
        {HDNObjectSoortCode, 18, kOnveranderd},
        {HDNObjectSoortCode, 128 + 3, QStringLiteral("03 flat/appartement")}, // only the low 7 bits count
        {HDNObjectSoortCode, -1, kOnveranderd},
        {HDNLandCode, 0, QStringLiteral("AD Andorra")},
        {HDNLandCode, 26, QStringLiteral("NL Nederland")},
        {HDNLandCode, 35, QStringLiteral("ZZ anders")},
        {HDNLandCode, 36, QStringLiteral("AR Argentinië")},
        {HDNLandCode, 74, QStringLiteral("TZ Tanzania")},
        {HDNLandCode, 75, kOnveranderd},
        {HDNLegitimatieCode, 0, kOnveranderd},
        {HDNLegitimatieCode, 1, QStringLiteral("PP Paspoort")},
        {HDNLegitimatieCode, 6, QStringLiteral("EI Europese identiteitskaart")},
        {HDNLegitimatieCode, 7, kOnveranderd},
    };
    for (const auto &geval : kGevallen) {
        SCOPED_TRACE(geval.waarde);
        EXPECT_EQ(codeTekst(geval.code, geval.waarde), geval.tekst);
    }
}

TEST(HDNCodeLijsten, ProvisiePercentagesVergelekenAlsGetal)
{
    const struct
    {
        const char *product;
        const char *basis;
        const char *doorlopend;
        bool afwijkend;
        double uitBasis;
        double uitDoorlopend;
    } kGevallen[] = {
        {"AEGVBW", "3,0", "3", false, 3.0, 3.0},
        {"AEGVBW", "3", "3", false, 3.0, 3.0}, // "3" is "3.0" in value
        {"aegvbwg", " 3.0 ", "3.00", false, 3.0, 3.0},
        {"AEGVBW", "2,5", "3", true, 2.5, 3.0},
        {"AEGLLH", "1.5", "1", true, 1.5, 1.0},
        {"AEGOVR_OUD", "5", "5", false, 5.0, 5.0},
        {"ANDERS", "", "", false, 0.0, 0.0},
        {"ANDERS", "2", "geen", true, 2.0, 0.0},
    };
    for (const auto &geval : kGevallen) {
        SCOPED_TRACE(geval.product);
        KantoorDataT kantoor;
        ProvisieDataT &provisie = kantoor.addProvisie(QString::fromLatin1(geval.product));
        provisie.Basis.setValue(QString::fromLatin1(geval.basis));
        provisie.Doorlopend.setValue(QString::fromLatin1(geval.doorlopend));
        double basis = -1;
        double doorlopend = -1;
        EXPECT_EQ(LookupProvisiePercentages(kantoor, QString::fromLatin1(geval.product), basis, doorlopend),
                  geval.afwijkend);
        EXPECT_DOUBLE_EQ(basis, geval.uitBasis);
        EXPECT_DOUBLE_EQ(doorlopend, geval.uitDoorlopend);
    }
}

TEST(HDNCodeLijsten, ProvisieZonderKantoorRecordLaatDeUitkomstenStaan)
{
    HDNKantoorT kantoor;
    double basis = -1;
    double doorlopend = -2;
    EXPECT_FALSE(LookupProvisiePercentages(kantoor.kantoor(), QStringLiteral("NIETBIJKANTOOR"), basis, doorlopend));
    EXPECT_EQ(basis, -1);
    EXPECT_EQ(doorlopend, -2);
}

TEST(HDNCodeLijsten, TussenpersoonNummerUitLicentienummer)
{
    const struct
    {
        const char *licentie;
        const char *nummer;
    } kGevallen[] = {
        {"ABCDTP123-X", "123"}, {"abcdtp123-x", "123"}, {"ABCD456-7", "456"}, {"ABCD456", ""},
        {"AB", ""},             {"ABCD-1", ""},         {"ABCDTP1TP2-X", "12"}, {"ABCD1TP2-X", "1TP2"},
    };
    for (const auto &geval : kGevallen) {
        SCOPED_TRACE(geval.licentie);
        EXPECT_EQ(TPNummerUitLicentieNr(QString::fromLatin1(geval.licentie)), QString::fromLatin1(geval.nummer));
    }
}
