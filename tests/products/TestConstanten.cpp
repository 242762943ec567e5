#include "products/constants/BlackboxValidatie.h"

#include "core/base/ProgramFormat.h"
#include "products/constants/Constanten.h"
#include "products/constants/HDNLookups.h"
#include "products/constants/ProductInfo.h"
#include "products/constants/ValWaardenBron.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ValWaarden.h"
#include "tests/products/ProductDbTestSupport.h"

#include <gmock/gmock.h>

namespace {

// Groups and HDN rows beyond the demonstration content: an SNS sub-lender
// below 256 and one above, a NOVAL sub-lender below 256, a company with the
// placeholder code AH, and two insurance rows that must not be found as
// they stand.
const char *const kExtraSql = R"(
INSERT INTO MaatschappijRelatie VALUES (411, 12);
INSERT INTO MaatschappijRelatie VALUES (411, 300);
INSERT INTO MaatschappijRelatie VALUES (410, 45);
INSERT INTO Maatschappij (GUID, Naam, HDNcode, actief) VALUES (50, 'Hulpmaatschappij', 'AH', 1);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief) VALUES ('PLOUD', 'Polder Oud', 2, 320, 0);
INSERT INTO Verzekering (code, Naam, VerzekeringsVorm, MaatschappijID, actief, HDNLXVersie) VALUES ('PLNUL', 'Polder Nul', 4, 320, 1, NULL);
)";

TestProductDbT &groepenDb()
{
    static TestProductDbT theDb{QString::fromLatin1(kExtraSql)};
    return theDb;
}

} // namespace

// ---- Fixed sets ----------------------------------------------------------------

TEST(ConstantenTest, LenderIdSetsHoldExactlyTheirIds)
{
    struct Case { const char *naam; bool (*test)(int); std::vector<int> in; std::vector<int> uit; };
    const Case cases[] = {
        {"ING", &ConstantenT::IsINGMij, {272, 274, 275, 276}, {273, 277, 3}},
        {"INGGroep", &ConstantenT::IsINGGroepMij, {3, 43, 187, 197, 265, 272, 276}, {273, 4}},
        {"Marktwaarde85", &ConstantenT::IsMarktwaarde85Mij, {86, 241, 292, 407}, {85, 351}},
        {"MijGroep86", &ConstantenT::IsMijGroep86, {86, 386, 387}, {388}},
        {"Nieuwbouw110", &ConstantenT::IsNieuwbouw110Mij, {129, 224, 322, 323}, {130}},
        {"NN", &ConstantenT::IsNNMij, {7, 256}, {8, 255}},
        {"WestlandUtrecht", &ConstantenT::IsWestlandUtrechtMij, {80, 363}, {81}},
        {"ABNAMRO", &ConstantenT::IsABNAMROMij, {169, 232, 347, 348}, {170}},
        {"ABNAMROZonderProvisie", &ConstantenT::IsABNAMROZonderProvisieMij, {347, 348}, {169}},
        {"ASR", &ConstantenT::IsASRMij, {320, 321}, {205}},
        {"ASRGroep", &ConstantenT::IsASRGroepMij, {205, 206, 255, 320, 321, 340}, {374}},
        {"ASRPersoneel", &ConstantenT::IsASRPersoneelMij, {374, 375, 376}, {377}},
        {"AMEVPersoneel", &ConstantenT::IsAMEVPersoneelMij, {377, 378, 379}, {376, 380}},
        {"DeltaLloyd", &ConstantenT::IsDeltaLloydMij, {259, 262, 303}, {258, 263}},
        {"ZL", &ConstantenT::IsZLMaatschappij, {186, 200, 203, 268}, {204}},
        {"MijGroep10", &ConstantenT::IsMijGroep10, {10, 178, 359}, {11}},
        {"MijGroep13", &ConstantenT::IsMijGroep13, {13, 38, 99, 107, 248, 266, 311}, {14}},
        {"MijGroep115", &ConstantenT::IsMijGroep115, {115, 188, 190, 271, 293}, {191}},
        {"MijGroep186", &ConstantenT::IsMijGroep186, {186, 248, 285, 286, 320}, {287}},
        // Both lists in use: the group and the staff lenders.
        {"MijGroep205", &ConstantenT::IsMijGroep205, {205, 206, 255, 320, 321, 340, 374, 379}, {373, 380}},
        {"MijGroep292", &ConstantenT::IsMijGroep292, {292, 351, 407}, {86, 293}},
        {"WelkeFD", &ConstantenT::IsWelkeFDMaatschappij, {292, 293, 294, 295, 301, 310, 384}, {296, 300}},
        {"DAK", &ConstantenT::IsDAKMaatschappij, {338, 386}, {339}},
    };
    for (const Case &c : cases) {
        for (int id : c.in)
            EXPECT_TRUE(c.test(id)) << c.naam << " " << id;
        for (int id : c.uit)
            EXPECT_FALSE(c.test(id)) << c.naam << " " << id;
    }
}

TEST(ConstantenTest, CodeSetsCompareExactlyExceptTheStaffArrangements)
{
    struct Case { const char *naam; bool (*test)(const QString &); std::vector<const char *> in; std::vector<const char *> uit; };
    const Case cases[] = {
        {"Aegon", &ConstantenT::IsAegonProduct, {"AEGLLH", "AEGOVR_OUD", "AEGVBWGHYP"}, {"aegllh", "AEG"}},
        {"AEGVBW", &ConstantenT::IsAEGVBWProduct, {"AEGVBW", "AEGVBWHYP"}, {"AEGLLH"}},
        {"ReaalBelegging", &ConstantenT::IsReaalBeleggingsProduct, {"REALDRGR", "REALOPST"}, {"REALRIS"}},
        {"ReaalRisico", &ConstantenT::IsReaalRisicoProduct, {"REALHYPRIS", "WLRISNET", "BLGRIS"}, {"REALKVB"}},
        {"OnderlingeGemengd", &ConstantenT::IsOnderlingeGemengdProduct, {"OLGEM", "OL76"}, {"OLDS"}},
        {"SNSFondsen", &ConstantenT::IsSNSFondsenArrangement, {"SNSDAF", "SNSBBEWOFF"}, {"SNSBR"}},
        {"HT", &ConstantenT::IsHTArrangement, {"HTST", "HTPST"}, {"HT"}},
        {"INGFM", &ConstantenT::IsINGFMProduct, {"INFM", "INWVFM"}, {"INFMEL"}},
        {"INGFMEL", &ConstantenT::IsINGFMELProduct, {"INFMEL", "INWVFMEL"}, {"INFM"}},
        {"INGBEL", &ConstantenT::IsINGBELProduct, {"INBEL", "INWVBEL"}, {"INBELEL"}},
        {"INGBELEL", &ConstantenT::IsINGBELELProduct, {"INBELEL", "INVBELEL"}, {"INBEL"}},
        {"INGBasis", &ConstantenT::IsINGBasisArrangement, {"IN", "INV", "INW", "INWV"}, {"INWW", "in"}},
        {"WestlandUtrecht", &ConstantenT::IsWestlandUtrechtProduct,
         {"WUAN", "WUVBEBEW", "WUBMAN", "WUBMVBEBEW", "WUSPX"}, {"WUBM", "WUXX", "WUBMXX", "wuan"}},
        {"ASRPersoneel", &ConstantenT::IsASRPersoneelArrangement, {"ASRB_PAM", "asrwt_pas"}, {"ASRB_PA"}},
        {"TAF", &ConstantenT::IsTAFProduct, {"TAFOVR", "TAFACEORV"}, {"TAFSOVRCL"}},
        {"Reservewaarde", &ConstantenT::HeeftReservewaarde, {"TAFOVR", "TAFSOVRCL"}, {"TAFACEORV"}},
        {"FloriusRisico", &ConstantenT::IsFloriusRisicoProduct, {"FLRR", "FLRRN", "FLRR2L"}, {"FLR"}},
        {"DELA", &ConstantenT::IsDELAProduct, {"DELALDP"}, {"DELA"}},
        {"DeltaLloydRisico", &ConstantenT::IsDeltaLloydRisicoProduct, {"DLORVWS"}, {"DLORV"}},
        {"LegalGeneralRisico", &ConstantenT::IsLegalGeneralRisicoProduct, {"LGORV"}, {"LGORVX"}},
        {"Falcon", &ConstantenT::IsFalconProduct,
         {"FALP", "FALP+", "FABP", "FABP+", "FADF+", "FAFP+", "FAHH", "ILHH", "NHPNPB", "FALZP+B"},
         {"falp", "FAL", "FALP++", "FOHB", "FOSH", "AEGLLH", ""}},
    };
    for (const Case &c : cases) {
        for (const char *code : c.in)
            EXPECT_TRUE(c.test(QString::fromLatin1(code))) << c.naam << " " << code;
        for (const char *code : c.uit)
            EXPECT_FALSE(c.test(QString::fromLatin1(code))) << c.naam << " " << code;
    }
}

TEST(ConstantenTest, FixedIdsAndCodes)
{
    EXPECT_EQ(ConstantenT::MijBLG, 18);
    EXPECT_EQ(ConstantenT::MijAegon, 128);
    EXPECT_EQ(ConstantenT::MijGMAC, 105);
    EXPECT_EQ(ConstantenT::MijGMAC2, 106);
    EXPECT_EQ(ConstantenT::MijABNAMRO, 169);
    EXPECT_EQ(ConstantenT::MijId355, 355);
    EXPECT_EQ(ConstantenT::MijSNSBank, 167);
    EXPECT_EQ(ConstantenT::CodeBeleggingsRekeningGoudse, QStringLiteral("BRGDS"));
    EXPECT_EQ(ConstantenT::CodeBeleggingsRekeningVierlander, QStringLiteral("BR4LAND"));
    EXPECT_EQ(ConstantenT::CodeGoudseFlexx, QStringLiteral("TUUL"));
    EXPECT_EQ(ConstantenT::getNNEKCode(), QStringLiteral("BRNNEK"));
    EXPECT_EQ(ConstantenT::CodeArrangementAEGONCombinatie, QStringLiteral("AEGCMB"));
}

// ---- Groups of the product database -------------------------------------------

TEST(ConstantenTest, GroupsComeFromTheRelationsAndHoldNoIdOf256OrMore)
{
    ConstantenT constanten(groepenDb().db());
    const auto sns = constanten.GetSNSMaatschappijen();
    EXPECT_TRUE(sns.test(12));
    EXPECT_TRUE(sns.test(167));
    EXPECT_EQ(sns.count(), 2u);
    EXPECT_TRUE(constanten.IsSNSMij(167));
    EXPECT_TRUE(constanten.IsSNSMij(283));
    EXPECT_FALSE(constanten.IsSNSMij(300)); // in the table, but 256 or more
    EXPECT_FALSE(constanten.IsSNSMij(45));

    EXPECT_TRUE(constanten.inGroepNOVAL(45));
    EXPECT_TRUE(constanten.IsNOVALMij(277));
    EXPECT_FALSE(constanten.inGroepNOVAL(290)); // a sub-lender of 256 or more
    EXPECT_FALSE(constanten.inGroepNOVAL(12));

    // A head code the database lacks gives an empty group; case is ignored.
    EXPECT_TRUE(constanten.GetUCBMaatschappijen().none());
    EXPECT_EQ(constanten.groep(QStringLiteral("noval")), constanten.GetNOVALMaatschappijen());
    EXPECT_FALSE(constanten.inGroep(QStringLiteral("SNS"), -1));
    EXPECT_FALSE(constanten.inGroep(QStringLiteral("SNS"), 1000));
}

// ---- HDN lookups ------------------------------------------------------------------

TEST(HDNLookupsTest, CodesAndNamesWithTheirFallbacks)
{
    ProductDb &db = groepenDb().db();
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("Kustlicht")), QStringLiteral("KL"));
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("  kUSTLICHT ")), QStringLiteral("KL"));
    // The lender's former name still finds it (a dossier of an older release).
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("Argenta")), QStringLiteral("KL"));
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("  aRGENTA ")), QStringLiteral("KL"));
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("Onbestaande Bank")), QStringLiteral("ZZ"));
    EXPECT_EQ(GetHDNMaatschappijCode(db, QString()), QStringLiteral("ZZ"));

    EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, QStringLiteral("oranjebank")), QStringLiteral("OB Oranjebank"));
    EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, QStringLiteral("ing")), QStringLiteral("OB Oranjebank"));
    EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, QStringLiteral("Onbestaande Bank")), QStringLiteral("ZZ Anders"));

    EXPECT_EQ(GetHDNMaatschappijGUID(db, QStringLiteral("SNS Bank")), QStringLiteral("167"));
    EXPECT_EQ(GetHDNMaatschappijGUID(db, QStringLiteral("Anders")), QString()); // ZZ has no company
    EXPECT_EQ(GetHDNMaatschappijGUID(db, QStringLiteral("Onbestaande Bank")), QString());
    // A name is a value, never part of the statement.
    EXPECT_EQ(GetHDNMaatschappijCode(db, QStringLiteral("x' OR '1'='1")), QStringLiteral("ZZ"));
}

TEST(HDNLookupsTest, InsurerNameFallsBackForPlaceholdersAndUnknownIds)
{
    ProductDb &db = groepenDb().db();
    const QString algemeen = QStringLiteral("Algemene Verzekering mij");
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 320), QStringLiteral("ASR Woongerust"));
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 86), QStringLiteral("Kustlicht"));
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 6), algemeen);   // XX
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 0), algemeen);   // ZZ
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 50), algemeen);  // AH
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 355), algemeen); // code VH not in the HDN table
    EXPECT_EQ(GetHDNVerzekeraarNaam(db, 9999), algemeen);
}

TEST(HDNLookupsTest, CompanyListLeavesOutThePlaceholders)
{
    EXPECT_EQ(GetHDNMaatschappijen(groepenDb().db()),
              (QStringList{QStringLiteral("Kustlicht"), QStringLiteral("Oranjebank"), QStringLiteral("SNS Bank"),
                           QStringLiteral("Noorderlicht Hypotheken"), QStringLiteral("ASR Woongerust")}));
}

// ---- Insurance product records ---------------------------------------------------------

// The shipped products reach the comparer's fund switch: a Falcon capital
// insurance with PlusGarantie is offered to it, with funds of its own.
TEST(ProductInfoTest, AShippedFalconPlusGuaranteeCapitalInsuranceIsInTheComparer)
{
    VerzekeringenLijstBBT lijst(groepenDb().db());
    auto info = GetVerzekeringInfo(lijst, QStringLiteral("FAFP+"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->VerzekeringsVorm, 1) << "a capital insurance";
    EXPECT_TRUE(info->CompatibelPremieVergelijker);
    EXPECT_TRUE(ConstantenT::IsFalconProduct(info->code));
}

// The shipped AEGON term-life insurance: its policy page asks the HDN
// question, and its LX has the insurer's receiver.
TEST(ProductInfoTest, AegonsTermLifeTakesHDNApplications)
{
    VerzekeringenLijstBBT lijst(groepenDb().db());
    auto info = GetVerzekeringInfo(lijst, QStringLiteral("AEGOVR"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->VerzekeringsVorm, 4) << "a term-life insurance";
    EXPECT_TRUE(info->MagHDNLevenaanvragen);
    EXPECT_EQ(info->HDNOntvangercode, QStringLiteral("AEL01"));
}

TEST(ProductInfoTest, ActiveRowOfACodeInAnyCase)
{
    VerzekeringenLijstBBT lijst(groepenDb().db());
    auto info = GetVerzekeringInfo(lijst, QStringLiteral("plris"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->code, QStringLiteral("PLRIS"));
    EXPECT_EQ(info->VerzekeringsVorm, 4);
    EXPECT_FALSE(info->isBancair);
    EXPECT_TRUE(info->CompatibelPremieVergelijker);
    EXPECT_TRUE(info->MagHDNLevenaanvragen);
    EXPECT_EQ(info->HDNCodeProduct, QStringLiteral("ORV"));
    EXPECT_EQ(info->HDNMaatschappijCode, QStringLiteral("PL"));
    EXPECT_EQ(info->HDNLXNummer, QStringLiteral("LX01"));
    EXPECT_EQ(info->HDNLXVersie, 12);
    EXPECT_EQ(info->HDNOntvangercode, QStringLiteral("PLL01"));

    auto bancair = GetVerzekeringInfo(lijst, QStringLiteral("ZBBSR"));
    ASSERT_TRUE(bancair);
    EXPECT_TRUE(bancair->isBancair);
    EXPECT_EQ(bancair->HDNLXVersie, -1);
    auto zonderVersie = GetVerzekeringInfo(lijst, QStringLiteral("PLNUL"));
    ASSERT_TRUE(zonderVersie);
    EXPECT_EQ(zonderVersie->HDNLXVersie, -1);

    EXPECT_FALSE(GetVerzekeringInfo(lijst, QStringLiteral("PLOUD"))); // inactive
    EXPECT_FALSE(GetVerzekeringInfo(lijst, QStringLiteral("ONBEKEND")));
    EXPECT_FALSE(GetVerzekeringInfo(lijst, QString()));
}

// ---- Message catalogue -------------------------------------------------------------------

TEST(BlackboxMeldingenTest, AnUnsortedListIsNotSearched)
{
    BlackboxMeldingenT meldingen;
    meldingen.voegToe(200, QStringLiteral("Tweede"), 2);
    meldingen.voegToe(100, QStringLiteral("Eerste"), 1);
    EXPECT_EQ(meldingen.getNivo(100), 0);
    EXPECT_EQ(meldingen.notitie(), QStringLiteral("De lijst meldingen is niet gesorteerd. Zoeken niet mogelijk"));
    QString tekst;
    EXPECT_FALSE(meldingen.getTekst(100, 1, tekst));
    EXPECT_EQ(tekst, QStringLiteral("SYSTEEMFOUT: De lijst meldingen is niet gesorteerd. Zoeken niet mogelijk."));

    meldingen.sorteer();
    EXPECT_EQ(meldingen.getNivo(100), 1);
    EXPECT_TRUE(meldingen.notitie().isEmpty());
    // The first message at or above the code.
    EXPECT_EQ(meldingen.getNivo(150), 2);
    EXPECT_EQ(meldingen.getNivo(50), 1);
    EXPECT_EQ(meldingen.getNivo(201), 0);
    // Adding unsorts it again.
    meldingen.voegToe(300, QStringLiteral("Derde"), 3);
    EXPECT_EQ(meldingen.getNivo(300), 0);
}

TEST(BlackboxMeldingenTest, PlaceholdersAreFilledByTheirFormatLetter)
{
    BlackboxMeldingenT meldingen;
    meldingen.voegToe(1, QStringLiteral("Bedrag #C te hoog."), 2);
    meldingen.voegToe(2, QStringLiteral("Verhouding #D."), 1);
    meldingen.voegToe(3, QStringLiteral("Looptijd #N maanden."), 1);
    meldingen.voegToe(4, QStringLiteral("Rente #R."), 1);
    meldingen.voegToe(5, QStringLiteral("Naam #S."), 1);
    meldingen.voegToe(6, QStringLiteral("Zonder plaats."), 1);
    meldingen.sorteer();
    struct Case { int code; QVariant waarde; const char *verwacht; };
    const Case cases[] = {
        {1, 1234.565, "Bedrag € 1.234,56 te hoog."},
        {1, 64500, "Bedrag € 64.500 te hoog."},
        {1, 62373.0, "Bedrag € 62.373 te hoog."},
        {1, 1273.49, "Bedrag € 1.273,49 te hoog."},
        {1, 1273.5, "Bedrag € 1.273,50 te hoog."},
        {1, 999.999, "Bedrag € 1.000 te hoog."},
        {1, 1250000, "Bedrag € 1.250.000 te hoog."},
        {1, -1500.5, "Bedrag € -1.500,50 te hoog."},
        {2, 12.345, "Verhouding 12,34."},
        {2, 3, "Verhouding 3,00."},
        {3, 359.5, "Looptijd 360 maanden."},
        {3, 360, "Looptijd 360 maanden."},
        {4, 4.123456, "Rente 4,1235."},
        {5, QStringLiteral("Kustlicht"), "Naam Kustlicht."},
        {6, 7, "Zonder plaats."},
    };
    // The adviser reads Dutch figures also when the program exchanges
    // numbers with points.
    for (const ProgramFormatSettingsT &instelling :
         {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        const ScopedProgramFormatSettingsT scope(instelling);
        for (const Case &c : cases) {
            QString tekst;
            EXPECT_TRUE(meldingen.getTekst(c.code, c.waarde, tekst)) << c.code;
            EXPECT_EQ(tekst, QString::fromUtf8(c.verwacht)) << c.code << " " << instelling.DecimalSeparator.toLatin1();
        }
    }
    QString tekst;
    EXPECT_TRUE(meldingen.getTekst(3, QStringLiteral("veel"), tekst));
    EXPECT_EQ(tekst, QStringLiteral("Looptijd veel maanden.\r\nSYSTEEMFOUT: de waarde die moet worden ingevuld is "
                                    "niet van het goede datatype."));
    EXPECT_FALSE(meldingen.getTekst(999, 1, tekst));
    EXPECT_EQ(tekst, QStringLiteral("Onbekende fout 999 gevonden."));
}

TEST(BlackboxMeldingenTest, CatalogueOfTheProductDatabaseIsSorted)
{
    BlackboxMeldingenT meldingen = BlackboxMeldingenT::lees(sharedTestProductDb());
    EXPECT_TRUE(meldingen.gesorteerd());
    // A text for every code the lender checks raise.
    EXPECT_GE(meldingen.aantal(), 150);
    EXPECT_EQ(meldingen.getNivo(1), 2);
    EXPECT_EQ(meldingen.getNivo(159), 1);
    QString tekst;
    EXPECT_TRUE(meldingen.getTekst(1, 360, tekst));
    EXPECT_EQ(tekst, QStringLiteral("De looptijd is langer dan de geldverstrekker toestaat: maximaal 360 maanden."));
    // The construction's validation shows these texts as they come: Dutch
    // amounts, whether the limit is whole or has cents.
    const struct
    {
        int code;
        double waarde;
        const char *verwacht;
    } meldingenVanDeBouw[] = {
        {62, 64500.0, "Er is een overlijdensrisicodekking van € 64.500 op beide levens nodig; de opgegeven dekking "
                      "is te laag."},
        {61, 62373.0, "Er is een overlijdensrisicodekking van € 62.373 op het leven van de cliënt nodig; de "
                      "opgegeven dekking is te laag."},
        {24, 1250000.5, "De hypotheek is hoger dan het maximum van de geldverstrekker van € 1.250.000,50."},
        {124, 1273.49, "De borgtochtprovisie NHG klopt niet: die moet € 1.273,49 zijn."},
        {118, 15000.0, "Met de verbouwing van € 15.000 is de hypotheek hoger dan de geldverstrekker toestaat op de "
                       "executiewaarde van de woning zonder verbouwing."},
        {159, 2400.0, "Het deel van de hypotheek boven 75% van de executiewaarde vraagt een extra aflossing van "
                      "€ 2.400 per jaar."},
    };
    for (const auto &m : meldingenVanDeBouw) {
        EXPECT_TRUE(meldingen.getTekst(m.code, m.waarde, tekst)) << m.code;
        EXPECT_EQ(tekst, QString::fromUtf8(m.verwacht)) << m.code;
    }
}

// ---- Rule records ----------------------------------------------------------------------

TEST(BlackboxValidatieTest, EachSetterFillsEveryForm)
{
    BlackboxValidatieT regel(57, QStringLiteral("NHGVERPLICHT"));
    regel.setBoolean(true);
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Boolean);
    EXPECT_EQ(regel.waardeTekst, QStringLiteral("TRUE"));
    EXPECT_EQ(regel.waardeInteger, 1);
    EXPECT_EQ(regel.waardeFloat, 1.0);
    EXPECT_TRUE(regel.waardeBoolean);
    regel.setBoolean(false);
    EXPECT_EQ(regel.waardeTekst, QStringLiteral("FALSE"));
    EXPECT_EQ(regel.waardeInteger, 0);

    regel.setDatum(46023.6); // 01-01-2026 14:24 rounds to the next day
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Datum);
    EXPECT_EQ(regel.waardeInteger, 46024);
    EXPECT_EQ(regel.waardeFloat, 46024.0);
    EXPECT_EQ(regel.ruweWaarde, 46023.6);
    EXPECT_EQ(regel.waardeTekst, QStringLiteral("02-01-2026"));

    regel.setFloat(2.5);
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Float);
    EXPECT_EQ(regel.waardeInteger, 2); // half to even
    EXPECT_EQ(regel.waardeTekst, QStringLiteral("2,5"));
    EXPECT_TRUE(regel.waardeBoolean);

    regel.setInteger(7);
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Integer);
    EXPECT_EQ(regel.waardeTekst, QStringLiteral("7"));
    EXPECT_EQ(regel.waardeFloat, 7.0);

    regel.setTekst(QStringLiteral("12,75"));
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Tekst);
    EXPECT_EQ(regel.waardeFloat, 12.75);
    EXPECT_EQ(regel.waardeInteger, 13);

    regel.setLeeg();
    EXPECT_TRUE(regel.leeg);
    EXPECT_EQ(regel.soort, BlackboxValidatieT::Leeg);
    EXPECT_EQ(regel.waardeInteger, 0);
    EXPECT_TRUE(regel.waardeTekst.isEmpty());
    EXPECT_EQ(regel.ValID, 57);
}

// ---- Catalogue source --------------------------------------------------------------------

TEST(ValWaardenBronTest, AnswersTheProductDatabasesValuesOrTheDefault)
{
    ValWaardenT waarden(sharedTestProductDb());
    auto bron = std::make_shared<ValWaardenBronT>(waarden);
    EXPECT_DOUBLE_EQ(bron->waarde(196, 1.0), 0.004);
    EXPECT_DOUBLE_EQ(bron->waarde(12345, 2.5), 2.5);
    ProductValuesSourceT::setCurrent(bron);
    EXPECT_DOUBLE_EQ(ProductValuesSourceT::current()->waarde(287, 0), 470000);
    ProductValuesSourceT::setCurrent(nullptr);
    EXPECT_DOUBLE_EQ(ProductValuesSourceT::current()->waarde(287, 7), 7);
}

// The numbered values of the process-wide database follow its path: a value
// read before the path changes never hides the new database's, and a table
// handed out before stays readable.
TEST(ValWaardenInstanceTest, FollowsThePathOfTheProcessWideDatabase)
{
    TestProductDbT eerste(QStringLiteral("INSERT OR REPLACE INTO WaardenAllerlei (ID, waarde) VALUES (9901, 1.5);"));
    TestProductDbT tweede(QStringLiteral("INSERT OR REPLACE INTO WaardenAllerlei (ID, waarde) VALUES (9901, 2.5);"));

    // Gives the earlier path back at the end, after the second change.
    const ScopedProductDbPadT pad(eerste.path());
    const ValWaardenT &eerder = ValWaardenT::Instance();
    EXPECT_DOUBLE_EQ(eerder.GetWaarde(9901, 0.0), 1.5);
    EXPECT_EQ(&ValWaardenT::Instance(), &eerder) << "read once while the path stays";

    ProductDb::instance().setPath(tweede.path());
    EXPECT_DOUBLE_EQ(ValWaardenT::Instance().GetWaarde(9901, 0.0), 2.5);
    EXPECT_DOUBLE_EQ(eerder.GetWaarde(9901, 0.0), 1.5);
}
