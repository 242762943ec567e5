// One calculation as the association's request: the new and the current
// loan parts, the property and the mortgages of each kind of calculation,
// the term-life insurances and the bank-savings accounts. Every request
// built here is checked against the service's schema.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "exchange/mortgageassociation/VerzendenNatHypBond.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "tests/exchange/mortgageassociation/HypotheekbondTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace hypotheekbond;
using namespace hypotheekbondtest;

namespace {

// The product layer as the tests want it: arrangement "KL" of a lender with
// label 4101, "ZZ" of one without a label; "KLANN" has a ten-year period;
// insurer ids per product; risk covers per product and name.
class BronT : public ProductbronT
{
public:
    GeldverstrekkerLabelT label(const QString &anArrangementId) override
    {
        if (anArrangementId == QLatin1String("KL"))
            return {4101, QStringLiteral("KLH")};
        return {0, QStringLiteral("ZZH")};
    }
    int rvpMaanden(const QString &aProduct, const QString &aPeriode, int aStandaard) override
    {
        return aProduct == QLatin1String("KLANN") && aPeriode == QLatin1String("10 jaar vast") ? 120 : aStandaard;
    }
    std::optional<int> verzekeraarId(const QString &aProduct) override
    {
        const auto i = fVerzekeraars.find(aProduct);
        return i == fVerzekeraars.end() ? std::nullopt : std::optional<int>(i->second);
    }
    std::optional<int> dekkingVerloop(const QString &aProduct, const QString &aDekking) override
    {
        const auto i = fDekkingen.find(aProduct + QLatin1Char('/') + aDekking);
        return i == fDekkingen.end() ? std::nullopt : std::optional<int>(i->second);
    }
    std::map<QString, int> fVerzekeraars{{QStringLiteral("ABC"), 31}, {QStringLiteral("XYZ"), 0},
                                        {QStringLiteral("BSP"), 44}};
    std::map<QString, int> fDekkingen{{QStringLiteral("ABC/Annuitair"), 2}, {QStringLiteral("XYZ/Gelijk"), 0},
                                      {QStringLiteral("XYZ/Premierestitutie"), 4}};
};

const QByteArray kDossierLijst = "<maatschappijen><g><a><b><label ID='4101'><product ID='501' aflosvorm_code='6'/>"
                          "<product ID='511' aflosvorm_code='11'/><product ID='502' aflosvorm_code='1'/>"
                          "</label></b></a></g></maatschappijen>";

class VerzendenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; });
        ASSERT_TRUE(fLijst.lees(kDossierLijst));
        b.Ingangsdatum.setValue(MakeDate(1, 4, 2026));
        b.ArrangementId.setValue(QStringLiteral("KL"));
        // A new financing starts with NHG by default; these cases go without.
        b.AankoopNieuwbouw.getNieuwbouw().NHG.setValue(false);
        b.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        b.TweedeHypotheek.getTweedeHypotheek().NHG.setValue(false);
        b.Verhogen.getVerhogen().NHG.setValue(false);
        b.Oversluiten.getOversluiten().NHG.setValue(false);
    }
    void TearDown() override { FinancieringWaardenT::setLookup({}); }

    HuidigeSituatieDataT &hs() { return fHuidig.getHuidigeSituatie(); }
    HSKoopFieldT &koopClient() { return hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    HSKoopFieldT &koopPartner() { return hs().HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop; }
    OnderpandItemDataT &onderpand() { return hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem(); }

    LeningdeelDataT &deel(const char *aProduct, int aSoort, double aBox1, double aBox3 = 0)
    {
        LeningdeelDataT &d = b.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
        d.Arrangement.setValue(QString::fromLatin1(aProduct));
        d.Soort.setValue(SoortHypotheekT(aSoort));
        d.BedragBox1.setValue(aBox1);
        d.BedragBox3.setValue(aBox3);
        d.Rente.setValue(4.1);
        d.Looptijd.setValue(30);
        d.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        return d;
    }
    // Current loan part k of a home.
    void huidigDeel(HSKoopFieldT &aKoop, int k, double aBox1, bool aMeeverhuizen = false, bool anOmzetten = false)
    {
        const KoopLeningdeelVeldenT &v = aKoop.deel(k);
        v.BedragBox1->setValue(aBox1);
        v.SoortHypotheek->setValue(SoortHypotheekT(1));
        v.Rente->setValue(3.5);
        v.Looptijd->setValue(240);
        v.OorsprRVP->setValue(120);
        v.RVP->setValue(96);
        v.IngangsDatum->setValue(MakeDate(1, 3, 2022));
        v.Meeverhuizen->setValue(aMeeverhuizen);
        const_cast<DataBooleanFieldT &>(aKoop.omzetten(k)).setValue(anOmzetten);
    }

    // Builds the request through the given steps and answers the body's
    // "klant"; the request must be valid against the schema.
    QDomElement verstuur(const std::function<void(VerzendNatHypBondT &)> &anInstelling = {})
    {
        VerzendNatHypBondT s(hs(), QStringLiteral("D7"), b, fLijst, fBron);
        if (anInstelling)
            anInstelling(s);
        s.klant().zetTekst("externID", QStringLiteral("D7"));
        s.klant().zetDecimaal("bruto_jaarinkomen", 50000);
        s.VulPandEnHypotheken();
        s.VulVerzekeringen();
        s.VulBestaandeRekeningen();
        fEnvelop = envelop(s.verzoek());
        EXPECT_EQ(valideer(fEnvelop), QString());
        return pad(body(fDoc, fEnvelop), QStringLiteral("klanten/klant"));
    }

    static QStringList teksten(const QList<QDomElement> &anElementen, const QString &aPad)
    {
        QStringList uit;
        for (const QDomElement &e : anElementen)
            uit << pad(e, aPad).text();
        return uit;
    }

    HuidigeSituatieFieldT fHuidig{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT b;
    ProductlijstT fLijst;
    BronT fBron;
    QDomDocument fDoc;
    QByteArray fEnvelop;
    ScopedClockOverrideT fKlok{MakeDate(17, 3, 2026) + 0.5};
};

} // namespace

TEST_F(VerzendenTest, TheConstructionsLoanPartsUpToTheFirstEmptyOne)
{
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    onderpand().VVW.setValue(400000);
    deel("KLANN", 1, 200000, 1234.9);
    deel("KLHYB", 7, 50000);  // no hybrid at label 4101
    deel("KLUL", 8, 30000);   // unit-linked: looked up as a hybrid
    b.HypotheekConstructie.getHypConstructie().LeningDelen.addNew(); // empty
    deel("KLBEW", 10, 10000); // after the empty one: not sent
    const QDomElement k = verstuur();
    const QDomElement h1 = pad(k, QStringLiteral("panden/pand/hypotheken/hypotheek"));
    EXPECT_EQ(pad(h1, QStringLiteral("banken_labelID")).text(), QStringLiteral("4101"));
    EXPECT_TRUE(pad(h1, QStringLiteral("hdn_leningmijtype")).isNull());
    const QList<QDomElement> delen = kinderen(pad(h1, QStringLiteral("leningdelen")), QStringLiteral("leningdeel"));
    ASSERT_EQ(delen.size(), 3);
    EXPECT_EQ(teksten(delen, QStringLiteral("externID")), (QStringList{"D7_nl0", "D7_nl1", "D7_nl2"}));
    EXPECT_EQ(teksten(delen, QStringLiteral("productID")), (QStringList{"501", "99", "99"}));
    EXPECT_EQ(teksten(delen, QStringLiteral("product_anders_aflosvorm")), (QStringList{"", "4", "4"}));
    EXPECT_TRUE(pad(delen[0], QStringLiteral("product_anders_aflosvorm")).isNull());
    EXPECT_EQ(pad(delen[0], QStringLiteral("bedrag")).text(), QStringLiteral("201234.900"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("bedrag_deel_box3")).text(), QStringLiteral("1234"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("percentage")).text(), QStringLiteral("4.100"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("procentpunt_korting")).text(), QStringLiteral("0.000"));
    EXPECT_EQ(teksten(delen, QStringLiteral("rvp_jaren")), (QStringList{"10", "0", "0"}));
    EXPECT_EQ(pad(delen[0], QStringLiteral("looptijd")).text(), QStringLiteral("30"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("rvp_ingangsdatum")).text(), QStringLiteral("2026-04-01"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("looptijd_begindatum")).text(), QStringLiteral("2026-04-01"));
    EXPECT_EQ(teksten(delen, QStringLiteral("tarief_op_basis_van")), (QStringList{"MW", "MW", "MW"}));
    const double ltv = b.getTotaleHypotheek(hs()) / 400000 * 100;
    EXPECT_EQ(pad(delen[0], QStringLiteral("tarief")).text(), decimaalTekst(ltv));
}

TEST_F(VerzendenTest, NhgSendsTariffZeroWithoutItsBasisAndAnUnlabelledLenderItsHdnType)
{
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    b.AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(true);
    b.ArrangementId.setValue(QStringLiteral("ZZ"));
    onderpand().VVW.setValue(300000);
    deel("KLANN", 1, 200000);
    const QDomElement h1 = pad(verstuur(), QStringLiteral("panden/pand/hypotheken/hypotheek"));
    EXPECT_TRUE(pad(h1, QStringLiteral("banken_labelID")).isNull());
    EXPECT_EQ(pad(h1, QStringLiteral("hdn_leningmijtype")).text(), QStringLiteral("ZZH"));
    const QDomElement d = pad(h1, QStringLiteral("leningdelen/leningdeel"));
    EXPECT_EQ(pad(d, QStringLiteral("tarief")).text(), QStringLiteral("0.000"));
    EXPECT_TRUE(pad(d, QStringLiteral("tarief_op_basis_van")).isNull());
    // Label 0: every product is unknown to the association.
    EXPECT_EQ(pad(d, QStringLiteral("productID")).text(), QStringLiteral("99"));
    EXPECT_EQ(pad(d, QStringLiteral("product_anders_aflosvorm")).text(), QStringLiteral("6"));
}

TEST_F(VerzendenTest, APropertyWithoutValueGivesTheNewPartsEightyPercent)
{
    b.SoortScenario.setValue(ssAankoopNieuwbouw);
    deel("KLANN", 1, 200000);
    const QDomElement k = verstuur();
    EXPECT_EQ(pad(k, QStringLiteral("panden/pand/taxatiewaarde")).text(), QStringLiteral("0"));
    EXPECT_EQ(pad(k, QStringLiteral("panden/pand/hypotheken/hypotheek/leningdelen/leningdeel/tarief")).text(),
              QStringLiteral("80.000"));
    // A purchase without a valuation date is valued today.
    EXPECT_EQ(pad(k, QStringLiteral("panden/pand/taxatiedatum")).text(), QStringLiteral("2026-03-17"));
}

TEST_F(VerzendenTest, ACurrentPartCarriesItsRemainingTermAndTheStartOfItsFixedPeriod)
{
    b.SoortScenario.setValue(ssTweedeHypotheek);
    HSKoopFieldT &koop = koopClient();
    koop.VVW.setValue(250000);
    koop.Executiewaarde.setValue(230000.5);
    koop.SoortWoning.setValue(4);
    huidigDeel(koop, 1, 100000);
    huidigDeel(koop, 2, 0);       // no amount: never sent
    huidigDeel(koop, 3, 25000);
    deel("KLANN", 1, 40000);
    const QDomElement pand = pad(verstuur(), QStringLiteral("panden/pand"));
    EXPECT_EQ(pad(pand, QStringLiteral("type_woning")).text(), QStringLiteral("1"));
    EXPECT_EQ(pad(pand, QStringLiteral("executiewaarde")).text(), QStringLiteral("230000")); // half to even
    EXPECT_TRUE(pad(pand, QStringLiteral("taxatiedatum")).isNull());
    const QList<QDomElement> hypotheken = kinderen(pad(pand, QStringLiteral("hypotheken")), QStringLiteral("hypotheek"));
    ASSERT_EQ(hypotheken.size(), 2);
    EXPECT_EQ(teksten(hypotheken, QStringLiteral("externID")), (QStringList{"D7_h1", "D7_h2"}));
    const QDomElement h2 = hypotheken[1];
    EXPECT_EQ(pad(h2, QStringLiteral("status")).text(), QStringLiteral("2"));
    EXPECT_EQ(pad(h2, QStringLiteral("hoofdsom")).text(), QStringLiteral("125000.000"));
    EXPECT_EQ(pad(h2, QStringLiteral("banken_labelID")).text(), QStringLiteral("4101"));
    const QList<QDomElement> delen = kinderen(pad(h2, QStringLiteral("leningdelen")), QStringLiteral("leningdeel"));
    ASSERT_EQ(delen.size(), 2);
    EXPECT_EQ(teksten(delen, QStringLiteral("externID")), (QStringList{"D7_hl1", "D7_hl3"}));
    // 240 months, 96 of its 120 fixed months to run, sent in March 2026.
    EXPECT_EQ(pad(delen[0], QStringLiteral("looptijd")).text(), QStringLiteral("20"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("rvp_jaren")).text(), QStringLiteral("10"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("rvp_ingangsdatum")).text(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("looptijd_begindatum")).text(), QStringLiteral("2022-03-01"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("productID")).text(), QStringLiteral("501"));
    EXPECT_EQ(pad(delen[0], QStringLiteral("tarief")).text(), QStringLiteral("50.000"));
    EXPECT_EQ(teksten(delen, QStringLiteral("tarief_op_basis_van")), (QStringList{"MW", "MW"}));
}

TEST_F(VerzendenTest, ACurrentHomeWithoutValueOrWithNhgNeverDividesByZero)
{
    b.SoortScenario.setValue(ssVerhogen);
    HSKoopFieldT &koop = koopClient();
    huidigDeel(koop, 1, 100000);
    deel("KLANN", 1, 40000);
    QDomElement d = pad(verstuur(), QStringLiteral("panden/pand/hypotheken"));
    d = kinderen(d, QStringLiteral("hypotheek")).last();
    EXPECT_EQ(pad(d, QStringLiteral("leningdelen/leningdeel/tarief")).text(), QStringLiteral("80.000"));
    koop.NHGgarantie.setValue(true);
    d = kinderen(pad(verstuur(), QStringLiteral("panden/pand/hypotheken")), QStringLiteral("hypotheek")).last();
    EXPECT_EQ(pad(d, QStringLiteral("leningdelen/leningdeel/tarief")).text(), QStringLiteral("0.000"));
    EXPECT_EQ(pad(d, QStringLiteral("leningdelen/leningdeel/tarief_op_basis_van")).text(), QStringLiteral("MW"));
}

TEST_F(VerzendenTest, APurchaseWithoutMovingMortgageIsOneMortgageWithThePagesStatus)
{
    b.SoortScenario.setValue(ssAankoopNieuwbouw);
    onderpand().VVW.setValue(350000);
    onderpand().Taxatiedatum.setValue(MakeDate(2, 2, 2026));
    deel("KLANN", 1, 200000);
    for (const bool lopend : {false, true}) {
        SCOPED_TRACE(lopend);
        const QDomElement pand = pad(verstuur([lopend](VerzendNatHypBondT &s) { s.StatusLopend = lopend; }),
                                     QStringLiteral("panden/pand"));
        const QList<QDomElement> h = kinderen(pad(pand, QStringLiteral("hypotheken")), QStringLiteral("hypotheek"));
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(pad(h[0], QStringLiteral("externID")).text(), QStringLiteral("D7_h1"));
        EXPECT_EQ(pad(h[0], QStringLiteral("status")).text(), lopend ? QStringLiteral("2") : QStringLiteral("1"));
        EXPECT_EQ(pad(h[0], QStringLiteral("hoofdsom")).text(), decimaalTekst(b.getHypotheekbedrag()));
        EXPECT_EQ(pad(pand, QStringLiteral("taxatiedatum")).text(), QStringLiteral("2026-02-02"));
        EXPECT_TRUE(pad(pand, QStringLiteral("externID")).text().isEmpty());
        EXPECT_TRUE(pad(pand, QStringLiteral("woz_datum")).isNull());
    }
}

TEST_F(VerzendenTest, APurchaseWhereOnlyThePartnersHomeMovesSendsThePartnersMovingParts)
{
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    b.getScenariosVervolg().HypotheekMeeverhuizen.setValue(true);
    onderpand().VVW.setValue(350000);
    deel("KLANN", 1, 200000);
    SpecificatieOnderpandFieldT &spec = hs().OnderpandGegevens.getSpecificatiegegevens();
    spec.HuidigeWoonSituatieClient.setValue(2); // the client rents
    spec.HuidigeWoonSituatiePartner.setValue(1);
    huidigDeel(koopClient(), 1, 70000, true);   // not counted: the client rents
    huidigDeel(koopPartner(), 1, 60000, false);
    huidigDeel(koopPartner(), 2, 40000, true);
    huidigDeel(koopPartner(), 4, 15000, true);
    const QList<QDomElement> h =
        kinderen(pad(verstuur(), QStringLiteral("panden/pand/hypotheken")), QStringLiteral("hypotheek"));
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(pad(h[1], QStringLiteral("externID")).text(), QStringLiteral("D7_h2"));
    EXPECT_EQ(pad(h[1], QStringLiteral("status")).text(), QStringLiteral("2"));
    EXPECT_TRUE(pad(h[1], QStringLiteral("banken_labelID")).isNull());
    EXPECT_TRUE(pad(h[1], QStringLiteral("inschrijving")).isNull());
    EXPECT_EQ(teksten(kinderen(pad(h[1], QStringLiteral("leningdelen")), QStringLiteral("leningdeel")),
                      QStringLiteral("externID")),
              (QStringList{"D7_hl2", "D7_hl4"}));
}

TEST_F(VerzendenTest, AConversionOfEveryPartSendsTheRestWithoutParts)
{
    b.SoortScenario.setValue(ssOmzetten);
    koopClient().VVW.setValue(300000);
    huidigDeel(koopClient(), 1, 80000, false, true);
    huidigDeel(koopClient(), 2, 20000, false, true);
    deel("KLANN", 1, 100000);
    const QList<QDomElement> h =
        kinderen(pad(verstuur(), QStringLiteral("panden/pand/hypotheken")), QStringLiteral("hypotheek"));
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(pad(h[0], QStringLiteral("hoofdsom")).text(), decimaalTekst(b.getHypotheekbedrag() + 100000));
    EXPECT_EQ(pad(h[1], QStringLiteral("externID")).text(), QStringLiteral("D7_h2"));
    EXPECT_EQ(pad(h[1], QStringLiteral("hoofdsom")).text(), QStringLiteral("0.000"));
    EXPECT_TRUE(kinderen(pad(h[1], QStringLiteral("leningdelen")), QStringLiteral("leningdeel")).isEmpty());
}

TEST_F(VerzendenTest, ASecondMortgageWithoutTheCurrentOneIsOnlyH2AndAnOrientationHasNoMortgages)
{
    b.SoortScenario.setValue(ssTweedeHypotheek);
    huidigDeel(koopClient(), 1, 80000);
    deel("KLANN", 1, 50000);
    const QList<QDomElement> h =
        kinderen(pad(verstuur([](VerzendNatHypBondT &s) { s.MetHuidigeHypotheek = false; }),
                     QStringLiteral("panden/pand/hypotheken")),
                 QStringLiteral("hypotheek"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(pad(h[0], QStringLiteral("externID")).text(), QStringLiteral("D7_h2"));
    EXPECT_EQ(pad(h[0], QStringLiteral("leningdelen/leningdeel/externID")).text(), QStringLiteral("D7_nl0"));

    for (const int soort : {ssLosScenario, ssOrientatie, ssLosProduct}) {
        SCOPED_TRACE(soort);
        b.SoortScenario.setValue(soort);
        const QDomElement pand = pad(verstuur(), QStringLiteral("panden/pand"));
        EXPECT_FALSE(pand.isNull());
        EXPECT_TRUE(pad(pand, QStringLiteral("hypotheken")).isNull());
    }
}

TEST_F(VerzendenTest, TermLifeInsurancesNewAndExisting)
{
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    onderpand().VVW.setValue(300000);
    RisicoVerzekeringDataT &abc = deel("KLANN", 1, 100000).RisicoVerzekering.getRisicoVerzekering();
    abc.Product.setValue(QStringLiteral("ABC"));
    abc.Verzekerden.setValue(0);
    abc.DekkingClient.setValue(QStringLiteral("Annuitair"));
    abc.BedragClient.setValue(100000);
    abc.Premie.setValue(12.5);
    abc.Termijn.setValue(TermijnT(1));
    abc.Looptijd.setValue(20);
    abc.LooptijdInMnd.setValue(6);
    RisicoVerzekeringDataT &xyz = deel("KLANN", 1, 50000).RisicoVerzekering.getRisicoVerzekering();
    xyz.Product.setValue(QStringLiteral("XYZ"));
    xyz.Verzekerden.setValue(1); // the partner only
    xyz.DekkingPartner.setValue(QStringLiteral("Gelijk"));
    xyz.BedragPartner.setValue(75000);
    xyz.Termijn.setValue(TermijnT(2)); // four-weekly: no period
    RisicoVerzekeringDataT &eigen = b.HypotheekConstructie.getHypConstructie().RisicoVerzekering.getRisicoVerzekering();
    eigen.Product.setValue(QStringLiteral("ONBEKEND"));
    eigen.Verzekerden.setValue(2);
    eigen.DekkingClient.setValue(QStringLiteral("Gelijk"));
    eigen.DekkingPartner.setValue(QStringLiteral("Gelijk"));
    eigen.Termijn.setValue(TermijnT(0));

    AnalyseBestaandeVoorzieningenDataT &bv = hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    bv.AantalBestaandeRisicoPolissen.setValue(3);
    const int verwerkingen[] = {26, 27, 1};
    const int methoden[] = {1, 3, 8};
    for (int i = 0; i < 3; ++i) {
        RisicoVerzekeringDataT &p = bv.BestaandeRisicoPolissen.addNew();
        p.BestaandPolisNr.setValue(QStringLiteral("P%1").arg(i));
        p.BestaandePolisVerwerking.setValue(verwerkingen[i]);
        p.Verzekerden.setValue(0);
        p.DekkingtypeClient.setValue(methoden[i]);
        p.BestaandBeginDatum.setValue(MakeDate(31, 1, 2015));
        p.BestaandOrigineleLooptijd.setValue(20);
        p.Termijn.setValue(TermijnT(5));
    }

    const QList<QDomElement> v =
        kinderen(pad(verstuur(), QStringLiteral("verzekeringen")), QStringLiteral("verzekering"));
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(teksten(v, QStringLiteral("externID")), (QStringList{"ABC_1", "XYZ_2", "ONBEKEND_3", "P1", "P2"}));
    EXPECT_EQ(teksten(v, QStringLiteral("type")),
              QStringList(5, QStringLiteral("levenverzekering - overlijden")));
    EXPECT_EQ(teksten(v, QStringLiteral("bankID")), (QStringList{"31", "0", "85", "85", "85"}));
    EXPECT_EQ(teksten(v, QStringLiteral("polisnummer")), (QStringList{"", "", "", "P1", "P2"}));
    EXPECT_EQ(teksten(v, QStringLiteral("premie_periode")), (QStringList{"1", "0", "4", "3", "3"}));
    EXPECT_EQ(pad(v[0], QStringLiteral("einddatum")).text(), QStringLiteral("2046-10-01"));
    EXPECT_EQ(pad(v[0], QStringLiteral("verzekerde1_orv_dekking_type")).text(), QStringLiteral("annuitair dalend"));
    EXPECT_TRUE(pad(v[0], QStringLiteral("verzekerde2_orv_dekking")).isNull());
    // The partner alone: a first cover of 0, level, and the partner's second.
    EXPECT_EQ(pad(v[1], QStringLiteral("verzekerde1_orv_dekking")).text(), QStringLiteral("0.000"));
    EXPECT_EQ(pad(v[1], QStringLiteral("verzekerde1_orv_dekking_type")).text(), QStringLiteral("gelijkblijvend"));
    EXPECT_EQ(pad(v[1], QStringLiteral("verzekerde2_orv_dekking")).text(), QStringLiteral("75000.000"));
    EXPECT_EQ(pad(v[1], QStringLiteral("verzekerde2_orv_dekking_type")).text(), QStringLiteral("gelijkblijvend"));
    // A product nobody knows, or a cover without a type: the type is left out.
    EXPECT_TRUE(pad(v[2], QStringLiteral("verzekerde1_orv_dekking_type")).isNull());
    EXPECT_TRUE(pad(v[2], QStringLiteral("verzekerde2_orv_dekking_type")).isNull());
    EXPECT_EQ(pad(v[3], QStringLiteral("verzekerde1_orv_dekking_type")).text(), QStringLiteral("lineair dalend"));
    EXPECT_TRUE(pad(v[4], QStringLiteral("verzekerde1_orv_dekking_type")).isNull());
    EXPECT_EQ(pad(v[3], QStringLiteral("ingangsdatum")).text(), QStringLiteral("2015-01-31"));
    EXPECT_EQ(pad(v[3], QStringLiteral("einddatum")).text(), QStringLiteral("2035-01-31"));
}

TEST_F(VerzendenTest, ANewBankSavingsPartAndALinkedExistingPolicyGiveTwoAccounts)
{
    b.SoortScenario.setValue(ssAankoopBestaandeBouw);
    onderpand().VVW.setValue(300000);
    LeningdeelDataT &bsp = deel("KLBSP", 9, 100000);
    GemengdeVerzekeringDataT &nieuw = bsp.GemengdeVerzekeringen.addNew();
    nieuw.Product.setValue(QStringLiteral("BSP"));
    nieuw.Premie.setValue(150);
    nieuw.Termijn.setValue(TermijnT(1));
    nieuw.Looptijd.setValue(30);
    nieuw.Aanvangsstorting.setValue(5000);
    nieuw.BestaandePolisAfkoopwaarde.setValue(1000);
    nieuw.KapitaalBijLeven.setValue(100000);
    nieuw.Rendement.setValue(3.2);
    AnalyseBestaandeVoorzieningenDataT &bv = hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    bv.AantalBestaandeSpaarPolissen.setValue(3);
    const int verwerkingen[] = {23, 1, 3};
    const bool bankspaar[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        GemengdeVerzekeringDataT &g = bv.BestaandeSpaarPolissen.addNew();
        g.IsBankspaar.setValue(bankspaar[i]);
        g.BestaandePolisVerwerking.setValue(verwerkingen[i]);
        g.BestaandePolisDatum.setValue(MakeDate(1, 6, 2016));
        g.Looptijd.setValue(30);
        g.Termijn.setValue(TermijnT(4)); // half-yearly: no period
        g.Aanvangsstorting.setValue(999);
    }
    const QList<QDomElement> r =
        kinderen(pad(verstuur(), QStringLiteral("rekeningen")), QStringLiteral("rekening"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(teksten(r, QStringLiteral("leningdeelID")), (QStringList{"D7_nl0", "D7_hl2"}));
    EXPECT_EQ(teksten(r, QStringLiteral("type")), (QStringList{"6", "6"}));
    EXPECT_EQ(teksten(r, QStringLiteral("bankID")), (QStringList{"44", "85"}));
    EXPECT_EQ(teksten(r, QStringLiteral("box")), (QStringList{"1", "1"}));
    EXPECT_EQ(teksten(r, QStringLiteral("rentevastperiode")), (QStringList{"-1", "-1"}));
    EXPECT_EQ(pad(r[0], QStringLiteral("eerste_storting")).text(), QStringLiteral("6000.000"));
    EXPECT_TRUE(pad(r[1], QStringLiteral("eerste_storting")).isNull());
    EXPECT_EQ(pad(r[0], QStringLiteral("inleg_periode")).text(), QStringLiteral("1"));
    EXPECT_TRUE(pad(r[1], QStringLiteral("inleg_periode")).isNull());
    EXPECT_EQ(pad(r[0], QStringLiteral("einddatum")).text(), QStringLiteral("2056-04-01"));
    EXPECT_EQ(pad(r[1], QStringLiteral("ingangsdatum")).text(), QStringLiteral("2016-06-01"));
    EXPECT_EQ(pad(r[0], QStringLiteral("rente")).text(), QStringLiteral("3.200"));
    EXPECT_TRUE(pad(r[0], QStringLiteral("externID")).text().isEmpty());
    // The bank-savings part itself is product 511 (code 11) at label 4101.
    EXPECT_EQ(pad(verstuur(), QStringLiteral("panden/pand/hypotheken/hypotheek/leningdelen/leningdeel/productID")).text(),
              QStringLiteral("511"));
}
