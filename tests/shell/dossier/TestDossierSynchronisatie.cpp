// The copy rules between a stored person dossier and a stored calculation,
// on SQLite and PostgreSQL: each group in each direction, stored and read
// back; a person's obligations and non-conforming incomes replaced (never the
// other person's, never doubled by a second copy); the consumer credits
// carried with their switches; the partner added to a one-person dossier;
// and a dossier made from a calculation.

#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "model/ModelVermogen.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/dossier/DossierSynchronisatie.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tests/shell/dossier/DossierVensterTestSupport.h"

#include <functional>
#include <optional>

using namespace hypotheek_test;
using namespace dossier_venster_test;

namespace {

class DossierSynchronisatieTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fDb = std::make_unique<HypotheekDatabaseT>(profiel(QStringLiteral("HypDatabase")),
                                                   mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
    }
    void TearDown() override
    {
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    // A stored dossier and a stored calculation; gives their ids.
    std::pair<QString, QString> bewaarBeide(bool aPartner)
    {
        auto dossier = DossierDatabaseT(*fDb).newDossier();
        vulDossier(dos(*dossier), aPartner);
        dossier->save();
        auto berekening = fDb->newDossier();
        bereken(*berekening).initialiseNew(false, QStringLiteral("KANTOOR1"));
        vulBerekening(bereken(*berekening));
        berekening->save();
        return {dos(*dossier).DossierID.getValue(), bereken(*berekening).HypotheekId.getValue()};
    }
    // Reads both, copies, stores both.
    void kopieer(const std::pair<QString, QString> &anIds, const SynchroKeuzesT &aKeuzes)
    {
        auto dossier = DossierDatabaseT(*fDb).openDossier(anIds.first);
        auto berekening = fDb->openDossier(anIds.second);
        ASSERT_TRUE(dossier && berekening);
        KopieerGegevens(dos(*dossier), bereken(*berekening), aKeuzes);
        DossierDataT::saveOpened(*dossier);
        berekening->save();
    }
    static DossierDataT &dos(BDEObjectTreeStorageT &aStorage) { return static_cast<DossierDataT &>(*aStorage.getObject()); }
    static NewDossierDataT &bereken(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }

    std::unique_ptr<HypotheekDatabaseT> fDb;
};

SynchroKeuzesT een(SynchroRijT SynchroKeuzesT::*aRij, bool naarBerekening)
{
    SynchroKeuzesT k;
    (k.*aRij).ja = true;
    (k.*aRij).naarBerekening = naarBerekening;
    (k.*aRij).naarDossier = !naarBerekening;
    return k;
}

TEST_P(DossierSynchronisatieTest, EachGroupCopiesItsOwnDataAndLeavesTheOtherPersonsAlone)
{
    struct CaseT
    {
        const char *naam;
        bool partnerInDossier;
        std::vector<SynchroKeuzesT> keuzes; // applied in turn
        std::function<void(DossierDataT &, NewDossierDataT &)> check;
    };
    const SynchroKeuzesT client = een(&SynchroKeuzesT::client, true);
    const CaseT cases[] = {
        {"client to the calculation: his three obligations replace his one, the partner's stays",
         false,
         {client},
         [](DossierDataT &, NewDossierDataT &b) {
             AnalyseAlgemeenDataT &a = alg(huishouden(b));
             AnalyseInkomenDataT &i = ink(huishouden(b));
             EXPECT_EQ(a.ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen"));
             EXPECT_EQ(a.PartnerGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
             EXPECT_EQ(verplichtingen(i), (QStringList{"C-partner", "D1", "D2", "D3"}));
             EXPECT_EQ(nonConformingen(i), (QStringList{"20/p", "1000/c"}));
             EXPECT_TRUE(i.SpecInkomenClient.VerplichtingDK.getValue()) << "the dossier's credit counts";
             EXPECT_TRUE(i.SpecInkomenPartner.VerplichtingDK.getValue());
         }},
        {"the client copied twice: one set of his items, nothing doubled",
         false,
         {client, client},
         [](DossierDataT &, NewDossierDataT &b) {
             AnalyseInkomenDataT &i = ink(huishouden(b));
             EXPECT_EQ(verplichtingen(i), (QStringList{"C-partner", "D1", "D2", "D3"}));
             EXPECT_EQ(nonConformingen(i), (QStringList{"20/p", "1000/c"}));
         }},
        {"client to the dossier: the calculation's client without the partner's items; the source keeps its switch",
         false,
         {een(&SynchroKeuzesT::client, false)},
         [](DossierDataT &d, NewDossierDataT &b) {
             HuidigeSituatieDataT &p0 = d.personenID.getItems(0);
             EXPECT_EQ(alg(p0).ClientGegevens.Achternaam.getValue(), QStringLiteral("Calc"));
             EXPECT_EQ(verplichtingen(ink(p0)), QStringList{"C-client"});
             EXPECT_EQ(nonConformingen(ink(p0)), QStringList{"10/c"});
             EXPECT_TRUE(ink(p0).SpecInkomenClient.VerplichtingDK.getValue()) << "the calculation's credit counts";
             EXPECT_TRUE(ink(huishouden(b)).SpecInkomenClient.VerplichtingDK.getValue()) << "the source is untouched";
             EXPECT_EQ(verplichtingen(ink(huishouden(b))), (QStringList{"C-client", "C-partner"}));
         }},
        {"partner to the calculation: her items replace the partner's; the client's switch stays",
         true,
         {een(&SynchroKeuzesT::partner, true)},
         [](DossierDataT &, NewDossierDataT &b) {
             AnalyseInkomenDataT &i = ink(huishouden(b));
             EXPECT_EQ(alg(huishouden(b)).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Pietersen"));
             EXPECT_EQ(alg(huishouden(b)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Calc"));
             EXPECT_EQ(nonConformingen(i), (QStringList{"10/c", "2000/p"}));
             EXPECT_TRUE(i.SpecInkomenClient.VerplichtingDK.getValue()) << "not the client's";
             EXPECT_FALSE(i.SpecInkomenPartner.VerplichtingDK.getValue());
         }},
        {"partner to a one-person dossier adds the partner",
         false,
         {een(&SynchroKeuzesT::partner, false)},
         [](DossierDataT &d, NewDossierDataT &) {
             ASSERT_EQ(d.personenID.getCount(), 2);
             HuidigeSituatieDataT &p1 = d.personenID.getItems(1);
             EXPECT_EQ(alg(p1).ClientGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
             EXPECT_EQ(nonConformingen(ink(p1)), QStringList{"20/c"}) << "hers, as her own";
             EXPECT_EQ(alg(d.personenID.getItems(0)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen"));
         }},
        {"partner to the calculation from a one-person dossier: nothing",
         false,
         {een(&SynchroKeuzesT::partner, true)},
         [](DossierDataT &, NewDossierDataT &b) {
             EXPECT_EQ(alg(huishouden(b)).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
         }},
        {"client profile and housing to the calculation, its own future flag kept",
         false,
         {een(&SynchroKeuzesT::klantprofiel, true), een(&SynchroKeuzesT::woonsituatie, true)},
         [](DossierDataT &, NewDossierDataT &b) {
             HuidigeSituatieDataT &h = huishouden(b);
             EXPECT_TRUE(alg(h).KlantProfiel.getObject().KlantprofielVrij.getValue());
             EXPECT_TRUE(alg(h).KlantProfielNew.getObject().KlantProfielOn.getValue());
             const auto &spec = h.OnderpandGegevens.getObject().Specificatiegegevens;
             EXPECT_EQ(spec.HuidigeWoonSituatieClient.getValue(), 1);
             EXPECT_TRUE(spec.ToekomstigeSituatie.getValue()) << "the calculation's own, not the dossier's";
             EXPECT_EQ(h.HuidigeWoonsituatieClient.getObject().HuidigeWoonsituatie.Koop.VVW.getValue(), 250000.0);
         }},
        {"a row on \"Ja\" without a direction, and every row on \"Nee\" with directions, copy nothing",
         true,
         {[] {
              SynchroKeuzesT k;
              k.client.ja = true;
              for (SynchroRijT *r : {&k.klantprofiel, &k.partner, &k.woonsituatie})
                  r->naarBerekening = r->naarDossier = true;
              return k;
          }()},
         [](DossierDataT &d, NewDossierDataT &b) {
             EXPECT_EQ(alg(huishouden(b)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Calc"));
             EXPECT_EQ(alg(huishouden(b)).PartnerGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
             EXPECT_EQ(alg(d.personenID.getItems(1)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Pietersen"));
             EXPECT_EQ(verplichtingen(ink(huishouden(b))), (QStringList{"C-client", "C-partner"}));
             EXPECT_FALSE(alg(huishouden(b)).KlantProfiel.getObject().KlantprofielVrij.getValue());
         }},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        const auto ids = bewaarBeide(c.partnerInDossier);
        for (const SynchroKeuzesT &k : c.keuzes)
            kopieer(ids, k);
        auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(dossier && berekening);
        c.check(dos(*dossier), bereken(*berekening));
    }
}

TEST_P(DossierSynchronisatieTest, ThePartnersDebtsTypedInTheWizardReachTheCalculation)
{
    // The couple of the new-dossier wizard: the partner typed her DUO loan
    // on her own step (as her own), the client typed one debt of hers on his
    // (marked "Partner"). Both reach the calculation as the partner's, every
    // kind alike, and a second copy doubles nothing.
    auto dossier = DossierDatabaseT(*fDb).newDossier();
    DossierDataT &d = dos(*dossier);
    vulDossier(d, true);
    verplichting(ink(d.personenID.getItems(0)), QStringLiteral("P-bij-client"), 1);
    verplichting(ink(d.personenID.getItems(1)), QStringLiteral("DUO"), 0);
    auto &duo = ink(d.personenID.getItems(1)).Verplichtingen.getVerplichtingenBKR(0);
    duo.Soort.setValue(7);
    duo.Limiet.setValue(25000.0);
    duo.UitstaandSaldo.setValue(23500.0);
    duo.Rente.setValue(0.46);
    dossier->save();
    auto berekening = fDb->newDossier();
    bereken(*berekening).initialiseNew(false, QStringLiteral("KANTOOR1"));
    vulBerekening(bereken(*berekening));
    berekening->save();
    const std::pair<QString, QString> ids{d.DossierID.getValue(), bereken(*berekening).HypotheekId.getValue()};
    dossier.reset();
    berekening.reset();

    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer);
        kopieer(ids, SynchroKeuzesT::allesNaarBerekening());
        auto gelezen = fDb->openDossier(ids.second);
        ASSERT_TRUE(gelezen);
        AnalyseInkomenDataT &i = ink(huishouden(bereken(*gelezen)));
        EXPECT_EQ(verplichtingen(i), (QStringList{"D1", "D2", "D3", "P-bij-client", "DUO"}));
        const VerplichtingBKRDataT &v = i.Verplichtingen.getVerplichtingenBKR(4);
        EXPECT_EQ(v.Contractant.getValue(), 1) << "the partner's";
        EXPECT_EQ(v.Soort.getValue(), 7);
        EXPECT_DOUBLE_EQ(v.Limiet.getValue(), 25000);
        EXPECT_DOUBLE_EQ(v.Rente.getValue(), 0.46);
        EXPECT_EQ(i.Verplichtingen.getVerplichtingenBKR(3).Contractant.getValue(), 1);
        EXPECT_TRUE(i.SpecInkomenClient.VerplichtingenOverig.getValue()) << "the credits pages and the tests see them";
    }

    // Back to the dossier: the partner's items become her own list.
    kopieer(ids, een(&SynchroKeuzesT::partner, false));
    auto terug = DossierDatabaseT(*fDb).openDossier(ids.first);
    ASSERT_TRUE(terug);
    const AnalyseInkomenDataT &haar = ink(dos(*terug).personenID.getItems(1));
    EXPECT_EQ(verplichtingen(haar), (QStringList{"P-bij-client", "DUO"}));
    EXPECT_EQ(haar.Verplichtingen.getVerplichtingenBKR(1).Contractant.getValue(), 0);
}

TEST_P(DossierSynchronisatieTest, TheCreditsOfTheObligationsPageTravelWithTheirSwitches)
{
    // The client's personal loan and the partner's revolving credit typed on
    // the obligations page of their own steps in the dossier; the
    // calculation had neither switch on. After the copy the calculation
    // counts both, and a copy back gives the dossier the calculation's.
    auto dossier = DossierDatabaseT(*fDb).newDossier();
    DossierDataT &d = dos(*dossier);
    vulDossier(d, true);
    AnalyseInkomenDataT &hem = ink(d.personenID.getItems(0));
    hem.SpecInkomenClient.VerplichtingDK.setValue(false);
    hem.SpecInkomenClient.VerplichtingPL.setValue(true);
    VerplichtingFieldT &lening = hem.BijAfVersClient.getObject().ConsumptiefKrediet2;
    lening.Limiet.setValue(20000.0);
    lening.Opgenomen.setValue(14500.0);
    lening.Bedrag.setValue(310.0);
    lening.Duur.setValue(60);
    AnalyseInkomenDataT &haar = ink(d.personenID.getItems(1));
    haar.SpecInkomenClient.VerplichtingDK.setValue(true);
    haar.BijAfVersClient.getObject().ConsumptiefKrediet1.Limiet.setValue(2500.0);
    dossier->save();
    auto berekening = fDb->newDossier();
    bereken(*berekening).initialiseNew(false, QStringLiteral("KANTOOR1"));
    vulBerekening(bereken(*berekening));
    ink(huishouden(bereken(*berekening))).SpecInkomenClient.VerplichtingDK.setValue(false);
    ink(huishouden(bereken(*berekening))).SpecInkomenPartner.VerplichtingDK.setValue(false);
    berekening->save();
    const std::pair<QString, QString> ids{d.DossierID.getValue(), bereken(*berekening).HypotheekId.getValue()};
    dossier.reset();
    berekening.reset();

    kopieer(ids, SynchroKeuzesT::allesNaarBerekening());
    {
        auto gelezen = fDb->openDossier(ids.second);
        ASSERT_TRUE(gelezen);
        AnalyseInkomenDataT &i = ink(huishouden(bereken(*gelezen)));
        EXPECT_TRUE(i.SpecInkomenClient.VerplichtingPL.getValue()) << "his loan counts";
        EXPECT_FALSE(i.SpecInkomenClient.VerplichtingDK.getValue());
        const VerplichtingFieldT &l = i.BijAfVersClient.getObject().ConsumptiefKrediet2;
        EXPECT_DOUBLE_EQ(l.Limiet.getValue(), 20000.0);
        EXPECT_DOUBLE_EQ(l.Opgenomen.getValue(), 14500.0);
        EXPECT_DOUBLE_EQ(l.Bedrag.getValue(), 310.0);
        EXPECT_EQ(l.Duur.getValue(), 60);
        EXPECT_TRUE(i.SpecInkomenPartner.VerplichtingDK.getValue()) << "her revolving credit counts";
        EXPECT_DOUBLE_EQ(i.BijAfVersPartner.getObject().ConsumptiefKrediet1.Limiet.getValue(), 2500.0);
        // The adviser unticks his loan in the calculation: the copy back
        // unticks it in the dossier.
        i.SpecInkomenClient.VerplichtingPL.setValue(false);
        gelezen->save();
    }

    kopieer(ids, een(&SynchroKeuzesT::client, false));
    auto terug = DossierDatabaseT(*fDb).openDossier(ids.first);
    ASSERT_TRUE(terug);
    EXPECT_FALSE(ink(dos(*terug).personenID.getItems(0)).SpecInkomenClient.VerplichtingPL.getValue());
    EXPECT_TRUE(ink(dos(*terug).personenID.getItems(1)).SpecInkomenClient.VerplichtingDK.getValue())
        << "the partner's own, untouched by the client's copy";
}

// One side's savings accounts and shares, as the asset pages leave them:
// one item per amount, counted.
void vulVermogen(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, const std::vector<double> &aSpaar,
                 const std::vector<double> &anAandelen)
{
    const auto vul = [](DataArrayFieldT &aLijst, DataIntegerFieldT &anAantal, const std::vector<double> &aWaarden) {
        for (double w : aWaarden)
            static_cast<AnalyseHuidigVermogenDataT &>(aLijst.addNew()).HuidigeWaarde.setValue(w);
        anAantal.setValue(int(aWaarden.size()));
    };
    vul(aVoorzieningen.BestaandeSpaartegoeden, aVoorzieningen.AantalBestaandeSpaartegoeden, aSpaar);
    vul(aVoorzieningen.BestaandeAandelentegoeden, aVoorzieningen.AantalBestaandeAandelentegoeden, anAandelen);
}

std::vector<double> vermogenWaarden(const DataArrayFieldT &aLijst, const DataIntegerFieldT &anAantal)
{
    std::vector<double> w;
    for (int i = 0; i < anAantal.getValue() && i < aLijst.getCount(); ++i)
        w.push_back(static_cast<const AnalyseHuidigVermogenDataT &>(aLijst.getObjects(i)).HuidigeWaarde.getValue());
    return w;
}

// The current housing copied into the calculation brings the dossier's
// existing provisions, kind by kind; what the adviser typed in the
// calculation of a kind the dossier holds none of stays.
TEST_P(DossierSynchronisatieTest, TheHousingIntoTheCalculationKeepsTheProvisionsTypedThereThatTheDossierLacks)
{
    struct CaseT
    {
        const char *naam;
        std::vector<double> dossierSpaar, dossierAandelen, berekeningSpaar, berekeningAandelen;
        bool dossierTeltNiet; // the dossier's items are there, its count says none
        std::vector<double> spaar, aandelen; // the calculation's afterwards
    };
    const CaseT cases[] = {
        {"a dossier without savings keeps the calculation's", {}, {}, {30000}, {}, false, {30000}, {}},
        {"the dossier's savings replace the calculation's", {5000, 700}, {}, {30000}, {}, false, {5000, 700}, {}},
        {"the dossier's shares come, the calculation's savings stay", {}, {8000}, {30000}, {1200}, false, {30000},
         {8000}},
        {"uncounted items in the dossier are none", {5000}, {}, {30000}, {}, true, {30000}, {}},
        {"neither side holds any: none", {}, {}, {}, {}, false, {}, {}},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        const auto ids = bewaarBeide(false);
        {
            auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
            auto berekening = fDb->openDossier(ids.second);
            ASSERT_TRUE(dossier && berekening);
            AnalyseBestaandeVoorzieningenDataT &inDossier =
                dos(*dossier).personenID.getItems(0).BestaandeVoorzieningenGegevens.getObject();
            vulVermogen(inDossier, c.dossierSpaar, c.dossierAandelen);
            if (c.dossierTeltNiet)
                inDossier.AantalBestaandeSpaartegoeden.setValue(0);
            vulVermogen(huishouden(bereken(*berekening)).BestaandeVoorzieningenGegevens.getObject(),
                        c.berekeningSpaar, c.berekeningAandelen);
            DossierDataT::saveOpened(*dossier);
            berekening->save();
        }
        kopieer(ids, een(&SynchroKeuzesT::woonsituatie, true));
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(berekening);
        const AnalyseBestaandeVoorzieningenDataT &v =
            huishouden(bereken(*berekening)).BestaandeVoorzieningenGegevens.getObject();
        EXPECT_EQ(vermogenWaarden(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden), c.spaar);
        EXPECT_EQ(vermogenWaarden(v.BestaandeAandelentegoeden, v.AantalBestaandeAandelentegoeden), c.aandelen);
        EXPECT_EQ(huishouden(bereken(*berekening)).OnderpandGegevens.getObject().Specificatiegegevens
                      .HuidigeWoonSituatieClient.getValue(),
                  1)
            << "the housing itself is copied";
    }
}

// Before the dossier's provisions replace the calculation's, the adviser is
// asked, but only where she would lose something: both sides hold that kind
// and they differ. Kept, the calculation's stay while the housing and the
// dossier's kinds the calculation lacks come.
TEST_P(DossierSynchronisatieTest, TheDossierWindowAsksOnlyBeforeDifferentProvisionsOfTheCalculationAreReplaced)
{
    const QString spaar = QStringLiteral("spaartegoeden (tab \"Vermogen\")");
    const QString aandelen = QStringLiteral("aandelen (tab \"Vermogen\")");
    struct CaseT
    {
        const char *naam;
        std::vector<double> dossierSpaar, dossierAandelen, berekeningSpaar, berekeningAandelen;
        QStringList gevraagd;
    };
    const CaseT cases[] = {
        {"nothing in the dossier", {}, {}, {30000}, {1200}, {}},
        {"nothing in the calculation", {5000}, {800}, {}, {}, {}},
        {"the same on both sides", {30000}, {}, {30000}, {}, {}},
        {"another balance", {5000}, {}, {30000}, {}, {spaar}},
        {"one more item", {30000, 700}, {}, {30000}, {}, {spaar}},
        {"both kinds differ", {5000}, {800}, {30000}, {1200}, {spaar, aandelen}},
        {"only shares differ, savings only in the calculation", {}, {800}, {30000}, {1200}, {aandelen}},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        DossierDataT d;
        d.personenID.addNew();
        vulDossier(d, false);
        vulVermogen(d.personenID.getItems(0).BestaandeVoorzieningenGegevens.getObject(), c.dossierSpaar,
                    c.dossierAandelen);
        NewDossierDataT b;
        vulVermogen(huishouden(b).BestaandeVoorzieningenGegevens.getObject(), c.berekeningSpaar,
                    c.berekeningAandelen);
        EXPECT_EQ(VervangenVoorzieningen(d, huishouden(b)), c.gevraagd);
    }

    // "Nee" to the question: the calculation keeps its own, the housing comes.
    const auto ids = bewaarBeide(false);
    {
        auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(dossier && berekening);
        vulVermogen(dos(*dossier).personenID.getItems(0).BestaandeVoorzieningenGegevens.getObject(), {5000}, {800});
        vulVermogen(huishouden(bereken(*berekening)).BestaandeVoorzieningenGegevens.getObject(), {30000}, {});
        DossierDataT::saveOpened(*dossier);
        berekening->save();
    }
    SynchroKeuzesT houden = een(&SynchroKeuzesT::woonsituatie, true);
    houden.voorzieningenBehouden = true;
    kopieer(ids, houden);
    auto berekening = fDb->openDossier(ids.second);
    ASSERT_TRUE(berekening);
    const HuidigeSituatieDataT &h = huishouden(bereken(*berekening));
    const AnalyseBestaandeVoorzieningenDataT &v = h.BestaandeVoorzieningenGegevens.getObject();
    EXPECT_EQ(vermogenWaarden(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden), std::vector<double>{30000});
    EXPECT_EQ(vermogenWaarden(v.BestaandeAandelentegoeden, v.AantalBestaandeAandelentegoeden), std::vector<double>{800})
        << "the dossier's shares fill the kind the calculation lacks";
    EXPECT_EQ(h.OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.getValue(), 1);
}

TEST_P(DossierSynchronisatieTest, AvailabilityFollowsWhatEachSideHolds)
{
    const auto ids = bewaarBeide(false);
    auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
    auto berekening = fDb->openDossier(ids.second);
    const SynchroBeschikbaarT inDossier = BeschikbaarInDossier(dos(*dossier));
    EXPECT_TRUE(inDossier.klantprofiel);
    EXPECT_TRUE(inDossier.woonsituatie);
    EXPECT_FALSE(inDossier.partner) << "one person";
    EXPECT_TRUE(inDossier.client);
    const SynchroBeschikbaarT inBerekening = BeschikbaarInBerekening(huishouden(bereken(*berekening)));
    EXPECT_FALSE(inBerekening.klantprofiel);
    EXPECT_FALSE(inBerekening.woonsituatie);
    EXPECT_TRUE(inBerekening.partner) << "always";
    EXPECT_TRUE(inBerekening.client);
}

TEST_P(DossierSynchronisatieTest, ADossierFromACalculationCarriesBothPersonsTheirBsnsAndTheLink)
{
    auto berekening = fDb->newDossier();
    NewDossierDataT &b = bereken(*berekening);
    b.initialiseNew(false, QStringLiteral("KANTOOR1"));
    vulBerekening(b);
    alg(huishouden(b)).ClientGegevens.Geslacht.setValue(0);
    alg(huishouden(b)).PartnerGegevens.Geslacht.setValue(1);
    huishouden(b).OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
    berekening->save();

    auto nieuw = DossierDatabaseT(*fDb).newDossier();
    VulDossierUitBerekening(dos(*nieuw), b, QStringLiteral("KANTOOR1"), QStringLiteral("123 456 782"),
                            QStringLiteral("111222333"));
    DossierDataT::saveOpened(*nieuw);
    const QString id = dos(*nieuw).DossierID.getValue();
    nieuw.reset();

    auto gelezen = DossierDatabaseT(*fDb).openDossier(id);
    ASSERT_TRUE(gelezen);
    DossierDataT &d = dos(*gelezen);
    ASSERT_EQ(d.personenID.getCount(), 2);
    EXPECT_EQ(alg(d.personenID.getItems(0)).ClientGegevens.Sofinummer.getValue(), QStringLiteral("123 456 782"));
    EXPECT_EQ(alg(d.personenID.getItems(1)).ClientGegevens.Sofinummer.getValue(), QStringLiteral("111222333"));
    EXPECT_EQ(alg(d.personenID.getItems(1)).ClientGegevens.Achternaam.getValue(), QStringLiteral("Calcpartner"));
    EXPECT_EQ(verplichtingen(ink(d.personenID.getItems(0))), QStringList{"C-client"});
    EXPECT_EQ(nonConformingen(ink(d.personenID.getItems(1))), QStringList{"20/c"});
    EXPECT_EQ(d.HuidigWoonSituID.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.getValue(), 2);
    EXPECT_EQ(d.KantoorID.getValue(), QStringLiteral("KANTOOR1"));
    ASSERT_EQ(d.HypArrayID.getCount(), 1);
    EXPECT_EQ(d.HypArrayID.getItems(0).HypID.getValue(), b.HypotheekId.getValue().toUpper());
    EXPECT_EQ(d.DossierNaam.getValue(), QStringLiteral("Dossier van Dhr. Calc en Mevr. Calcpartner"));
    EXPECT_EQ(d.BSN1.getValue(), QStringLiteral("123 456 782"));
    EXPECT_GT(d.LaatstGeopendDatum.getValue(), 0.0);
}

// What the adviser chose on the HDN applicant page lives in the calculation
// only: the dossier window asks none of it. A new calculation starts jointly
// liable; copying the household from a dossier that holds no such choice
// keeps the calculation's, while what the dossier does hold comes over.
TEST_P(DossierSynchronisatieTest, TheApplicationsChoicesStayInTheCalculationWhenTheDossierHoldsNone)
{
    const auto ids = bewaarBeide(true);
    {
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(berekening);
        AnalyseAlgemeenDataT &a = alg(huishouden(bereken(*berekening)));
        ASSERT_TRUE(a.ClientGegevens.HOHoofdAansprakelijk.getValue()) << "a new calculation starts jointly liable";
        a.ClientGegevens.HOIsAmbtenaar.setValue(true);
        a.ClientGegevens.HOKlantsegment.setValue(3);
        a.ClientGegevens.HOPersoneelsnummer.setValue(QStringLiteral("P-17"));
        a.ClientGegevens.HOAfstudeerDatum.setValue(MakeDate(1, 7, 2012));
        a.PartnerGegevens.HOHoofdAansprakelijk.setValue(true);
        a.PartnerGegevens.HOHDNLXSoortPartij.setValue(0);
        berekening->save();
    }
    SynchroKeuzesT beide = een(&SynchroKeuzesT::client, true);
    beide.partner = beide.client;
    ASSERT_NO_FATAL_FAILURE(kopieer(ids, beide));
    {
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(berekening);
        const AnalyseAlgemeenDataT &a = alg(huishouden(bereken(*berekening)));
        EXPECT_EQ(a.ClientGegevens.Achternaam.getValue(), QStringLiteral("Jansen")) << "the dossier's client came over";
        EXPECT_EQ(a.PartnerGegevens.Achternaam.getValue(), QStringLiteral("Pietersen"));
        EXPECT_TRUE(a.ClientGegevens.HOHoofdAansprakelijk.getValue());
        EXPECT_TRUE(a.ClientGegevens.HOIsAmbtenaar.getValue());
        EXPECT_EQ(a.ClientGegevens.HOKlantsegment.getValue(), 3);
        EXPECT_EQ(a.ClientGegevens.HOPersoneelsnummer.getValue(), QStringLiteral("P-17"));
        EXPECT_EQ(a.ClientGegevens.HOAfstudeerDatum.getValue(), MakeDate(1, 7, 2012));
        EXPECT_TRUE(a.PartnerGegevens.HOHoofdAansprakelijk.getValue());
        EXPECT_FALSE(a.PartnerGegevens.HOHDNLXSoortPartij.isNull());
        EXPECT_EQ(a.PartnerGegevens.HOHDNLXSoortPartij.getValue(), 0);
    }
    // A choice the dossier holds (copied there from another calculation)
    // is the household's and comes over.
    {
        auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
        ASSERT_TRUE(dossier);
        PersoonsGegevensFieldT &c = alg(dos(*dossier).personenID.getItems(0)).ClientGegevens;
        c.HOHoofdAansprakelijk.setValue(false);
        c.HOPersoneelsnummer.setValue(QStringLiteral("D-1"));
        DossierDataT::saveOpened(*dossier);
    }
    ASSERT_NO_FATAL_FAILURE(kopieer(ids, een(&SynchroKeuzesT::client, true)));
    auto berekening = fDb->openDossier(ids.second);
    ASSERT_TRUE(berekening);
    const PersoonsGegevensFieldT &c = alg(huishouden(bereken(*berekening))).ClientGegevens;
    EXPECT_FALSE(c.HOHoofdAansprakelijk.getValue());
    EXPECT_EQ(c.HOPersoneelsnummer.getValue(), QStringLiteral("D-1"));
    EXPECT_EQ(c.HOKlantsegment.getValue(), 3) << "still none in the dossier";
}

// "Bedrag vrijstelling nieuw regime", typed in the calculation (0 as well
// as an amount), is still there after the dossier's persons are copied in,
// stored and read back; one the dossier holds itself comes over.
TEST_P(DossierSynchronisatieTest, TheExemptionOfTheNewRegimeTypedInTheCalculationStaysWhenTheDossierHoldsNone)
{
    struct GevalT
    {
        double getypt;
        std::optional<double> inDossier;
        double verwacht;
    };
    const GevalT gevallen[] = {{0.0, std::nullopt, 0.0}, {61600.0, std::nullopt, 61600.0}, {0.0, 45000.0, 45000.0}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.getypt);
        const auto ids = bewaarBeide(true);
        {
            auto berekening = fDb->openDossier(ids.second);
            ASSERT_TRUE(berekening);
            huishouden(bereken(*berekening)).HypVerledenClient.getObject().OudRegimeSaldo.setValue(g.getypt);
            berekening->save();
        }
        if (g.inDossier) {
            auto dossier = DossierDatabaseT(*fDb).openDossier(ids.first);
            ASSERT_TRUE(dossier);
            dos(*dossier).personenID.getItems(0).HypVerledenClient.getObject().OudRegimeSaldo.setValue(*g.inDossier);
            DossierDataT::saveOpened(*dossier);
        }
        for (const SynchroKeuzesT &keuzes : {een(&SynchroKeuzesT::client, true), SynchroKeuzesT::allesNaarBerekening()})
            ASSERT_NO_FATAL_FAILURE(kopieer(ids, keuzes));
        auto berekening = fDb->openDossier(ids.second);
        ASSERT_TRUE(berekening);
        const DataFloatFieldT &saldo = huishouden(bereken(*berekening)).HypVerledenClient.getObject().OudRegimeSaldo;
        ASSERT_FALSE(saldo.isNull()) << "the page would show an empty field";
        EXPECT_DOUBLE_EQ(saldo.getValue(), g.verwacht);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierSynchronisatieTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
