#include "hdn/definitions/HDNWandeling.h"

#include "core/base/Clock.h"
#include "core/base/UtilityTexts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNHeaderWalker.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "hdn/resolvers/HDNHeaderResolver.h"
#include "hdn/resolvers/HDNHuidigObjectResolver.h"
#include "hdn/resolvers/HDNHypotheekOptiesResolver.h"
#include "hdn/resolvers/HDNInkomenResolver.h"
#include "hdn/resolvers/HDNObjectResolver.h"
#include "hdn/resolvers/HDNPartijResolver.h"
#include "hdn/resolvers/HDNPremieBetalerResolver.h"
#include "hdn/resolvers/HDNTaxatieResolver.h"
#include "hdn/resolvers/HDNWoonAOVResolver.h"
#include "hdn/resolvers/HDNWoonlastenResolver.h"
#include "hdn/walkers/HDNAanvragerWalker.h"
#include "hdn/walkers/HDNDekkingWalkers.h"
#include "hdn/walkers/HDNLosseDekkingWalkers.h"
#include "hdn/walkers/HDNPartijWalkers.h"
#include "hdn/walkers/HDNLeningDeelResolver.h"
#include "hdn/walkers/HDNLeningResolver.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/databases/KantoorDatabase.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QHash>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// In the order of HDNWalkerSoortT.
constexpr const char *kWalkerNamen[] = {
    "WalkHeader",
    "WalkHuidigObject",
    "WalkAanvrager",
    "WalkPartijNAWData",
    "WalkMakelaar",
    "WalkNotaris",
    "WalkObject",
    "WalkLening",
    "WalkLosseFinancieleDekking",
    "WalkLosseRisicoDekking",
    "WalkWoonAOV",
    "WalkWoonlastenVerzekering",
    "WalkVerzekeringNemer",
    "WalkVerzekeringNemerContractant",
    "WalkVerzekerde",
    "WalkVerzekerdeDebiteur",
    "WalkPremieBetaler",
    "WalkTaxatie",
    "WalkOpdrachtgever",
};
static_assert(std::size(kWalkerNamen) == kHDNAantalWalkers);

} // namespace

QString HDNWalkerNaam(HDNWalkerSoortT aSoort)
{
    return QString::fromLatin1(kWalkerNamen[std::size_t(aSoort)]);
}

const HDNResolverT *HDNResolverTabelT::Zoek(const QString &aSoort) const
{
    const auto it = fResolvers.constFind(aSoort);
    return it == fResolvers.cend() || !*it ? nullptr : &*it;
}

TDateTime HDNWandelDienstenT::vandaag() const
{
    return std::floor(nu ? nu() : Today());
}

HDNWandelDienstenT HDNWandelDienstenT::programma()
{
    HDNWandelDienstenT diensten;
    diensten.nu = [] { return Now(); };
    diensten.nieuweGUID = [] { return TUtilityTexts::NewGUIDText(); };
    diensten.kantoor = [](const QString &aKantoorId) -> KantoorDataT * {
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        return database ? database->getKantoor(aKantoorId) : nullptr;
    };
    diensten.gebruikersnaam = [] { return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(); };
    diensten.iniMap = [] { return EnvironmentInstellingenObjectT::getInstance().getIniFolder(); };
    return diensten;
}

HDNWandelOmgevingT HDNWandelOmgevingT::programma()
{
    // Every walker that is built is listed here; a kind not listed keeps its
    // occurrences unwalked. The resolvers are added by kind the same way.
    HDNWandelOmgevingT omgeving;
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkHeader, &WalkHeader);
    omgeving.resolvers.Zet(kHDNHeaderResolver, &ResolveHeader);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkPartijNAWData, &WalkPartijNAWData);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkMakelaar, &WalkMakelaar);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkNotaris, &WalkNotaris);
    omgeving.resolvers.Zet(kHDNPartijResolver, &ResolvePartijNAWData);
    omgeving.resolvers.Zet(kHDNMakelaarResolver, &ResolveMakelaar);
    omgeving.resolvers.Zet(kHDNNotarisResolver, &ResolveNotaris);
    omgeving.resolvers.Zet(kHDNLeningResolver, &ResolveLening);
    // The loan with its loan parts, their covers and the lenders' options.
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkLening, &WalkLening);
    omgeving.resolvers.Zet(kHDNHypotheekOptiesMijResolver, &ResolveHypotheekOptiesMij);
    omgeving.resolvers.Zet(kHDNLeningDeelResolver, [](HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep) {
        // The loan-part walker's inputs; without them a new part without data.
        ResolveLeningDeel(aVeld, anAanroep,
                          anAanroep.extra.leningDeel ? *anAanroep.extra.leningDeel : HDNLeningDeelInvoerT{});
    });
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkAanvrager,
                         [](HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer) {
                             WalkAanvrager(anEntiteit, aWandeling, anInvoer);
                         });
    omgeving.resolvers.Zet(kHDNAanvragerResolver, [](HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep) {
        // The walker's working values where the applicant walker calls.
        if (anAanroep.extra.aanvrager)
            ResolveHypotheekgever(aVeld, anAanroep, *anAanroep.extra.aanvrager);
        else
            ResolveHypotheekgever(aVeld, anAanroep);
    });
    // A person's incomes below the applicant: employments, business, other
    // incomes, income from assets and lender EQ's other incomes.
    ZetInkomenResolvers(omgeving.resolvers);
    // The insured persons and policyholders of a life application, and the
    // resolvers of the cover families.
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkVerzekerdeDebiteur, &WalkLevenVerzekerdeDebiteur);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkVerzekerde, &WalkLevenVerzekerde);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkVerzekeringNemerContractant, &WalkLevenVerzekeringNemerContractant);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkVerzekeringNemer, &WalkLevenVerzekeringNemer);
    // The covers beside the loan parts: the insurance of a life application
    // and the construction's and existing policies.
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkLosseFinancieleDekking, &WalkLosseFinancieleDekking);
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkLosseRisicoDekking, &WalkLosseRisicoDekking);
    ZetDekkingResolvers(omgeving.resolvers);
    // The property, current homes, premium payers, housing-cost and
    // income-protection insurances, the valuation and its commissioning
    // parties.
    ZetObjectWalkers(omgeving.walkers);
    omgeving.resolvers.Zet(kHDNWoonAOVResolver, &ResolveWoonAOV);
    omgeving.resolvers.Zet(kHDNWoonlastenVerzekeringResolver, &ResolveWoonlastenVerzekering);
    omgeving.resolvers.Zet(kHDNObjectResolver, &ResolveObject);
    omgeving.resolvers.Zet(kHDNHuidigObjectResolver, &ResolveHuidigObject);
    omgeving.resolvers.Zet(kHDNPremieBetalerResolver, &ResolvePremieBetaler);
    omgeving.resolvers.Zet(kHDNTaxatieResolver, &ResolveTaxatie);
    omgeving.resolvers.Zet(kHDNVerbouwingsKostenSpecResolver, &ResolveVerbouwingsKostenSpec);
    omgeving.resolvers.Zet(kHDNSleutelHouderResolver, &ResolveSleutelHouder);
    omgeving.resolvers.Zet(kHDNOpdrachtgeverResolver, &ResolveOpdrachtgever);
    omgeving.diensten = HDNWandelDienstenT::programma();
    return omgeving;
}

namespace {

// A lookup by product code that reads each code once; the product database
// does not change during one preparation.
template <typename R>
std::function<R(const QString &aProduct)> hdnOnthoud(std::function<R(const QString &aProduct)> anOpzoeking)
{
    if (!anOpzoeking)
        return anOpzoeking;
    auto onthouden = std::make_shared<QHash<QString, R>>();
    return [opzoeking = std::move(anOpzoeking), onthouden](const QString &aProduct) {
        const auto it = onthouden->constFind(aProduct);
        if (it != onthouden->cend())
            return *it;
        R antwoord = opzoeking(aProduct);
        onthouden->insert(aProduct, antwoord);
        return antwoord;
    };
}

} // namespace

HDNWandelingT::HDNWandelingT(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                             HuidigeSituatieFieldT &aHuidigeSituatie, const HDNWandelOmgevingT &anOmgeving,
                             const HDNProductGegevensT &aProducten)
    : fDossier(aDossier), fBerekening(aBerekening), fHuidigeSituatie(aHuidigeSituatie), fOmgeving(anOmgeving),
      fProducten(std::make_unique<HDNProductGegevensT>(aProducten))
{
    fProducten->productModule = hdnOnthoud(fProducten->productModule);
    fProducten->beleggingModule = hdnOnthoud(fProducten->beleggingModule);
    // The loan-part resolvers ask for a part's loan product field by field.
    fProducten->leningProduct = hdnOnthoud(fProducten->leningProduct);
}

const HDNProductGegevensT &HDNWandelingT::Producten() const
{
    return *fProducten;
}

HDNWandelingT::~HDNWandelingT() = default;

bool HDNWandelingT::Walk(HDNWalkerSoortT aSoort, HDNEntiteitT &anEntiteit, const HDNWandelInvoerT &anInvoer)
{
    const HDNWalkerT &walker = fOmgeving.walkers[aSoort];
    if (!walker) {
        Bevinding(QStringLiteral("De gegevens van \"%1\" kunnen nog niet in het bericht worden gevuld.")
                      .arg(anEntiteit.Naam));
        return false;
    }
    walker(anEntiteit, *this, anInvoer);
    return true;
}

void HDNWandelingT::Resolve(const QString &aSoort, HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    if (const HDNResolverT *resolver = fOmgeving.resolvers.Zoek(aSoort)) {
        (*resolver)(aVeld, anAanroep);
        return;
    }
    if (aVeld.Verplicht == hdnVerplicht)
        Bevinding(QStringLiteral("Het verplichte veld \"%1.%2\" kan nog niet worden gevuld.")
                      .arg(anAanroep.invoer.aPad, aVeld.Naam));
}

void HDNWandelingT::Bevinding(const QString &aTekst, HDNBevindingSoortT aSoort)
{
    HDNVoegBevindingToe(fBevindingen, {aTekst, aSoort});
}
