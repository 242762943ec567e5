#include "core/catalogue/DossierEnums.h"
#include "core/catalogue/InsuranceEnums.h"
#include "core/catalogue/LoanEnums.h"
#include "core/catalogue/ObligationEnums.h"
#include "core/catalogue/PersonEnums.h"
#include "core/catalogue/ProductKenmerken.h"
#include "core/catalogue/ProductValuesSource.h"
#include "core/catalogue/PropertyEnums.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "tests/core/catalogue/CatalogueExpectations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

TEST(Catalogue, EveryEnumerationHasTheShapeOfItsTable)
{
    EXPECT_EQ(std::size(kEnumerationExpectations), 124u);
    std::set<std::string> names;
    for (const auto &expected : kEnumerationExpectations) {
        EXPECT_TRUE(names.insert(expected.name).second) << expected.name;
        verifyEnumerationShape(expected);
    }
}

TEST(Catalogue, ValuesAreCodesNotPositions)
{
    const auto &nationaliteit = NationaliteitTypeEnumerationT::getInstance();
    EXPECT_EQ(nationaliteit.displayNameForIndex(0), QStringLiteral("Albanees"));
    EXPECT_EQ(nationaliteit.valueForIndex(0), 1);
    EXPECT_EQ(nationaliteit.displayNameForIndex(1), QStringLiteral("Andorrese"));
    EXPECT_EQ(nationaliteit.valueForIndex(1), 0);

    const auto &inkomen = InkomenSoortEnumerationT::getInstance();
    EXPECT_LT(inkomen.indexForValue(6), inkomen.indexForValue(4))
        << "Seizoenswerk before Overig vast inkomen";
    EXPECT_EQ(inkomen.displayNameForValue(6), QStringLiteral("Seizoenswerk"));
    EXPECT_EQ(inkomen.displayNameForValue(4), QStringLiteral("Overig vast inkomen"));

    EXPECT_EQ(
        BrancheTypeEnumerationT::getInstance().valueForDisplayName(QStringLiteral("99 Onbekend")),
        18);

    const auto &bg = NatwaarborgBGTypeEnumerationT::getInstance();
    EXPECT_EQ(bg.indexForValue(4) + 1, bg.indexForValue(3));
    EXPECT_EQ(bg.displayNameForValue(4), QStringLiteral("Garantieopdracht nieuwbouw"));

    const auto &koppeling = KoppelingBestaandEnumerationT::getInstance();
    EXPECT_EQ(koppeling.indexForValue(27) + 1, koppeling.indexForValue(26));

    const auto &herstel = HerstelAdviesKeuzeEnumerationT::getInstance();
    EXPECT_EQ(herstel.valueForIndex(2), 4);
    EXPECT_EQ(herstel.displayNameForIndex(2),
              QStringLiteral("Vervangen huidige polis door een nieuw product met dezelfde premie"));

    const auto &doelFitrex = TaxatieDoelFitrexEnumerationT::getInstance();
    EXPECT_EQ(doelFitrex.displayNameForValue(6), QStringLiteral("Erfenis"));
    EXPECT_EQ(doelFitrex.displayNameForValue(7), QStringLiteral("Scheiding"));
    EXPECT_LT(doelFitrex.indexForValue(7), doelFitrex.indexForValue(5));

    EXPECT_EQ(TaxatieVerbouwingFitrexEnumerationT::getInstance().valueForDisplayName(
                  QStringLiteral("Ja")),
              0);
    EXPECT_EQ(ELQscenarioTypeEnumerationT::getInstance().displayNameForIndex(0),
              QStringLiteral("Geen"));
}

TEST(Catalogue, TextsAreKeptExactlyAsStored)
{
    EXPECT_EQ(AOVKortingEnumerationT::getInstance().displayNameForValue(4), QStringLiteral(" 10%"));
    EXPECT_EQ(AOVKortingEnumerationT::getInstance().displayNameForValue(13),
              QStringLiteral(" 10%"));
    EXPECT_EQ(AOVKortingEnumerationT::getInstance().displayNameForValue(11),
              QStringLiteral("  0%"));
    EXPECT_EQ(TaxatieTypeviaHDNEnumerationT::getInstance().displayNameForValue(9),
              QStringLiteral("Anders)"));
    EXPECT_EQ(TaxatieDoelEnumerationT::getInstance().displayNameForValue(6),
              QStringLiteral("Anders)"));
    EXPECT_EQ(VerhuurTypeTypeEnumerationT::getInstance().displayNameForValue(3),
              QStringLiteral("gedeeltelijke verhuur (kamer, etage)"));
    EXPECT_EQ(VerkoopPromillageTypeEnumerationT::getInstance().displayNameForValue(4),
              QStringLiteral("1,00"));
    EXPECT_EQ(MidOfficeStatusEnumerationT::getInstance().displayNameForValue(0), QString());
    const auto &taxatie = TaxatieTypeEnumerationT::getInstance();
    EXPECT_EQ(taxatie.displayNameForValue(10).section(u';', 1), QStringLiteral("295"));
    EXPECT_EQ(taxatie.displayNameForValue(0), QStringLiteral("Taxatie"));
    for (int i = 0; i < FilterStringTypeEnumerationT::getInstance().count(); ++i)
        EXPECT_TRUE(
            FilterStringTypeEnumerationT::getInstance().displayNameForIndex(i).endsWith(u':'));
    const auto &afloswijze = VerplichtingAfloswijzeEnumerationT::getInstance();
    EXPECT_EQ(afloswijze.displayNameForValue(5), QStringLiteral("1,0% van uitstaand saldo"));
    EXPECT_EQ(afloswijze.displayNameForValue(2), QStringLiteral("2,5% van uitstaand saldo"));
    EXPECT_EQ(afloswijze.valueForDisplayName(QStringLiteral("1,0% van uitstaand saldo")), 5);
    EXPECT_EQ(afloswijze.allValues(), ValueSetT::range(0, 10));
    EXPECT_EQ(VerplichtingAflossenEnumerationT::getInstance().displayNameForValue(0),
              QStringLiteral("Niet aflossen"));
}

TEST(Catalogue, AOVUitkeringsduurTextIsItsValue)
{
    const auto &duur = AOVUitkeringsduurEnumerationT::getInstance();
    ASSERT_EQ(duur.count(), 31);
    for (int i = 0; i < duur.count(); ++i) {
        EXPECT_EQ(duur.valueForIndex(i), i);
        EXPECT_EQ(duur.displayNameForIndex(i), QString::number(i));
    }
}

TEST(Catalogue, LenderConditionsShareTheirFirstFourAnswers)
{
    const EnumerationT *conditions[] = {&VerlengingOfferteEnumerationT::getInstance(),
                                        &RenteOpslagEnumerationT::getInstance(),
                                        &VerhuisRegelingEnumerationT::getInstance(),
                                        &DoorgeefRegelingEnumerationT::getInstance(),
                                        &PasseerRenteEnumerationT::getInstance(),
                                        &BoetevrijAflossenEnumerationT::getInstance(),
                                        &OrvVerplichtEnumerationT::getInstance(),
                                        &AflossingsVrijEnumerationT::getInstance(),
                                        &EuriborRenteEnumerationT::getInstance()};
    const QString common[] = {QStringLiteral("Onbekend"), QStringLiteral("N.v.t."),
                              QStringLiteral("Nee"), QStringLiteral("Ja")};
    for (const EnumerationT *e : conditions)
        for (int value = 0; value < 4; ++value)
            EXPECT_EQ(e->displayNameForValue(value), common[value]);
    const auto &middeling = RenteMiddelingEnumerationT::getInstance();
    EXPECT_EQ(middeling.displayNameForValue(1), QStringLiteral("Niet Mogelijk"));
    EXPECT_EQ(middeling.displayNameForValue(4), QStringLiteral("N.v.t."));
}

TEST(Catalogue, StatusesShareTextsUnderDifferentValues)
{
    const auto &hk = HKStatusEnumerationT::getInstance();
    const auto &tp = TPStatusEnumerationT::getInstance();
    const std::tuple<const char *, int, int> cases[] = {
        {"Aangepast", 5, 4}, {"Afgewezen", 3, 5}, {"Afgerond", 6, 6}};
    for (auto [text, hkValue, tpValue] : cases) {
        EXPECT_EQ(hk.valueForDisplayName(QString::fromUtf8(text)), hkValue) << text;
        EXPECT_EQ(tp.valueForDisplayName(QString::fromUtf8(text)), tpValue) << text;
    }
}

TEST(Nationaliteit, TwoEnumerationsOverOneTable)
{
    const auto &nationaliteit = NationaliteitTypeEnumerationT::getInstance();
    const auto &land = LandWerkgeverTypeEnumerationT::getInstance();
    EXPECT_EQ(nationaliteit.displayNameForValue(26), QStringLiteral("Nederlander, Nederlandse"));
    EXPECT_EQ(land.displayNameForValue(26), QStringLiteral("Nederland"));
    const int row = nationaliteit.indexForValue(26);
    EXPECT_EQ(nationaliteit.extraTextForIndex(row), QStringLiteral("Nederland"));
    EXPECT_EQ(land.extraTextForIndex(row), QStringLiteral("Nederlander, Nederlandse"));
    EXPECT_EQ(land.count(), 77);
}

TEST(Nationaliteit, LandCodes)
{
    const std::pair<int, const char *> cases[] = {{26, "NL"}, {35, "ZZ"}, {1, "AL"},  {0, "AD"},
                                                  {62, "US"}, {13, "GB"}, {77, "ZZ"}, {-1, "ZZ"}};
    for (auto [value, code] : cases)
        EXPECT_EQ(NationaliteitTypeEnumerationT::getLandCode(value), QString::fromUtf8(code))
            << value;
}

TEST(LegitimatieSoort, ValueForText)
{
    const std::pair<const char *, int> cases[] = {{"  Paspoort ", 1},
                                                  {"rijbewijs", 2},
                                                  {"TOERISTENKAART", 3},
                                                  {"\tvisum\n", 4},
                                                  {"Identiteitskaart", 5},
                                                  {"Europese identiteitskaart", 6},
                                                  {"ID-kaart", 0},
                                                  {"identiteitskaart europese", 0},
                                                  {"", 0},
                                                  {"pas poort", 0}};
    for (auto [text, value] : cases)
        EXPECT_EQ(LegitimatieSoortEnumerationT::valueForText(QString::fromUtf8(text)), value)
            << text;
}

TEST(AegonProvisie, HDNCode)
{
    EXPECT_EQ(AegonProvisieEnumerationT::getHDNCode(1),
              QStringLiteral("AE001 AP 2,00; DP 0.090; Korting AF 0,00 RE 0,000"));
    EXPECT_EQ(AegonProvisieEnumerationT::getHDNCode(23),
              QStringLiteral("AE023 AP 0,48: DP 0,048: Korting AF 0,00 RE 0,000"));
    EXPECT_EQ(AegonProvisieEnumerationT::getHDNCode(0), QString());
    EXPECT_EQ(AegonProvisieEnumerationT::getHDNCode(24), QString());
}

TEST(KoppelingBestaand, ReportSentence)
{
    EXPECT_EQ(KoppelingBestaandEnumerationT::getOmschrijving(0), QStringLiteral("n.v.t."));
    EXPECT_EQ(
        KoppelingBestaandEnumerationT::getOmschrijving(26),
        QStringLiteral(
            "Dit product wordt stopgezet. Eventueel opgebouwd vermogen kan vrij worden besteed."));
    EXPECT_EQ(KoppelingBestaandEnumerationT::getOmschrijving(29), QString());
}

TEST(AOVKorting, Percentage)
{
    const std::pair<int, double> cases[] = {
        {0, 0},   {1, 2.5},  {2, 5},   {3, 7.5}, {4, 10}, {5, 12.5}, {6, 15},  {7, 17.5},
        {8, 20},  {9, 22.5}, {10, 25}, {11, 0},  {12, 5}, {13, 10},  {14, 15}, {15, 20},
        {16, 25}, {17, 30},  {18, 35}, {19, 40}, {20, 0}, {-1, 0}};
    for (auto [value, percentage] : cases)
        EXPECT_DOUBLE_EQ(getKortingsPercentage(value), percentage) << value;
}

TEST(ZAO1e2ejaarsalaris, Percentages)
{
    const std::tuple<int, double, double> cases[] = {{0, 100, 70}, {1, 95, 75}, {2, 90, 80},
                                                     {3, 85, 85},  {4, 70, 70}, {5, 0, 0}};
    for (auto [value, eerste, tweede] : cases) {
        EXPECT_DOUBLE_EQ(ZAO1e2ejaarsalarisEnumerationT::getPercentageEersteJaar(value), eerste)
            << value;
        EXPECT_DOUBLE_EQ(ZAO1e2ejaarsalarisEnumerationT::getPercentageTweedeJaar(value), tweede)
            << value;
    }
}

TEST(AOVProduct, GeenSelectie)
{
    EXPECT_TRUE(AOVProductEnumerationT::isGeenSelectie(0));
    EXPECT_FALSE(AOVProductEnumerationT::isGeenSelectie(8));
}

TEST(VermogenSoort, MetDetails)
{
    for (int value = -1; value <= 9; ++value) {
        const bool expected =
            value == 1 || value == 2 || value == 4 || value == 5 || value == 7 || value == 8;
        EXPECT_EQ(isVermogenSoortMetDetails(value), expected) << value;
    }
}

TEST(RisicoKlasse, ReturnInTenthsOfAPercent)
{
    const auto &klasse = RisicoKlasseEnumerationT::getInstance();
    const int row =
        klasse.indexForValue(klasse.valueForDisplayName(QStringLiteral("Neutraal (4,9%)")));
    EXPECT_DOUBLE_EQ(klasse.assignedValueForIndex(row) / 10, 4.9);
    EXPECT_DOUBLE_EQ(UitkeringsTermijnEnumerationT::getInstance().assignedValueForIndex(3), 12);
    EXPECT_DOUBLE_EQ(LijfrenteOverlijdenDekkingEnumerationT::getInstance().assignedValueForIndex(3),
                     610);
}

// Product values as the product database would give them, recording the questions.
class RecordingValuesT : public ProductValuesSourceT
{
public:
    double waarde(int anId, double aDefault) const override
    {
        asked[anId] = aDefault;
        return anId == 142 ? 9.5 : aDefault;
    }
    mutable std::map<int, double> asked;
};

class Rendement : public ::testing::Test
{
protected:
    void TearDown() override { ProductValuesSourceT::setCurrent(nullptr); }
};

TEST_F(Rendement, DefaultsWithoutProductData)
{
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(1, 5, 7), 4.63);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(2, 5, 7), 7);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(1, 1, 4), 7);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(2, 4, 8), 6.71);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(3, 9, 6), 3.7);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(1, 0, 5), 7);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(1, 10, 5), 7);
}

TEST_F(Rendement, ReadsTheNumberedProductValue)
{
    auto values = std::make_shared<RecordingValuesT>();
    ProductValuesSourceT::setCurrent(values);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(1, 5, 7), 9.5);
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(2, 1, 5), 6.5);
    EXPECT_EQ(values->asked, (std::map<int, double>{{142, 4.63}, {147, 6.5}}));
    EXPECT_DOUBLE_EQ(ING_VPHfondsenEnumerationT::getRendement(2, 5, 7), 7);
    EXPECT_EQ(values->asked.size(), 2u) << "no question for a combination without a number";
}

TEST(ProfielNaam, ProviderNames)
{
    const auto &namen = NamenBeleggingsProfielEnumerationT::getInstance();
    EXPECT_EQ(namen.getProfielNaam(1, QStringLiteral("sns")),
              QStringLiteral("SNS Groen (zeer defensief)"));
    EXPECT_EQ(namen.getProfielNaam(3, QStringLiteral("SNS")), QStringLiteral("Gematigd defensief"));
    EXPECT_EQ(namen.getProfielNaam(1, QStringLiteral("SNSMA")), QStringLiteral("Zeer defensief"));
    EXPECT_EQ(namen.getProfielNaam(7, QStringLiteral("snsdrr")),
              QStringLiteral("SNS Paars (zeer offensief)"));
    EXPECT_EQ(namen.getProfielNaam(8, QStringLiteral("SNS")),
              QStringLiteral("SNS Paars 2 (extreem offensief)"));
    EXPECT_EQ(namen.getProfielNaam(5, QStringLiteral("XYZ")), QStringLiteral("Gematigd Offensief"));
    EXPECT_EQ(namen.getProfielNaam(6, QStringLiteral("NNEK")), QStringLiteral("Dynamisch"));
    EXPECT_EQ(namen.getProfielNaam(0, QStringLiteral("SNS")), QString());
    EXPECT_EQ(namen.getProfielNaam(9, QStringLiteral("SNS")), QString());
}

TEST(ProductKenmerk, ParseLookUpAndExtend)
{
    ProductKenmerkClassT kenmerken;
    kenmerken.setTekst(QStringLiteral("3=1#7=2#"));
    EXPECT_EQ(kenmerken.getWaarde(7), 2);
    EXPECT_EQ(kenmerken.getWaarde(3), 1);
    EXPECT_EQ(kenmerken.getWaarde(5), 0);
    kenmerken.setWaarde(5, 4);
    EXPECT_EQ(kenmerken.getTekst(), QStringLiteral("3=1#7=2#5=4#"));
    kenmerken.setWaarde(3, -6);
    EXPECT_EQ(kenmerken.getTekst(), QStringLiteral("3=-6#7=2#5=4#"));
    EXPECT_EQ(kenmerken.getWaarde(3), -6);
}

TEST(ProductKenmerk, UnclosedAndOddEntries)
{
    ProductKenmerkClassT kenmerken;
    kenmerken.setTekst(QStringLiteral("3=1#7=2"));
    EXPECT_EQ(kenmerken.getWaarde(3), 1);
    EXPECT_EQ(kenmerken.getWaarde(7), 0);
    EXPECT_EQ(kenmerken.getTekst(), QStringLiteral("3=1#7=2"))
        << "the text stays as given until a change";

    kenmerken.setTekst(QStringLiteral("zonder#4=x#13=5#"));
    EXPECT_EQ(kenmerken.getWaarde(4), 0);
    EXPECT_EQ(kenmerken.getWaarde(13), 5);
    EXPECT_EQ(kenmerken.getWaarde(1), 0) << "no partial key match";
    kenmerken.setWaarde(4, 8);
    EXPECT_EQ(kenmerken.getTekst(), QStringLiteral("zonder#4=8#13=5#"));

    ProductKenmerkClassT leeg;
    EXPECT_EQ(leeg.getTekst(), QString());
    EXPECT_EQ(leeg.getWaarde(0), 0);
}

} // namespace
