// The walkers of the property, the current homes, the housing-cost and
// income-protection insurances and the valuation: which sub-entities they
// keep, number and drop, and the counters they hand their resolvers.

#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "tests/hdn/walkers/HDNAanvragerWalkerTestSupport.h"

#include <algorithm>
#include <functional>

namespace {

// A field an object resolver was given.
struct HDNOwtOpnameT
{
    QString soort;
    QString pad;
    const HDNEntiteitT *entiteit = nullptr;
    HDNObjectResolveT stand;
    bool metStand = false;
};

class HDNObjectWalkersTest : public HDNAanvragerWalkerFixtureT
{
public:
    static QStringList objectSoorten()
    {
        return {kHDNObjectResolver,        kHDNHuidigObjectResolver,
                kHDNPremieBetalerResolver, kHDNWoonlastenVerzekeringResolver,
                kHDNTaxatieResolver,       kHDNVerbouwingsKostenSpecResolver,
                kHDNSleutelHouderResolver, kHDNOpdrachtgeverResolver,
                kHDNWoonAOVResolver};
    }

    // A fresh reference dossier, so that the cases of a table do not meet.
    void nieuwDossier()
    {
        dossier = MaakHDNReferentieDossier();
        opties.aDossier = dossier.get();
    }

    // aNaam with the sub-entities named, walked by aWalker with in.
    std::unique_ptr<HDNEntiteitT> walk(const HDNWalkerT &aWalker, const QString &aNaam,
                                       const QStringList &someSubs, HDNWandelInvoerT in = {})
    {
        fOmg = std::make_unique<HDNWandelOmgevingT>(omgeving());
        for (const QString &soort : objectSoorten())
            fOmg->resolvers.Zet(soort, [this, soort](HDNVeldT &, const HDNResolveAanroepT &a) {
                HDNOwtOpnameT o;
                o.soort = soort;
                o.pad = a.invoer.aPad;
                o.entiteit = &a.entiteit;
                if (a.extra.object) {
                    o.stand = *a.extra.object;
                    o.metStand = true;
                }
                owt.push_back(o);
            });
        fProd = producten();
        fWalk = std::make_unique<HDNWandelingT>(*dossier, berekening(), dossier->HuidigeSituatie,
                                                *fOmg, fProd);
        if (metMij) {
            fWalk->HuidigArrangement = fProd.arrangement(berekening().ArrangementId.getValue());
            fWalk->HuidigeMaatschappij = fProd.maatschappij(mijId);
            if (fWalk->HuidigeMaatschappij)
                fWalk->HuidigeMaatschappij->HDNcode = hdnCode;
        }
        owt.clear();
        auto e = entiteit(aNaam);
        subs(*e, someSubs);
        in.opties = opties;
        in.aPad = aNaam;
        aWalker(*e, *fWalk, in);
        return e;
    }

    const HDNOwtOpnameT *van(const HDNEntiteitT &e) const
    {
        for (const HDNOwtOpnameT &o : owt)
            if (o.entiteit == &e)
                return &o;
        return nullptr;
    }

    HSKoopFieldT &koop()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    }
    HSKoopFieldT &koopClient()
    {
        return dossier->HuidigeSituatie.getHuidigeWoonsituatieClient()
            .getHuidigeWoonsituatie()
            .Koop;
    }
    OnderpandItemDataT &onderpand()
    {
        return dossier->HuidigeSituatie.getOnderpandGegevens()
            .getAnalyseOnderpand()
            .Onderpand.getOnderpandItem();
    }
    SpecificatieOnderpandFieldT &woonsituatie()
    {
        return dossier->HuidigeSituatie.getOnderpandGegevens().getSpecificatiegegevens();
    }
    void soort(int aSoort) { berekening().SoortScenario.setValue(aSoort); }
    // Loan part n of the client's current home with an amount, a fixed-rate
    // period and a kind.
    void bestaandDeel(int n)
    {
        const KoopLeningdeelVeldenT &d = koopClient().deel(n);
        d.BedragBox1->setValue(50000.0);
        d.RVP->setValue(10);
        d.SoortHypotheek->setValue(SoortHypotheekT(3));
    }

    std::vector<HDNOwtOpnameT> owt;
    QString hdnCode;

private:
    std::unique_ptr<HDNWandelOmgevingT> fOmg;
    HDNProductGegevensT fProd;
    std::unique_ptr<HDNWandelingT> fWalk;
};

const TDateTime kOwtDatum = MakeDate(1, 5, 2026);

TEST_F(HDNObjectWalkersTest, PropertySubEntitiesByCalculationKindLenderAndDates)
{
    struct GevalT
    {
        const char *naam;
        int soort;
        const char *mij;
        std::function<void(HDNObjectWalkersTest &)> zet;
        const char *sub;
        const char *verwacht;
    };
    const auto erfpachtKoop = [](HDNObjectWalkersTest &t) {
        t.koop().Erfpacht.setValue(true);
        t.koop().Erfpachteinddatum.setValue(kOwtDatum);
    };
    const GevalT gevallen[] = {
        {"new build keeps the completion date", 0, "XX", {}, "OpleveringsDt", "="},
        {"an existing home drops it", 1, "XX", {}, "OpleveringsDt", "weg"},
        {"leasehold end on the current home, kind 3", 3, "XX", erfpachtKoop, "ErfpachtEindDt", "="},
        {"bought-off leasehold on the current home", 3, "XX",
         [](HDNObjectWalkersTest &t) {
             t.koop().Erfpacht.setValue(true);
             t.koop().ErfpachtAfgekochtTot.setValue(kOwtDatum);
         },
         "ErfpachtEindDt", "="},
        {"current home without leasehold", 3, "XX", {}, "ErfpachtEindDt", "weg"},
        {"leasehold begin without its date", 3, "XX", erfpachtKoop, "ErfpachtBeginDt", "weg"},
        {"leasehold begin with its date", 3, "XX",
         [erfpachtKoop](HDNObjectWalkersTest &t) {
             erfpachtKoop(t);
             t.koop().HOErfpachtBegindatum.setValue(kOwtDatum);
         },
         "ErfpachtBeginDt", "="},
        {"leasehold on the current home does not count for the property", 1, "XX", erfpachtKoop,
         "ErfpachtEindDt", "weg"},
        {"leasehold end on the property", 1, "XX",
         [](HDNObjectWalkersTest &t) {
             t.onderpand().Erfpacht.setValue(true);
             t.onderpand().Erfpachteinddatum.setValue(kOwtDatum);
         },
         "ErfpachtEindDt", "="},
        {"lender OV keeps an empty cadastral designation",
         1,
         "OV",
         {},
         "KadastraleAanduiding",
         "1"},
        {"another lender drops it", 1, "XX", {}, "KadastraleAanduiding", "weg"},
        {"a complete designation is kept", 1, "XX",
         [](HDNObjectWalkersTest &t) {
             t.onderpand().KadasterSectie.setValue(QStringLiteral("A"));
             t.onderpand().KadasterGemeente.setValue(QStringLiteral("Utrecht"));
             t.onderpand().KadasterNummer.setValue(QStringLiteral("1234"));
         },
         "KadastraleAanduiding", "1"},
        {"the lender's HDN code 200004 keeps it", 1, "XX",
         [](HDNObjectWalkersTest &t) { t.hdnCode = "200004"; }, "KadastraleAanduiding", "1"},
        {"without a lender it stays as loaded", 1, "", {}, "KadastraleAanduiding", "="},
        {"letting end at lender SN", 1, "SN",
         [](HDNObjectWalkersTest &t) { t.onderpand().HOVerhuurEinddatum.setValue(kOwtDatum); },
         "EindVerhuurDt", "="},
        {"letting end at another lender", 1, "XX",
         [](HDNObjectWalkersTest &t) { t.onderpand().HOVerhuurEinddatum.setValue(kOwtDatum); },
         "EindVerhuurDt", "weg"},
        {"date for sale is never sent", 1, "XX", {}, "DatumTekoopStaand", "weg"},
        {"valuation date of the current home needs the report", 2, "XX",
         [](HDNObjectWalkersTest &t) { t.koop().Taxatiedatum.setValue(kOwtDatum); }, "TaxatieDt",
         "weg"},
        {"valuation date of the current home with the report", 2, "XX",
         [](HDNObjectWalkersTest &t) {
             t.koop().Taxatiedatum.setValue(kOwtDatum);
             t.koop().TaxatieRapportAanwezig.setValue(true);
         },
         "TaxatieDt", "="},
        {"valuation date of the property", 1, "XX",
         [](HDNObjectWalkersTest &t) { t.onderpand().Taxatiedatum.setValue(kOwtDatum); },
         "TaxatieDt", "="},
        {"no municipal valuation date", 1, "XX", {}, "WOZWaardeTaxatieDt", "weg"},
        {"ground-rent change at lender NN", 1, "NN",
         [](HDNObjectWalkersTest &t) {
             t.onderpand().Erfpacht.setValue(true);
             t.onderpand().HOErfpachtAanpassingsdatum.setValue(kOwtDatum);
         },
         "AanpassingDtCanon", "="},
        {"starter loan in kind 0", 0, "XX",
         [](HDNObjectWalkersTest &t) {
             t.berekening().getScenariosVervolg().Starterslening.setValue(true);
         },
         "SubsidieRegelingEindDt", "="},
        {"starter loan in kind 2", 2, "XX",
         [](HDNObjectWalkersTest &t) {
             t.berekening().getScenariosVervolg().Starterslening.setValue(true);
         },
         "SubsidieRegelingEindDt", "weg"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        nieuwDossier();
        hdnCode.clear();
        code = QLatin1String(g.mij);
        metMij = !code.isEmpty();
        soort(g.soort);
        if (g.zet)
            g.zet(*this);
        const auto e = walk(&WalkObject, QStringLiteral("Object"),
                            {QLatin1String(g.sub), QStringLiteral("Ander")});
        EXPECT_EQ(staten(*e, QLatin1String(g.sub)), QStringList{QLatin1String(g.verwacht)});
        // A kept sub-entity is walked one level down; a name not listed stays
        // as loaded, unwalked.
        const HDNOwtOpnameT *o = van(eerste(*e, QLatin1String(g.sub)));
        EXPECT_EQ(o != nullptr, QLatin1String(g.verwacht) != QLatin1String("weg"));
        if (o) {
            EXPECT_EQ(o->soort, kHDNObjectResolver);
            EXPECT_EQ(o->pad, QStringLiteral("Object.") + QLatin1String(g.sub));
        }
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("Ander"))), QStringLiteral("="));
        EXPECT_EQ(van(eerste(*e, QStringLiteral("Ander"))), nullptr);
        ASSERT_NE(van(*e), nullptr);
        EXPECT_EQ(van(*e)->soort, kHDNObjectResolver);
    }
}

TEST_F(HDNObjectWalkersTest, CurrentHomeLoanPartsKeptNumberedOrDropped)
{
    struct GevalT
    {
        const char *naam;
        int soort;
        const char *mij;
        std::vector<int> delen;
        std::vector<int> meeverhuizen;
        bool hypotheekMeeverhuizen;
        int entries;
        QStringList verwacht;
        // The loan-part counter and moving-part number of each kept entry.
        std::vector<std::pair<int, int>> standen;
    };
    const GevalT gevallen[] = {
        {"kind 2, parts 1 and 2",
         2,
         "XX",
         {1, 2},
         {},
         false,
         4,
         {"1", "2", "weg", "weg"},
         {{1, 0}, {2, 0}}},
        {"kind 0 moving part 2 only", 0, "XX", {1, 2}, {2}, true, 2, {"weg", "1"}, {{2, 2}}},
        {"kind 0 moving parts without the follow-up switch",
         0,
         "XX",
         {1, 2},
         {2},
         false,
         2,
         {"weg", "weg"},
         {}},
        {"lender IN sends every existing part",
         0,
         "IN",
         {1, 2, 3},
         {},
         false,
         4,
         {"1", "2", "3", "weg"},
         {{1, 0}, {2, 0}, {3, 0}}},
        // The counter runs over the five parts a home can hold; a sixth
        // place would send part 1 a second time.
        {"no place beyond the fifth",
         2,
         "XX",
         {1, 2, 3, 4},
         {},
         false,
         6,
         {"1", "2", "3", "4", "weg", "weg"},
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"no first part: nothing", 2, "XX", {2}, {}, false, 2, {"weg", "weg"}, {}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        nieuwDossier();
        code = QLatin1String(g.mij);
        soort(g.soort);
        woonsituatie().HuidigeWoonSituatieClient.setValue(1);
        for (int n : g.delen)
            bestaandDeel(n);
        for (int n = 1; n <= 4; ++n)
            koopClient().deel(n).Meeverhuizen->setValue(
                std::find(g.meeverhuizen.begin(), g.meeverhuizen.end(), n) != g.meeverhuizen.end());
        berekening().getScenariosVervolg().HypotheekMeeverhuizen.setValue(g.hypotheekMeeverhuizen);
        HDNWandelInvoerT in;
        in.vanClient = true;
        const auto e = walk(&WalkHuidigObject, QStringLiteral("HuidigObject"),
                            QStringList(g.entries, QStringLiteral("HuidigLeningdeel")), in);
        EXPECT_EQ(staten(*e, QStringLiteral("HuidigLeningdeel")), g.verwacht);
        std::vector<std::pair<int, int>> standen;
        for (const HDNEntiteitT *d : alle(*e, QStringLiteral("HuidigLeningdeel")))
            if (const HDNOwtOpnameT *o = van(*d)) {
                EXPECT_EQ(o->soort, kHDNHuidigObjectResolver);
                EXPECT_EQ(o->pad, QStringLiteral("HuidigObject.HuidigLeningdeel"));
                standen.emplace_back(o->stand.aLeningdeelTeller, o->stand.aMeeverhuisNummer);
            }
        EXPECT_EQ(standen, g.standen);
        // The home's own fields start with the counters at zero.
        ASSERT_NE(van(*e), nullptr);
        EXPECT_TRUE(van(*e)->metStand);
        EXPECT_EQ(van(*e)->stand.aLeningdeelTeller, 0);
    }
}

TEST_F(HDNObjectWalkersTest, CurrentHomeSaleFinancingAndStartDates)
{
    struct GevalT
    {
        const char *naam;
        int woonsituatie;
        bool verkocht;
        bool onbelast;
        const char *mij;
        int soort;
        QStringList verwacht; // VerkoopDt, OntbVwdnDt, AanvragerBestaandeHyp, OorspronkelijkeIngDt,
                              // HuidigeFinanciering
    };
    const GevalT gevallen[] = {
        {"sold and mortgaged", 1, true, false, "XX", 1, {"=", "=", "weg", "=", "1"}},
        {"not sold, unencumbered", 1, false, true, "XX", 1, {"weg", "weg", "weg", "weg", "weg"}},
        {"lender DB finances the current home",
         1,
         false,
         true,
         "DB",
         4,
         {"weg", "weg", "weg", "weg", "1"}},
        {"a rented home", 2, false, false, "XX", 1, {"weg", "weg", "weg", "weg", "weg"}},
    };
    const QStringList namen = {"VerkoopDt", "OntbVwdnDt", "AanvragerBestaandeHyp",
                               "OorspronkelijkeIngDt", "HuidigeFinanciering"};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        nieuwDossier();
        code = QLatin1String(g.mij);
        soort(g.soort);
        woonsituatie().HuidigeWoonSituatieClient.setValue(g.woonsituatie);
        koopClient().Verkocht.setValue(g.verkocht);
        koopClient().HypothecairOnbelast.setValue(g.onbelast);
        HDNWandelInvoerT in;
        in.vanClient = true;
        const auto e = walk(&WalkHuidigObject, QStringLiteral("HuidigObject"), namen, in);
        QStringList staat;
        for (const QString &naam : namen)
            staat << staten(*e, naam);
        EXPECT_EQ(staat, g.verwacht);
    }
}

TEST_F(HDNObjectWalkersTest, HousingCostInsuranceAmountsByFormAndOnePremiumAgreement)
{
    struct GevalT
    {
        const char *naam;
        int vorm; // -1: no policy
        QStringList bedragen;
    };
    const GevalT gevallen[] = {
        {"form 3: three amounts", 3, {"1", "2", "3", "weg"}},
        {"form 1: two", 1, {"1", "2", "weg", "weg"}},
        {"form 8: two", 8, {"1", "2", "weg", "weg"}},
        {"form 4: one", 4, {"1", "weg", "weg", "weg"}},
        {"form 0 gets one amount", 0, {"1", "weg", "weg", "weg"}},
        {"an unknown form gets one amount", 12, {"1", "weg", "weg", "weg"}},
        {"without a policy nothing limits", -1, {"1", "2", "3", "4"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        AOVDataT polis;
        polis.Dekking.setValue(std::max(g.vorm, 0));
        HDNWandelInvoerT in;
        in.anAOVPolis = g.vorm >= 0 ? &polis : nullptr;
        in.aBestaandeAOVPolis = true;
        QStringList namen = QStringList(4, QStringLiteral("VerzekerdeBedragen"));
        namen << QStringLiteral("PremieAfspraken") << QStringLiteral("PremieAfspraken");
        const auto e = walk(&WalkWoonlastenVerzekering, QStringLiteral("WLV"), namen, in);
        EXPECT_EQ(staten(*e, QStringLiteral("VerzekerdeBedragen")), g.bedragen);
        EXPECT_EQ(staten(*e, QStringLiteral("PremieAfspraken")), (QStringList{"1", "weg"}));
        // The amount counter: 0 at the top and in the premium agreement, k
        // inside the k-th amount.
        ASSERT_NE(van(*e), nullptr);
        EXPECT_EQ(van(*e)->stand.aBedragTeller, 0);
        EXPECT_EQ(van(eerste(*e, QStringLiteral("PremieAfspraken")))->stand.aBedragTeller, 0);
        int k = 0;
        for (const HDNEntiteitT *b : alle(*e, QStringLiteral("VerzekerdeBedragen")))
            if (const HDNOwtOpnameT *o = van(*b)) {
                EXPECT_EQ(o->stand.aBedragTeller, ++k);
                EXPECT_EQ(o->soort, kHDNWoonlastenVerzekeringResolver);
            }
        EXPECT_EQ(k, 4 - int(g.bedragen.count(QStringLiteral("weg"))));
    }
}

TEST_F(HDNObjectWalkersTest, ValuationRenovationLinesAndKeyHolder)
{
    struct GevalT
    {
        const char *naam;
        bool specOpnemen;
        std::vector<int> regels; // lines with an amount
        int sleutelhouder;
        int opdrachtgever;
        QStringList specs;
        const char *sleutel;
    };
    const GevalT gevallen[] = {
        {"lines 1 and 3: three kept", true, {1, 3}, 1, 1, {"1", "2", "3", "weg", "weg"}, "weg"},
        {"not to be sent", false, {1, 3}, 4, 1, {"weg", "weg", "weg", "weg", "weg"}, "1"},
        {"no amounts", true, {}, 6, 2, {"weg", "weg", "weg", "weg", "weg"}, "1"},
        {"line 5", true, {5}, 2, 2, {"1", "2", "3", "4", "5"}, "weg"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        nieuwDossier();
        TaxatieDataT &t = taxatie();
        t.TaxVerbSpecOpnemen.setValue(g.specOpnemen);
        DataFloatFieldT *bedragen[] = {&t.TaxVerbouwbdr1, &t.TaxVerbouwbdr2, &t.TaxVerbouwbdr3,
                                       &t.TaxVerbouwbdr4, &t.TaxVerbouwbdr5};
        for (int r : g.regels)
            bedragen[r - 1]->setValue(1000.0 * r);
        t.TaxSleutelhouder.setValue(g.sleutelhouder);
        t.TaxBetOpdrachtgever.setValue(g.opdrachtgever);
        QStringList namen = QStringList(5, QStringLiteral("VerbouwingsKostenSpec"));
        namen << QStringLiteral("SleutelHouder") << QStringLiteral("TaxatieGereedDt")
              << QStringLiteral("AanvraagDtTaxatie");
        const auto e = walk(&WalkTaxatie, QStringLiteral("Taxatie"), namen);
        EXPECT_EQ(staten(*e, QStringLiteral("VerbouwingsKostenSpec")), g.specs);
        EXPECT_EQ(staten(*e, QStringLiteral("SleutelHouder")),
                  QStringList{QLatin1String(g.sleutel)});
        int k = 0;
        for (const HDNEntiteitT *s : alle(*e, QStringLiteral("VerbouwingsKostenSpec")))
            if (const HDNOwtOpnameT *o = van(*s)) {
                EXPECT_EQ(o->soort, kHDNVerbouwingsKostenSpecResolver);
                EXPECT_EQ(o->stand.aSpecNummer, ++k);
            }
        EXPECT_EQ(k, int(g.specs.size() - g.specs.count(QStringLiteral("weg"))));
        if (const HDNOwtOpnameT *o = van(eerste(*e, QStringLiteral("SleutelHouder")))) {
            EXPECT_EQ(o->soort, kHDNSleutelHouderResolver);
            EXPECT_EQ(o->stand.aSleutelHouderNummer, 1);
            EXPECT_EQ(o->stand.aSleutelHouder, g.sleutelhouder);
        }
        // Without a completion date the date is walked but not sent.
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("TaxatieGereedDt"))), QStringLiteral("weg"));
        ASSERT_NE(van(eerste(*e, QStringLiteral("TaxatieGereedDt"))), nullptr);
        EXPECT_EQ(van(eerste(*e, QStringLiteral("AanvraagDtTaxatie")))->pad,
                  QStringLiteral("Taxatie.AanvraagDtTaxatie"));
    }
    taxatie().TaxDatumGereed.setValue(kOwtDatum);
    const auto e =
        walk(&WalkTaxatie, QStringLiteral("Taxatie"), {QStringLiteral("TaxatieGereedDt")});
    EXPECT_EQ(staten(*e, QStringLiteral("TaxatieGereedDt")), QStringList{QStringLiteral("=")});
}

TEST_F(HDNObjectWalkersTest, IncomeProtectionWalksBirthDateAndTheFirstPremiumAgreement)
{
    for (const char *naam : {"WoonAOV", "AOV"}) {
        SCOPED_TRACE(naam);
        const QString pad = QLatin1String(naam);
        const auto e = walk(&WalkWoonAOV, pad,
                            {QStringLiteral("GeboorteDt"), QStringLiteral("PremieAfspraken"),
                             QStringLiteral("PremieAfspraken"), QStringLiteral("PartijRef")});
        EXPECT_EQ(staten(*e, QStringLiteral("GeboorteDt")), QStringList{QStringLiteral("=")});
        EXPECT_EQ(staten(*e, QStringLiteral("PremieAfspraken")), (QStringList{"1", "weg"}));
        EXPECT_EQ(staten(*e, QStringLiteral("PartijRef")), QStringList{QStringLiteral("=")});
        EXPECT_EQ(van(eerste(*e, QStringLiteral("GeboorteDt")))->pad,
                  pad + QStringLiteral(".GeboorteDt"));
        EXPECT_EQ(van(eerste(*e, QStringLiteral("PremieAfspraken")))->pad,
                  pad + QStringLiteral(".PremieAfspraken"));
        EXPECT_EQ(van(*alle(*e, QStringLiteral("PremieAfspraken"))[1]), nullptr);
        EXPECT_EQ(van(eerste(*e, QStringLiteral("PartijRef"))), nullptr);
        EXPECT_EQ(van(*e)->soort, kHDNWoonAOVResolver);
    }
}

TEST_F(HDNObjectWalkersTest, PremiumPayerAndCommissioningPartyResolveTheirFieldsOnly)
{
    struct GevalT
    {
        HDNWalkerSoortT soort;
        HDNWalkerT walker;
        const char *naam;
        const QString &resolver;
    };
    const GevalT gevallen[] = {
        {HDNWalkerSoortT::WalkPremieBetaler, &WalkPremieBetaler, "PremieBetaler",
         kHDNPremieBetalerResolver},
        {HDNWalkerSoortT::WalkOpdrachtgever, &WalkOpdrachtgever, "Opdrachtgever",
         kHDNOpdrachtgeverResolver},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto e = walk(g.walker, QLatin1String(g.naam), {QStringLiteral("GeboorteDt")});
        ASSERT_NE(van(*e), nullptr);
        EXPECT_EQ(van(*e)->soort, g.resolver);
        EXPECT_EQ(staat(eerste(*e, QStringLiteral("GeboorteDt"))), QStringLiteral("="));
        EXPECT_EQ(van(eerste(*e, QStringLiteral("GeboorteDt"))), nullptr);
    }
}

TEST(HDNObjectWalkersProgramma, TheProgramWalksEveryStepOfTheFilling)
{
    const HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    for (int i = 0; i < kHDNAantalWalkers; ++i) {
        const HDNWalkerSoortT soort = HDNWalkerSoortT(i);
        EXPECT_TRUE(bool(omgeving.walkers[soort])) << HDNWalkerNaam(soort).toStdString();
    }
}

} // namespace
