// The property resolver ("Object"), one field at a time on the reference
// dossier (a purchase of an existing home with NHG): the frame (status
// flags, source, per-person fields, dispatch) and the families of the
// address and cadastral designation, of use, letting and transaction, and
// of the leasehold, each as one table of cases.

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
HDNProductGegevensT objProducten(const char *aCode)
{
    HDNProductGegevensT p = GedeeldeHDNProductDb().gegevens();
    if (!aCode || QLatin1String(aCode) == QLatin1String("DL"))
        return p;
    const QString code = QString::fromLatin1(aCode);
    const auto basis = p.maatschappij;
    p.maatschappij = [basis, code](int anId) -> std::shared_ptr<BlackboxMaatschappijT> {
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
        kopie->IsStater = m->IsStater;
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
                                             *d.dossier, omgeving, objProducten(g.mij), kHDNObjectResolver, in);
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
        {"a field of a family still to come", nullptr, "Object", "Koopsom", "<los>"},
        {"a sub-entity still to come", nullptr, "Object.TaxatieDt", "Jaar", "<los>"},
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

// ---- address and cadastral designation ----------------------------------------------------------

TEST_F(HDNObjectResolverTest, AddressAndCadastralDesignation)
{
    tabel({
        {"purchase: street", nullptr, "Object", "StraatNaam", "Lindelaan"},
        {"purchase: postcode without blanks", [](ObjDossierT &d) {
             d.onderpand().Postcode.setValue(QStringLiteral(" 1311  AB"));
         }, "Object", "Postcode", "1311AB"},
        {"purchase: no suffix", nullptr, "Object", "HuisNrToevoeging", "<weg>"},
        {"new build: no street", [](ObjDossierT &d) { d.soort(0); }, "Object", "StraatNaam", "<weg>"},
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
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()), QStringList());
    const QStringList object = objGeschreven(bericht);
    for (const char *verwacht :
         {"StraatNaam=Lindelaan", "Postcode=1311AB", "Gemeente=Almere", "Land=NL Nederland", "Onderpand=01 bestaand",
          "EigenBewoning=J Ja", "CodeVerhuur=01 geen verhuur", "Erfpacht=J Ja", "ErfpachtEeuwigDurend=N Nee",
          "ErfpachtOvkOud=N Nee", "ErfpachtCanon=350.00", "ErfpachtAfkoopsom=0.00", "ErfpachtMeeFinancieren=N Nee",
          "GarantieBestaand=03 geen garantie", "Mutatie=19 Aankoop bestaande woning", "NHG=J Ja",
          "ErfpachtEindDt(Dag=1 Maand=1 Jaar=2050)"})
        EXPECT_TRUE(object.contains(QString::fromUtf8(verwacht))) << verwacht << "\n"
                                                                  << object.join(QLatin1Char('\n')).toStdString();
    // What a purchase leaves out.
    for (const char *weg : {"GIWgarantie=", "PercVerhuur=", "StijgingCanon=", "LocatieAanduiding="})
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
    const QByteArray bericht = b.schrijf();
    ASSERT_FALSE(bericht.isEmpty()) << b.meldingen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ControleerHDNBericht(bericht, b.definitieBestand()), QStringList());
    const QStringList object = objGeschreven(bericht);
    for (const char *verwacht :
         {"StraatNaam=Kerkstraat", "HuisNr=7", "Postcode=8232AB", "PlaatsNaam=Lelystad", "Gemeente=Lelystad",
          "Onderpand=01 bestaand", "EigenBewoning=J Ja", "HoofdVerblijf=J Ja", "Erfpacht=J Ja",
          "ErfpachtEeuwigDurend=J Ja", "ErfpachtAfkoopsom=6000.00", "ErfpachtMeeFinancieren=J Ja",
          "GarantieBestaand=01 NHG-garantie", "Mutatie=06 Oversluiting bij nieuwe financier", "NHG=J Ja",
          "ErfpachtEindDt(Dag=1 Maand=1 Jaar=2060)"})
        EXPECT_TRUE(object.contains(QString::fromUtf8(verwacht))) << verwacht << "\n"
                                                                  << object.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(object.join(QLatin1Char('\n')).contains(QStringLiteral("Lindelaan")));
}
