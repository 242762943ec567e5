#pragma once

// The walk of one message: the context that the preparation owns and hands
// to every walker and resolver, with the values they pass to one another
// (the lender of the calculation, the message's HDN version, the person and
// income being filled ...), the tables through which walkers and resolvers
// are reached by kind, the program's clock and GUIDs, and the findings the
// adviser sees before sending.
//
// The walk values live for one preparation: a new message starts with none,
// so one message never carries another's lender, person or fund share.

#include "hdn/definitions/HDNBevinding.h"
#include "core/base/Types.h"
#include "hdn/definitions/HDNBerichtOpties.h"
#include "products/records/BlackboxRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class BijAfVerItemDataT;
class HDNEntiteitT;
class HDNVeldT;
class HDNWandelingT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class InkomenItemDataT;
class KantoorDataT;
class NewDossierDataT;
class PersoonsGegevensFieldT;
class SpecificatieInkomenFieldT;
class VerzekeringBlackboxT;
class ZelfstandigInkomenGegevensFieldT;
struct HDNProductGegevensT;

// The walkers of the top-level entities, named after the kind they fill.
enum class HDNWalkerSoortT {
    WalkHeader,
    WalkHuidigObject,
    WalkAanvrager,
    WalkPartijNAWData,
    WalkMakelaar,
    WalkNotaris,
    WalkObject,
    WalkLening,
    WalkLosseFinancieleDekking,
    WalkLosseRisicoDekking,
    WalkWoonAOV,
    WalkWoonlastenVerzekering,
    WalkVerzekeringNemer,
    WalkVerzekeringNemerContractant,
    WalkVerzekerde,
    WalkVerzekerdeDebiteur,
    WalkPremieBetaler,
    WalkTaxatie,
    WalkOpdrachtgever,
};
constexpr int kHDNAantalWalkers = int(HDNWalkerSoortT::WalkOpdrachtgever) + 1;

// The walker's name as the code calls it ("WalkAanvrager").
QString HDNWalkerNaam(HDNWalkerSoortT aSoort);

// A walker fills one occurrence.
using HDNWalkerT = std::function<void(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                      const HDNWandelInvoerT &anInvoer)>;

struct HDNAanvragerInvoerT;
struct HDNDekkingResolveT;
struct HDNInkomenInvoerT;
struct HDNLeningDeelInvoerT;
struct HDNObjectResolveT;

// What a walker hands on to the resolvers of its kind besides the walk
// inputs, where the kind takes more: the applicant walker's working values,
// the income walkers' income, flags and entries.
struct HDNResolveExtraT
{
    const HDNAanvragerInvoerT *aanvrager = nullptr;
    const HDNInkomenInvoerT *inkomen = nullptr;
    // The cover walkers: the policy and the inputs of the family's resolver.
    const HDNDekkingResolveT *dekking = nullptr;
    // The loan-part walker: the loan part and its inputs.
    const HDNLeningDeelInvoerT *leningDeel = nullptr;
    // The lender's mortgage option a loan or loan-part walker chose.
    const QString *hypotheekOptie = nullptr;
    // The walkers of the home, valuation and housing-cost entities: their
    // counters and the valuation's key holder.
    const HDNObjectResolveT *object = nullptr;
};

// What a resolver is given besides its field: the occurrence that owns the
// field, the walk, the walker's inputs, the field's 1-based place in the
// occurrence's fields and what the walker hands on besides.
struct HDNResolveAanroepT
{
    HDNResolveAanroepT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       int aVeldNummer = 0, HDNResolveExtraT anExtra = {})
        : entiteit(anEntiteit), wandeling(aWandeling), invoer(anInvoer), veldNummer(aVeldNummer), extra(anExtra)
    {
    }

    HDNEntiteitT &entiteit;
    HDNWandelingT &wandeling;
    const HDNWandelInvoerT &invoer;
    int veldNummer = 0;
    HDNResolveExtraT extra;
};

// A resolver gives one field its value, leaves it out, makes it a reference
// or leaves it untouched.
using HDNResolverT = std::function<void(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)>;

// The walkers by kind; an empty entry leaves the occurrences of its kind
// unwalked.
class HDNWalkerTabelT
{
public:
    void Zet(HDNWalkerSoortT aSoort, HDNWalkerT aWalker) { fWalkers[std::size_t(aSoort)] = std::move(aWalker); }
    const HDNWalkerT &operator[](HDNWalkerSoortT aSoort) const { return fWalkers[std::size_t(aSoort)]; }

private:
    std::array<HDNWalkerT, kHDNAantalWalkers> fWalkers;
};

// The resolvers by kind ("Header", "Object", "HuidigObject",
// "DienstBetrekking" ...); a kind without one leaves its fields unresolved.
class HDNResolverTabelT
{
public:
    void Zet(const QString &aSoort, HDNResolverT aResolver) { fResolvers.insert(aSoort, std::move(aResolver)); }
    const HDNResolverT *Zoek(const QString &aSoort) const;

private:
    QHash<QString, HDNResolverT> fResolvers;
};

// The moment and the GUIDs a message is made with, and what the sender's
// fields read of the office and the installation.
struct HDNWandelDienstenT
{
    std::function<TDateTime()> nu;
    std::function<QString()> nieuweGUID;
    // The office of an id (empty: the current office); none when unknown.
    std::function<KantoorDataT *(const QString &aKantoorId)> kantoor;
    // The login name of the program's user.
    std::function<QString()> gebruikersnaam;
    // The folder of the installation's INI files.
    std::function<QString()> iniMap;

    // Today at midnight, from nu.
    TDateTime vandaag() const;

    // The program's clock and new GUIDs.
    static HDNWandelDienstenT programma();
};

// Everything a preparation walks with: the walkers and resolvers and the
// services. The program's tables hold what is built; tests give their own.
struct HDNWandelOmgevingT
{
    HDNWalkerTabelT walkers;
    HDNResolverTabelT resolvers;
    HDNWandelDienstenT diensten;

    static HDNWandelOmgevingT programma();
};

class HDNWandelingT
{
public:
    HDNWandelingT(NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                  HuidigeSituatieFieldT &aHuidigeSituatie, const HDNWandelOmgevingT &anOmgeving,
                  const HDNProductGegevensT &aProducten);
    ~HDNWandelingT();
    HDNWandelingT(const HDNWandelingT &) = delete;
    HDNWandelingT &operator=(const HDNWandelingT &) = delete;

    NewDossierDataT &Dossier() const { return fDossier; }
    HypotheekBerekeningItemDataT &Berekening() const { return fBerekening; }
    HuidigeSituatieFieldT &HuidigeSituatie() const { return fHuidigeSituatie; }
    const HDNProductGegevensT &Producten() const;
    const HDNWandelDienstenT &Diensten() const { return fOmgeving.diensten; }

    // Runs the walker of a kind on an occurrence. False when the kind has no
    // walker yet: the occurrence keeps its load values, and the findings say
    // once per kind that its data cannot be filled yet.
    bool Walk(HDNWalkerSoortT aSoort, HDNEntiteitT &anEntiteit, const HDNWandelInvoerT &anInvoer);
    // Hands a field to the resolver of a kind. Without one the field stays
    // unresolved (and is not written); a required field is reported.
    void Resolve(const QString &aSoort, HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep);

    // A finding of the preparation, in Dutch; the same text is kept once.
    // Blocking unless told otherwise.
    void Bevinding(const QString &aTekst, HDNBevindingSoortT aSoort = HDNBevindingSoortT::Blokkerend);
    // The texts of the blocking findings.
    QStringList Bevindingen() const { return HDNBevindingTeksten(fBevindingen, HDNBevindingSoortT::Blokkerend); }
    QStringList Waarschuwingen() const { return HDNBevindingTeksten(fBevindingen, HDNBevindingSoortT::Waarschuwing); }
    const HDNBevindingenT &AlleBevindingen() const { return fBevindingen; }

    // ---- the walk values -------------------------------------------------
    // The lender arrangement of the calculation and its lending lender's
    // record, with the Stater and ABN flags that go with them.
    ArrangementBlackboxP HuidigArrangement;
    BlackboxMaatschappijP HuidigeMaatschappij;
    bool IsStater = false;
    bool IsABN = false;
    // The HDN version of the message (apart from the definition's version).
    int BerichtHDNVersie = 0;
    // LX: the product module of the policy applied for.
    std::unique_ptr<VerzekeringBlackboxT> ProductModule;
    // The header data of the walk.
    const HDNHeaderGegevensT *HuidigeHDNHeader = nullptr;
    // The person being filled and that person's income data.
    PersoonsGegevensFieldT *HuidigPersoon = nullptr;
    InkomenItemDataT *HuidigInkomen = nullptr;
    BijAfVerItemDataT *HuidigeBijAfVer = nullptr;
    SpecificatieInkomenFieldT *HuidigeInkomenSpecificatie = nullptr;
    ZelfstandigInkomenGegevensFieldT *HuidigeZelfstandigeGegevens = nullptr;
    // The last loan product and fixed-rate period looked up.
    std::shared_ptr<HypotheekBlackboxT> HuidigLeningProduct;
    std::optional<BlackboxRVPT> HuidigeRVP;
    // The kind of existing policy of the cover being filled.
    bool BestaandeLevenPolis = false;
    bool BestaandeSpaarPolis = false;
    // The savings fund of the cover being walked.
    bool SpaarFonds = false;
    int SpaarFondsPercentage = 0;

private:
    NewDossierDataT &fDossier;
    HypotheekBerekeningItemDataT &fBerekening;
    HuidigeSituatieFieldT &fHuidigeSituatie;
    const HDNWandelOmgevingT &fOmgeving;
    // A copy whose product-module and loan-product lookups remember their
    // answers for the walk: the resolvers ask for them field by field.
    std::unique_ptr<HDNProductGegevensT> fProducten;
    HDNBevindingenT fBevindingen;
};
