// The property resolver ("Object"), one field at a time on the reference
// dossier (a purchase of an existing home with NHG): the frame (status
// flags, source, per-person fields, dispatch) and the families of the
// address and cadastral designation, of use, letting and transaction, of
// the leasehold, of kind and condition, of the values, of the price and
// costs, and of renovation and new build, each as one table of cases.

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/resolvers/HDNObjectContext.h"
#include "hdn/resolvers/HDNObjectResolver.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"
#include "tests/hdn/HDNTestSupport.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kWeg = QStringLiteral("<weg>");  // left out
const QString kLos = QStringLiteral("<los>");  // untouched

// The dossier of one case and the parts the cases change.
struct ObjDossierT
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier(QStringLiteral("DL"));

    HypotheekBerekeningItemDataT &b() { return *dossier->getHypotheekBerekening(); }
    HuidigeSituatieDataT &hs() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    OnderpandItemDataT &onderpand() { return hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem(); }
    SpecificatieOnderpandFieldT &spec() { return hs().OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens; }
    HSKoopFieldT &koopClient() { return hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    HSKoopFieldT &koopPartner() { return hs().HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop; }
    PersoonsGegevensFieldT &client() { return hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens; }
    PersoonsGegevensFieldT &partner() { return hs().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens; }
    TaxatieDataT &taxatie() { return b().Taxatieaanvraag.getTaxatie(); }

    void soort(int aSoort) { b().SoortScenario.setValue(aSoort); }
    // A mortgage on the client's own home, which becomes the joint home.
    void opEigenWoning(int aSoort)
    {
        soort(aSoort);
        spec().WoningClientWordtGezamelijk.setValue(true);
        client().Straat.setValue(QStringLiteral("Kerkstraat"));
        client().Huisnummer.setValue(QStringLiteral("7"));
        client().Postcode.setValue(QStringLiteral("1234 AB"));
        client().Plaats.setValue(QStringLiteral("Lelystad"));
    }
    // Both homes become joint; the partner's is a bought one.
    void beideWoningen(int aSoort)
    {
        opEigenWoning(aSoort);
        spec().HuidigeWoonSituatiePartner.setValue(1);
        spec().WoningPartnerWordtGezamelijk.setValue(true);
        partner().Straat.setValue(QStringLiteral("Dorpsweg"));
    }
};

// The lender of the message: nullptr for a calculation without an
// arrangement, "-" for an arrangement whose lender cannot be found, else the
// fixture's lender DL under the code given.
HDNProductGegevensT objProducten(const char *aCode, bool aStater = false)
{
    HDNProductGegevensT p = GedeeldeHDNProductDb().gegevens();
    if (!aCode || (QLatin1String(aCode) == QLatin1String("DL") && !aStater))
        return p;
    const QString code = QString::fromLatin1(aCode);
    const auto basis = p.maatschappij;
    p.maatschappij = [basis, code, aStater](int anId) -> std::shared_ptr<BlackboxMaatschappijT> {
        const std::shared_ptr<BlackboxMaatschappijT> m = basis(anId);
        if (!m || code == QLatin1String("-"))
            return nullptr;
        // The record holds its rules, so the test makes a record of its own.
        auto kopie = std::make_shared<BlackboxMaatschappijT>();
        kopie->GUID = m->GUID;
        kopie->Naam = m->Naam;
        kopie->HDNcode = m->HDNcode;
        kopie->HDNMaatschappijNaam = m->HDNMaatschappijNaam;
        kopie->HDNversie = m->HDNversie;
        kopie->IsStater = m->IsStater || aStater;
        kopie->MaatspCode = code;
        return kopie;
    };
    const auto arrangement = p.arrangement;
    const auto maatschappij = p.maatschappij;
    p.arrangement = [arrangement, maatschappij](const QString &anId) -> std::shared_ptr<ArrangementBlackboxT> {
        const std::shared_ptr<ArrangementBlackboxT> a = arrangement(anId);
        if (!a)
            return a;
        auto kopie = std::make_shared<ArrangementBlackboxT>(*a);
        kopie->maatschappij = maatschappij(kopie->LeningMaatschappijID);
        return kopie;
    };
    return p;
}

// One case of a table: what the dossier gets, the message kind and lender,
// the field, and what it ends with ("<weg>" left out, "<los>" untouched,
// else the text written).
struct ObjGevalT
{
    const char *naam;
    void (*zet)(ObjDossierT &);
    const char *pad;
    const char *veld;
    const char *verwacht;
    const char *mij = "DL";
    bool tx = false;
    int occurrence = 0;
    bool stater = false;  // the lender is served by Stater
};

const BusinessruleObjectT &objDefinitie(bool aTX)
{
    static const std::unique_ptr<BusinessruleObjectT> ax = LaadHDNTestDefinitie(HDNBerichtSoortT::AX, 150);
    static const std::unique_ptr<BusinessruleObjectT> tx = LaadHDNTestDefinitie(HDNBerichtSoortT::TX, 150);
    return aTX ? *tx : *ax;
}

QString objTekst(const HDNVeldUitkomstT &u)
{
    if (u.weglaten)
        return kWeg;
    return u.gezet ? u.waarde : kLos;
}

class HDNObjectResolverTest : public ::testing::Test
{
protected:
    QString los(const ObjGevalT &g, ObjDossierT &d)
    {
        if (!g.mij)
            d.b().ArrangementId.setValue(QString());
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = klok.diensten();
        HDNWandelInvoerT in;
        in.opties.aTaxatieAanvraag = g.tx;
        in.anIndex = g.occurrence;
        const HDNVeldUitkomstT u = LosVeldOp(objDefinitie(g.tx), QString::fromLatin1(g.pad), QString::fromLatin1(g.veld),
                                             *d.dossier, omgeving, objProducten(g.mij, g.stater), kHDNObjectResolver,
                                             in);
        EXPECT_TRUE(u.gevonden) << g.pad << "/" << g.veld;
        return objTekst(u);
    }

    void tabel(std::initializer_list<ObjGevalT> someGevallen)
    {
        for (const ObjGevalT &g : someGevallen) {
            SCOPED_TRACE(g.naam);
            ObjDossierT d;
            if (g.zet)
                g.zet(d);
            EXPECT_EQ(los(g, d).toStdString(), std::string(g.verwacht)) << g.pad << "/" << g.veld;
        }
    }

    // A field the definitions do not hold, resolved straight; aWeglaten: the
    // field arrives left out.
    QString direct(ObjDossierT &d, const QString &aPad, const QString &aNaam, bool aWeglaten = false)
    {
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = klok.diensten();
        const HDNProductGegevensT producten = objProducten("DL");
        HDNWandelingT wandeling(*d.dossier, d.b(), d.dossier->HuidigeSituatie, omgeving, producten);
        HDNEntiteitT entiteit;
        entiteit.Naam = QStringLiteral("Object");
        HDNVeldT veld;
        veld.Naam = aNaam;
        veld.Weglaten = aWeglaten;
        HDNWandelInvoerT in;
        in.aPad = aPad;
        ResolveObject(veld, HDNResolveAanroepT{entiteit, wandeling, in, 1});
        if (veld.Weglaten)
            return kWeg;
        return veld.Waarde.isGezet() ? veld.Waarde.tekst() : kLos;
    }

    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
};

} // namespace

// ---- the frame ------------------------------------------------------------------------------

TEST_F(HDNObjectResolverTest, FrameStatusSourceAndPersons)
{
    tabel({
        {"purchase", nullptr, "Object", "Onderpand", "01 bestaand"},
        {"purchase with renovation", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(15000.0);
         }, "Object", "Onderpand", "02 bestaand verbouw"},
        {"new build", [](ObjDossierT &d) { d.soort(0); }, "Object", "Onderpand", "03 nieuw"},
        {"conversion with renovation: existing first", [](ObjDossierT &d) {
             d.opEigenWoning(7);
             d.b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(20000.0);
         }, "Object", "Onderpand", "01 bestaand"},
        {"refinancing: the current home", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Onderpand",
         "01 bestaand"},
        {"refinancing: the owner's street", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "StraatNaam",
         "Kerkstraat"},
        {"kind 5 reads the property record", [](ObjDossierT &d) { d.soort(5); }, "Object", "StraatNaam", "Lindelaan"},
        {"kind 5", [](ObjDossierT &d) { d.soort(5); }, "Object", "Onderpand", "03 nieuw"},
        {"kind 6", [](ObjDossierT &d) { d.soort(6); }, "Object", "Onderpand", "03 nieuw"},
        {"kind 8", [](ObjDossierT &d) { d.soort(8); }, "Object", "StraatNaam", "Lindelaan"},
        {"kind 10", [](ObjDossierT &d) { d.soort(10); }, "Object", "Onderpand", "03 nieuw"},
        // A valuation request without "TaxObject" is about the home lived in.
        {"valuation, new build, current home", [](ObjDossierT &d) {
             d.opEigenWoning(0);
         }, "Object", "StraatNaam", "Kerkstraat", "DL", true},
        {"valuation, new build, existing", [](ObjDossierT &d) { d.soort(0); }, "Object", "Onderpand", "01 bestaand",
         "DL", true},
        {"valuation, kind 6, current home", [](ObjDossierT &d) {
             d.opEigenWoning(6);
         }, "Object", "PlaatsNaam", "Lelystad", "DL", true},
        {"valuation, purchase with renovation", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(15000.0);
         }, "Object", "Onderpand", "02 bestaand verbouw", "DL", true},
        // The per-person fields have no owner outside the existing-home kinds.
        {"valuation, purchase: no owner", [](ObjDossierT &d) {
             d.opEigenWoning(1);
             d.koopClient().Erfpacht.setValue(true);
         }, "Object", "Erfpacht", "<los>", "DL", true},
        {"valuation, kind 10: no owner", [](ObjDossierT &d) {
             d.opEigenWoning(10);
             d.koopClient().Erfpacht.setValue(true);
         }, "Object", "EigenBewoning", "<los>", "DL", true},
        {"valuation, kind 2: the owner", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.koopClient().Erfpacht.setValue(true);
         }, "Object", "Erfpacht", "J Ja", "DL", true},
        // Both homes joint: the partner's outcome replaces the client's.
        {"both homes: street", [](ObjDossierT &d) { d.beideWoningen(3); }, "Object", "StraatNaam", "Dorpsweg"},
        {"both homes: own use", [](ObjDossierT &d) {
             d.beideWoningen(3);
             d.koopClient().Bewoning.setValue(2);
             d.koopPartner().Bewoning.setValue(0);
         }, "Object", "EigenBewoning", "J Ja"},
        {"both homes: lease", [](ObjDossierT &d) {
             d.beideWoningen(3);
             d.koopClient().Erfpacht.setValue(true);
         }, "Object", "Erfpacht", "N Nee"},
        {"neither home joint", [](ObjDossierT &d) { d.soort(3); }, "Object", "StraatNaam", "<los>"},
        {"second occurrence", [](ObjDossierT &d) { d.beideWoningen(3); }, "Object", "StraatNaam", "Dorpsweg", "DL",
         false, 1},
        // The one name with a rule of the source and a common rule: the
        // current home's leaves it out before the common rule is reached.
        {"hull of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.koopClient().SoortWoning.setValue(16);
         }, "Object", "Bouwaard", "<weg>", "IN"},
        {"hull of the property record", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(16); }, "Object",
         "Bouwaard", "04 Beton", "IN"},
    });
}

TEST_F(HDNObjectResolverTest, FrameValuationOfTheHomeLivedInHasNoOwnersOutsideTheExistingHomeKinds)
{
    for (int kind : {0, 1, 5, 6, 8, 10}) {
        SCOPED_TRACE(kind);
        ObjDossierT d;
        d.opEigenWoning(kind);
        d.koopClient().Erfpacht.setValue(true);
        d.koopClient().Bewoning.setValue(2);
        ObjGevalT straat{"street", nullptr, "Object", "StraatNaam", "", "DL", true};
        EXPECT_EQ(los(straat, d), QStringLiteral("Kerkstraat"));
        for (const char *veld : {"Erfpacht", "EigenBewoning", "ErfpachtCanon", "VerkoopOnderVoorwaardenJN"}) {
            ObjGevalT g{"per person", nullptr, "Object", veld, "", "DL", true};
            EXPECT_EQ(los(g, d), kLos) << veld;
        }
    }
}

TEST_F(HDNObjectResolverTest, FrameEveryOccurrenceGetsTheSameValues)
{
    for (int kind : {1, 4}) {
        SCOPED_TRACE(kind);
        for (const char *veld :
             {"StraatNaam", "Postcode", "Gemeente", "Onderpand", "EigenBewoning", "CodeVerhuur", "Mutatie", "Erfpacht",
              "ErfpachtEeuwigDurend", "ErfpachtAfkoopsom", "GarantieBestaand", "NHG"}) {
            ObjDossierT eerste;
            ObjDossierT tweede;
            for (ObjDossierT *d : {&eerste, &tweede}) {
                d->beideWoningen(kind);
                d->koopPartner().Erfpacht.setValue(true);
                d->onderpand().Erfpacht.setValue(true);
                d->onderpand().HOCodeSoortMutatie.setValue(1);
            }
            const ObjGevalT een{"first", nullptr, "Object", veld, ""};
            ObjGevalT twee = een;
            twee.occurrence = 1;
            EXPECT_EQ(los(een, eerste), los(twee, tweede)) << veld;
        }
    }
}

TEST_F(HDNObjectResolverTest, FrameFlagsAreNotExclusive)
{
    ObjDossierT d;
    d.opEigenWoning(7);
    d.b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(20000.0);
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = klok.diensten();
    const HDNProductGegevensT producten = objProducten("DL");
    HDNWandelingT wandeling(*d.dossier, d.b(), d.dossier->HuidigeSituatie, omgeving, producten);
    HDNEntiteitT entiteit;
    HDNVeldT veld;
    HDNWandelInvoerT in;
    in.aPad = QStringLiteral("Object");
    const HDNObjectContextT c(veld, HDNResolveAanroepT{entiteit, wandeling, in, 1});
    // The renovation fields are served while the status says existing.
    EXPECT_TRUE(c.bestaand);
    EXPECT_TRUE(c.verbouw);
    EXPECT_FALSE(c.nieuwbouw);
    EXPECT_DOUBLE_EQ(c.verbouwing, 20000.0);
    EXPECT_TRUE(c.uitHuidigeWoning);
    EXPECT_TRUE(c.clientWoning);
    EXPECT_FALSE(c.partnerWoning);
}

TEST_F(HDNObjectResolverTest, FrameUnknownNamesStayUntouched)
{
    ObjDossierT d;
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("NieuwVeld")), kLos);
    EXPECT_EQ(direct(d, QStringLiteral("Object.NieuweSub"), QStringLiteral("Dag")), kLos);
    // Names are compared exactly.
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("land")), kLos);
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("Land")), QStringLiteral("NL Nederland"));
}

// No rule but the perpetual lease's makes a field written that arrived left
// out: the walk's choice stands whatever value the rule finds.
TEST_F(HDNObjectResolverTest, FrameAFieldThatArrivesLeftOutStaysLeftOut)
{
    ObjDossierT d;
    d.onderpand().Erfpacht.setValue(true);
    for (const char *naam : {"Onderpand", "StraatNaam", "Land", "Erfpacht", "ErfpachtCanon", "Koopsom"}) {
        SCOPED_TRACE(naam);
        ASSERT_NE(direct(d, QStringLiteral("Object"), QString::fromLatin1(naam)), kWeg) << "the rule gives a value";
        EXPECT_EQ(direct(d, QStringLiteral("Object"), QString::fromLatin1(naam), true), kWeg);
    }
    ObjDossierT eigen;
    eigen.beideWoningen(3);
    EXPECT_EQ(direct(eigen, QStringLiteral("Object"), QStringLiteral("StraatNaam"), true), kWeg);
}

// Both homes joint: the partner's value is written also where the client's
// rule left the field out, and a partner's empty field still leaves it out.
TEST_F(HDNObjectResolverTest, FrameThePartnersValueReplacesAClientsFieldLeftOut)
{
    ObjDossierT d;
    d.beideWoningen(3);
    d.partner().Huisnummertoevoeging.setValue(QStringLiteral("B"));
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("HuisNrToevoeging")), QStringLiteral("B"));
    d.client().Huisnummertoevoeging.setValue(QStringLiteral("A"));
    d.partner().Huisnummertoevoeging.setValue(QString());
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("HuisNrToevoeging")), kWeg);
}

// ---- address and cadastral designation ----------------------------------------------------------

TEST_F(HDNObjectResolverTest, AddressAndCadastralDesignation)
{
    tabel({
        {"purchase: street", nullptr, "Object", "StraatNaam", "Lindelaan"},
        {"purchase: postcode without blanks", [](ObjDossierT &d) {
             d.onderpand().Postcode.setValue(QStringLiteral(" 1311  AB"));
         }, "Object", "Postcode", "1311AB"},
        {"purchase: no suffix", nullptr, "Object", "HuisNrToevoeging", "<weg>"},
        {"new build: no street yet", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Straat.setValue(QString());
         }, "Object", "StraatNaam", "<weg>"},
        // The collateral's address typed for a new build goes along.
        {"new build: the street typed", [](ObjDossierT &d) { d.soort(0); }, "Object", "StraatNaam", "Lindelaan"},
        {"new build: the house number typed", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Huisnummer.setValue(QStringLiteral("12"));
         }, "Object", "HuisNr", "12"},
        {"new build: the postcode typed", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Postcode.setValue(QStringLiteral("1311 AB"));
         }, "Object", "Postcode", "1311AB"},
        {"new build at RG: the postcode typed", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Postcode.setValue(QStringLiteral("1311 AB"));
         }, "Object", "Postcode", "1311AB", "RG"},
        {"new build at RG: postcode unknown", [](ObjDossierT &d) { d.soort(0); }, "Object", "Postcode", "9999XX",
         "RG"},
        {"new build without lender", [](ObjDossierT &d) { d.soort(0); }, "Object", "Postcode", "<los>", nullptr},
        {"valuation of the new home: suffix cut to 4", [](ObjDossierT &d) {
             d.soort(0);
             d.taxatie().TaxObject.setValue(true);
             d.onderpand().HuisnummerToevoeging.setValue(QStringLiteral("bis-achter"));
         }, "Object", "HuisNrToevoeging", "bis-", "DL", true},
        {"purchase: suffix of 6 whole", [](ObjDossierT &d) {
             d.onderpand().HuisnummerToevoeging.setValue(QStringLiteral("bis-ab"));
         }, "Object", "HuisNrToevoeging", "bis-ab"},
        // The current home: the owner's own address.
        {"kind 2", [](ObjDossierT &d) { d.opEigenWoning(2); }, "Object", "StraatNaam", "Kerkstraat"},
        {"kind 3", [](ObjDossierT &d) { d.opEigenWoning(3); }, "Object", "HuisNr", "7"},
        {"kind 4", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Postcode", "1234AB"},
        {"kind 7", [](ObjDossierT &d) { d.opEigenWoning(7); }, "Object", "PlaatsNaam", "Lelystad"},
        {"kind 9", [](ObjDossierT &d) { d.opEigenWoning(9); }, "Object", "HuisNrToevoeging", "<weg>"},
        {"kind 9 application: no street suffix", [](ObjDossierT &d) { d.opEigenWoning(9); }, "Object",
         "StraatNaamToev", "<weg>"},
        {"valuation without TaxObject", [](ObjDossierT &d) {
             d.client().Straat.setValue(QStringLiteral("Kerkstraat"));
         }, "Object", "StraatNaam", "Kerkstraat", "DL", true},
        {"valuation without TaxObject: caravan", [](ObjDossierT &d) {
             d.taxatie().TaxStraatNaamToev.setValue(2);
         }, "Object", "StraatNaamToev", "02 Woonwagen", "DL", true},
        {"country", nullptr, "Object", "Land", "NL Nederland"},
        {"location of an application", nullptr, "Object", "LocatieAanduiding", "<weg>"},
        // The municipality goes with NHG: the bought home's for a purchase.
        {"municipality of a purchase", [](ObjDossierT &d) {
             d.onderpand().HOGemeenteNaam.setValue(QStringLiteral("Almere"));
             d.koopClient().HOGemeenteNaam.setValue(QStringLiteral("Lelystad"));
         }, "Object", "Gemeente", "Almere"},
        {"municipality without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "Gemeente", "<weg>"},
        {"building plan of a purchase", nullptr, "Object", "BouwPlanNr", "<weg>"},
        {"building plan of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().BouwPlanNr.setValue(QStringLiteral("Plan Oost 4"));
         }, "Object", "BouwPlanNr", "Plan Oost 4"},
        // The cadastral designation.
        {"section at SY, none recorded", nullptr, "Object.KadastraleAanduiding", "Sectie", "", "SY"},
        {"section elsewhere, none recorded", nullptr, "Object.KadastraleAanduiding", "Sectie", "<weg>"},
        {"section without arrangement", [](ObjDossierT &d) {
             d.onderpand().KadasterSectie.setValue(QStringLiteral("K"));
         }, "Object.KadastraleAanduiding", "Sectie", "<weg>", nullptr},
        {"number", [](ObjDossierT &d) {
             d.onderpand().KadasterNummer.setValue(QStringLiteral("4711"));
         }, "Object.KadastraleAanduiding", "Nr", "4711"},
        {"number of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.onderpand().KadasterNummer.setValue(QStringLiteral("4711"));
             d.koopClient().KadasterNummer.setValue(QStringLiteral("815"));
         }, "Object.KadastraleAanduiding", "Nr", "815"},
        {"area 0", nullptr, "Object.KadastraleAanduiding", "Grootte", "<weg>"},
        {"area 125", [](ObjDossierT &d) { d.onderpand().KadasterOppervlakte.setValue(125); },
         "Object.KadastraleAanduiding", "Grootte", "125"},
        {"cadastral municipality", [](ObjDossierT &d) {
             d.onderpand().KadasterGemeente.setValue(QStringLiteral("Almere C"));
         }, "Object.KadastraleAanduiding", "KadastraleGemeente", "Almere C"},
        {"apartment number", nullptr, "Object.KadastraleAanduiding", "AppartementsVolgNr", "<weg>"},
        {"dwelling kind", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(3); },
         "Object.KadastraleAanduiding", "CodeObject", "03 flat/appartement"},
        {"dwelling kind of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(9);
             d.onderpand().SoortWoning.setValue(3);
             d.koopClient().SoortWoning.setValue(2);
         }, "Object.KadastraleAanduiding", "CodeObject", "02 eengezinswoning met garage"},
        {"dwelling kind not recorded", nullptr, "Object.KadastraleAanduiding", "CodeObject", "<los>"},
    });
}

TEST_F(HDNObjectResolverTest, AddressMarksWhatItReads)
{
    ObjDossierT d;
    ObjGevalT gemeente{"municipality", nullptr, "Object", "Gemeente", ""};
    los(gemeente, d);
    // A purchase sends the bought home's municipality yet requires the
    // current home's.
    EXPECT_EQ(d.koopClient().HOGemeenteNaam.getState(), hdnVerplicht);
    EXPECT_NE(d.onderpand().HOGemeenteNaam.getState(), hdnVerplicht);
    ObjGevalT straat{"street", nullptr, "Object", "StraatNaam", ""};
    los(straat, d);
    EXPECT_EQ(d.onderpand().Straat.getState(), hdnVerplicht);
    ObjGevalT plan{"plan", nullptr, "Object", "BouwPlanNr", ""};
    los(plan, d);
    EXPECT_EQ(d.onderpand().Opleverdatum.getState(), hdnVerplicht);
}

// ---- use, letting and transaction ----------------------------------------------------------

TEST_F(HDNObjectResolverTest, UseLettingAndTransaction)
{
    tabel({
        {"second home in own use", [](ObjDossierT &d) { d.onderpand().Bewoning.setValue(1); }, "Object",
         "EigenBewoning", "J Ja"},
        {"let second home", [](ObjDossierT &d) { d.onderpand().Bewoning.setValue(2); }, "Object", "HoofdVerblijf",
         "N Nee"},
        {"current home let", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().Bewoning.setValue(2);
         }, "Object", "EigenBewoning", "N Nee"},
        // Letting.
        {"AE, property record", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(4); }, "Object",
         "CodeVerhuur", "<weg>", "AE"},
        {"AE, current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().HOVerhuurType.setValue(4);
         }, "Object", "CodeVerhuur", "01 geen verhuur", "AE"},
        {"TL, current home", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.koopClient().HOVerhuurType.setValue(3);
         }, "Object", "CodeVerhuur", "01 geen verhuur", "TL"},
        {"TL, property record", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(3); }, "Object",
         "CodeVerhuur", "04 gedeeltelijke verhuur (kamer, etage)", "TL"},
        {"no letting kind", nullptr, "Object", "CodeVerhuur", "<weg>"},
        {"IN, no letting kind", nullptr, "Object", "CodeVerhuur", "<los>", "IN"},
        {"permanent letting", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(4); }, "Object",
         "CodeVerhuur", "05 permanente verhuur"},
        {"letting without lender", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(4); }, "Object",
         "CodeVerhuur", "<los>", nullptr},
        {"letting, lender not found", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(4); }, "Object",
         "CodeVerhuur", "<los>", "-"},
        {"let share without lender", [](ObjDossierT &d) { d.onderpand().HOVerhuurType.setValue(2); }, "Object",
         "PercVerhuur", "<los>", nullptr},
        {"mutation without lender", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(1); }, "Object",
         "Mutatie", "<los>", nullptr},
        // The let share: two lenders, partial letting only.
        {"let share at SN", [](ObjDossierT &d) {
             d.onderpand().HOVerhuurType.setValue(2);
             d.onderpand().HOVerhuurdeOppervlakte.setValue(12.5);
         }, "Object", "PercVerhuur", "12.500", "SN"},
        {"let share at BL, current home", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.koopClient().HOVerhuurType.setValue(3);
             d.koopClient().HOVerhuurdeOppervlakte.setValue(30.0);
         }, "Object", "PercVerhuur", "30.000", "BL"},
        {"let share at SN, full letting", [](ObjDossierT &d) {
             d.onderpand().HOVerhuurType.setValue(4);
             d.onderpand().HOVerhuurdeOppervlakte.setValue(100.0);
         }, "Object", "PercVerhuur", "<weg>", "SN"},
        {"let share elsewhere", [](ObjDossierT &d) {
             d.onderpand().HOVerhuurType.setValue(2);
             d.onderpand().HOVerhuurdeOppervlakte.setValue(12.5);
         }, "Object", "PercVerhuur", "<weg>"},
        // The mutation code.
        {"mutation, purchase", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(1); }, "Object",
         "Mutatie", "02 Echtscheiding, ontslag uit hoofdelijke aansprakelijk"},
        {"mutation, current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().HOCodeSoortMutatie.setValue(1);
         }, "Object", "Mutatie", "02 Echtscheiding, ontslag uit hoofdelijke aansprakelijkheid"},
        {"mutation, other lender with NHG", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(28); },
         "Object", "Mutatie", "29 Verwerving volle eigendom", "XX"},
        {"mutation, other lender without NHG", [](ObjDossierT &d) {
             d.onderpand().HOCodeSoortMutatie.setValue(28);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "Mutatie", "<weg>", "XX"},
        {"mutation not recorded", nullptr, "Object", "Mutatie", "<weg>"},
        // Guarantees and conditions.
        {"guarantee of the current home on a purchase", [](ObjDossierT &d) {
             d.koopClient().NHGgarantie.setValue(true);
         }, "Object", "GarantieBestaand", "01 NHG-garantie"},
        {"no guarantee", nullptr, "Object", "GarantieBestaand", "03 geen garantie"},
        {"GIW of a new build", [](ObjDossierT &d) { d.soort(0); }, "Object", "GIWgarantie", "N Nee"},
        {"GIW of a purchase", nullptr, "Object", "GIWgarantie", "<weg>"},
        {"construction Anders", [](ObjDossierT &d) {
             d.onderpand().VerkoopOnderVoorwaardenAanwezig.setValue(true);
             d.onderpand().VerkoopOnderVoorwaardeType.setValue(14);
         }, "Object", "VerkoopOnderVoorwaardenConstructie", "99 Anders"},
        {"no sale under conditions", nullptr, "Object", "VerkoopOnderVoorwaardenConstructie", "<weg>"},
        {"sale under conditions, current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().VerkoopOnderVoorwaardenAanwezig.setValue(true);
         }, "Object", "VerkoopOnderVoorwaardenJN", "J Ja"},
        {"buyer is tenant", [](ObjDossierT &d) { d.soort(5); }, "Object", "KoperHuurder", "J Ja"},
        {"NHG", nullptr, "Object", "NHG", "J Ja"},
        {"rent income", nullptr, "Object", "Huurinkomsten", "<weg>"},
        {"end of letting", [](ObjDossierT &d) {
             d.onderpand().HOVerhuurEinddatum.setValue(MakeDate(31, 12, 2027));
         }, "Object.EindVerhuurDt", "Jaar", "2027"},
        {"end of letting of the current home", [](ObjDossierT &d) {
             d.soort(7);
             d.onderpand().HOVerhuurEinddatum.setValue(MakeDate(31, 12, 2027));
             d.koopClient().HOVerhuurEinddatum.setValue(MakeDate(1, 3, 2028));
         }, "Object.EindVerhuurDt", "Maand", "3"},
    });
}

// ---- the leasehold ----------------------------------------------------------------------

TEST_F(HDNObjectResolverTest, Leasehold)
{
    tabel({
        {"no lease", nullptr, "Object", "Erfpacht", "N Nee"},
        {"no lease: perpetual left out", nullptr, "Object", "ErfpachtEeuwigDurend", "<weg>"},
        {"lease without end", [](ObjDossierT &d) { d.onderpand().Erfpacht.setValue(true); }, "Object",
         "ErfpachtEeuwigDurend", "J Ja"},
        {"lease bought off, no end", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.onderpand().ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2060));
         }, "Object", "ErfpachtEeuwigDurend", "J Ja"},
        {"lease bought off: its end date", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.onderpand().ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2060));
         }, "Object.ErfpachtEindDt", "Jaar", "2060"},
        {"lease with end", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.onderpand().Erfpachteinddatum.setValue(MakeDate(1, 1, 2050));
             d.onderpand().ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2060));
         }, "Object.ErfpachtEindDt", "Jaar", "2050"},
        {"ground rent", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.onderpand().Erfpachtcanon.setValue(350.0);
         }, "Object", "ErfpachtCanon", "350.00"},
        {"old general conditions", [](ObjDossierT &d) { d.onderpand().Erfpacht.setValue(true); }, "Object",
         "ErfpachtOvkOud", "N Nee"},
        // The buy-off sum the calculation finances.
        {"purchase, no buy-off sum", [](ObjDossierT &d) { d.onderpand().Erfpacht.setValue(true); }, "Object",
         "ErfpachtAfkoopsom", "0.00"},
        {"purchase, negative buy-off sum", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().BedragAfkoopErfpacht.setValue(-500.0);
         }, "Object", "ErfpachtAfkoopsom", "0.00"},
        {"purchase, buy-off sum", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().BedragAfkoopErfpacht.setValue(12500.0);
         }, "Object", "ErfpachtAfkoopsom", "12500.00"},
        {"purchase, financed", [](ObjDossierT &d) {
             d.onderpand().Erfpacht.setValue(true);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().BedragAfkoopErfpacht.setValue(12500.0);
         }, "Object", "ErfpachtMeeFinancieren", "J Ja"},
        {"purchase, not financed", [](ObjDossierT &d) { d.onderpand().Erfpacht.setValue(true); }, "Object",
         "ErfpachtMeeFinancieren", "N Nee"},
        {"kind 6: no financing object", [](ObjDossierT &d) {
             d.soort(6);
             d.onderpand().Erfpacht.setValue(true);
         }, "Object", "ErfpachtAfkoopsom", "<los>"},
        {"kind 8: no financing object", [](ObjDossierT &d) {
             d.soort(8);
             d.onderpand().Erfpacht.setValue(true);
         }, "Object", "ErfpachtMeeFinancieren", "<los>"},
        {"rent increase", nullptr, "Object", "StijgingCanon", "<weg>"},
        // The current home, per person.
        {"refinancing: the owner's lease", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().Erfpacht.setValue(true);
             d.b().Oversluiten.getOversluiten().BedragAfkoopErfpacht.setValue(8000.0);
         }, "Object", "ErfpachtAfkoopsom", "8000.00"},
        {"refinancing without owner", [](ObjDossierT &d) {
             d.soort(4);
             d.koopClient().Erfpacht.setValue(true);
         }, "Object", "Erfpacht", "<los>"},
        // A valuation of the bought home on a refinancing: the lease from
        // the property record, its dates from the current home.
        {"valuation kind 4 with TaxObject: lease", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.taxatie().TaxObject.setValue(true);
             d.onderpand().Erfpacht.setValue(true);
         }, "Object", "Erfpacht", "J Ja", "DL", true},
        {"valuation kind 4 with TaxObject: start date", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.taxatie().TaxObject.setValue(true);
             d.onderpand().HOErfpachtBegindatum.setValue(MakeDate(1, 1, 1999));
             d.koopClient().HOErfpachtBegindatum.setValue(MakeDate(1, 1, 2001));
         }, "Object.ErfpachtBeginDt", "Jaar", "2001", "DL", true},
        {"revision date, else the end", [](ObjDossierT &d) {
             d.onderpand().Erfpachteinddatum.setValue(MakeDate(1, 1, 2050));
         }, "Object.AanpassingDtCanon", "Jaar", "2050"},
        {"revision date", [](ObjDossierT &d) {
             d.onderpand().Erfpachteinddatum.setValue(MakeDate(1, 1, 2050));
             d.onderpand().HOErfpachtAanpassingsdatum.setValue(MakeDate(1, 7, 2030));
         }, "Object.AanpassingDtCanon", "Maand", "7"},
        {"no start date", nullptr, "Object.ErfpachtBeginDt", "Dag", "<weg>"},
    });
}

TEST_F(HDNObjectResolverTest, LeaseholdPerpetualIsWrittenWhereTheDefinitionLeftItOut)
{
    ObjDossierT d;
    d.onderpand().Erfpacht.setValue(true);
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("ErfpachtEeuwigDurend"), true), QStringLiteral("J Ja"));
    d.onderpand().Erfpacht.setValue(false);
    EXPECT_EQ(direct(d, QStringLiteral("Object"), QStringLiteral("ErfpachtEeuwigDurend"), true), kWeg);
}

// ---- kind, construction, condition and energy ----------------------------------------------

TEST_F(HDNObjectResolverTest, KindConstructionConditionAndEnergy)
{
    tabel({
        // The dwelling kind: a residential farm is a family home, every
        // houseboat one kind.
        {"residential farm", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(14); }, "Object", "CodeObject",
         "01 eengezinswoning"},
        {"houseboat", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(15); }, "Object", "CodeObject",
         "15 Woonschip"},
        {"concrete houseboat", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(16); }, "Object",
         "CodeObject", "15 Woonschip"},
        {"steel houseboat", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(17); }, "Object", "CodeObject",
         "15 Woonschip"},
        {"flat", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(3); }, "Object", "CodeObject",
         "03 flat/appartement"},
        {"kind not recorded", nullptr, "Object", "CodeObject", "<weg>"},
        {"kind of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.onderpand().SoortWoning.setValue(3);
             d.koopClient().SoortWoning.setValue(13);
         }, "Object", "CodeObject", "13 garage"},
        // The hull, for one arrangement lender only.
        {"houseboat at IN", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(15); }, "Object", "Bouwaard",
         "99 Overig", "IN"},
        {"steel houseboat at IN", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(17); }, "Object",
         "Bouwaard", "05 Staal", "IN"},
        {"family home at IN", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(1); }, "Object", "Bouwaard",
         "<weg>", "IN"},
        {"concrete houseboat elsewhere", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(16); }, "Object",
         "Bouwaard", "<weg>"},
        {"houseboat without arrangement", [](ObjDossierT &d) { d.onderpand().SoortWoning.setValue(16); }, "Object",
         "Bouwaard", "<los>", nullptr},
        // The year of construction.
        {"new build", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Bouwjaar.setValue(2027);
         }, "Object", "BouwJaar", "<weg>"},
        {"purchase with NHG", [](ObjDossierT &d) { d.onderpand().Bouwjaar.setValue(1985); }, "Object", "BouwJaar",
         "1985"},
        {"purchase without NHG, no year", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "BouwJaar", "<weg>"},
        {"purchase without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.onderpand().Bouwjaar.setValue(1932);
         }, "Object", "BouwJaar", "1932"},
        {"current home without NHG, no year", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "BouwJaar",
         "<weg>"},
        // Required, yet a year never entered is not sent as "0".
        {"current home at DB, no year", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "BouwJaar", "<weg>",
         "DB"},
        {"current home at DB", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().Bouwjaar.setValue(1975);
         }, "Object", "BouwJaar", "1975", "DB"},
        {"purchase with NHG, no year", nullptr, "Object", "BouwJaar", "<weg>"},
        {"current home with NHG", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().NHG.setValue(true);
             d.koopClient().Bouwjaar.setValue(1930);
         }, "Object", "BouwJaar", "1930"},
        {"current home without lender", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.koopClient().Bouwjaar.setValue(1930);
         }, "Object", "BouwJaar", "<los>", nullptr},
        {"year estimated", [](ObjDossierT &d) { d.taxatie().TaxBouwjaarCirca.setValue(true); }, "Object",
         "BouwJaarCircaJN", "J Ja"},
        {"year not estimated", nullptr, "Object", "BouwJaarCircaJN", "N Nee"},
        // Apartment right and owner-occupiers.
        {"apartment right with NHG", [](ObjDossierT &d) { d.onderpand().HOAppartementsRecht.setValue(true); },
         "Object", "AppartementsRecht", "J Ja"},
        {"apartment right without NHG or lender", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "AppartementsRecht", "<weg>", nullptr},
        {"apartment right of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.koopClient().HOAppartementsRecht.setValue(true);
         }, "Object", "AppartementsRecht", "J Ja"},
        {"owner-occupiers with NHG", [](ObjDossierT &d) { d.onderpand().HOEigenaarBewonersaantal.setValue(12); },
         "Object", "EigenaarBewonersAantal", "1"},
        {"owner-occupiers without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.onderpand().HOEigenaarBewonersaantal.setValue(2);
         }, "Object", "EigenaarBewonersAantal", "<weg>"},
        // The state of maintenance: one lender, from a valuation report.
        {"maintenance at NN with a report", [](ObjDossierT &d) {
             d.onderpand().TaxatieRapportAanwezig.setValue(true);
             d.onderpand().OnderhoudsToestandType.setValue(2);
         }, "Object", "OnderhoudsToestand", "03 Matig", "NN"},
        {"maintenance at NN without a report", [](ObjDossierT &d) {
             d.onderpand().OnderhoudsToestandType.setValue(2);
         }, "Object", "OnderhoudsToestand", "<weg>", "NN"},
        {"maintenance elsewhere", [](ObjDossierT &d) {
             d.onderpand().TaxatieRapportAanwezig.setValue(true);
             d.onderpand().OnderhoudsToestandType.setValue(2);
         }, "Object", "OnderhoudsToestand", "<weg>"},
        {"maintenance without lender", [](ObjDossierT &d) {
             d.onderpand().TaxatieRapportAanwezig.setValue(true);
         }, "Object", "OnderhoudsToestand", "<los>", nullptr},
        {"maintenance of the current home at NN", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.koopClient().TaxatieRapportAanwezig.setValue(true);
             d.koopClient().OnderhoudsToestandType.setValue(5);
         }, "Object", "OnderhoudsToestand", "06 Onbekend", "NN"},
        // The energy label of the bought or built home.
        {"label A++", [](ObjDossierT &d) { d.onderpand().EnergieLabel.setValue(9); }, "Object", "EnergieKlasse",
         "01 A++"},
        {"label G", [](ObjDossierT &d) { d.onderpand().EnergieLabel.setValue(1); }, "Object", "EnergieKlasse",
         "09 G"},
        {"label of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().EnergieLabel.setValue(13);
         }, "Object", "EnergieKlasse", "13 Nul-op-de-Meter"},
        {"no label", [](ObjDossierT &d) { d.onderpand().EnergieLabel.setValue(0); }, "Object", "EnergieKlasse",
         "<weg>"},
        {"label not recorded", nullptr, "Object", "EnergieKlasse", "<weg>"},
        {"refinancing", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.onderpand().EnergieLabel.setValue(9);
         }, "Object", "EnergieKlasse", "<weg>"},
        {"energy index", nullptr, "Object", "EnergieIndex", "<weg>"},
        {"business share", nullptr, "Object", "PercentageBedrijfsgedeelte", "<weg>"},
    });
}

TEST_F(HDNObjectResolverTest, KindMarksTheYearAsTheRuleSays)
{
    // On the current home without NHG a missing year is asked with the
    // definition's requiredness; at DB it is required.
    ObjDossierT d;
    d.opEigenWoning(4);
    los({"year", nullptr, "Object", "BouwJaar", ""}, d);
    EXPECT_EQ(d.koopClient().Bouwjaar.getState(), hdnOptioneel);
    ObjDossierT db;
    db.opEigenWoning(4);
    los({"year at DB", nullptr, "Object", "BouwJaar", "", "DB"}, db);
    EXPECT_EQ(db.koopClient().Bouwjaar.getState(), hdnVerplicht);
    // A purchase with NHG requires the year of both homes.
    ObjDossierT koop;
    los({"purchase", nullptr, "Object", "BouwJaar", ""}, koop);
    EXPECT_EQ(koop.onderpand().Bouwjaar.getState(), hdnVerplicht);
    EXPECT_EQ(koop.koopClient().Bouwjaar.getState(), hdnVerplicht);
}

// ---- values and valuation ----------------------------------------------------------------

TEST_F(HDNObjectResolverTest, ValuesAndValuation)
{
    tabel({
        // A new build goes at its price with the extra work, the value the
        // advice tested; one lender takes 0.00.
        {"new build at EQ", [](ObjDossierT &d) { d.soort(0); }, "Object", "MarktWaarde", "0.00", "EQ"},
        {"new build without a price yet", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(0.0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(0.0);
         }, "Object", "MarktWaarde", "<weg>"},
        {"new build: price plus extra work", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(340000.0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
         }, "Object", "MarktWaarde", "352000.00"},
        {"new build VOV: price plus extra work", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(340000.0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(12000.0);
         }, "Object", "VOVWaarde", "352000.00", "IN"},
        {"new build without arrangement", [](ObjDossierT &d) { d.soort(0); }, "Object", "MarktWaarde", "<los>",
         nullptr},
        {"new build VOV at EQ", [](ObjDossierT &d) { d.soort(0); }, "Object", "VOVWaarde", "0.00", "EQ"},
        {"new build VOV elsewhere", [](ObjDossierT &d) { d.soort(0); }, "Object", "VOVWaarde", "<weg>", "IN"},
        {"purchase", nullptr, "Object", "MarktWaarde", "475000.00"},
        {"purchase VOV", nullptr, "Object", "VOVWaarde", "475000.00"},
        {"current home", [](ObjDossierT &d) { d.opEigenWoning(3); }, "Object", "MarktWaarde", "310000.00"},
        // The forced-sale value of a new build only from a valuation report.
        {"new build with report", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().TaxatieRapportAanwezig.setValue(true);
             d.onderpand().ExecutiewaardeTaxatie.setValue(330000.0);
             d.onderpand().Executiewaarde.setValue(300000.0);
         }, "Object", "ExecWaarde", "330000.00"},
        {"new build without report", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().ExecutiewaardeTaxatie.setValue(330000.0);
         }, "Object", "ExecWaarde", "<weg>"},
        {"purchase forced-sale value", [](ObjDossierT &d) { d.onderpand().Executiewaarde.setValue(350000.0); },
         "Object", "ExecWaarde", "350000.00"},
        // After a renovation.
        {"existing home without renovation at WF", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().VOVWaardeNaVerbouwing.setValue(400000.0);
         }, "Object", "MarktWaardeNaVerb", "400000.00", "WF"},
        {"existing home without renovation elsewhere", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().VOVWaardeNaVerbouwing.setValue(400000.0);
         }, "Object", "MarktWaardeNaVerb", "<weg>"},
        {"purchase with renovation", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(25000.0);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().VOVWaardeNaVerbouwing.setValue(420000.0);
         }, "Object", "MarktWaardeNaVerb", "420000.00"},
        {"increase with renovation", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(25000.0);
             d.b().Verhogen.getVerhogen().VOVWaardeNaVerbouwing.setValue(340000.0);
             d.b().Verhogen.getVerhogen().EWWaardeNaVerbouwing.setValue(300000.0);
         }, "Object", "ExecWaardeNaVerb", "300000.00"},
        {"second mortgage with renovation", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.b().TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(25000.0);
             d.b().TweedeHypotheek.getTweedeHypotheek().VOVWaardeNaVerbouwing.setValue(345000.0);
         }, "Object", "VOVWaardeNaVerb", "345000.00"},
        {"without renovation", nullptr, "Object", "VOVWaardeNaVerb", "<weg>"},
        {"WOZ value", [](ObjDossierT &d) { d.onderpand().WOZwaarde.setValue(365000.0); }, "Object", "WOZWaarde",
         "365000.00"},
        {"earlier value field", nullptr, "Object", "OorsprWaardeWoning", "<weg>"},
        // The original value: AV and WF, with NHG, refinancing at a new lender.
        {"original value at AV, no price", [](ObjDossierT &d) {
             d.onderpand().HOCodeSoortMutatie.setValue(5);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(0.0);
         }, "Object", "OorspronkelijkeWaardeWoning", "0.00", "AV"},
        {"original value at AV: the price", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(5); },
         "Object", "OorspronkelijkeWaardeWoning", "475000.00", "AV"},
        {"original value at WF", [](ObjDossierT &d) {
             d.onderpand().HOCodeSoortMutatie.setValue(5);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(250000.0);
         }, "Object", "OorspronkelijkeWaardeWoning", "250000.00", "WF"},
        {"original value of a new build at AV", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().NHG.setValue(true);
             d.onderpand().HOCodeSoortMutatie.setValue(5);
             d.b().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(280000.0);
         }, "Object", "OorspronkelijkeWaardeWoning", "280000.00", "AV"},
        {"original value, other mutation", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(4); },
         "Object", "OorspronkelijkeWaardeWoning", "<weg>", "AV"},
        {"original value without NHG", [](ObjDossierT &d) {
             d.onderpand().HOCodeSoortMutatie.setValue(5);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "OorspronkelijkeWaardeWoning", "<weg>", "AV"},
        {"original value elsewhere", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(5); },
         "Object", "OorspronkelijkeWaardeWoning", "<weg>"},
        {"original value without lender", [](ObjDossierT &d) { d.onderpand().HOCodeSoortMutatie.setValue(5); },
         "Object", "OorspronkelijkeWaardeWoning", "<los>", nullptr},
        {"original value of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().NHG.setValue(true);
             d.koopClient().HOCodeSoortMutatie.setValue(5);
         }, "Object", "OorspronkelijkeWaardeWoning", "310000.00", "WF"},
        // Presence, source and costs of the valuation.
        {"valuation report", [](ObjDossierT &d) { d.onderpand().TaxatieRapportAanwezig.setValue(true); }, "Object",
         "TaxatieAanwezig", "J Ja"},
        {"source: report", [](ObjDossierT &d) { d.onderpand().Bronwaardebepaling.setValue(1); }, "Object",
         "BronWaardebepaling", "01 Taxatierapport"},
        {"source: foundation costs", [](ObjDossierT &d) { d.onderpand().Bronwaardebepaling.setValue(6); }, "Object",
         "BronWaardebepaling", "06 Stichtingskosten"},
        {"source: none chosen", [](ObjDossierT &d) { d.onderpand().Bronwaardebepaling.setValue(0); }, "Object",
         "BronWaardebepaling", "<weg>"},
        {"source not recorded", nullptr, "Object", "BronWaardebepaling", "<weg>"},
        {"source of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(9);
             d.koopClient().Bronwaardebepaling.setValue(2);
         }, "Object", "BronWaardebepaling", "02 WOZ"},
        {"second mortgage without valuation costs", [](ObjDossierT &d) { d.opEigenWoning(2); }, "Object",
         "KostenTaxatie", "<weg>"},
        {"second mortgage with valuation costs", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.b().TweedeHypotheek.getTweedeHypotheek().Taxatiekosten.setValue(650.0);
         }, "Object", "KostenTaxatie", "650.00"},
        {"purchase with valuation costs", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Taxatiekosten.setValue(700.0);
         }, "Object", "KostenTaxatie", "700.00"},
        {"kind 5", [](ObjDossierT &d) { d.soort(5); }, "Object", "KostenTaxatie", "<los>"},
        {"new build", [](ObjDossierT &d) { d.soort(0); }, "Object", "KostenTaxatie", "<weg>"},
        // The valuation dates, of the current home for its kinds.
        {"valuation date", [](ObjDossierT &d) { d.onderpand().Taxatiedatum.setValue(MakeDate(12, 5, 2026)); },
         "Object.TaxatieDt", "Maand", "5"},
        {"valuation date of the current home", [](ObjDossierT &d) {
             d.soort(3);
             d.onderpand().Taxatiedatum.setValue(MakeDate(12, 5, 2026));
             d.koopClient().Taxatiedatum.setValue(MakeDate(3, 2, 2025));
         }, "Object.TaxatieDt", "Jaar", "2025"},
        {"WOZ date", [](ObjDossierT &d) { d.onderpand().HOWOZTaxatiedatum.setValue(MakeDate(1, 1, 2025)); },
         "Object.WOZWaardeTaxatieDt", "Jaar", "2025"},
        {"no valuation date", nullptr, "Object.TaxatieDt", "Dag", "<weg>"},
    });
}

TEST_F(HDNObjectResolverTest, ValuesMarkTheValueAfterRenovationBySource)
{
    // The property record asks it as defined, the current home requires it.
    ObjDossierT koop;
    koop.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(25000.0);
    los({"purchase", nullptr, "Object", "ExecWaardeNaVerb", ""}, koop);
    EXPECT_EQ(koop.b().AankoopBestaandeBouw.getBestaandeBouw().EWWaardeNaVerbouwing.getState(), hdnOptioneel);
    ObjDossierT verhogen;
    verhogen.opEigenWoning(3);
    verhogen.b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(25000.0);
    los({"increase", nullptr, "Object", "ExecWaardeNaVerb", ""}, verhogen);
    EXPECT_EQ(verhogen.b().Verhogen.getVerhogen().EWWaardeNaVerbouwing.getState(), hdnVerplicht);
    // "Dag" marks the valuation date; the other parts do not.
    ObjDossierT datum;
    datum.onderpand().Taxatiedatum.setValue(MakeDate(12, 5, 2026));
    los({"month", nullptr, "Object.TaxatieDt", "Maand", ""}, datum);
    EXPECT_EQ(datum.onderpand().Taxatiedatum.getState(), 3);
    los({"day", nullptr, "Object.TaxatieDt", "Dag", ""}, datum);
    EXPECT_EQ(datum.onderpand().Taxatiedatum.getState(), hdnVerplicht);
}

// ---- price, purchase costs and subsidies ----------------------------------------------------

TEST_F(HDNObjectResolverTest, PricePurchaseCostsAndSubsidies)
{
    tabel({
        {"purchase price", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(400000.0);
         }, "Object", "Koopsom", "400000.00"},
        {"contract price of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Aanneemsom.setValue(380000.0);
         }, "Object", "Koopsom", "380000.00"},
        // The price of the home lived in: lists V and S, Stater and ABN.
        {"refinancing outside list V and the groups", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object",
         "Koopsom", "<weg>", "XX"},
        {"refinancing at a Stater lender of list V", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Koopsom",
         "310000.00", "SN", false, 0, true},
        {"refinancing at SN, neither Stater nor ABN", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object",
         "Koopsom", "0.00", "SN"},
        {"refinancing at AA", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Koopsom", "310000.00", "AA"},
        {"refinancing at MT", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Koopsom", "310000.00", "MT"},
        {"renovation at a lender of list S", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(30000.0);
         }, "Object", "Koopsom", "310000.00", "DL"},
        {"renovation outside list S", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(30000.0);
         }, "Object", "Koopsom", "<weg>", "NN"},
        {"refinancing without lender", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "Koopsom", "<weg>",
         nullptr},
        // The price without buyer's costs.
        {"purchase price without costs", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(400000.0);
         }, "Object", "KoopsomExclKK", "400000.00"},
        {"purchase at the reference price", nullptr, "Object", "KoopsomExclKK", "475000.00"},
        {"purchase without price", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(0.0);
         }, "Object", "KoopsomExclKK", "<weg>"},
        {"current home", [](ObjDossierT &d) { d.opEigenWoning(3); }, "Object", "KoopsomExclKK", "310000.00"},
        {"current home in a valuation request", [](ObjDossierT &d) { d.opEigenWoning(3); }, "Object",
         "KoopsomExclKK", "<weg>", "DL", true},
        {"buyer's costs", nullptr, "Object", "KostenKoper", "J Ja"},
        {"free of costs", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopvoorwaarde.setValue(1);
         }, "Object", "KostenKoper", "N Nee"},
        // The costs of ownership: IN and OV with NHG.
        {"costs in ownership, free of costs at IN", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Koopvoorwaarde.setValue(1);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Overdrachtsbelasting.setValue(8000.0);
         }, "Object", "KostenInEigendom", "0.00", "IN"},
        {"costs in ownership at OV", [](ObjDossierT &d) {
             BestaandeBouwDataT &bb = d.b().AankoopBestaandeBouw.getBestaandeBouw();
             bb.Overdrachtsbelasting.setValue(8000.0);
             bb.Makelaarscourtage.setValue(3000.0);
             bb.NotariskostenLevering.setValue(900.0);
         }, "Object", "KostenInEigendom", "11900.00", "OV"},
        {"costs in ownership of a refinancing at IN", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().NHG.setValue(true);
         }, "Object", "KostenInEigendom", "0.00", "IN"},
        {"costs in ownership without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
         }, "Object", "KostenInEigendom", "<weg>", "IN"},
        {"costs in ownership elsewhere", nullptr, "Object", "KostenInEigendom", "<weg>"},
        {"costs in ownership without arrangement", nullptr, "Object", "KostenInEigendom", "<los>", nullptr},
        // The cost items: with NHG, or at OV.
        {"broker without NHG at OV", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Makelaarscourtage.setValue(3000.0);
         }, "Object", "MakelaarsKostenSpec", "3000.00", "OV"},
        {"broker without NHG elsewhere", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Makelaarscourtage.setValue(3000.0);
         }, "Object", "MakelaarsKostenSpec", "<weg>"},
        {"broker of a refinancing at OV", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object", "MakelaarsKostenSpec",
         "0.00", "OV"},
        {"notary with NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NotariskostenLevering.setValue(900.0);
         }, "Object", "KostenLeveringsAkteSpec", "900.00"},
        {"transfer tax without arrangement", nullptr, "Object", "OverdrachtsBelastingSpec", "<los>", nullptr},
        {"transfer tax of an increase", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.b().Verhogen.getVerhogen().NHG.setValue(true);
             d.b().Verhogen.getVerhogen().Overdrachtsbelasting.setValue(1200.0);
         }, "Object", "OverdrachtsBelastingSpec", "1200.00"},
        {"furniture", nullptr, "Object", "RoerendeZaken", "<weg>"},
        // Buy-out, service costs, subsidies.
        {"buy-out of the ex-partner", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().BedragAfkoopExPartner.setValue(45000.0);
         }, "Object", "AfkoopExPartner", "45000.00"},
        {"no buy-out", [](ObjDossierT &d) { d.opEigenWoning(3); }, "Object", "AfkoopExPartner", "<weg>"},
        {"buy-out on a purchase", nullptr, "Object", "AfkoopExPartner", "<weg>"},
        {"service costs", [](ObjDossierT &d) { d.onderpand().ServiceKosten.setValue(125.0); }, "Object",
         "ServiceKosten", "125.00"},
        {"no service costs", nullptr, "Object", "ServiceKosten", "<weg>"},
        {"service costs of the current home", [](ObjDossierT &d) {
             d.opEigenWoning(7);
             d.koopClient().ServiceKosten.setValue(90.0);
         }, "Object", "ServiceKosten", "90.00"},
        {"starter's loan", [](ObjDossierT &d) { d.b().getScenariosVervolg().Starterslening.setValue(true); },
         "Object", "SubsidieRegeling", "02 Starterslening"},
        {"no starter's loan", nullptr, "Object", "SubsidieRegeling", "<weg>"},
        {"starter's loan amount", [](ObjDossierT &d) {
             d.b().getScenariosVervolg().Starterslening.setValue(true);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().BedragStarterslening.setValue(25000.0);
         }, "Object", "SubsidieRegelingBedrag", "25000.00"},
        {"starter's loan of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.b().getScenariosVervolg().Starterslening.setValue(true);
             d.b().AankoopNieuwbouw.getNieuwbouw().BedragStarterslening.setValue(30000.0);
         }, "Object", "SubsidieRegelingBedrag", "30000.00"},
        {"purchase subsidy with NHG", [](ObjDossierT &d) { d.onderpand().HOKoopSubsidieBedrag.setValue(1500.0); },
         "Object", "KoopsubsidieBedrag", "1500.00"},
        {"purchase subsidy without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.onderpand().HOKoopSubsidieBedrag.setValue(1500.0);
         }, "Object", "KoopsubsidieBedrag", "<weg>"},
        {"purchase subsidy of a renovation", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.b().Oversluiten.getOversluiten().NHG.setValue(true);
             d.b().Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(20000.0);
         }, "Object", "KoopsubsidieBedrag", "<weg>"},
        // The deed and the end of the subsidy.
        {"passing date", nullptr, "Object.PasseerDt", "Maand", "9"},
        {"end of the starter's loan", [](ObjDossierT &d) {
             d.b().Ingangsdatum.setValue(MakeDate(1, 3, 2024));
             d.b().getScenariosVervolg().StartersleningLooptijd.setValue(20);
         }, "Object.SubsidieRegelingEindDt", "Jaar", "2044"},
    });
}

TEST_F(HDNObjectResolverTest, PriceTheStartersLoanEndsItsTermAfterTheStart)
{
    ObjDossierT d;
    d.b().Ingangsdatum.setValue(MakeDate(1, 3, 2024));
    d.b().getScenariosVervolg().Starterslening.setValue(true);
    d.b().getScenariosVervolg().StartersleningLooptijd.setValue(20);
    QStringList delen;
    for (const char *deel : {"Dag", "Maand", "Jaar"})
        delen << los({deel, nullptr, "Object.SubsidieRegelingEindDt", deel, ""}, d);
    EXPECT_EQ(delen, QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2044")}));
    EXPECT_EQ(d.b().Ingangsdatum.getState(), 3) << "the end date marks nothing";
    // Every part of the passing date requires the start.
    los({"passing month", nullptr, "Object.PasseerDt", "Maand", ""}, d);
    EXPECT_EQ(d.b().Ingangsdatum.getState(), hdnVerplicht);
}

// ---- renovation and new build ----------------------------------------------------------------

TEST_F(HDNObjectResolverTest, RenovationAndNewBuild)
{
    tabel({
        // At AE the renovation without the energy-saving provisions; never
        // below 0.00.
        {"AE, provisions above the costs", [](ObjDossierT &d) {
             BestaandeBouwDataT &bb = d.b().AankoopBestaandeBouw.getBestaandeBouw();
             bb.Verbouwingskosten.setValue(5000.0);
             bb.EnergieBesparendeVoorzieningen.setValue(7000.0);
         }, "Object", "VerbouwingsKosten", "0.00", "AE"},
        {"AE, provisions below the costs", [](ObjDossierT &d) {
             BestaandeBouwDataT &bb = d.b().AankoopBestaandeBouw.getBestaandeBouw();
             bb.Verbouwingskosten.setValue(9000.0);
             bb.EnergieBesparendeVoorzieningen.setValue(2000.0);
         }, "Object", "VerbouwingsKosten", "7000.00", "AE"},
        {"elsewhere, the whole costs", [](ObjDossierT &d) {
             BestaandeBouwDataT &bb = d.b().AankoopBestaandeBouw.getBestaandeBouw();
             bb.Verbouwingskosten.setValue(9000.0);
             bb.EnergieBesparendeVoorzieningen.setValue(2000.0);
         }, "Object", "VerbouwingsKosten", "9000.00"},
        {"AE, increase", [](ObjDossierT &d) {
             d.opEigenWoning(3);
             d.b().Verhogen.getVerhogen().Verbouwingsbedrag.setValue(5000.0);
             d.b().Verhogen.getVerhogen().EnergieBesparendeVoorzieningen.setValue(7000.0);
         }, "Object", "VerbouwingsKosten", "0.00", "AE"},
        {"no renovation", nullptr, "Object", "VerbouwingsKosten", "<weg>"},
        // The deposit.
        {"deposit recorded", [](ObjDossierT &d) { d.onderpand().HOVerbouwDepotBedrag.setValue(12000.0); }, "Object",
         "VerbouwingsDepot", "12000.00"},
        {"new build at IN without deposit", [](ObjDossierT &d) { d.soort(0); }, "Object", "VerbouwingsDepot", "0.00",
         "IN"},
        {"purchase at IN without deposit", nullptr, "Object", "VerbouwingsDepot", "<weg>", "IN"},
        {"renovation at OV without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(15000.0);
         }, "Object", "VerbouwingsDepot", "0.00", "OV"},
        {"renovation at OV with NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.setValue(15000.0);
         }, "Object", "VerbouwingsDepot", "<weg>", "OV"},
        {"renovation of the current home at OV", [](ObjDossierT &d) {
             d.opEigenWoning(2);
             d.b().TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.setValue(15000.0);
         }, "Object", "VerbouwingsDepot", "0.00", "OV"},
        {"deposit without arrangement", nullptr, "Object", "VerbouwingsDepot", "<weg>", nullptr},
        // Overdue maintenance goes with NHG.
        {"overdue maintenance", [](ObjDossierT &d) { d.onderpand().HOAchterstalligOnderhoudbedr.setValue(4000.0); },
         "Object", "AchterstalligOnderhoud", "4000.00"},
        {"overdue maintenance of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().NHG.setValue(true);
         }, "Object", "AchterstalligOnderhoud", "<weg>"},
        {"overdue maintenance of the current home without NHG", [](ObjDossierT &d) { d.opEigenWoning(4); },
         "Object", "AchterstalligOnderhoud", "<weg>"},
        // The energy-saving provisions financed.
        {"provisions at SN with NHG, above the cap", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().EnergieBesparendeVoorzieningen.setValue(9500.0);
         }, "Object", "BedragKwaliteitsverbeteringEBV", "8000.00", "SN"},
        {"no provisions at SN with NHG", nullptr, "Object", "BedragKwaliteitsverbeteringEBV", "0.00", "SN"},
        {"provisions at SN without NHG", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
             d.b().AankoopBestaandeBouw.getBestaandeBouw().EnergieBesparendeVoorzieningen.setValue(3000.0);
         }, "Object", "BedragKwaliteitsverbeteringEBV", "<weg>", "SN"},
        {"no provisions at AE", nullptr, "Object", "BedragKwaliteitsverbeteringEBV", "<weg>", "AE"},
        {"provisions at AE", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().EnergieBesparendeVoorzieningen.setValue(3000.0);
         }, "Object", "BedragKwaliteitsverbeteringEBV", "3000.00", "AE"},
        {"no provisions at HT", nullptr, "Object", "BedragKwaliteitsverbeteringEBV", "0.00", "HT"},
        {"provisions elsewhere", [](ObjDossierT &d) {
             d.b().AankoopBestaandeBouw.getBestaandeBouw().EnergieBesparendeVoorzieningen.setValue(3000.0);
         }, "Object", "BedragKwaliteitsverbeteringEBV", "<weg>"},
        {"provisions without arrangement", nullptr, "Object", "BedragKwaliteitsverbeteringEBV", "<weg>", nullptr},
        // Interest lost, extra work, self-build.
        {"interest lost included at IN", nullptr, "Object", "HypInclRenteVerlies", "J Ja", "IN"},
        {"interest lost included elsewhere", nullptr, "Object", "HypInclRenteVerlies", "<weg>"},
        {"interest lost without arrangement", nullptr, "Object", "HypInclRenteVerlies", "<los>", nullptr},
        {"interest lost of the current home at IN", [](ObjDossierT &d) { d.opEigenWoning(4); }, "Object",
         "HypInclRenteVerlies", "<weg>", "IN"},
        {"interest lost of a new build", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Renteverlies.setValue(6500.0);
         }, "Object", "RenteVerlies", "6500.00"},
        {"extra work and volume", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(10000.0);
             d.b().AankoopNieuwbouw.getNieuwbouw().VolumeMeerwerk.setValue(2500.0);
         }, "Object", "MeerWerk", "12500.00"},
        {"extra work, other spelling", [](ObjDossierT &d) {
             d.soort(0);
             d.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.setValue(10000.0);
         }, "Object", "Meerwerk", "10000.00"},
        {"extra work of a purchase", nullptr, "Object", "MeerWerk", "<weg>"},
        {"self-build of a new build", [](ObjDossierT &d) { d.soort(0); }, "Object", "ZelfBouw", "N Nee"},
        {"self-build of a purchase", nullptr, "Object", "ZelfBouw", "<weg>"},
        {"construction interest", nullptr, "Object", "BouwRente", "<weg>"},
        // The completion date is the property record's for every kind.
        {"completion", [](ObjDossierT &d) {
             d.soort(0);
             d.onderpand().Opleverdatum.setValue(MakeDate(1, 2, 2027));
         }, "Object.OpleveringsDt", "Maand", "2"},
        {"completion of a current-home kind", [](ObjDossierT &d) {
             d.opEigenWoning(4);
             d.onderpand().Opleverdatum.setValue(MakeDate(1, 2, 2027));
         }, "Object.OpleveringsDt", "Jaar", "2027"},
    });
}

TEST_F(HDNObjectResolverTest, RenovationAtAEKeepsMarkingTheCosts)
{
    ObjDossierT d;
    d.opEigenWoning(4);
    d.b().Oversluiten.getOversluiten().Verbouwingsbedrag.setValue(5000.0);
    d.b().Oversluiten.getOversluiten().EnergieBesparendeVoorzieningen.setValue(7000.0);
    EXPECT_EQ(los({"AE", nullptr, "Object", "VerbouwingsKosten", "", "AE"}, d), QStringLiteral("0.00"));
    EXPECT_EQ(d.b().Oversluiten.getOversluiten().Verbouwingsbedrag.getState(), hdnVerplicht);
    // Extra work requires the extra-work field; the completion date its date.
    ObjDossierT n;
    n.soort(0);
    los({"extra work", nullptr, "Object", "MeerWerk", ""}, n);
    EXPECT_EQ(n.b().AankoopNieuwbouw.getNieuwbouw().Meerwerk.getState(), hdnVerplicht);
    EXPECT_EQ(n.b().AankoopNieuwbouw.getNieuwbouw().VolumeMeerwerk.getState(), 3);
    n.onderpand().Opleverdatum.setValue(MakeDate(1, 2, 2027));
    los({"completion month", nullptr, "Object.OpleveringsDt", "Maand", ""}, n);
    EXPECT_EQ(n.onderpand().Opleverdatum.getState(), hdnVerplicht);
}

// ---- end to end: the property of a prepared message -----------------------------------------

namespace {

// The children of the written message's "Object" as "name=text" (a
// sub-entity as its name with its children's texts).
QStringList objGeschreven(const QByteArray &aBericht)
{
    QDomDocument d;
    d.setContent(aBericht);
    QStringList uit;
    const QDomElement object = d.documentElement().firstChildElement(QStringLiteral("Object"));
    for (QDomElement e = object.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.firstChildElement().isNull()) {
            uit << e.tagName() + QLatin1Char('=') + e.text();
            continue;
        }
        QStringList delen;
        for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
            delen << k.tagName() + QLatin1Char('=') + k.text();
        uit << e.tagName() + QLatin1Char('(') + delen.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return uit;
}

} // namespace

TEST(HDNObjectResolverBericht, APurchaseSendsTheBoughtHomeWithItsLeaseAndUse)
{
    GeschrevenBerichtT b{QStringLiteral("DL")};
    OnderpandItemDataT &o =
        b.dossier->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    o.Bewoning.setValue(0);
    o.Erfpacht.setValue(true);
    o.Erfpachtcanon.setValue(350.0);
    o.Erfpachteinddatum.setValue(MakeDate(1, 1, 2050));
    o.HOVerhuurType.setValue(0);
    o.HOCodeSoortMutatie.setValue(18);
    o.SoortWoning.setValue(3);
    o.Bouwjaar.setValue(1975);
    o.HOAppartementsRecht.setValue(true);
    o.EnergieLabel.setValue(5);
    o.TaxatieRapportAanwezig.setValue(true);
    o.Taxatiedatum.setValue(MakeDate(12, 5, 2026));
    BestaandeBouwDataT &koop = b.berekening().AankoopBestaandeBouw.getBestaandeBouw();
    // A flat of 395.000, valued at its price, its costs as the financing
    // page proposes them (2 % transfer tax).
    koop.Koopsom.setValue(395000.0);
    o.VVW.setValue(395000.0);
    ZetHDNReferentieAankoop(*b.dossier);
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()), QStringList());
    const QStringList object = objGeschreven(bericht);
    for (const char *verwacht :
         {"StraatNaam=Lindelaan", "Postcode=1311AB", "Gemeente=Almere", "Land=NL Nederland", "Onderpand=01 bestaand",
          "EigenBewoning=J Ja", "CodeVerhuur=01 geen verhuur", "Erfpacht=J Ja", "ErfpachtEeuwigDurend=N Nee",
          "ErfpachtOvkOud=N Nee", "ErfpachtCanon=350.00", "ErfpachtAfkoopsom=0.00", "ErfpachtMeeFinancieren=N Nee",
          "GarantieBestaand=03 geen garantie", "Mutatie=19 Aankoop bestaande woning", "NHG=J Ja",
          "ErfpachtEindDt(Dag=1 Maand=1 Jaar=2050)", "CodeObject=03 flat/appartement", "BouwJaar=1975",
          "AppartementsRecht=J Ja", "EnergieKlasse=05 C", "Koopsom=395000.00", "KoopsomExclKK=395000.00",
          "KostenKoper=J Ja", "OverdrachtsBelastingSpec=7900.00", "MarktWaarde=395000.00", "VOVWaarde=395000.00",
          "TaxatieAanwezig=J Ja", "TaxatieDt(Dag=12 Maand=5 Jaar=2026)"})
        EXPECT_TRUE(object.contains(QString::fromUtf8(verwacht))) << verwacht << "\n"
                                                                  << object.join(QLatin1Char('\n')).toStdString();
    // What a purchase leaves out.
    for (const char *weg : {"GIWgarantie=", "PercVerhuur=", "StijgingCanon=", "LocatieAanduiding=", "ZelfBouw=",
                            "MeerWerk=", "VerbouwingsKosten=", "OpleveringsDt"})
        EXPECT_FALSE(object.join(QLatin1Char('\n')).contains(QString::fromUtf8(weg))) << weg;
}

TEST(HDNObjectResolverBericht, ARefinancingSendsTheHomeLivedIn)
{
    GeschrevenBerichtT b{QStringLiteral("DL")};
    HuidigeSituatieDataT &hs = b.dossier->HuidigeSituatie.getHuidigeSituatie();
    b.berekening().SoortScenario.setValue(4);
    b.berekening().Oversluiten.getOversluiten().NHG.setValue(true);
    b.berekening().Oversluiten.getOversluiten().BedragAfkoopErfpacht.setValue(6000.0);
    hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.WoningClientWordtGezamelijk.setValue(true);
    PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Straat.setValue(QStringLiteral("Kerkstraat"));
    client.Huisnummer.setValue(QStringLiteral("7"));
    client.Postcode.setValue(QStringLiteral("8232 AB"));
    client.Plaats.setValue(QStringLiteral("Lelystad"));
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.HOGemeenteNaam.setValue(QStringLiteral("Lelystad"));
    koop.Bewoning.setValue(0);
    koop.NHGgarantie.setValue(true);
    koop.Erfpacht.setValue(true);
    koop.ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2060));
    koop.HOCodeSoortMutatie.setValue(5);
    koop.SoortWoning.setValue(2);
    koop.Bouwjaar.setValue(1990);
    koop.Executiewaarde.setValue(280000.0);
    b.berekening().Oversluiten.getOversluiten().Taxatiekosten.setValue(650.0);
    b.berekening().Oversluiten.getOversluiten().BedragAfkoopExPartner.setValue(20000.0);
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()), QStringList());
    const QStringList object = objGeschreven(bericht);
    for (const char *verwacht :
         {"StraatNaam=Kerkstraat", "HuisNr=7", "Postcode=8232AB", "PlaatsNaam=Lelystad", "Gemeente=Lelystad",
          "Onderpand=01 bestaand", "EigenBewoning=J Ja", "HoofdVerblijf=J Ja", "Erfpacht=J Ja",
          "ErfpachtEeuwigDurend=J Ja", "ErfpachtAfkoopsom=6000.00", "ErfpachtMeeFinancieren=J Ja",
          "GarantieBestaand=01 NHG-garantie", "Mutatie=06 Oversluiting bij nieuwe financier", "NHG=J Ja",
          "ErfpachtEindDt(Dag=1 Maand=1 Jaar=2060)", "CodeObject=02 eengezinswoning met garage", "BouwJaar=1990",
          "MarktWaarde=310000.00", "ExecWaarde=280000.00", "KostenTaxatie=650.00", "AfkoopExPartner=20000.00",
          "Koopsom=0.00", "KoopsomExclKK=310000.00", "KostenKoper=N Nee"})
        EXPECT_TRUE(object.contains(QString::fromUtf8(verwacht))) << verwacht << "\n"
                                                                  << object.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(object.join(QLatin1Char('\n')).contains(QStringLiteral("Lindelaan")));
    // What the bought or built home alone has.
    for (const char *weg : {"EnergieKlasse=", "Bouwaard=", "ZelfBouw=", "RenteVerlies=", "SubsidieRegeling="})
        EXPECT_FALSE(object.join(QLatin1Char('\n')).contains(QString::fromUtf8(weg))) << weg;
}
