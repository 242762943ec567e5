// The household of the current situation: the partner rule, incomes per
// person, pension income, existing mortgage figures, obligations and
// self-employed income, with the worked examples of the inventory pages.

#include "model/ModelHuidigeSituatie.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class VasteAOWBronT : public AOWBronT
{
public:
    double getAOWLeeftijd(int) const override { return 67.0; }
    double getAOWPerMaand(int, bool aSamenwonend) const override { return aSamenwonend ? 1000.0 : 1500.0; }
};

InkomenItemDataT &loon(InkomenArrayFieldT &aLijst, int anIndex, double aMaandloon, int aSoort = 0)
{
    InkomenItemDataT &r = aLijst.getItems(anIndex);
    r.Inkomen.setValue(aMaandloon);
    r.InkomenTermijn.setValue(1);
    r.SoortDienstverband.setValue(aSoort);
    return r;
}

} // namespace

TEST(Huishouden, HeeftPartnerFollowsCivilStatusOrPresence)
{
    struct
    {
        int staat; // -1: not filled
        bool aanwezig;
        bool partner;
    } const tabel[] = {
        {-1, false, false}, {-1, true, true}, {0, false, true}, {1, false, true}, {2, false, false},
        {2, true, true},    {3, false, true}, {4, false, true}, {5, false, true}, {6, false, true},
        {7, false, false},  {7, true, true},
        // Divorced: a partner only when one lives with the client.
        {8, false, false},  {8, true, true},
    };
    for (const auto &regel : tabel) {
        AnalyseAlgemeenDataT algemeen;
        if (regel.staat < 0)
            algemeen.BurgerlijkeStaat.setNull();
        else
            algemeen.BurgerlijkeStaat.setValue(regel.staat);
        algemeen.PartnerAanwezig.setValue(regel.aanwezig);
        EXPECT_EQ(algemeen.heeftPartner(), regel.partner) << regel.staat << " " << regel.aanwezig;
    }
    AnalyseAlgemeenDataT nieuw;
    EXPECT_EQ(nieuw.BurgerlijkeStaat.getValue(), 2);
    EXPECT_FALSE(nieuw.heeftPartner());
}

TEST(Huishouden, ADivorcedClientIsSingleWithAPartnerOnlyWhenOneIsPresent)
{
    for (const int staat : {2, 8}) {
        SCOPED_TRACE(staat);
        HuidigeSituatieDataT situatie;
        AnalyseAlgemeenDataT &algemeen = situatie.AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.BurgerlijkeStaat.setValue(staat);
        EXPECT_TRUE(BurgerlijkeStaatZonderPartner(staat));
        EXPECT_FALSE(situatie.isAlleenstaandMetPartner());
        algemeen.PartnerAanwezig.setValue(true);
        EXPECT_TRUE(situatie.isAlleenstaandMetPartner());
    }
    for (const int staat : {0, 1, 3, 4, 5, 6, 7})
        EXPECT_FALSE(BurgerlijkeStaatZonderPartner(staat)) << staat;
    EXPECT_EQ(BurgerlijkeStaatEnumerationT::getInstance().displayNameForValue(8), QStringLiteral("Gescheiden"));
    EXPECT_EQ(BurgerlijkeStaatEnumerationT::getInstance().displayNameForValue(7), QStringLiteral("Onveranderd"))
        << "the stored values before it keep their meaning";
}

TEST(Huishouden, SexUsesTheEnumerationValuesAndManCountsAsFilled)
{
    PersoonsGegevensFieldT persoon(QStringLiteral("ClientGegevens"));
    persoon.Voornaam.setValue("Jan");
    persoon.Achternaam.setValue("Jansen");
    persoon.GeboorteDatum.setValue(25000.0);
    EXPECT_FALSE(persoon.heeftBasisgegevens());
    persoon.Geslacht.setValue(0);
    EXPECT_EQ(persoon.Geslacht.getDisplayName(), QStringLiteral("Man"));
    EXPECT_TRUE(persoon.heeftBasisgegevens());
    persoon.Geslacht.setValue(1);
    EXPECT_EQ(persoon.Geslacht.getDisplayName(), QStringLiteral("Vrouw"));
}

TEST(Huishouden, NamesAndAddressLines)
{
    PersoonsGegevensFieldT p(QStringLiteral("P"));
    p.Achternaam.setValue("Berg");
    EXPECT_EQ(p.getVolledigeNaam(), QStringLiteral("Berg"));
    p.Achternaam.setNull();
    p.Voornaam.setValue("Anna");
    p.Voorvoegsel.setValue("van den");
    EXPECT_EQ(p.getVolledigeNaam(), QStringLiteral("Anna van den "));
    p.Straat.setValue("Dorpsstraat");
    p.Huisnummer.setValue(" 12 ");
    EXPECT_EQ(p.getAdresregel(), QStringLiteral("Dorpsstraat 12"));
    EXPECT_EQ(&p.getRekeningnummer(), &p.BankgiroNummer);
    p.IBAN.setValue("NL01BANK0123456789");
    EXPECT_EQ(&p.getRekeningnummer(), &p.IBAN);
}

TEST(Huishouden, ChildrenShareAndCare)
{
    KindDataT coOuder;
    coOuder.KindVan.setValue(3);
    KindDataT anders;
    anders.KindVan.setValue(2);
    EXPECT_DOUBLE_EQ(coOuder.getAandeel(), 0.5);
    EXPECT_DOUBLE_EQ(anders.getAandeel(), 0.0);
}

TEST(Huishouden, FourWeeklyWageGivesThirteenPeriods)
{
    InkomenItemDataT r;
    r.Inkomen.setValue(1000.0);
    r.InkomenTermijn.setValue(2);
    r.Vakantiegeld.setValue(8.0);
    EXPECT_DOUBLE_EQ(r.getJaarInkomen(), 13000.0);
    EXPECT_DOUBLE_EQ(r.getVakantiegeld(), 1040.0);
    EXPECT_DOUBLE_EQ(r.getBrutoJaarsalaris(), 14040.0);

    InkomenItemDataT pensioen;
    pensioen.SoortDienstverband.setValue(7);
    pensioen.Pensioen.setValue(20000.0);
    pensioen.Inkomen.setValue(5000.0);
    pensioen.InkomenTermijn.setValue(1);
    EXPECT_DOUBLE_EQ(pensioen.getBrutoJaarinkomen(), 20000.0);

    InkomenItemDataT zonderTermijn;
    zonderTermijn.Inkomen.setValue(3000.0);
    zonderTermijn.Bonus.setValue(500.0);
    EXPECT_DOUBLE_EQ(zonderTermijn.getBrutoJaarinkomen(), 500.0);
}

TEST(Huishouden, InkLoonRejectsOtherIndexes)
{
    SpecificatieInkomenFieldT inkomens(QStringLiteral("S"));
    try {
        inkomens.getInkLoon(3);
        FAIL();
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("Opgegeven index=3.")));
    }
}

// Switches 0 and 2 on, 1 off: the employments under a set switch count,
// the one under the clear switch does not.
TEST(Huishouden, EmploymentsCountByTheirOwnSwitch)
{
    AnalyseInkomenFieldT veld(QStringLiteral("InkomenGegevens"));
    AnalyseInkomenDataT &ink = veld.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    loon(ink.LoonInkomensClient, 0, 1000.0).Vakantiegeld.setValue(0.0);
    loon(ink.LoonInkomensClient, 1, 2000.0).Vakantiegeld.setValue(0.0);
    loon(ink.LoonInkomensClient, 2, 4000.0).Vakantiegeld.setValue(0.0);
    ink.SpecInkomenClient.InkomenLoon.setValue(true);
    ink.SpecInkomenClient.InkomenLoon1.setValue(false);
    ink.SpecInkomenClient.InkomenLoon2.setValue(true);

    EXPECT_EQ(veld.getAantalLoonInkomensClient(), 2);
    EXPECT_EQ(ink.SpecInkomenClient.getAantalLoonInkomens(), 3);
    EXPECT_DOUBLE_EQ(veld.getLoonClient(), 12000.0 + 48000.0);
    EXPECT_DOUBLE_EQ(veld.getBrutoJaarinkomenClient(), 60000.0);
    EXPECT_DOUBLE_EQ(veld.getBrutoJaarinkomenLoonClient(1), 0.0);
    EXPECT_EQ(veld.getTotaalUrenPerWeekClient(), 40);

    // The unspecified amount stands in when the first switch is clear.
    ink.SpecInkomenClient.InkomenLoon.setValue(false);
    ink.SpecInkomenClient.Inkomen.setValue(33000.0);
    EXPECT_DOUBLE_EQ(veld.getBrutoJaarinkomenClient(), 33000.0);
    EXPECT_DOUBLE_EQ(veld.getJaarsalarisClient(2), 33000.0);
}

TEST(Huishouden, OtherIncomeAndAlimonyUnderTheirSwitches)
{
    AnalyseInkomenFieldT veld(QStringLiteral("InkomenGegevens"));
    AnalyseInkomenDataT &ink = veld.getAnalyseInkomen();
    BijAfVerItemDataT &b = ink.BijAfVersClient.getBijAfVerItem();
    b.OverigInkomen1.Bedrag.setValue(1000.0);
    b.OverigInkomen1.Soort.setValue(15);
    b.OverigInkomen2.Bedrag.setValue(500.0); // no kind: never counts
    b.OverigInkomen3.Bedrag.setValue(700.0);
    b.OverigInkomen3.Soort.setValue(10);
    b.OverigInkomen3.Duur.setValue(2);
    b.AlimentatieOntvangsten.Bedrag.setValue(300.0);
    ink.SpecInkomenClient.InkomenLoon.setValue(false);
    EXPECT_DOUBLE_EQ(veld.getBrutoJaarinkomenClient(), 0.0);
    ink.SpecInkomenClient.InkomenOverig.setValue(true);
    ink.SpecInkomenClient.BijtellingAlimentatie.setValue(true);
    EXPECT_DOUBLE_EQ(veld.getBrutoJaarinkomenClient(), 2000.0);
    EXPECT_DOUBLE_EQ(veld.getOverigInkomen(true, {10, 15}, 5), 1000.0);
    EXPECT_DOUBLE_EQ(veld.getAlimentatie(true, false), 300.0);
}

TEST(Huishouden, PensionIncomeGivesStatePensionToBothPersonsFromStatePensionAge)
{
    const VasteAOWBronT aow;
    AnalyseInkomenFieldT veld(QStringLiteral("InkomenGegevens"));
    AnalyseInkomenDataT &ink = veld.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    for (SpecificatieInkomenFieldT *s : {&ink.SpecInkomenClient, &ink.SpecInkomenPartner}) {
        s->InkomenLoon.setValue(false);
        s->Inkomen.setValue(5000.0);
    }
    EXPECT_DOUBLE_EQ(veld.getPensioenInkomen(true, true, 68, 0, aow), 5000.0 + 12000.0);
    EXPECT_DOUBLE_EQ(veld.getPensioenInkomen(false, true, 68, 0, aow), 5000.0 + 12000.0);

    // Below the state-pension age nobody gets state pension.
    ink.SpecInkomenClient.InkomenLoon.setValue(true);
    InkomenItemDataT &p = ink.LoonInkomensClient.getItems(0);
    p.SoortDienstverband.setValue(7);
    p.Pensioen.setValue(9000.0);
    EXPECT_DOUBLE_EQ(veld.getPensioenInkomen(true, false, 60, 0, aow), 9000.0);
    EXPECT_DOUBLE_EQ(veld.getPensioenInkomen(true, false, 67, 0, aow), 9000.0 + 18000.0);
}

TEST(Huishouden, DominantIncomeKind)
{
    AnalyseInkomenFieldT veld(QStringLiteral("InkomenGegevens"));
    AnalyseInkomenDataT &ink = veld.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    EXPECT_EQ(veld.getSoortInkomen(true), 11);
    loon(ink.LoonInkomensClient, 0, 3000.0, 2);
    EXPECT_EQ(veld.getSoortInkomen(true), 2);
    ink.SpecInkomenClient.InkomenZelfstandige.setValue(true);
    ZelfstandigInkomenGegevensFieldT &z =
        ink.ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().ClientGegevens;
    z.Bedrag1.setValue(90000.0);
    z.Bedrag2.setValue(90000.0);
    z.Bedrag3.setValue(90000.0);
    EXPECT_EQ(veld.getSoortInkomen(true), 4);
    ink.SpecInkomenClient.InkomenLoon1.setValue(true);
    loon(ink.LoonInkomensClient, 1, 10000.0, 12);
    EXPECT_EQ(veld.getSoortInkomen(true), 12);
}

TEST(Huishouden, ThreeYearAverageNeverAboveLastYear)
{
    ZelfstandigInkomenGegevensFieldT z(QStringLiteral("Z"));
    z.Bedrag1.setValue(30000.0);
    z.Bedrag2.setValue(40000.0);
    z.Bedrag3.setValue(20000.0);
    EXPECT_DOUBLE_EQ(z.Gemiddeld3jaar(), 20000.0);
    z.Bedrag1.setValue(20000.0);
    z.Bedrag2.setValue(30000.0);
    z.Bedrag3.setValue(40000.0);
    EXPECT_DOUBLE_EQ(z.Gemiddeld3jaar(), 30000.0);

    ZelfstandigInkomenGegevensFieldT prognose(QStringLiteral("P"));
    EXPECT_TRUE(prognose.getOmschrijving().isEmpty());
    prognose.PrognoseBedrag.setValue(1000.0);
    EXPECT_TRUE(prognose.getOmschrijving().endsWith(QStringLiteral(" (prognose); ")));
    EXPECT_EQ(prognose.getOmschrijving().count(QStringLiteral(";")), 1);
}

TEST(Huishouden, RemainingTermOfObligations)
{
    VerplichtingBKRDataT aflopend;
    aflopend.Soort.setValue(1);
    aflopend.UitstaandSaldo.setValue(1200.0);
    aflopend.Maandtermijn.setValue(100.0);
    aflopend.Afloswijze.setValue(0);
    EXPECT_EQ(aflopend.getResterendeLooptijd(), 12);

    VerplichtingBKRDataT doorlopend;
    doorlopend.UitstaandSaldo.setValue(5000.0);
    doorlopend.Maandtermijn.setValue(500.0);
    EXPECT_EQ(doorlopend.getResterendeLooptijd(), -1); // empty kind reads as revolving
    doorlopend.Soort.setValue(0);
    EXPECT_EQ(doorlopend.getResterendeLooptijd(), -1);

    VerplichtingBKRDataT procent;
    procent.Soort.setValue(1);
    procent.UitstaandSaldo.setValue(1000.0);
    procent.Afloswijze.setValue(1);
    EXPECT_DOUBLE_EQ(procent.getAflossingsPercentage(), 0.03);
    EXPECT_EQ(procent.getResterendeLooptijd(), -1);

    VerplichtingBKRDataT leeg;
    leeg.Soort.setValue(1);
    EXPECT_EQ(leeg.getResterendeLooptijd(), 0);
}

TEST(Huishouden, BkrAcceptance)
{
    VerplichtingenBKRFieldT lijst(QStringLiteral("Verplichtingen"));
    EXPECT_TRUE(lijst.isBKRAcceptabel());
    VerplichtingBKRDataT &v = lijst.addNew();
    v.BKRCode.setValue(1);
    v.Afgelost.setValue(0);
    EXPECT_FALSE(lijst.isBKRAcceptabel());
    v.Afgelost.setValue(1);
    EXPECT_TRUE(lijst.isBKRAcceptabel());
    v.BKRCode.setValue(3);
    EXPECT_FALSE(lijst.isBKRAcceptabel());
}

TEST(Huishouden, RefinancedObligationsSplitJointContracts)
{
    HuidigeSituatieDataT hs;
    hs.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(0);
    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    VerplichtingBKRDataT &v = ink.Verplichtingen.addNew();
    v.Contractant.setValue(2);
    v.UitstaandSaldo.setValue(10001.0);
    v.Aflossen.setValue(2);
    v.Box1Box3.setValue(2);
    ink.SpecInkomenPartner.VerplichtingenOverig.setValue(true);
    EXPECT_DOUBLE_EQ(hs.getOverTeSluitenVerplichtingenClient(), 0.0);
    EXPECT_DOUBLE_EQ(hs.getOverTeSluitenVerplichtingenPartner(), 0.0);
    ink.SpecInkomenClient.VerplichtingenOverig.setValue(true);
    EXPECT_DOUBLE_EQ(hs.getOverTeSluitenVerplichtingenClient(), 5000.0);
    EXPECT_DOUBLE_EQ(hs.getOverTeSluitenVerplichtingenPartner(), 5000.0);
}

TEST(Huishouden, SurplusValueLiveAndFrozen)
{
    HuidigeWoonsituatieFieldT w(QStringLiteral("HuidigeWoonsituatie"));
    HSKoopFieldT &k = w.Koop;
    k.VVW.setValue(300000.0);
    k.Deel1.BedragBox1->setValue(150000.0);
    k.Deel2.BedragBox1->setValue(50000.0);
    k.Deel3.BedragBox3->setValue(20000.0);
    k.VerkoopKosten.setValue(5000.0);
    EXPECT_DOUBLE_EQ(k.getOverwaarde(), 75000.0);
    EXPECT_DOUBLE_EQ(w.getOverwaardeBox1(), 95000.0);
    // The sale balance is the same fact: 300.000 - 5.000 - 200.000.
    EXPECT_DOUBLE_EQ(w.getVervreemdingssaldo(), 95000.0);
    EXPECT_EQ(k.getAantalLeningdelen(), 3);

    w.clearBedragen(true, true);
    EXPECT_DOUBLE_EQ(k.getTotaalBedrag(), 0.0);
    EXPECT_DOUBLE_EQ(w.getOverwaardeBox1(), 95000.0);
    // Emptying the mortgage for a new financing leaves the sale balance of
    // the home as it was, which the reserve pages and documents read.
    EXPECT_DOUBLE_EQ(w.getVervreemdingssaldo(), 95000.0);
    k.VVW.setValue(100000.0);
    EXPECT_DOUBLE_EQ(w.getOverwaardeBox1(), 95000.0);

    k.VVW.setValue(1000.0);
    k.Deel1.BedragBox1->setValue(5000.0);
    EXPECT_DOUBLE_EQ(k.getOverwaarde(), 0.0);
}

TEST(Huishouden, LoanPartViewsNeedInitialisation)
{
    HSKoopFieldT k(QStringLiteral("Koop"));
    try {
        k.GetLeningdeel(2);
        FAIL();
    } catch (const EHuidigLeningdeelError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("De InitializeLeningdeelObjecten is niet vooraf aangeroepen in "
                                              "GetLeningdeel in ModelHuidigeWoonsituatie"));
    }
    k.InitializeLeningdeelObjecten();
    k.Deel2.BedragBox1->setValue(10.0);
    k.Deel2.BedragBox3->setValue(5.0);
    EXPECT_DOUBLE_EQ(k.GetLeningdeel(2).getBedrag(), 15.0);
    EXPECT_EQ(k.GetLeningdeel(4).Omzetten, &k.Deel4Omzetten);
}

TEST(Huishouden, MovingMortgageAppliesEachHomesShareOnce)
{
    HuidigeSituatieDataT hs;
    hs.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(4);
    SpecificatieOnderpandFieldT &inkomens = hs.OnderpandGegevens.getSpecificatiegegevens();
    inkomens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &client = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    client.Deel1.BedragBox1->setValue(100000.0);
    client.Deel1.Meeverhuizen->setValue(true);
    client.EigendomsPercentageClient.setValue(50.0);
    client.EigendomsPercentagePartner.setValue(50.0);
    EXPECT_DOUBLE_EQ(hs.getMeeverhuizendeHypotheekBox1(true), 50000.0);

    inkomens.HuidigeWoonSituatiePartner.setValue(1);
    HSKoopFieldT &partner = hs.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
    partner.Deel2.BedragBox1->setValue(80000.0);
    partner.Deel2.Meeverhuizen->setValue(true);
    partner.EigendomsPercentageClient.setValue(0.0);
    partner.EigendomsPercentagePartner.setValue(100.0);
    // Partner's share: half of the client's home plus all of the partner's.
    EXPECT_DOUBLE_EQ(hs.getMeeverhuizendeHypotheekBox1(false), 50000.0 + 80000.0);
    EXPECT_DOUBLE_EQ(hs.getMeeverhuizendeHypotheekBox1(true), 50000.0);
    EXPECT_DOUBLE_EQ(hs.getMeeverhuizendeHypotheekBedrag(true, true), 180000.0);
    EXPECT_TRUE(hs.isDeelMeeverhuizen(2));

    partner.HypothecairOnbelast.setValue(true);
    partner.Deel2Omzetten.setValue(true);
    EXPECT_FALSE(hs.isDeelMeeverhuizen(2));
    EXPECT_TRUE(hs.isDeelOmzetten(2));
}

TEST(Huishouden, InterestOnlyPartWithoutProducts)
{
    HuidigeSituatieDataT hs;
    hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &k = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    k.Deel1.BedragBox1->setValue(100000.0);
    k.Deel1.SoortHypotheek->setValue(SoortHypotheekT(0));
    k.Deel2.BedragBox1->setValue(60000.0);
    k.Deel2.SoortHypotheek->setValue(SoortHypotheekT(1));
    EXPECT_DOUBLE_EQ(hs.getAflossingsvrijDeel(true), 100000.0);
    EXPECT_DOUBLE_EQ(hs.getAflossingsvrijDeel(false), 0.0);

    // A counted life policy of the client covers its capital.
    AnalyseBestaandeVoorzieningenDataT &bv = hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    GemengdeVerzekeringDataT &polis = bv.BestaandeLevenPolissen.getItems(0);
    polis.KapitaalBijLeven.setValue(30000.0);
    polis.Verzekerden.setValue(0);
    bv.AantalBestaandeLevenPolissen.setValue(1);
    EXPECT_DOUBLE_EQ(hs.getAflossingsvrijDeel(true), 160000.0 - 30000.0 - 60000.0);
    EXPECT_DOUBLE_EQ(hs.getOverwaarde(true), -160000.0);
}

TEST(Huishouden, ChosenPropertyComesFromTheDossierContext)
{
    class GekozenT : public OnderpandContextT
    {
    public:
        OnderpandItemFieldT *veld = nullptr;
        OnderpandItemFieldT *getGekozenOnderpand() const override { return veld; }
    };
    AnalyseOnderpandDataT analyse;
    OnderpandItemFieldT gekozen(QStringLiteral("Gekozen"));
    GekozenT context;
    EXPECT_EQ(&analyse.getOnderpand(), &analyse.Onderpand);
    EXPECT_EQ(&analyse.getOnderpand(&context), &analyse.Onderpand);
    context.veld = &gekozen;
    EXPECT_EQ(&analyse.getOnderpand(&context), &gekozen);
}

TEST(Huishouden, PropertyTexts)
{
    OnderpandItemDataT o;
    o.Huisnummer.setValue("7");
    EXPECT_EQ(o.getAdresregel(), QStringLiteral("7"));
    o.Straat.setValue("Kerkweg");
    o.HuisnummerToevoeging.setValue("a");
    EXPECT_EQ(o.getAdresregel(), QStringLiteral("Kerkweg 7 a"));
    o.Plaats.setValue("Ede");
    o.Nieuwbouw.setValue(true);
    o.Uitponden.setValue(true);
    EXPECT_TRUE(o.getOmschrijving(true).startsWith(QStringLiteral("Kerkweg 7 Ede, eigen huurwoning, marktwaarde: ")));
    // The line within a calculation names the value that calculation gives
    // the property (a new build's price with the extra work), not the one
    // typed with it.
    o.Uitponden.setValue(false);
    o.VVW.setValue(340000.0);
    EXPECT_EQ(o.getOmschrijving(true), QString::fromUtf8("Kerkweg 7 Ede, nieuwbouw, marktwaarde: € 340.000"));
    EXPECT_EQ(o.getOmschrijving(false, 352000.0), QString::fromUtf8("Kerkweg 7 Ede, marktwaarde: € 352.000"));
    EXPECT_DOUBLE_EQ(BerekenBankgarantiekosten(0.0), 100.0);
    EXPECT_DOUBLE_EQ(BerekenBankgarantiekosten(-50.0), 100.0);
    EXPECT_DOUBLE_EQ(BerekenBankgarantiekosten(10099.0), 100.0);
    EXPECT_DOUBLE_EQ(BerekenBankgarantiekosten(25999.0), 259.0);
}

TEST(Huishouden, SoftCriteriaAndAssets)
{
    ZachteCriteriaDataT z;
    EXPECT_TRUE(z.heeftZachteCriteria());
    for (int i = 0; i < 9; ++i)
        static_cast<DataEnumerationFieldT &>(z.getFields(i)).setValue(1);
    z.RenteMiddeling.setValue(4);
    EXPECT_FALSE(z.heeftZachteCriteria());

    AnalyseVermogenFieldT v(QStringLiteral("V"));
    v.getObject().VermogenClient.getVermogenItem().Spaar.setValue(500.0);
    v.getObject().Specificatiegegevens.VermogenClient.setValue(700.0);
    EXPECT_DOUBLE_EQ(v.getVermogenClient(), 700.0);
    EXPECT_DOUBLE_EQ(v.getBeschikbaarClient(), 700.0);
    v.getObject().Specificatiegegevens.SpecVermogenClient.setValue(true);
    EXPECT_DOUBLE_EQ(v.getVermogenClient(), 500.0);
}

TEST(Huishouden, ExistingProvisionsCountOnlyUpToTheirCounts)
{
    AnalyseBestaandeVoorzieningenDataT bv;
    bv.BestaandeSpaarPolissen.getItems(0).BestaandePolisVerwerking.setValue(8);
    bv.BestaandeSpaarPolissen.getItems(1).BestaandePolisVerwerking.setValue(8);
    bv.BestaandeLevenPolissen.getItems(5).BestaandePolisVerwerking.setValue(8);
    EXPECT_EQ(bv.getPolisVoorVerwerking(2), nullptr);
    EXPECT_FALSE(bv.heeftKapitaalProducten());
    bv.AantalBestaandeSpaarPolissen.setValue(2);
    bv.AantalBestaandeLevenPolissen.setValue(6);
    EXPECT_EQ(bv.getPolisVoorVerwerking(2), &bv.BestaandeSpaarPolissen.getItems(1));
    EXPECT_TRUE(bv.heeftKapitaalProducten());
}

namespace {

// A lender rule that records what it was asked and answers per definitive
// flag: the market value less the mortgage, less a further 100,000 when the
// sale is not yet definitive.
class OpnemendeOverbruggingsRegel : public OverbruggingsRegelT
{
public:
    struct Vraag
    {
        bool definitief;
        double bedrag;
        TDateTime peildatum;
        double hypotheek;
        double marktwaarde;
    };
    double getMaximaleOverbrugging(bool aDefinitief, double &aWaarde1, double &aWaarde2, double aBedrag,
                                   TDateTime aPeildatum, double aHypotheek, double aMarktwaarde) const override
    {
        vragen.push_back({aDefinitief, aBedrag, aPeildatum, aHypotheek, aMarktwaarde});
        aWaarde1 = aDefinitief ? 90.0 : 91.0;
        aWaarde2 = aDefinitief ? 92.0 : 93.0;
        return aMarktwaarde - aHypotheek - (aDefinitief ? 0.0 : 100000.0);
    }
    mutable std::vector<Vraag> vragen;
};

} // namespace

TEST(Huishouden, BridgingMaximumAsksTheLenderTwiceAndNeverGoesBelowZero)
{
    const TDateTime vandaag = 46000.0;
    struct Geval
    {
        bool verkocht;
        TDateTime einddatumOntbindend;
        bool definitief;
        double maximum;
    };
    // Market value 300,000 against a mortgage of 230,000: 70,000 when the sale
    // is definitive, else 70,000 - 100,000 = -30,000, which gives 0.
    const Geval gevallen[] = {
        {true, vandaag + 1, true, 70000.0},   // conditions expire tomorrow
        {true, vandaag + 2, false, 0.0},      // still two days to go
        {false, vandaag - 10, false, 0.0},    // not sold
    };
    for (const Geval &g : gevallen) {
        HSKoopFieldT koop(QStringLiteral("Koop"));
        koop.VVW.setValue(300000.0);
        koop.Deel1.BedragBox1->setValue(150000.0);
        koop.Deel2.BedragBox3->setValue(80000.0);
        koop.Verkocht.setValue(g.verkocht);
        koop.EinddatumOntbVwd.setValue(g.einddatumOntbindend);
        OpnemendeOverbruggingsRegel regel;
        double waarde1 = 0, waarde2 = 0, maximumDefinitief = -1;
        EXPECT_DOUBLE_EQ(koop.getMaximaleOverbrugging(regel, vandaag, waarde1, 45900.0, 25000.0, waarde2,
                                                      maximumDefinitief),
                         g.maximum);
        EXPECT_DOUBLE_EQ(maximumDefinitief, 70000.0);
        ASSERT_EQ(regel.vragen.size(), 2u);
        EXPECT_EQ(regel.vragen[0].definitief, g.definitief);
        EXPECT_TRUE(regel.vragen[1].definitief);
        for (const auto &vraag : regel.vragen) {
            EXPECT_DOUBLE_EQ(vraag.bedrag, 25000.0);
            EXPECT_DOUBLE_EQ(vraag.peildatum, 45900.0);
            EXPECT_DOUBLE_EQ(vraag.hypotheek, 230000.0);
            EXPECT_DOUBLE_EQ(vraag.marktwaarde, 300000.0);
        }
        // The rule values are those of the maximum returned, not of the
        // request as if sold that follows it.
        EXPECT_DOUBLE_EQ(waarde1, g.definitief ? 90.0 : 91.0);
        EXPECT_DOUBLE_EQ(waarde2, g.definitief ? 92.0 : 93.0);
    }

    // A sale that is definitive but worth less than the mortgage: both 0.
    HSKoopFieldT onderwater(QStringLiteral("Koop"));
    onderwater.VVW.setValue(100000.0);
    onderwater.Deel1.BedragBox1->setValue(150000.0);
    onderwater.Verkocht.setValue(true);
    onderwater.EinddatumOntbVwd.setValue(vandaag);
    OpnemendeOverbruggingsRegel regel;
    double waarde1 = 0, waarde2 = 0, maximumDefinitief = -1;
    EXPECT_DOUBLE_EQ(onderwater.getMaximaleOverbrugging(regel, vandaag, waarde1, vandaag, 0.0, waarde2, maximumDefinitief),
                     0.0);
    EXPECT_DOUBLE_EQ(maximumDefinitief, 0.0);
}

// The parts of the moving mortgage are those of the client's home when the
// client's mortgage moves, else the partner's; a home that does not count or
// carries no mortgage gives none.
TEST(Huishouden, MovingPartsComeFromTheHomeWhoseMortgageMoves)
{
    struct GevalT
    {
        const char *naam;
        bool clientTelt;
        bool clientDeel1;
        bool partnerTelt;
        bool partnerOnbelast;
        std::array<bool, 4> verwacht;
    };
    const GevalT gevallen[] = {
        {"client's mortgage moves: client's parts", true, true, true, false, {true, false, true, false}},
        {"client's does not move: the partner's parts", true, false, true, false, {false, true, false, true}},
        {"partner's home does not count", true, false, false, false, {false, false, false, false}},
        {"partner's home without mortgage", true, false, true, true, {false, false, false, false}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        HuidigeSituatieDataT hs;
        hs.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(4);
        SpecificatieOnderpandFieldT &spec = hs.OnderpandGegevens.getSpecificatiegegevens();
        spec.HuidigeWoonSituatieClient.setValue(g.clientTelt ? 1 : 0);
        spec.HuidigeWoonSituatiePartner.setValue(g.partnerTelt ? 1 : 0);
        HSKoopFieldT &client = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        client.Deel1.Meeverhuizen->setValue(g.clientDeel1);
        client.Deel3.Meeverhuizen->setValue(g.clientDeel1);
        HSKoopFieldT &partner = hs.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop;
        partner.Deel2.Meeverhuizen->setValue(true);
        partner.Deel4.Meeverhuizen->setValue(true);
        partner.HypothecairOnbelast.setValue(g.partnerOnbelast);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(hs.isMeeverhuizendDeel(k), g.verwacht[std::size_t(k - 1)]) << k;
        EXPECT_FALSE(hs.isMeeverhuizendDeel(0));
        EXPECT_FALSE(hs.isMeeverhuizendDeel(5));
    }
}
