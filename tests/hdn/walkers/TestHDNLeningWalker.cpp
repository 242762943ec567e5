// The loan walker: one loan-part occurrence per loan part with a product and
// per moving part of the current mortgage, written one after the other; the
// lenders' mortgage options; the sub-entities it keeps, drops and walks.

#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/walkers/HDNLeningResolver.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "tests/hdn/walkers/HDNLeningWalkerTestSupport.h"

#include <QDomDocument>

#include <algorithm>

namespace {

class HDNLeningWalkerTest : public HDNLeningWalkerFixtureT
{
public:
    HDNLeningWalkerTest()
    {
        extraOpnameSoorten = {kHDNLeningResolver, kHDNLeningDeelResolver, kHDNHypotheekOptiesMijResolver};
        productModules[QStringLiteral("POLIS")] = HDNProductModuleT{};
    }

    LeningdeelArrayFieldT &delen() { return berekening().HypotheekConstructie.getHypConstructie().LeningDelen; }
    // The construction's loan parts with these products ("" for a part
    // without), the rest emptied.
    void metDelen(std::initializer_list<const char *> someProducten)
    {
        int i = 0;
        for (const char *p : someProducten) {
            while (delen().getCount() <= i)
                delen().addNew();
            delen().getItems(i++).Arrangement.setValue(QLatin1String(p));
        }
        for (; i < delen().getCount(); ++i)
            delen().getItems(i).Arrangement.setValue(QString());
    }
    HypotheekBerekeningVervolgItemDataT &vervolg() { return berekening().getScenariosVervolg(); }
    SpecificatieOnderpandFieldT &woonsituaties()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    }
    HSKoopFieldT &koop(bool vanClient)
    {
        HuidigeSituatieDataT &h = dossier->HuidigeSituatie.getHuidigeSituatie();
        return (vanClient ? h.HuidigeWoonsituatieClient : h.HuidigeWoonsituatiePartner).getHuidigeWoonsituatie().Koop;
    }

    // A Lening definition with one field and these sub-entities.
    std::unique_ptr<HDNEntiteitT> walkLening(const QStringList &someSubs)
    {
        HDNWandelingT &w = dekkingWandeling();
        auto e = entiteit(QStringLiteral("Lening"));
        subs(*e, someSubs);
        HDNWandelInvoerT in = invoer(0);
        in.aPad = QStringLiteral("Lening");
        in.vlaggen = &vlaggen;
        WalkLening(*e, w, in);
        return e;
    }
};

TEST_F(HDNLeningWalkerTest, OneOccurrencePerLoanPartWithAProductWrittenBeforeTheLaterSubEntities)
{
    berekening().ArrangementId.setValue(QStringLiteral("SNSRB"));
    vervolg().INGCalculatiecode.setValue(QStringLiteral("C-1"));
    vervolg().HypotheekMeeverhuizen.setValue(false);
    metDelen({"SNSRBDAG", "", "SNSRBOFF"});
    const auto e = walkLening({QStringLiteral("LeningDeel"), QStringLiteral("ProvisieKeuze"),
                               QStringLiteral("HypotheekOpties"), QStringLiteral("KortingsRegeling")});

    EXPECT_EQ(staten(*e, QStringLiteral("LeningDeel")), (QStringList{"1", "2"}));
    const auto recs = opnamen(*e, QStringLiteral("LeningDeel"));
    ASSERT_EQ(recs.size(), 2u);
    const LeningdeelDataT *verwacht[] = {&delen().getItems(0), &delen().getItems(2)};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(recs[i]->soort, kHDNLeningDeelResolver);
        EXPECT_EQ(recs[i]->pad, QStringLiteral("LeningDeel"));
        EXPECT_EQ(recs[i]->ouder, e.get());
        EXPECT_EQ(recs[i]->volgnummer, int(i) + 1);
        ASSERT_TRUE(recs[i]->leningDeel);
        EXPECT_EQ(recs[i]->leningDeel->aLeningdeel, verwacht[i]);
        EXPECT_FALSE(recs[i]->leningDeel->aBestaandDeel);
        EXPECT_TRUE(recs[i]->leningDeel->aProvisieSpecCode.isEmpty());
    }
    // The clone stands at the definition's position; the later sub-entities
    // keep theirs.
    const auto alleDelen = alle(*e, QStringLiteral("LeningDeel"));
    EXPECT_EQ(alleDelen[1]->Positie, alleDelen[0]->Positie);
    EXPECT_TRUE(alleDelen[1]->IsKloon);
    EXPECT_EQ(eerste(*e, QStringLiteral("ProvisieKeuze")).Positie, alleDelen[0]->Positie + 1);

    // Every field with a value, as the resolvers give them, so that each
    // kept sub-entity is written.
    for (const auto &item : e->Entiteiten) {
        item.second->Velden[0].Waarde = HDNWaardeT(QStringLiteral("x"));
        item.second->Velden[0].Weglaten = false;
    }
    QDomDocument doc;
    const QDomElement lening = schrijf(doc, *e);
    QStringList volgorde;
    for (QDomElement c = lening.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        if (c.tagName() != QLatin1String("Veld"))
            volgorde << c.tagName();
    EXPECT_EQ(volgorde, (QStringList{"LeningDeel", "LeningDeel", "ProvisieKeuze", "HypotheekOpties",
                                     "KortingsRegeling"}));
    EXPECT_EQ(optieTeksten(*e, QStringLiteral("Lening.HypotheekOpties")), QStringList{"1 CV011 Offerterente"});
}

TEST_F(HDNLeningWalkerTest, TheMovingPartsOfTheCurrentMortgageFollowTheNewParts)
{
    struct GevalT
    {
        const char *naam;
        bool vanClient;
        std::initializer_list<int> delenMee;
        std::initializer_list<const char *> nieuw;
        QStringList staten;
        std::vector<int> nummers; // 0: a new part
    };
    const GevalT gevallen[] = {
        {"client's mortgage, parts 2 and 4 after two new parts", true, {2, 4}, {"P1", "P2"},
         {"1", "2", "3", "4"}, {0, 0, 2, 4}},
        {"partner's mortgage, part 1 only", false, {1}, {"P1"}, {"1", "2"}, {0, 1}},
        {"only moving parts: the first fills the definition", true, {3}, {}, {"1"}, {3}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().ArrangementId.setValue(QStringLiteral("XYZ"));
        metDelen(g.nieuw);
        vervolg().HypotheekMeeverhuizen.setValue(true);
        woonsituaties().HuidigeWoonSituatieClient.setValue(g.vanClient ? 1 : 0);
        woonsituaties().HuidigeWoonSituatiePartner.setValue(g.vanClient ? 0 : 1);
        for (bool client : {true, false}) {
            koop(client).HypothecairOnbelast.setValue(false);
            for (int k = 1; k <= 4; ++k)
                koop(client).deel(k).Meeverhuizen->setValue(
                    client == g.vanClient && std::find(g.delenMee.begin(), g.delenMee.end(), k) != g.delenMee.end());
        }
        const auto e = walkLening({QStringLiteral("LeningDeel")});
        EXPECT_EQ(staten(*e, QStringLiteral("LeningDeel")), g.staten);
        const auto recs = opnamen(*e, QStringLiteral("LeningDeel"));
        ASSERT_EQ(recs.size(), g.nummers.size());
        for (std::size_t i = 0; i < recs.size(); ++i) {
            ASSERT_TRUE(recs[i]->leningDeel);
            const HDNLeningDeelInvoerT &d = *recs[i]->leningDeel;
            EXPECT_EQ(d.aBestaandDeelNr, g.nummers[i]) << i;
            EXPECT_EQ(d.aBestaandDeel, g.nummers[i] > 0) << i;
            if (g.nummers[i] > 0) {
                EXPECT_EQ(d.aLeningdeel, nullptr);
                EXPECT_EQ(d.aBestaandVanClient, g.vanClient);
                EXPECT_FALSE(d.aOmzetting);
            }
            EXPECT_EQ(recs[i]->volgnummer, int(i) + 1);
        }
    }
}

// A new part converts an existing loan part when the calculation is of kind
// 7; a moving part never does.
TEST_F(HDNLeningWalkerTest, TheConversionFlagFollowsTheCalculationsKind)
{
    for (const int soort : {7, 1}) {
        SCOPED_TRACE(soort);
        berekening().SoortScenario.setValue(soort);
        berekening().ArrangementId.setValue(QStringLiteral("XYZ"));
        metDelen({"P1"});
        vervolg().HypotheekMeeverhuizen.setValue(true);
        woonsituaties().HuidigeWoonSituatieClient.setValue(1);
        koop(true).HypothecairOnbelast.setValue(false);
        for (int k = 1; k <= 4; ++k)
            koop(true).deel(k).Meeverhuizen->setValue(k == 1);
        const auto e = walkLening({QStringLiteral("LeningDeel")});
        const auto recs = opnamen(*e, QStringLiteral("LeningDeel"));
        ASSERT_EQ(recs.size(), 2u);
        EXPECT_EQ(recs[0]->leningDeel->aOmzetting, soort == 7);
        EXPECT_FALSE(recs[1]->leningDeel->aOmzetting);
        EXPECT_EQ(recs[1]->leningDeel->aBestaandDeelNr, 1);
    }
}

TEST_F(HDNLeningWalkerTest, ACalculationWithoutLoanPartsLeavesTheDefinitionOut)
{
    berekening().ArrangementId.setValue(QStringLiteral("XYZ"));
    metDelen({"", ""});
    vervolg().HypotheekMeeverhuizen.setValue(false);
    const auto e = walkLening({QStringLiteral("Leningdeel")});
    EXPECT_EQ(staten(*e, QStringLiteral("Leningdeel")), QStringList{"weg"});
    EXPECT_TRUE(huidigeDekkingWandeling().Bevindingen().contains(HDNGeenLeningdelenBevinding()));
}

// A later part is a copy of the definition as loaded, not of the first
// part: a part whose loan product is unknown keeps the load values rather
// than the first part's amount.
TEST_F(HDNLeningWalkerTest, ALaterPartDoesNotTakeTheFirstPartsValues)
{
    berekening().ArrangementId.setValue(QStringLiteral("XYZ"));
    vervolg().HypotheekMeeverhuizen.setValue(false);
    metDelen({"BEKEND", "ONBEKEND"});
    delen().getItems(0).BedragBox1.setValue(150000.0);
    extraOpnameSoorten = {kHDNLeningResolver};
    extraProducten = [](HDNProductGegevensT &p) {
        p.leningProduct = [](const QString &aCode) -> std::shared_ptr<HypotheekBlackboxT> {
            return aCode == QLatin1String("BEKEND") ? std::make_shared<HypotheekBlackboxT>() : nullptr;
        };
    };
    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("Lening"));
    HDNEntiteitT &d = sub(*e, QStringLiteral("LeningDeel"));
    auto bedrag = std::make_unique<HDNVeldT>();
    bedrag->Naam = QStringLiteral("LeningDeelBedrag");
    bedrag->Positie = 2;
    d.Velden.Voegtoe(QStringLiteral("LeningDeelBedrag"), std::move(bedrag));
    HDNWandelInvoerT in = invoer(0);
    in.aPad = QStringLiteral("Lening");
    WalkLening(*e, w, in);

    const auto alleDelen = alle(*e, QStringLiteral("LeningDeel"));
    ASSERT_EQ(alleDelen.size(), 2u);
    const HDNVeldT *eerste = alleDelen[0]->Velden.Zoek(QStringLiteral("LeningDeelBedrag"));
    const HDNVeldT *tweede = alleDelen[1]->Velden.Zoek(QStringLiteral("LeningDeelBedrag"));
    ASSERT_TRUE(eerste && tweede);
    EXPECT_TRUE(eerste->Waarde.isGezet());
    EXPECT_FALSE(tweede->Waarde.isGezet()) << tweede->Waarde.tekst().toStdString();
}

// A later part's covers are its own: the first part's dropped cover does not
// drop the second part's.
TEST_F(HDNLeningWalkerTest, ALaterPartStartsFromTheDefinitionAsLoaded)
{
    berekening().ArrangementId.setValue(QStringLiteral("XYZ"));
    vervolg().HypotheekMeeverhuizen.setValue(false);
    metDelen({"P1", "P2"});
    delen().getItems(0).GemengdeVerzekeringen.clear();
    delen().getItems(1).GemengdeVerzekeringen.clear();
    delen().getItems(0).RisicoVerzekering.getRisicoVerzekering().Product.setValue(QString());
    delen().getItems(1).RisicoVerzekering.getRisicoVerzekering().Product.setValue(QString());
    delen().getItems(0).BelegingsRekening.getBeleggingsrekening().Product.setValue(QString());
    delen().getItems(1).BelegingsRekening.getBeleggingsrekening().Product.setValue(QString());
    GemengdeVerzekeringDataT &polis = delen().getItems(1).GemengdeVerzekeringen.addNew();
    polis.Product.setValue(QStringLiteral("POLIS"));

    HDNWandelingT &w = dekkingWandeling();
    auto e = entiteit(QStringLiteral("Lening"));
    HDNEntiteitT &d = sub(*e, QStringLiteral("LeningDeel"));
    sub(d, QStringLiteral("FinancieleDekking"));
    HDNWandelInvoerT in = invoer(0);
    in.aPad = QStringLiteral("Lening");
    WalkLening(*e, w, in);

    const auto alleDelen = alle(*e, QStringLiteral("LeningDeel"));
    ASSERT_EQ(alleDelen.size(), 2u);
    EXPECT_EQ(staten(*alleDelen[0], QStringLiteral("FinancieleDekking")), QStringList{"weg"});
    EXPECT_EQ(staten(*alleDelen[1], QStringLiteral("FinancieleDekking")), QStringList{"1"});
    const HDNDkwOpnameT *o = van(eerste(*alleDelen[1], QStringLiteral("FinancieleDekking")));
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->record);
    EXPECT_EQ(o->record->gemengd, &polis);
}

TEST_F(HDNLeningWalkerTest, TheLendersMortgageOptionsByArrangement)
{
    struct GevalT
    {
        const char *naam;
        const char *arrangement;
        std::initializer_list<int> kenmerken;
        int aegonKlasse; // -1: no Aegon account
        bool nhg;
        const char *calculatiecode;
        int knopen;
        QStringList verwacht;
    };
    const GevalT gevallen[] = {
        {"INV, features 46 and 38", "INV", {46, 38}, -1, false, "", 3,
         {"1 IN004 Starter Hypotheekpakket", "2 IN001 Voordeelrente optie 1: Offerterente = Passeerrente", "weg"}},
        {"INV without features", "INV", {}, -1, false, "", 2, {"1 IN011 Dagrente", "weg"}},
        {"INWV, feature 39", "INWV", {39}, -1, false, "", 2,
         {"1 IN002 Voordeelrente optie 2: Wel boete bij verkoop", "2 IN011 Dagrente"}},
        {"WUH without discounts", "WUH", {}, -1, false, "", 1, {"1 WU004 Geen maatwerk in rente oplossing"}},
        {"AEG, risk class 2: every occurrence", "AEG", {}, 2, false, "", 2,
         {"1 AE010 R90 Met verpanding voor rente  tot en met 90% EW",
          "2 AE010 R90 Met verpanding voor rente  tot en met 90% EW"}},
        {"AEGCMB, an unknown risk class: the empty text", "AEGCMB", {}, 7, false, "", 1, {"1 "}},
        {"AEG without an Aegon account", "AEG", {}, -1, false, "", 1, {"weg"}},
        {"AEG under NHG", "AEG", {}, 1, true, "", 1, {"weg"}},
        {"DBBud, five occurrences: the fifth keeps the fourth's", "DBBud", {}, -1, false, "", 5,
         {"1 DB001 Offerterente is passeerrente", "2 DB002 Afwijkende passeerdatum", "3 DB003 Boete bij verkoop",
          "4 DB004 Annuleringskosten", "5 DB004 Annuleringskosten"}},
        {"IN with a calculation code", "IN", {41}, -1, false, "C-7", 1, {"weg"}},
        {"IN, feature 41", "IN", {41}, -1, false, "", 1, {"1 IN012 ActieveBetaalKlant"}},
        {"NN: the first only", "NN", {}, -1, false, "", 2, {"1 NN004 Geen basisvariant", "weg"}},
        {"FHPV: none", "FHPV", {}, -1, false, "", 1, {"weg"}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        kenmerken(g.kenmerken);
        vervolg().INGCalculatiecode.setValue(QLatin1String(g.calculatiecode));
        vervolg().HypotheekMeeverhuizen.setValue(false);
        metDelen({"P1", "P2"});
        for (int i = 0; i < 2; ++i)
            delen().getItems(i).BelegingsRekening.getBeleggingsrekening().Product.setValue(QString());
        if (g.aegonKlasse >= 0) {
            BeleggingsrekeningDataT &r = delen().getItems(1).BelegingsRekening.getBeleggingsrekening();
            r.Product.setValue(QStringLiteral("BRAEG"));
            r.AegonRisicoKlasse.setValue(g.aegonKlasse);
        }
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(g.nhg);
        const auto e = walkLening(herhaald("HypotheekOpties", g.knopen));
        EXPECT_EQ(optieTeksten(*e, QStringLiteral("Lening.HypotheekOpties")), g.verwacht);
    }
}

TEST_F(HDNLeningWalkerTest, SubEntitiesKeptDroppedAndWalkedByName)
{
    struct GevalT
    {
        const char *naam;
        const char *arrangement;
        bool chfOke;
        int voorlopigeOfferte;
        const char *calculatiecode;
        QStringList subs;
        QStringList staten;
    };
    const GevalT gevallen[] = {
        {"dates: the provisional offer's only with a provisional offer", "XYZ", false, 1, "",
         {"VoorlopigeOfferteDt", "IngangsDtHypotheek", "PasseerDt", "AanvraagLeningDt", "OntvangstDt"},
         {"=", "=", "=", "weg", "weg"}},
        {"no provisional offer", "XYZ", false, 2, "", {"VoorlopigeOfferteDt", "DefinitiefVerstDt"}, {"weg", "weg"}},
        {"tailor-made solution", "XYZ", false, 0, "", {"MaatwerkOplSpec"}, {"1"}},
        {"tailor-made solution with CHF ok", "XYZ", true, 0, "", {"MaatwerkOplSpec"}, {"weg"}},
        {"tailor-made solution of OV", "OVB", false, 0, "", {"MaatwerkOplSpec"}, {"weg"}},
        {"commission choice of SNSB", "SNSB", false, 0, "", {"ProvisieKeuze", "KortingsRegeling"}, {"1", "weg"}},
        {"commission choice of WUH is the loan part's", "WUH", false, 0, "C-1",
         {"ProvisieKeuze", "KortingsRegeling"}, {"weg", "1"}},
        {"a sub-entity the walker does not know", "XYZ", false, 0, "", {"Aanvullend"}, {"="}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        berekening().CHFoke.setValue(g.chfOke);
        berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
        vervolg().VoorlopigeOfferteJN.setValue(g.voorlopigeOfferte);
        vervolg().INGCalculatiecode.setValue(QLatin1String(g.calculatiecode));
        const auto e = walkLening(g.subs);
        QStringList staten;
        for (const auto &item : e->Entiteiten) {
            const HDNEntiteitT &s = *item.second;
            staten << staat(s);
            const HDNDkwOpnameT *o = van(s);
            // Kept ones the walker knows are walked: their fields go to the
            // loan resolver under their path.
            if (s.Opnemen && s.Naam != QLatin1String("Aanvullend")) {
                ASSERT_NE(o, nullptr) << s.Naam.toStdString();
                EXPECT_EQ(o->soort, kHDNLeningResolver);
                EXPECT_EQ(o->pad, QStringLiteral("Lening.") + s.Naam);
            } else {
                EXPECT_EQ(o, nullptr) << s.Naam.toStdString();
            }
        }
        EXPECT_EQ(staten, g.staten);
    }
    // The loan's own fields go to the loan resolver.
    const auto e = walkLening({});
    const HDNDkwOpnameT *o = van(*e);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->soort, kHDNLeningResolver);
    EXPECT_EQ(o->pad, QStringLiteral("Lening"));
}

} // namespace
