// The general, office and household variables of the advice documents:
// marital status, the figures of the tax year, housing, the kind of
// calculation, the notary, the purchase subsidy and the office, adviser and
// intermediary numbers; and a whole document of the reference dossier read
// back.

#include "tests/reports/generator/ArrangementTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/engine/Instellingen.h"
#include "model/ModelAdressen.h"
#include "model/ModelFinanciering.h"
#include "model/ModelKantoor.h"
#include "model/ModelOnderpand.h"
#include "model/ModelUitgaven.h"
#include "reports/generator/advice/AdviesHuishouden.h"
#include "reports/generator/advice/AdviesVariabelen.h"

#include <set>

namespace {

using namespace generator_test;

class HuishoudenTest : public GeneratorTest
{
protected:
    static void SetUpTestSuite()
    {
        GeneratorTest::SetUpTestSuite();
        InstellingenObjectT::herlaad(QString()); // the shipped figures
    }

    AnalyseAlgemeenDataT &algemeen() { return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getObject().Specificatiegegevens;
    }
    std::unique_ptr<ReportGeneratorT> generator(GeneratorOpnameT &anOpname, UitvoerCacheT *aCache = nullptr)
    {
        return anOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), aCache);
    }
};

TEST(HuishoudenTeksten, MaritalStatusAndBudgetChoice)
{
    const std::vector<std::pair<int, QString>> staten{
        {0, "Gehuwd"}, {1, "Gehuwd"}, {2, "Alleenstaand"}, {3, "Samenwonend"}, {4, "Samenwonend"},
        {5, "Samenwonend"}, {6, "Samenwonend"}, {7, ""}, {8, "Gescheiden"}, {9, ""}};
    for (const auto &[staat, tekst] : staten)
        EXPECT_EQ(BurgerlijkeStaatTekst(staat), tekst) << staat;
    const std::vector<std::pair<int, QString>> keuzes{
        {0, "n.v.t."}, {1, "Reguliere huishouding."}, {2, "Maatwerk."}, {3, ""}};
    for (const auto &[keuze, tekst] : keuzes)
        EXPECT_EQ(NIBUDkeuzeTekst(keuze), tekst) << keuze;
}

// The sentence beyond the norm names the limit the loan goes beyond: the
// walk's increase (214.163) above the income limit (202.329) and below the
// value's (300.000) names the income alone.
TEST(HuishoudenTeksten, TheCodeOfConductSentenceNamesTheLimitExceeded)
{
    const QString beide = QStringLiteral("bij uw inkomen en de waarde van uw woning");
    const struct
    {
        double lening, inkomen, waarde;
        const char *verwacht;
    } gevallen[] = {
        {214163, 202329, 300000, "bij uw inkomen"},
        {320000, 350000, 300000, "bij de waarde van uw woning"},
        {320000, 202329, 300000, "bij uw inkomen en de waarde van uw woning"},
        {214163, 202329, 0, "bij uw inkomen en de waarde van uw woning"}, // the value's limit unknown
        {0, 0, 0, "bij uw inkomen en de waarde van uw woning"},           // no norm test
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(GedragscodeBovenGrensTekst(g.lening, g.inkomen, g.waarde), QString::fromUtf8(g.verwacht))
            << g.lening << " " << g.inkomen << " " << g.waarde;
    EXPECT_NE(GedragscodeBovenGrensTekst(214163, 202329, 300000), beide);
}

// The page's label "Overige reden (toelichting verplicht)" is no reason a
// client reads: the explanation typed with it is; other reasons keep their
// label and the explanation below it.
TEST(HuishoudenTeksten, AReasonThatAsksForItsExplanationIsTheExplanation)
{
    const QString overig = QStringLiteral("Overige reden (toelichting verplicht)");
    const QString uitleg = QStringLiteral("Verbouwing naar energielabel A verlaagt de woonlasten");
    const CHFRedenT a = CHFRedenVoorKlant(overig, QStringLiteral("  ") + uitleg + QStringLiteral(" "));
    EXPECT_EQ(a.reden, uitleg);
    EXPECT_TRUE(a.toelichting.isEmpty()) << "not printed twice";
    const CHFRedenT b = CHFRedenVoorKlant(overig, QString());
    EXPECT_EQ(b.reden, QStringLiteral("Overige reden"));
    const CHFRedenT c = CHFRedenVoorKlant(QStringLiteral("Aantoonbare inkomensstijging binnen twee jaar"), uitleg);
    EXPECT_EQ(c.reden, QStringLiteral("Aantoonbare inkomensstijging binnen twee jaar"));
    EXPECT_EQ(c.toelichting, uitleg);
}

TEST_F(HuishoudenTest, UnchangedMaritalStatusKeepsTheValueAndSingleReplacesIt)
{
    GeneratorOpnameT opname({});
    const auto g = generator(opname);
    g->DocVar().BurgerlijkeStaat = QStringLiteral("Samenwonend");
    algemeen().BurgerlijkeStaat.setValue(7);
    FillAlgemeneVariabelen(*g);
    EXPECT_EQ(g->DocVar().BurgerlijkeStaat, "Samenwonend");
    algemeen().BurgerlijkeStaat.setValue(2);
    FillAlgemeneVariabelen(*g);
    EXPECT_EQ(g->DocVar().BurgerlijkeStaat, "Alleenstaand");
}

TEST_F(HuishoudenTest, TheFiguresOfTheShippedTaxYear)
{
    GeneratorOpnameT opname({});
    const auto g = generator(opname);
    FillAlgemeneVariabelen(*g);
    const DocVarT &v = g->DocVar();
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    EXPECT_EQ(v.CijferBelastingjaar, 2026);
    EXPECT_EQ(v.b_CijfersvrijstellingKEW15, cijfers.getWaarde("_VrijstellingKVEigenWoning15"));
    EXPECT_EQ(v.b_CijfersvrijstellingKEW20, cijfers.getWaarde("_VrijstellingKVEigenWoning"));
    EXPECT_EQ(v.b_CijfersVermogenvrijstelling2personen, 2 * cijfers.getWaarde("_VrijstellingForfaitairRendement"));
    EXPECT_EQ(v.CijfersBox3hevingpercentage, QString::number(cijfers.getWaarde("_BelastPercentageVermogen")));
    EXPECT_EQ(v.Valuta, "Euro");
    EXPECT_EQ(v.VandaagString, "15 maart 2026");
}

TEST_F(HuishoudenTest, HousingOfClientAndPartner)
{
    struct GevalT
    {
        int Client;
        int Partner;
        bool MetPartner;
        bool NietAanwezig;
        bool Koop;
        bool Huur;
        QString ClientSoort;
        QString PartnerSoort;
    };
    const std::vector<GevalT> gevallen{
        // Living in makes the current home absent even when the partner owns one.
        {0, 1, true, true, true, false, "inwonend", "koopwoning"},
        {1, 3, true, true, true, false, "koopwoning", ""},
        {2, 2, true, false, false, true, "huurwoning", "huurwoning"},
        {1, 1, true, false, true, false, "koopwoning", "koopwoning"},
        // Without a partner the partner's empty housing does not count.
        {1, 0, false, false, true, false, "koopwoning", ""},
        {2, 0, false, false, false, true, "huurwoning", ""},
    };
    for (const GevalT &c : gevallen) {
        SetUp();
        algemeen().BurgerlijkeStaat.setValue(c.MetPartner ? 0 : 2);
        algemeen().PartnerAanwezig.setValue(c.MetPartner);
        specificatie().HuidigeWoonSituatieClient.setValue(c.Client);
        specificatie().HuidigeWoonSituatiePartner.setValue(c.Partner);
        GeneratorOpnameT opname({});
        UitvoerCacheT cache;
        const auto g = generator(opname, &cache);
        FillHuishoudenVariabelen(*g);
        const DocVarT &v = g->DocVar();
        const std::string naam = std::to_string(c.Client) + "/" + std::to_string(c.Partner);
        EXPECT_EQ(v.HuidigeWoningNietAanwezig, c.NietAanwezig) << naam;
        EXPECT_EQ(v.HuidigeWoningIsKoophuis, c.Koop) << naam;
        EXPECT_EQ(v.HuidigeWoningIsHuurhuis, c.Huur) << naam;
        EXPECT_EQ(v.ClientHuidigeSoortWoning, c.ClientSoort) << naam;
        EXPECT_EQ(v.PartnerHuidigeSoortWoning, c.PartnerSoort) << naam;
        EXPECT_EQ(v.ClientPartnerHeefthuur, c.Huur) << naam;
        EXPECT_EQ(cache.Huishouden.WoonsituatieClient, c.Client) << naam;
        EXPECT_EQ(cache.Huishouden.WoonsituatiePartner, c.MetPartner ? c.Partner : -1) << naam;
    }
}

TEST_F(HuishoudenTest, TheKindOfCalculationSetsItsFlagsAndTheTextOnTheHome)
{
    struct GevalT
    {
        int Soort;
        bool DocVarT::*Vlag;
        bool Onderpand;
        const char *Tekst;
    };
    const std::vector<GevalT> gevallen{
        {ssAankoopNieuwbouw, &DocVarT::IsNieuwbouw, false, "een woning te willen aankopen."},
        {ssAankoopBestaandeBouw, &DocVarT::IsBestaandeBouw, false, "een woning te willen aankopen."},
        {ssTweedeHypotheek, &DocVarT::IsTweedeHypotheek, true, "de hypotheek op uw huidige woning"},
        {ssVerhogen, &DocVarT::IsVerhoging, true, "de hypotheek op uw huidige woning"},
        {ssOversluiten, &DocVarT::IsOversluiting, true, "de hypotheek op uw huidige woning"},
        {ssOmzetten, &DocVarT::IsOmzetten, false, "de hypotheek op uw huidige woning"},
    };
    for (const GevalT &c : gevallen) {
        advies().SoortScenario.setValue(c.Soort);
        GeneratorOpnameT opname({});
        UitvoerCacheT cache;
        const auto g = generator(opname, &cache);
        FillAlgemeneVariabelen(*g);
        FillHuishoudenVariabelen(*g);
        const DocVarT &v = g->DocVar();
        int gezet = 0;
        for (bool DocVarT::*vlag : {&DocVarT::IsNieuwbouw, &DocVarT::IsBestaandeBouw, &DocVarT::IsTweedeHypotheek,
                                    &DocVarT::IsVerhoging, &DocVarT::IsOversluiting, &DocVarT::IsOmzetten})
            gezet += v.*vlag ? 1 : 0;
        EXPECT_EQ(gezet, 1) << c.Soort;
        EXPECT_TRUE(v.*c.Vlag) << c.Soort;
        EXPECT_EQ(v.HuidigeWoningIsOnderpand, c.Onderpand) << c.Soort;
        EXPECT_TRUE(v.UwToekomstigeWoonsituatieTekst.startsWith(QLatin1String(c.Tekst))) << c.Soort;
        EXPECT_TRUE(cache.Huishouden.ScenarioBekend);
        EXPECT_EQ(cache.Huishouden.Omzetten, c.Soort == ssOmzetten);
    }
}

TEST_F(HuishoudenTest, NotaryAddressLines)
{
    struct GevalT
    {
        QString Guid;
        QString Toevoeging;
        bool Heeft;
        QString Straat;
    };
    const std::vector<GevalT> gevallen{
        {"N-1", "", true, "Kerkstraat 12"},
        {"N-1", "a", true, "Kerkstraat 12a"},
        {"  ", "a", false, ""},
    };
    for (const GevalT &c : gevallen) {
        NotarisDataT &n = advies().NotarisID.getNotaris();
        n.NotarisGUID.setValue(c.Guid);
        n.Straatnaam.setValue(QStringLiteral(" Kerkstraat "));
        n.Huisnummer.setValue(QStringLiteral("12"));
        n.Huisnummertoevoeging.setValue(c.Toevoeging);
        n.Postcode.setValue(QStringLiteral("2611 AB"));
        n.Plaatsnaam.setValue(QStringLiteral("Delft"));
        GeneratorOpnameT opname({});
        const auto g = generator(opname);
        FillHuishoudenVariabelen(*g);
        EXPECT_EQ(g->DocVar().HeeftNotaris, c.Heeft) << c.Guid.toStdString();
        EXPECT_EQ(g->DocVar().NotarisStraatHuisnummer, c.Straat) << c.Toevoeging.toStdString();
        if (c.Heeft) {
            EXPECT_EQ(g->DocVar().NotarisPostcodeWoonplaats, "2611 AB  Delft");
        }
    }
}

TEST_F(HuishoudenTest, PurchaseSubsidyOnlyWithAMonthlyContribution)
{
    BestaandeBouwDataT &financiering = advies().AankoopBestaandeBouw.getBestaandeBouw();
    advies().SoortScenario.setValue(ssAankoopBestaandeBouw);
    financiering.HeeftKoopsubsidie.setValue(true);
    advies().KoopsubsidieBrutoContanteWaarde.setValue(12345.5);
    for (const double bijdrage : {0.0, 150.25}) {
        advies().KoopsubsidieMaandBijdrage.setValue(bijdrage);
        GeneratorOpnameT opname({});
        const auto g = generator(opname);
        FillHuishoudenVariabelen(*g);
        const DocVarT &v = g->DocVar();
        EXPECT_EQ(v.HeeftKoopsubsidie, bijdrage > 0.0);
        if (bijdrage == 0.0) {
            EXPECT_TRUE(v.KoopsubsidieTekst.isEmpty());
            continue;
        }
        EXPECT_EQ(v.KoopsubsidieTekst, KoopsubsidieTekst(150.25, 12345.5));
        EXPECT_TRUE(v.KoopsubsidieTekst.startsWith(QLatin1Char('\r')));
        EXPECT_TRUE(v.KoopsubsidieTekst.contains(QStringLiteral("een bijdrage zijn van: € 150,25 netto per maand.")));
        EXPECT_TRUE(v.KoopsubsidieTekst.endsWith(QStringLiteral("koopsubsidie is: € 12.345,50.\r")));
    }
}

// ---- The office.

class KantoorVariabelenTest : public HuishoudenTest
{
protected:
    KantoorVariabelenTest()
    {
        kantoor.bedrijfsnaam.setValue(QStringLiteral("Hypotheekhuis"));
        kantoor.kantoorId.setValue(QStringLiteral("K12"));
        kantoor.plaatsnaam.setValue(QStringLiteral("Delft"));
        GebruikerDataT &g = kantoor.Gebruikers.addNew();
        g.Inlognaam.setValue(QStringLiteral("jan"));
        g.Voorletters.setValue(QStringLiteral("J."));
        g.Achternaam.setValue(QStringLiteral("Jansen"));
        g.SNS_SASbediendenummer.setValue(QStringLiteral(" 77 "));
        tp(QStringLiteral("86"), QStringLiteral("TP-KL"), QString());
        tp(QStringLiteral("5"), QStringLiteral("4711"), QString());
        tp(QStringLiteral("7"), QString(), QStringLiteral("LEV-9"));
        tp(QStringLiteral("9"), QStringLiteral("CARDIF-1"), QString());
        HKTPTussenpersoonDataT &h = kantoor.HKTPTPS.addNew();
        h.HKTPNummer.setValue(QStringLiteral("TP1"));
        h.bedrijfsnaam.setValue(QStringLiteral("Adviesbureau West"));
        h.plaatsnaam.setValue(QStringLiteral("Leiden"));

        arrangementen[QString::fromLatin1(referentie::kArrangement)] = TestArrangement("Klassiek", 86, 86);
        arrangementen[QStringLiteral("AEG")] = TestArrangement("AEG", 5, 7);
        bron.Arrangement = [this](const QString &anId) { return arrangementen.value(anId); };
        bron.MaatschappijId = [](const QString &aNaam) { return aNaam == QLatin1String("Cardif") ? 9 : -1; };
        bron.Gebruikersnaam = [] { return QStringLiteral(" jan "); };
    }
    void tp(const QString &aMij, const QString &aNummer, const QString &aVerzekeraar)
    {
        TPIDDataT &t = kantoor.TPIDs.addNew();
        t.mijdid.setValue(aMij);
        t.tpnummer.setValue(aNummer);
        t.tpnummerverzekeraar.setValue(aVerzekeraar);
    }
    DocVarT &vul(GeneratorOpnameT &anOpname)
    {
        anOpname.diensten.Kantoor = [this](const QString &) { return &kantoor; };
        fGenerator = generator(anOpname);
        FillKantoorVariabelen(*fGenerator, bron);
        return fGenerator->DocVar();
    }

    KantoorDataT kantoor;
    QHash<QString, ArrangementBlackboxP> arrangementen;
    KantoorBronT bron;

private:
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(KantoorVariabelenTest, OfficeAdviserLenderAndIntermediary)
{
    GeneratorOpnameT opname({});
    const DocVarT &v = vul(opname);
    EXPECT_EQ(v.KantoorNaam, "Hypotheekhuis");
    EXPECT_EQ(v.KantoorInlogcode, "K12");
    EXPECT_EQ(v.KantoorCardifTPnummer, "CARDIF-1");
    EXPECT_EQ(v.KantoorAdviseur, kantoor.Gebruikers.getGebruiker(0).getVolledigeNaam().trimmed());
    EXPECT_EQ(v.KantoorAdviseurInlogcode, "jan");
    EXPECT_EQ(v.KantoorSASbediendenr, "77");
    EXPECT_EQ(v.HypotheekArrangementNaam, "Klassiek");
    EXPECT_EQ(v.GeldverstrekkerNaam, "Verstrekker86");
    EXPECT_EQ(v.GeldverstrekkerID, 86);
    EXPECT_EQ(v.KantoorTPnummer, "TP-KL");
    EXPECT_EQ(v.KantoorTPnummerLeven, "LEV-9");
    EXPECT_EQ(v.HKTPTPKantoorNaam, "Adviesbureau West");
    EXPECT_EQ(v.HKTPTPKantoorplaats, "Leiden");
}

TEST_F(KantoorVariabelenTest, TheLifeNumberNeedsTheArrangementAndAWholeNumber)
{
    const std::vector<std::pair<QString, QString>> gevallen{
        {"4711", "LEV-9"}, {"47a", ""}, {"", ""}};
    for (const auto &[nummer, leven] : gevallen) {
        kantoor.TPIDs.getTPID(1).tpnummer.setValue(nummer);
        GeneratorOpnameT opname({});
        EXPECT_EQ(vul(opname).KantoorTPnummerLeven, leven) << nummer.toStdString();
    }
    arrangementen.remove(QStringLiteral("AEG"));
    kantoor.TPIDs.getTPID(1).tpnummer.setValue(QStringLiteral("4711"));
    GeneratorOpnameT opname({});
    EXPECT_TRUE(vul(opname).KantoorTPnummerLeven.isEmpty());
}

TEST_F(KantoorVariabelenTest, AnUnknownArrangementLeavesTheAdviserAndLenderEmpty)
{
    arrangementen.clear();
    GeneratorOpnameT opname({});
    const DocVarT &v = vul(opname);
    EXPECT_EQ(v.KantoorNaam, "Hypotheekhuis");
    EXPECT_TRUE(v.KantoorAdviseur.isEmpty());
    EXPECT_TRUE(v.GeldverstrekkerNaam.isEmpty());
    EXPECT_TRUE(v.HKTPTPKantoorNaam.isEmpty());
}

// ---- The whole document.

// The household blocks of the pass alone on the reference dossier: the main
// set as it is transferred before the existing provisions, with the person
// sets and the provision sets.
TEST_F(HuishoudenTest, GoldenHouseholdVariablesOfTheReferenceDossier)
{
    GeneratorOpnameT opname({});
    const std::set<AdviesBlokT> eigen{AdviesBlokT::Start, AdviesBlokT::Algemeen, AdviesBlokT::Persoon,
                                      AdviesBlokT::Kantoor, AdviesBlokT::AlleenBasis, AdviesBlokT::Woning,
                                      AdviesBlokT::BestaandeVoorzieningen};
    for (const AdviesBlokRijT &rij : AdviesBlokken())
        if (!eigen.count(rij.Blok))
            opname.diensten.Blok(rij.Blok) = [](ReportGeneratorT &) {};
    const auto g = generator(opname);
    ASSERT_TRUE(g->FillAdviceVariables(false));
    VergelijkMetGolden(QStringLiteral("huishouden.txt"), GoldenSnapshot(*opname.waarden));
}

TEST_F(HuishoudenTest, AGeneratedDocumentShowsTheHouseholdVariables)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarBasis")});
    const auto g = generator(opname);
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    const QHash<QString, QVariant> &w = *opname.waarden;
    EXPECT_EQ(w.value("CijferBelastingjaar").toString(), "2026");
    EXPECT_EQ(w.value("BurgerlijkeStaat").toString(), "Gehuwd");
    EXPECT_EQ(w.value("SoortAanvraag").toString(), "Aankoop bestaande bouw");
    EXPECT_EQ(w.value("clientVolledigeNaam").toString(), "de heer Kees Referentie");
    EXPECT_EQ(w.value("partnerVolledigeNaam").toString(), "mevrouw Anna Referentie");
    EXPECT_TRUE(w.value("HeeftPartner").toBool());
    EXPECT_TRUE(w.value("IsBestaandeBouw").toBool());
    EXPECT_EQ(w.value("NIBUDkeuzeTekst").toString(),
              NIBUDkeuzeTekst(dossier->HuidigeSituatie.getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven().NIBUDkeuze.getValue()));
}

} // namespace
