// The calculation record the Falcon modules fill: the policy fields, the
// persons and covers, the funds, the product block, the commission and the
// personal details of the current situation.

#include "core/base/Clock.h"
#include "core/base/ProgramFormat.h"
#include "products/contract/HuidigeSituatieGegevens.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/falcon/FalconTestSupport.h"


namespace {

BlackBoxFondsT falconFonds(const QString &aCode, double aDeelname, const QString &aGuid = QString())
{
    BlackBoxFondsT f;
    f.GUID = aGuid.isEmpty() ? aCode : aGuid;
    f.Code = aCode;
    f.Naam = QStringLiteral("Fonds ") + aCode;
    f.Deelname = aDeelname;
    f.AanvangHistorie = 2000;
    f.HistorischRendement = 5.25;
    f.BeheerKostenPerc = 0.5;
    f.Beheervergoeding = 0.3;
    f.Profiel = 4;
    return f;
}

void zetFalconFondsen(VerzekeringBlackboxT &aModule, std::vector<BlackBoxFondsT> aFondsen)
{
    BlackBoxFondsControllerT &fc = aModule.GetFondsController();
    fc.fondsen() = std::move(aFondsen);
}

} // namespace

TEST(FalconInvoer, TheTermInWholeYearsAndTheStartAtTheNextFirstOfAMonth)
{
    const ScopedProgramFormatSettingsT nl(ProgramFormatSettingsT::nederlands());
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerMaandenLooptijd, 365);          // 30 years and 5 months
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 300); // 25 years
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 12, 2010));
    m->set(&InvoerT::invoerKapitaal, 125000.5);
    m->set(&InvoerT::invoerRendement, 4.25);
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(39), QStringLiteral("30"));
    EXPECT_EQ(d.waarde(131), QStringLiteral("30"));
    EXPECT_EQ(d.waarde(36), QStringLiteral("1-2011"));
    EXPECT_EQ(d.waarde(148), QStringLiteral("01-01-2041"));
    EXPECT_EQ(d.waarde(177), QStringLiteral("01-01-2036"));
    EXPECT_EQ(d.waarde(195), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(91), QStringLiteral("125000,5")); // the user's separator
    EXPECT_EQ(d.waarde(111), QStringLiteral("4.25"));     // a point
    EXPECT_EQ(d.waarde(94), QStringLiteral("P"));
    EXPECT_EQ(d.waarde(3573), QStringLiteral("J"));
    m->set(&InvoerT::invoerMetHypotheek2, false);
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
    const TFalconData d2 = falconRecord(*m);
    EXPECT_EQ(d2.waarde(3573), QStringLiteral("N"));
    EXPECT_EQ(d2.waarde(36), QStringLiteral("3-2026")); // the first of a month stays
}

TEST(FalconInvoer, PaymentsAYearByPremiumTerm)
{
    const struct
    {
        int termijn;
        const char *veld42;
    } gevallen[] = {{1, "12"}, {2, "12"}, {3, "4"}, {4, "2"}, {5, "1"}, {0, "12"}, {6, "12"}};
    auto m = falconModule("FAFP");
    for (const auto &g : gevallen) {
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        EXPECT_EQ(falconRecord(*m).waarde(42), QString::fromLatin1(g.veld42)) << g.termijn;
    }
}

TEST(FalconInvoer, StartingSituationsWriteTheDepositOrTheHighPremiums)
{
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
    m->set(&InvoerT::invoerExtraBedrag, 500.0);
    m->set(&InvoerT::invoerPremieWissel, 250.0);
    m->set(&InvoerT::invoerAantalWisselStortingen, 7);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 9.5);
    m->HuidigeUitgangssituatie = 8;
    TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(47), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(48), QStringLiteral("10500"));
    m->HuidigeUitgangssituatie = 9;
    d = falconRecord(*m);
    for (int v : {48, 49, 50, 51, 52, 113, 114})
        EXPECT_EQ(d.waarde(v), QStringLiteral("250")) << v;
    EXPECT_EQ(d.getItem(115).regel, 0);
    m->HuidigeUitgangssituatie = 12;
    d = falconRecord(*m);
    EXPECT_EQ(d.waarde(87), QStringLiteral("7"));
    EXPECT_EQ(d.waarde(90), QStringLiteral("9,5"));
    EXPECT_EQ(d.waarde(47), QStringLiteral("N")); // the default
}

TEST(FalconInvoer, CoversOfClientAndPartner)
{
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend, 110% u.w."));
    m->set(&InvoerT::invoerClientBedrag, 200000.0);
    m->set(&InvoerT::invoerClientBedragDaaltNaar, 0.0);
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("Lineair dalend, 110% u.w."), 150000);
    m->set(&InvoerT::invoerPartnerBedragDaaltNaar, 50000.0);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(88), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(64), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(65), QStringLiteral("A"));
    EXPECT_EQ(d.waarde(66), QStringLiteral("0"));
    EXPECT_EQ(d.waarde(67), QStringLiteral("20"));
    EXPECT_EQ(d.waarde(68), QStringLiteral("4,5"));
    EXPECT_EQ(d.waarde(63), QStringLiteral("200000"));
    EXPECT_EQ(d.waarde(56), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(21), QStringLiteral("V"));
    EXPECT_EQ(d.waarde(550), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(75), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(76), QStringLiteral("L"));
    EXPECT_EQ(d.waarde(77), QStringLiteral("50000"));
    EXPECT_EQ(d.waarde(78), QStringLiteral("20"));
    EXPECT_EQ(d.waarde(74), QStringLiteral("150000"));
    EXPECT_EQ(d.waarde(16), QStringLiteral("M"));
    EXPECT_EQ(d.waarde(17), QStringLiteral("N"));
    EXPECT_EQ(d.waarde(551), QStringLiteral(" ")); // no current situation

    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    m->set(&InvoerT::invoerClientBedrag, 0.0);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    d = falconRecord(*m);
    EXPECT_EQ(d.waarde(64), QStringLiteral("N"));
    EXPECT_EQ(d.getItem(63).regel, 63);
    EXPECT_TRUE(d.waarde(63).isEmpty());
    EXPECT_EQ(d.waarde(533), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(17), QStringLiteral("J"));
    for (const auto &[dekking, veld35] : {std::pair{"90% u.w.", "90"}, {"0% u.w.", "0"}, {"Gelijkblijvend", "110"}}) {
        m->set(&InvoerT::invoerClientDekkingMethode, QString::fromLatin1(dekking));
        EXPECT_EQ(falconRecord(*m).waarde(35), QString::fromLatin1(veld35)) << dekking;
    }
}

TEST(FalconInvoer, AFundCodeMissingFromTheTableWritesThePrefixAlone)
{
    auto m = falconModule("FAFP");
    zetFalconFondsen(*m, {falconFonds(QStringLiteral("ONBEKEND"), 60), falconFonds(QStringLiteral("FA030"), 40)});
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(1346), QStringLiteral("2"));
    EXPECT_EQ(d.waarde(1781), QStringLiteral("2"));
    // The first fund goes to position 2, the second to position 1.
    EXPECT_EQ(d.waarde(1349 + 19), QStringLiteral("I."));
    EXPECT_EQ(d.waarde(1349 + 19 + 1), QString());
    EXPECT_EQ(d.waarde(1349), QStringLiteral("I.XC01"));
    EXPECT_EQ(d.waarde(1350), QStringLiteral("XC01"));
    EXPECT_EQ(d.waarde(1351), QStringLiteral("Fonds FA030"));
    EXPECT_EQ(d.waarde(1352), QStringLiteral("N"));
    EXPECT_EQ(d.waarde(1353), QStringLiteral("5.75")); // return plus management costs
    EXPECT_EQ(d.waarde(1354), QStringLiteral("40"));
    EXPECT_EQ(d.waarde(1355), QStringLiteral("0.5"));
    EXPECT_EQ(d.waarde(1575), QString::number(YearOfDate(Now()) - 2000));
    EXPECT_EQ(d.waarde(3681), QStringLiteral("0.3"));
    EXPECT_EQ(d.waarde(3683), QStringLiteral("4"));
}

TEST(FalconInvoer, TwelveFundsFillPositionsTenDownToOneAndTheFirstTwoWriteNothing)
{
    auto m = falconModule("FAFP");
    const char *codes[] = {"FA030", "FA040", "FA050", "FA060", "FA070", "FA080",
                           "FA090", "FA100", "FA110", "FA120", "FA130", "FA140"};
    std::vector<BlackBoxFondsT> fondsen;
    for (const char *c : codes)
        fondsen.push_back(falconFonds(QString::fromLatin1(c), 100.0 / 12));
    zetFalconFondsen(*m, fondsen);
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(1346), QStringLiteral("12"));
    for (int p = 1; p <= 10; ++p) {
        const int b = 1349 + 19 * (p - 1);
        // Position p holds fund 13 - p of the list.
        EXPECT_EQ(d.waarde(b + 1), FalconbaseBBT::FondsCodeITP(QString::fromLatin1(codes[12 - p]))) << p;
    }
    // Funds 1 and 2 (positions 12 and 11) are nowhere.
    for (const TFalconDataEntry &e : d.entries())
        EXPECT_FALSE(e.waarde.contains(QLatin1String("XC01")) || e.waarde.contains(QLatin1String("XD01")))
            << e.regel;
}

TEST(FalconInvoer, TheGuaranteeAddsItsFundAndPassesItFirst)
{
    auto m = falconModule("FAFP+");
    zetFalconFondsen(*m, {falconFonds(QStringLiteral("FA030"), 100)});
    m->set(&InvoerT::invoerGarantie, true);
    const TFalconData d = falconRecord(*m);
    // One fund with a share plus the guarantee: N = 2; fund 407 (engine code
    // XA01, no share) goes to position 2 in the guarantee pass.
    EXPECT_EQ(d.waarde(1346), QStringLiteral("2"));
    EXPECT_EQ(d.waarde(1781), QStringLiteral("2"));
    EXPECT_EQ(d.waarde(1349 + 19 + 1), QStringLiteral("XA01"));
    EXPECT_EQ(d.waarde(1349 + 19 + 2), QStringLiteral("Interlloyd Garantiefonds"));
    EXPECT_EQ(d.waarde(4082 + 3), QStringLiteral("0.3"));
    EXPECT_EQ(d.waarde(1350), QStringLiteral("XC01"));
    EXPECT_EQ(d.waarde(4061), QStringLiteral("G"));
    EXPECT_EQ(d.waarde(4062), QStringLiteral("J"));

    // The ASR LevensPlan with PlusGarantie takes fund 424.
    auto lp = falconModule("FALP+");
    zetFalconFondsen(*lp, {falconFonds(QStringLiteral("FO101"), 100)});
    lp->set(&InvoerT::invoerGarantie, true);
    EXPECT_EQ(falconRecord(*lp).waarde(1349 + 19 + 2), QStringLiteral("ASR Garantiefonds"));
    EXPECT_EQ(falconRecord(*lp).waarde(1349 + 19), QStringLiteral("F.XA01"));
}

TEST(FalconInvoer, TheFundSwitchBringsTheGuaranteeForTheMembersThatFollowIt)
{
    // One fund at 100 %. With the guarantee: N = 1 + 1 = 2, the chosen fund
    // at position 1 and the guarantee fund (no share) at position 2; without
    // it N = 1 and position 2 stays empty.
    const struct
    {
        const char *code;
        const char *fonds;
        const char *garantiefonds; // empty: the member does not follow the switch
    } gevallen[] = {
        {"FABP+", "FA030", "Interlloyd Garantiefonds"},
        {"FADF+", "FA030", "Interlloyd Garantiefonds"},
        {"FAFP+", "FA030", "Interlloyd Garantiefonds"},
        {"FALP+", "FO101", "ASR Garantiefonds"},
        {"FAHP+", "FA030", ""},
        {"FALZP+", "FA030", ""},
        {"FABP", "FA030", ""},
        {"FALP", "FO101", ""},
    };
    const int positie2 = 1349 + 19;
    for (const auto &g : gevallen) {
        const QString fonds = QString::fromLatin1(g.fonds);
        const QString garantiefonds = QString::fromUtf8(g.garantiefonds);
        for (const bool schakelaar : {false, true}) {
            auto m = falconModule(g.code);
            ASSERT_TRUE(m) << g.code;
            zetFalconFondsen(*m, {falconFonds(fonds, 100)});
            m->set(&InvoerT::invoerFondsschakelaar, schakelaar);
            const TFalconData d = falconRecord(*m);
            const bool garantie = schakelaar && !garantiefonds.isEmpty();
            EXPECT_EQ(d.waarde(1346), garantie ? QStringLiteral("2") : QStringLiteral("1")) << g.code << schakelaar;
            EXPECT_EQ(d.waarde(1349 + 1), FalconbaseBBT::FondsCodeITP(fonds)) << g.code << schakelaar;
            EXPECT_EQ(d.waarde(positie2 + 2), garantie ? garantiefonds : QString()) << g.code << schakelaar;
            EXPECT_EQ(d.waarde(positie2 + 1), garantie ? QStringLiteral("XA01") : QString()) << g.code << schakelaar;
            EXPECT_EQ(d.waarde(1781), garantie ? QStringLiteral("2") : QStringLiteral("1")) << g.code << schakelaar;
        }
    }
}

TEST(FalconInvoer, NoFundFieldsWithoutFundsOrWhenTheSavingsPartIsTheCapital)
{
    auto m = falconModule("FAFP");
    zetFalconFondsen(*m, {});
    EXPECT_EQ(falconRecord(*m).getItem(1346).regel, 0);
    zetFalconFondsen(*m, {falconFonds(QStringLiteral("FA030"), 100)});
    m->set(&InvoerT::invoerSpaardeel, 100000.0);
    m->set(&InvoerT::invoerRente, 3.5);
    m->set(&InvoerT::invoerHybridePercentage, 40.0);
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.getItem(1346).regel, 0);
    EXPECT_EQ(d.waarde(3564), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(142), QStringLiteral("100000"));
    EXPECT_EQ(d.waarde(140), QStringLiteral("3,5"));
    EXPECT_EQ(d.waarde(3566), QStringLiteral("40"));
    EXPECT_EQ(d.waarde(3637), QStringLiteral("60"));
    EXPECT_EQ(d.waarde(3561), QStringLiteral("N"));
}

TEST(FalconInvoer, TheProductBlockByMember)
{
    const struct
    {
        const char *code;
        int veld;
        const char *waarde;
    } gevallen[] = {
        {"FALP", 62, "ASR Leven N.V."},        {"FALP", 3956, "1"},
        {"FAHP", 138, "117"},                  {"FAHP", 2025, "8.30"},
        {"FALZP", 138, "116"},                 {"FALZPN", 138, "123"},
        {"FALZP+N", 138, "123"},               {"FAHH", 1899, "BalansPlan"},
        {"FAHH", 3637, "100.00"},              {"ILHH", 62, "Direkt Bank"},
        {"ILHH", 138, "52"},                   {"ILHH", 3879, "11-12-2007"},
        {"FABP", 3956, "100943"},              {"FADF", 62, "Dutch Insurance Network B.V."},
        {"FAFP", 3677, "3"},                   {"FANP", 1, "RISICOPREFERREDLIFE"},
        {"FANP", 135, "LevensPlan+"},          {"NHPNP", 135, "NabestaandenPlan"},
        {"NHPNPN", 3956, "101273"},            {"FANP", 94, "M"},
        {"FANP", 1346, "1"},                   {"NHPNP", 1349, "I.PA01"},
        {"FANP", 1349, "F.PA01"},              {"FANP", 1354, "100"},
    };
    for (const auto &g : gevallen) {
        auto m = falconModule(g.code);
        ASSERT_TRUE(m);
        EXPECT_EQ(falconRecord(*m).waarde(g.veld), QString::fromLatin1(g.waarde)) << g.code << " " << g.veld;
    }
}

TEST(FalconInvoer, TheOfficeRecordAndItsCommissionSettings)
{
    FalconKantoorInstallatieT kantoor;
    KantoorGegevensT k;
    k.bedrijfsnaam = QStringLiteral("Hypotheekwinkel Zuid");
    k.straatnaam = QStringLiteral("Markt");
    k.huisnummer = QStringLiteral("12");
    k.huisnummertoevoeging = QStringLiteral("a");
    k.postcode = QStringLiteral("5611 AB");
    k.plaatsnaam = QStringLiteral("Eindhoven");
    k.SERNummer = QStringLiteral("SER123");
    kantoor.bron->gegevens = k;
    ProvisieGegevensT falconScale;
    falconScale.productCode = QStringLiteral("FALCON");
    falconScale.Basis = QStringLiteral("80");
    falconScale.Doorlopend = QStringLiteral("1,5");
    falconScale.Optie = 1;
    kantoor.bron->provisies.push_back(falconScale);

    auto balans = falconModule("FAHH");
    TFalconData d = falconRecord(*balans);
    EXPECT_EQ(d.waarde(4), QStringLiteral("Hypotheekwinkel Zuid"));
    EXPECT_EQ(d.waarde(3455), QStringLiteral("Markt 12 a"));
    EXPECT_EQ(d.waarde(3907), QStringLiteral("SER123"));
    EXPECT_EQ(d.waarde(3671), QStringLiteral("91.2"));
    EXPECT_EQ(d.waarde(3672), QStringLiteral("80"));
    EXPECT_EQ(d.waarde(3673), QStringLiteral("20"));
    EXPECT_EQ(d.waarde(3674), QStringLiteral("1.56"));
    EXPECT_EQ(d.waarde(3677), QStringLiteral("1.5"));

    // ASR: an entry that is missing is made; "Standaard provisie" asks the
    // maximum, the single-deposit code only with a deposit.
    auto lp = falconModule("FALP");
    lp->HuidigeUitgangssituatie = 7;
    d = falconRecord(*lp);
    EXPECT_TRUE(kantoor.bron->aangemaakt.contains(QStringLiteral("ASRFP")));
    EXPECT_FALSE(kantoor.bron->aangemaakt.contains(QStringLiteral("ASRFK")));
    EXPECT_EQ(d.waarde(5000), QStringLiteral("percentage"));
    kantoor.bron->provisies.back().Uitruil = QStringLiteral("  standaard PROVISIE ");
    d = falconRecord(*lp);
    EXPECT_EQ(d.waarde(5000), QStringLiteral("maximum"));
    EXPECT_EQ(d.waarde(5010), QStringLiteral("maximum"));
    EXPECT_EQ(d.waarde(3672), QString());
    EXPECT_EQ(d.waarde(3671), QStringLiteral("100"));
    lp->HuidigeUitgangssituatie = 8;
    ProvisieGegevensT eenmalig;
    eenmalig.productCode = QStringLiteral("ASRFK");
    eenmalig.Uitruil = QStringLiteral("Vast bedrag aan afsluit- en doorlopende provisie");
    eenmalig.Basis = QStringLiteral("1.250,5");
    kantoor.bron->provisies.push_back(eenmalig);
    d = falconRecord(*lp);
    EXPECT_EQ(d.waarde(5019), QStringLiteral("1250.5"));
    EXPECT_EQ(d.waarde(5010), QStringLiteral("maximum")); // the periodic code comes after

    // Net members ask no commission, gross ones the full one.
    auto netto = falconModule("FALZPN");
    d = falconRecord(*netto);
    EXPECT_EQ(d.waarde(3671), QStringLiteral("0"));
    EXPECT_EQ(d.waarde(3673), QStringLiteral("100"));
    EXPECT_EQ(d.waarde(5000), QStringLiteral("geen"));
    EXPECT_EQ(d.waarde(5010), QStringLiteral("geen"));
    auto bruto = falconModule("NHPNPB");
    d = falconRecord(*bruto);
    EXPECT_EQ(d.waarde(4659), QStringLiteral("100"));
    EXPECT_EQ(d.waarde(5000), QStringLiteral("maximum"));
}

TEST(FalconInvoer, TheYearTablesOfBudgetPlanAndFuturePlan)
{
    const struct
    {
        int jaar;
        const char *code;
        const char *afsluit, *doorloop;
    } gevallen[] = {{2007, "FABP", "98.4", "2.16"}, {2009, "FABP", "89.5", "3.05"}, {2026, "FABP", "79.5", "4.05"},
                    {2008, "FADF", "97.5", "2.3"},  {2026, "FADF+", "80", "4.4"}};
    for (const auto &g : gevallen) {
        const ScopedClockOverrideT klok(MakeDate(1, 6, g.jaar));
        auto m = falconModule(g.code);
        const TFalconData d = falconRecord(*m);
        EXPECT_EQ(d.waarde(3671), QString::fromLatin1(g.afsluit)) << g.code << g.jaar;
        EXPECT_EQ(d.waarde(3677), QString::fromLatin1(g.doorloop)) << g.code << g.jaar;
        EXPECT_EQ(d.waarde(3674), QStringLiteral("0"));
    }
}

TEST(FalconInvoer, PersonalDetailsOfTheCurrentSituation)
{
    auto situatie = std::make_shared<HuidigeSituatieGegevensT>();
    situatie->BurgerlijkeStaat = 3;
    HuidigeSituatieGegevensT::PersoonT &c = situatie->client;
    c.Voornaam = QStringLiteral("Jan");
    c.Voorvoegsel = QStringLiteral("de");
    c.Achternaam = QStringLiteral("Vries");
    c.Straat = QStringLiteral("Dorpsstraat");
    c.Huisnummer = QStringLiteral("7");
    c.Postcode = QStringLiteral("1234 AB");
    c.Plaats = QStringLiteral("Utrecht");
    c.Sofinummer = QStringLiteral("123456782");
    c.LegitimatieType = 1;
    c.LegitimatieNummer = QStringLiteral("NX12345");
    c.IBAN = QStringLiteral("NL91ABNA0417164300");
    c.Roker = true;
    situatie->inkomenClient = {60000, 6000, true, 2, 32};
    auto m = falconModule("FALP");
    m->setHuidigeSituatie(situatie);
    const TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(10), QStringLiteral("Jan de Vries"));
    EXPECT_EQ(d.waarde(11), QStringLiteral("Dorpsstraat 7"));
    EXPECT_EQ(d.waarde(12), QStringLiteral("1234"));
    EXPECT_EQ(d.waarde(13), QStringLiteral("AB"));
    EXPECT_EQ(d.waarde(320), QStringLiteral("123456782"));
    EXPECT_EQ(d.waarde(533), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(4266), QStringLiteral("Ongehuwd samenwonend"));
    EXPECT_EQ(d.waarde(4267), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(4269), QStringLiteral("10.00"));
    EXPECT_EQ(d.waarde(4268), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(4270), QStringLiteral("60000"));
    EXPECT_EQ(d.waarde(4272), QStringLiteral("Parttime"));
    EXPECT_EQ(d.waarde(4273), QStringLiteral("80.00"));
    EXPECT_EQ(d.waarde(4275), QStringLiteral("Geldig Paspoort"));
    EXPECT_EQ(d.waarde(4276), QStringLiteral("NX12345"));
    EXPECT_EQ(d.waarde(3970), QStringLiteral("NL91ABNA0417164300"));
    EXPECT_EQ(d.waarde(3967), QStringLiteral("Automatisch"));

    // Not for a FinancePlan, and nothing of it without a current situation.
    auto fp = falconModule("FAFP");
    fp->setHuidigeSituatie(situatie);
    EXPECT_EQ(falconRecord(*fp).getItem(3970).regel, 0);
    EXPECT_EQ(falconRecord(*fp).waarde(10), QStringLiteral("Jan de Vries"));
    m->setHuidigeSituatie(nullptr);
    EXPECT_EQ(falconRecord(*m).getItem(3970).regel, 0);
}

TEST(FalconInvoer, InterlloydHybrideMarksField1523ForFunds402And405)
{
    // The fund at the list index of the pass (1 in the normal pass) decides:
    // with fund 405 there, field 1523 gets "N" instead of the fund's own mark.
    auto m = falconModule("ILHH");
    BlackBoxFondsT bonus = falconFonds(QStringLiteral("FA030"), 50);
    bonus.BonusRendementwaarde = true;
    zetFalconFondsen(*m, {bonus, falconFonds(QStringLiteral("FA040"), 50, QStringLiteral("405"))});
    TFalconData d = falconRecord(*m);
    EXPECT_EQ(d.waarde(1523), QStringLiteral("N"));
    EXPECT_EQ(d.getItem(1349 + 19 + 3).regel, 0); // position 2 (the bonus fund) writes no mark of its own
    EXPECT_EQ(d.getItem(1349 + 3).regel, 0);
    EXPECT_EQ(d.waarde(1349), QStringLiteral("I.XD01")); // Interlloyd Hybride's prefix

    // Without such a fund the marks are the funds' own; the BalansPlan
    // itself writes "F." and has no such exception.
    zetFalconFondsen(*m, {bonus, falconFonds(QStringLiteral("FA040"), 50)});
    d = falconRecord(*m);
    EXPECT_EQ(d.waarde(1349 + 19 + 3), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(1349 + 3), QStringLiteral("N"));
    auto balans = falconModule("FAHH");
    zetFalconFondsen(*balans, {bonus, falconFonds(QStringLiteral("FA040"), 50, QStringLiteral("405"))});
    d = falconRecord(*balans);
    EXPECT_EQ(d.waarde(1349 + 19 + 3), QStringLiteral("J"));
    EXPECT_EQ(d.waarde(1349), QStringLiteral("F.XD01"));
}
