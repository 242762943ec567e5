// The person sets of client and partner and their income sets: name and
// identity, pension statements, the kinds of income, credits and registered
// obligations, alimony, the absent partner, and the income totals a later
// generator over the same output cache reads.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "reports/generator/advice/PersoonVariabelen.h"

namespace {

using namespace generator_test;

class PersoonTest : public GeneratorTest
{
protected:
    AnalyseAlgemeenDataT &algemeen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    PersoonsGegevensFieldT &persoon(bool isClient)
    {
        return isClient ? algemeen().ClientGegevens : algemeen().PartnerGegevens;
    }
    AnalyseInkomenDataT &inkomen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    }
    SpecificatieInkomenFieldT &spec(bool isClient = true)
    {
        return isClient ? inkomen().SpecInkomenClient : inkomen().SpecInkomenPartner;
    }
    BijAfVerItemDataT &bijAf(bool isClient = true)
    {
        return (isClient ? inkomen().BijAfVersClient : inkomen().BijAfVersPartner).getObject();
    }
    // Only the flags the test sets.
    void geenInkomen(bool isClient = true)
    {
        SpecificatieInkomenFieldT &s = spec(isClient);
        for (DataBooleanFieldT *f : {&s.InkomenLoon, &s.InkomenLoon1, &s.InkomenLoon2, &s.InkomenOverig,
                                     &s.InkomenZelfstandige, &s.BijtellingAlimentatie, &s.AftrekpostAlimentatie,
                                     &s.VerplichtingDK, &s.VerplichtingPL, &s.VerplichtingAliKind,
                                     &s.VerplichtingenOverig, &s.GeenInkomensbescheiden})
            f->setValue(false);
        s.Inkomen.setValue(0.0);
    }
    InkomenItemDataT &loon(int aSoort, double aMaandInkomen)
    {
        InkomenItemDataT &i = inkomen().LoonInkomensClient.addNew();
        i.SoortDienstverband.setValue(aSoort);
        i.InkomenTermijn.setValue(1); // per month
        i.Inkomen.setValue(aMaandInkomen);
        return i;
    }
    VerplichtingBKRDataT &verplichting(int aContractant, double aMaandtermijn, double aSaldo)
    {
        VerplichtingBKRDataT &v = inkomen().Verplichtingen.addNew();
        v.Contractant.setValue(aContractant);
        v.Soort.setValue(1);
        v.Maandtermijn.setValue(aMaandtermijn);
        v.UitstaandSaldo.setValue(aSaldo);
        v.NaamVerstrekker.setValue(QStringLiteral("Verstrekker %1").arg(inkomen().Verplichtingen.getCount()));
        return v;
    }

    // Fills one person's set on a new cache.
    DocVarPersoonT &vul(bool isClient, bool leavePartnerOut = false)
    {
        fCache = std::make_unique<UitvoerCacheT>();
        fGenerator = fOpname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), fCache.get());
        FillPersonVariables(*fGenerator, isClient, leavePartnerOut);
        return *(isClient ? fCache->DocVar().ClientSet() : fCache->DocVar().PartnerSet());
    }
    ReportGeneratorT &gen() { return *fGenerator; }
    UitvoerCacheT &cache() { return *fCache; }

private:
    GeneratorOpnameT fOpname{{}};
    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST(PersoonTeksten, MonthsAndKindsOfEmployment)
{
    EXPECT_EQ(MonthsText(1), "1 maand");
    EXPECT_EQ(MonthsText(0), "0 maanden");
    EXPECT_EQ(MonthsText(14), "14 maanden");
    const std::vector<std::pair<int, QString>> soorten{
        {0, "Vast inkomen"},         {2, "Vast inkomen"},           {1, "Tijdelijk inkomen (met intentie)"},
        {7, "Pensioen"},             {13, "Tijdelijk inkomen (zonder intentie)"},
        {12, "Directeur Groot Aandeelhoude (DGA)"},                 {27, "Nabestaandenpensioen"},
        {4, ""},                     {99, ""}};
    for (const auto &[soort, tekst] : soorten)
        EXPECT_EQ(DienstverbandSoortTekst(soort), tekst) << soort;
}

// The full name stands inside a sentence ("Opgesteld voor de heer ...",
// "Cliënt: mevrouw ..."): both salutations in small letters.
TEST_F(PersoonTest, FullNameByGenderAndBirthName)
{
    struct GevalT
    {
        int Geslacht;
        const char *Geboortenaam;
        const char *Verwacht;
    };
    const std::vector<GevalT> gevallen{
        {1, "", "mevrouw A.M. van Dijk"},
        {1, "Jansen", "mevrouw A.M. van Dijk-Jansen"},
        {0, "", "de heer A.M. van Dijk"},
    };
    for (const GevalT &c : gevallen) {
        PersoonsGegevensFieldT &p = persoon(true);
        p.Geslacht.setValue(c.Geslacht);
        p.Voornaam.setValue(QStringLiteral("A.M."));
        p.Voorvoegsel.setValue(QStringLiteral("van"));
        p.Achternaam.setValue(QStringLiteral("Dijk"));
        p.Geboortenaam.setValue(QLatin1String(c.Geboortenaam));
        const DocVarPersoonT &s = vul(true);
        EXPECT_EQ(s.VolledigeNaam, c.Verwacht);
        EXPECT_EQ(s.Achternaam, "van Dijk");
        EXPECT_EQ(s.AlleenAchternaam, "Dijk");
        EXPECT_EQ(s.Geslachtman, c.Geslacht == 0);
    }
}

TEST_F(PersoonTest, APartnerAtTheClientsAddressTakesTheClientsAddress)
{
    persoon(true).Straat.setValue(QStringLiteral("Markt"));
    persoon(true).Huisnummer.setValue(QStringLiteral("1"));
    persoon(true).Postcode.setValue(QStringLiteral("1000 AA"));
    persoon(true).Plaats.setValue(QStringLiteral("Amsterdam"));
    persoon(false).Straat.setValue(QStringLiteral("Dorpsweg"));
    persoon(false).Huisnummer.setValue(QStringLiteral("9"));
    persoon(false).Postcode.setValue(QStringLiteral("9999 ZZ"));
    persoon(false).Plaats.setValue(QStringLiteral("Ergens"));
    for (const bool bijClient : {true, false}) {
        algemeen().PartnerHeeftAdresClient.setValue(bijClient);
        const DocVarPersoonT &s = vul(false);
        EXPECT_EQ(s.Adres, bijClient ? "Markt 1" : "Dorpsweg 9");
        EXPECT_EQ(s.PostcodeWoonplaats, bijClient ? "1000 AA Amsterdam" : "9999 ZZ Ergens");
        EXPECT_EQ(gen().DocVar().PartnerHeeftAdresClient, bijClient);
    }
}

TEST_F(PersoonTest, DutchNationalityNeedsNoResidencePermit)
{
    persoon(true).HONationaliteit.setValue(26);
    const DocVarPersoonT &nl = vul(true);
    EXPECT_EQ(nl.Nationaliteit, "Nederlandse");
    EXPECT_FALSE(nl.VerblijfsvergunningNodig);
    persoon(true).HONationaliteit.setValue(1);
    const DocVarPersoonT &ander = vul(true);
    EXPECT_NE(ander.Nationaliteit, "Nederlandse");
    EXPECT_TRUE(ander.VerblijfsvergunningNodig);
}

TEST_F(PersoonTest, TenCurrentEmploymentStatementsFillNineSlotsAndTheTotals)
{
    for (int n = 1; n <= 10; ++n) {
        UPODataT &u = inkomen().UPOCL.addNew();
        u.UpoDienstVerband.setValue(1);
        u.UpoWerkgever.setValue(QStringLiteral("Werkgever %1").arg(n));
        u.UpoOP.setValue(1000.0 * n);
    }
    UPODataT &eerder = inkomen().UPOCL.addNew();
    eerder.UpoDienstVerband.setValue(0);
    eerder.UpoWerkgever.setValue(QStringLiteral("Vroeger"));
    eerder.UpoOP.setValue(500.0);
    const DocVarPersoonT &s = vul(true);
    const std::array<const QString *, 9> werkgevers{&s.UPOWerkgever1, &s.UPOWerkgever2, &s.UPOWerkgever3,
                                                    &s.UPOWerkgever4, &s.UPOWerkgever5, &s.UPOWerkgever6,
                                                    &s.UPOWerkgever7, &s.UPOWerkgever8, &s.UPOWerkgever9};
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(*werkgevers[n], QStringLiteral("Werkgever %1").arg(n + 1));
    EXPECT_DOUBLE_EQ(s.b_UPOInkomen, 55000.0);
    EXPECT_DOUBLE_EQ(s.b_UPOOpgebouwdInkomen, 500.0);
    EXPECT_DOUBLE_EQ(s.b_UPOInkomenTotaal, 55500.0);
    EXPECT_EQ(s.UPODienstverband, "Huidig dienstverband");
}

TEST_F(PersoonTest, EarlyRetirementNeedsBothAges)
{
    struct GevalT
    {
        int Van;
        int Tot;
        bool VP;
        const char *VanTot;
    };
    for (const GevalT &c : std::vector<GevalT>{{60, 65, true, "vanaf 60 tot 65 jaar"}, {0, 65, false, ""},
                                               {60, 0, false, ""}}) {
        SetUp();
        UPODataT &u = inkomen().UPOCL.addNew();
        u.UpoDienstVerband.setValue(1);
        u.UpoWerkgever.setValue(QStringLiteral("Fabriek"));
        u.UpoStartLeeftijdVroegPensioen.setValue(c.Van);
        u.UpoEindLeeftijdVroegPensioen.setValue(c.Tot);
        u.UpoVroegPensioen.setValue(8000.0);
        const DocVarPersoonT &s = vul(true);
        EXPECT_EQ(s.UPOWerkgever1, "Fabriek");
        EXPECT_EQ(s.UPOVP1, c.VP) << c.Van << "/" << c.Tot;
        EXPECT_EQ(s.UPOVP1VanTot, c.VanTot);
        EXPECT_DOUBLE_EQ(s.b_UPOVP1Bedrag, c.VP ? 8000.0 : 0.0);
        EXPECT_DOUBLE_EQ(s.b_UPOVPTotaalBedrag, 8000.0);
    }
}

TEST_F(PersoonTest, KindsOfIncomeInTheOverview)
{
    struct GevalT
    {
        bool Zelfstandig;
        bool GeenBescheiden;
        double Inkomen;
        const char *Dienstverbanden;
    };
    const std::vector<GevalT> gevallen{
        {false, false, 30000.0, "vast, niet gespecificeerd"},
        {true, true, 0.0, "Zelfstandige met geen inkomens bescheiden"},
        {true, false, 0.0, "Zelfstandige"},
        {false, true, 30000.0, "vast, niet gespecificeerdGeen inkomens bescheiden"},
    };
    for (const GevalT &c : gevallen) {
        geenInkomen();
        spec().Inkomen.setValue(c.Inkomen);
        spec().InkomenZelfstandige.setValue(c.Zelfstandig);
        spec().GeenInkomensbescheiden.setValue(c.GeenBescheiden);
        const DocVarPersoonT &s = vul(true);
        EXPECT_EQ(s.DienstverbandenString, c.Dienstverbanden);
        EXPECT_EQ(s.IsZelfstandige, c.Zelfstandig);
        EXPECT_EQ(cache().DocVar().SubSet(DocVarT::kSlotInkomenClient), nullptr);
        if (!c.Zelfstandig) {
            EXPECT_DOUBLE_EQ(gen().InkomenClient, c.Inkomen);
        }
    }
}

TEST_F(PersoonTest, TwoEmploymentsFillTwoIncomeSetsAndTheTotals)
{
    geenInkomen();
    spec().InkomenLoon.setValue(true);
    spec().InkomenLoon1.setValue(true);
    InkomenItemDataT &eerste = loon(0, 3000.0);
    eerste.NaamWerkgever.setValue(QStringLiteral("Bakkerij"));
    InkomenItemDataT &tweede = loon(7, 1500.0);
    tweede.Pensioen.setValue(18000.0);
    const DocVarPersoonT &s = vul(true);
    DocVarT &v = cache().DocVar();
    const auto *set0 = v.SubSetAs<DocVarInkomenT>(DocVarT::kSlotInkomenClient);
    const auto *set1 = v.SubSetAs<DocVarInkomenT>(DocVarT::kSlotInkomenClient + 1);
    ASSERT_NE(set0, nullptr);
    ASSERT_NE(set1, nullptr);
    EXPECT_EQ(v.SubSet(DocVarT::kSlotInkomenClient + 2), nullptr);
    EXPECT_EQ(set0->DienstverbandSoort, "Vast inkomen");
    EXPECT_EQ(set0->NaamWerkgever, "Bakkerij");
    EXPECT_EQ(set1->DienstverbandSoort, "Pensioen");
    EXPECT_TRUE(set1->IsMetPensioen);
    EXPECT_EQ(s.DienstverbandenString, "Pensioen");
    EXPECT_FALSE(s.Heeft1Dienstverband);
    EXPECT_TRUE(v.InkomenClient2aanwezig);
    EXPECT_TRUE(gen().ClientHeeftPensioen);
    EXPECT_DOUBLE_EQ(gen().InkomenClient, eerste.getBrutoJaarinkomen() + tweede.getBrutoJaarinkomen());
    EXPECT_DOUBLE_EQ(set0->b_TotaalVastjaarInkomen, eerste.getJaarInkomen() + eerste.getVakantiegeld());
}

// The labels of the paragraph's lines that are shown, with their values.
QStringList ikRegels(const LineListT &aParagraaf)
{
    QStringList regels;
    for (const auto &r : aParagraaf)
        if (!r->Hidden)
            regels << (r->Part2.isEmpty() ? r->Part1 : r->Part1 + QLatin1Char('|') + r->Part2);
    return regels;
}

TEST_F(PersoonTest, IncomeParagraphsLastEmploymentFirstWithLetterPrefixes)
{
    geenInkomen();
    spec().InkomenLoon.setValue(true);
    spec().InkomenLoon1.setValue(true);
    loon(0, 3000.0).Beroep.setValue(QStringLiteral("Bakker"));
    loon(0, 1000.0).Beroep.setValue(QStringLiteral("Kok"));
    persoon(true).KortingsjarenAOW.setValue(0);
    vul(true);
    for (const bool letters : {true, false}) {
        const std::vector<LineListT> paragrafen = BuildIncomeParagraphs(gen(), true, letters);
        ASSERT_EQ(paragrafen.size(), 2u);
        const QStringList tweede = ikRegels(paragrafen[0]);
        const QStringList eerste = ikRegels(paragrafen[1]);
        EXPECT_EQ(tweede.value(0), "Dienstverband 2");
        EXPECT_EQ(eerste.value(0), "Dienstverband 1");
        const QString a = letters ? QStringLiteral("a\t") : QStringLiteral("\t");
        const QString f = letters ? QStringLiteral("f\t") : QStringLiteral("\t");
        // The kind as the enumeration names it.
        EXPECT_EQ(tweede.value(1), a + "Soort inkomen:|" +
                                       inkomen().LoonInkomensClient.getObjects(1).SoortDienstverband.getDisplayName());
        EXPECT_EQ(tweede.value(2), (letters ? QStringLiteral("b\t") : QStringLiteral("\t")) + "Beroep:|Kok");
        // Hours per week are not given, yet they take their letter.
        EXPECT_TRUE(tweede.contains(f + "Vast inkomen:|€ 12.000,-       ")) << tweede.join(" / ").toStdString();
        EXPECT_TRUE(eerste.contains(f + "Vast inkomen:|€ 36.000,-       "));
    }
}

// A profession left open (allowed without the HDN checks) leaves its line
// out of the employment's paragraph instead of printing "Beroep:" alone;
// the lines after it keep consecutive letters.
TEST_F(PersoonTest, AnOpenProfessionLeavesItsLineOutOfTheIncomeParagraph)
{
    for (const QString &beroep : {QString(), QStringLiteral("  ")}) {
        SCOPED_TRACE(beroep.size());
        geenInkomen();
        spec().InkomenLoon.setValue(true);
        InkomenItemDataT &baan = loon(0, 3000.0);
        baan.Beroep.setValue(beroep);
        baan.NaamWerkgever.setValue(QStringLiteral("Zorggroep Vechtstreek"));
        vul(true);
        const std::vector<LineListT> paragrafen = BuildIncomeParagraphs(gen(), true, true);
        ASSERT_EQ(paragrafen.size(), 1u);
        const QStringList regels = ikRegels(paragrafen[0]);
        EXPECT_FALSE(regels.join(QLatin1Char('\n')).contains(QStringLiteral("Beroep:"))) << regels.join(" / ").toStdString();
        EXPECT_EQ(regels.value(1), QStringLiteral("b\tNaam werkgever:|Zorggroep Vechtstreek"))
            << regels.join(" / ").toStdString();
        // The document's variable of the person's professions names the
        // typed ones only.
        spec().InkomenLoon1.setValue(true);
        loon(0, 1000.0).Beroep.setValue(QStringLiteral("Kok"));
        EXPECT_EQ(vul(true).Beroep, QStringLiteral("Kok"));
    }
}

TEST_F(PersoonTest, IncomeParagraphsOfAnUnspecifiedIncomeAndAnAbsentPartner)
{
    geenInkomen();
    spec().Inkomen.setValue(30000.0);
    vul(true);
    const std::vector<LineListT> client = BuildIncomeParagraphs(gen(), true, true);
    ASSERT_EQ(client.size(), 1u);
    EXPECT_EQ(ikRegels(client[0]),
              QStringList({"vast jaarinkomen:|€ 30.000,-", "Soort inkomen:|vast, niet gespecificeerd"}));
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().PartnerAanwezig.setValue(false);
    const std::vector<LineListT> partner = BuildIncomeParagraphs(gen(), false, false);
    ASSERT_EQ(partner.size(), 1u);
    EXPECT_EQ(ikRegels(partner[0]), QStringList({"n.v.t."}));
}

TEST_F(PersoonTest, TheTemplatesIncomeBookmarksGetTheParagraphs)
{
    geenInkomen();
    spec().InkomenLoon.setValue(true);
    spec().InkomenLoon1.setValue(true);
    loon(0, 3000.0);
    loon(0, 1000.0);
    GeneratorOpnameT opname({QStringLiteral("DocVarInkomenClient"), QStringLiteral("DocVarInkomenClientLetters")});
    UitvoerCacheT eigen;
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies(), &eigen);
    FillPersonVariables(*g, true, false);
    const QStringList geplaatst = opname.callsBeginningWith(QStringLiteral("InsertParagraph("));
    ASSERT_EQ(geplaatst.size(), 4);
    EXPECT_TRUE(geplaatst[0].startsWith(QStringLiteral("InsertParagraph(DocVarInkomenClientLetters,")));
    EXPECT_TRUE(geplaatst[3].startsWith(QStringLiteral("InsertParagraph(DocVarInkomenClient,")));
}

TEST_F(PersoonTest, ASecondGeneratorOverTheSameCacheKeepsTheIncomeTotals)
{
    geenInkomen();
    spec().InkomenLoon.setValue(true);
    loon(7, 0.0).Pensioen.setValue(24000.0);
    vul(true);
    const double totaal = gen().InkomenClient;
    ASSERT_GT(totaal, 0.0);
    GeneratorOpnameT opname({});
    const auto tweede = opname.generator(QStringLiteral("Hoofdstuk2.dotx"), *dossier, &advies(), &cache());
    FillPersonVariables(*tweede, true, false);
    EXPECT_DOUBLE_EQ(tweede->InkomenClient, totaal);
    EXPECT_TRUE(tweede->ClientHeeftPensioen);
}

TEST_F(PersoonTest, CreditsAndWhatIsStillOwed)
{
    geenInkomen();
    spec().VerplichtingDK.setValue(true);
    spec().VerplichtingPL.setValue(true);
    VerplichtingFieldT &dk = bijAf().ConsumptiefKrediet1;
    dk.Bedrag.setValue(100.0);
    dk.Limiet.setValue(5000.0);
    dk.Opgenomen.setValue(1200.0);
    VerplichtingFieldT &pl = bijAf().ConsumptiefKrediet2;
    pl.Bedrag.setValue(150.0);
    pl.Opgenomen.setValue(4000.0);
    for (const auto &[duur, rest] : std::vector<std::pair<int, double>>{{12, 1800.0}, {0, 4000.0}}) {
        pl.Duur.setValue(duur);
        const DocVarPersoonT &s = vul(true);
        EXPECT_DOUBLE_EQ(s.b_Verplichting2Restschuld, rest) << duur;
        // The revolving credit owes what is drawn, not the room left.
        EXPECT_DOUBLE_EQ(s.b_Verplichting1Restschuld, 1200.0);
        EXPECT_EQ(s.Aantalverplichtingen, 2);
        EXPECT_DOUBLE_EQ(s.b_TotaalVerplichtingenKrediet, 250.0);
        EXPECT_DOUBLE_EQ(s.b_TotaalSchuldVerplichtingen, 5200.0);
        EXPECT_EQ(s.Verplichting2Soort, "Aflopend krediet/persoonlijke lening");
    }
}

TEST_F(PersoonTest, RegisteredObligationsFollowTheHouseholdPosition)
{
    geenInkomen(true);
    geenInkomen(false);
    spec(true).VerplichtingenOverig.setValue(true);
    spec(false).VerplichtingenOverig.setValue(true);
    verplichting(1, 50.0, 1000.0); // the partner's
    verplichting(0, 70.0, 2000.0); // the client's
    verplichting(2, 30.0, 500.0);  // joint: the client's
    const DocVarPersoonT &client = vul(true);
    EXPECT_EQ(client.Aantalverplichtingen, 2);
    EXPECT_EQ(client.AantalBKRverplichtingen, 3);
    EXPECT_FALSE(client.VerplichtingBKR1Aanwezig);
    EXPECT_TRUE(client.VerplichtingBKR2Aanwezig);
    EXPECT_TRUE(client.VerplichtingBKR3Aanwezig);
    EXPECT_EQ(client.VerplichtingBKR2NaamVerstrekker, "Verstrekker 2");
    EXPECT_DOUBLE_EQ(client.b_TotaalVerplichtingenKrediet, 100.0);
    const DocVarPersoonT &partner = vul(false);
    EXPECT_EQ(partner.Aantalverplichtingen, 1);
    EXPECT_TRUE(partner.VerplichtingBKR1Aanwezig);
    EXPECT_FALSE(partner.VerplichtingBKR2Aanwezig);
    EXPECT_FALSE(partner.VerplichtingBKR3Aanwezig);
    EXPECT_DOUBLE_EQ(partner.b_TotaalSchuldVerplichtingen, 1000.0);
}

TEST_F(PersoonTest, AFifthObligationAddsToTheTotals)
{
    geenInkomen();
    spec().VerplichtingenOverig.setValue(true);
    for (int n = 1; n <= 5; ++n)
        verplichting(0, 10.0 * n, 100.0 * n);
    const DocVarPersoonT &s = vul(true);
    EXPECT_EQ(s.Aantalverplichtingen, 5);
    EXPECT_TRUE(s.VerplichtingBKR4Aanwezig);
    EXPECT_DOUBLE_EQ(s.b_VerplichtingBKR4bedrag, 40.0);
    EXPECT_DOUBLE_EQ(s.b_TotaalVerplichtingenKrediet, 150.0);
    EXPECT_DOUBLE_EQ(s.b_TotaalSchuldVerplichtingen, 1500.0);
}

// A student loan without a typed instalment is named at what DUO charges
// (18.000 on SF15 at 2,29 %: 180 months, € 118,25), as in the obligations
// overview and the run; a typed instalment stays as typed.
TEST_F(PersoonTest, AStudentLoanIsNamedAtTheChargeDUOCharges)
{
    geenInkomen();
    spec().VerplichtingenOverig.setValue(true);
    VerplichtingBKRDataT &duo = verplichting(0, 0.0, 18000.0);
    duo.Soort.setValue(7);
    duo.Maandtermijn.setNull();
    duo.Limiet.setValue(18000.0);
    duo.Rente.setValue(2.29);
    duo.StudieAflossysteem.setValue(1);
    verplichting(0, 180.0, 8000.0);
    const DocVarPersoonT &s = vul(true);
    EXPECT_NEAR(s.b_VerplichtingBKR1bedrag, 118.25, 0.005);
    EXPECT_DOUBLE_EQ(s.b_VerplichtingBKR1bedrag, VerplichtingMaandtermijn(duo, advies().getIngangsdatum()));
    EXPECT_DOUBLE_EQ(s.b_VerplichtingBKR2bedrag, 180.0);
    EXPECT_NEAR(s.b_TotaalVerplichtingenKrediet, 118.25 + 180.0, 0.005);
}

TEST_F(PersoonTest, ChildAlimonyAddsTheChildrensAmounts)
{
    geenInkomen();
    spec().VerplichtingAliKind.setValue(true);
    KinderenArrayFieldT &kinderen = algemeen().KinderenGegevens;
    kinderen.clear();
    for (const auto &[naam, bedrag, betaler] :
         {std::tuple{"Tim", 200.0, 0}, std::tuple{"Sara", 150.25, 0}, std::tuple{"Bo", 90.0, 1}}) {
        KindDataT &k = kinderen.addNew();
        k.Voorletters.setValue(QLatin1String(naam));
        k.Achternaam.setValue(QStringLiteral("Referentie"));
        k.AlimentatieBedrag.setValue(bedrag);
        k.AlimentatieBetaler.setValue(betaler);
        k.AlimentatieEinddatum.setValue(MakeDate(1, 1, 2035));
    }
    const DocVarPersoonT &s = vul(true);
    EXPECT_DOUBLE_EQ(s.b_AlimentatieVerplichtingKinderen, 350.25);
    EXPECT_EQ(s.AlimentatieVerplichtingAantalKinderen, 2);
    EXPECT_EQ(s.AlimentatieVerplichtingTekst.count(QStringLiteral("Er is een alimentatieverplichting naar ")), 2);
    EXPECT_TRUE(s.AlimentatieVerplichtingTekst.startsWith(
        QStringLiteral("Er is een alimentatieverplichting naar Tim Referentie van € 200 per maand. "
                       "Deze verplichting loopt tot 01-01-2035.\r")))
        << s.AlimentatieVerplichtingTekst.toStdString();
    // A monthly amount with cents keeps them.
    EXPECT_TRUE(s.AlimentatieVerplichtingTekst.contains(
        QStringLiteral("Er is een alimentatieverplichting naar Sara Referentie van € 150,25 per maand. ")))
        << s.AlimentatieVerplichtingTekst.toStdString();
    EXPECT_TRUE(s.HeeftAlimentatieKindVerplichting);
}

TEST_F(PersoonTest, AnAbsentPartnerIsClearedAndMarked)
{
    const DocVarPersoonT &s = vul(false, true);
    EXPECT_TRUE(s.Absent);
    EXPECT_TRUE(s.Filled);
    EXPECT_TRUE(s.HeeftInkomen);
    EXPECT_TRUE(s.Naam.isEmpty());
    EXPECT_TRUE(s.VolledigeNaam.isEmpty());
    EXPECT_TRUE(s.Adres.isEmpty());
    EXPECT_EQ(s.Aantalverplichtingen, 0);
}

TEST_F(PersoonTest, CapitalOfThePerson)
{
    VermogenItemDataT &v =
        dossier->HuidigeSituatie.getHuidigeSituatie().VermogenGegevens.getObject().VermogenClient.getObject();
    v.BankGiro.setValue(100.0);
    v.Spaar.setValue(900.0);
    v.Obligaties.setValue(50.0);
    v.OnroerendGoed.setValue(2000.0);
    v.DurfKapitaal.setValue(5.0);
    v.Beschikbaar.setValue(300.0);
    const DocVarPersoonT &s = vul(true);
    EXPECT_DOUBLE_EQ(s.b_Spaargelden, 1000.0);
    EXPECT_DOUBLE_EQ(s.b_aandelenObligaties, 50.0);
    EXPECT_DOUBLE_EQ(s.b_overigVermogen, 2000.0);
    EXPECT_DOUBLE_EQ(s.b_beschikbaarVermogen, 300.0);
    EXPECT_DOUBLE_EQ(s.b_TotaalVermogen, 3055.0);
}

} // namespace
