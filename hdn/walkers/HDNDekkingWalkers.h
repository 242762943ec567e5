#pragma once

// The walkers of the repeated sub-entities of a cover: the insured persons
// ("Verzekerde"), the policyholders ("VerzekeringNemer"), the insured amounts
// ("VerzekerdeBedragen") and the premium agreements ("PremieAfspraken"), in
// three product families with a resolver each:
//
//   kind             mixed/savings/bank-savings   term life                 investment account
//   insured person   WalkVerzekerdeDebiteur       WalkVerzekerde            WalkVerzekerdeKort
//   policyholder     WalkVerzekeringNemerContr.   WalkVerzekeringNemer      WalkVerzekeringNemerSNS
//   insured amounts  WalkVerzekerdKapitaal        WalkVerzekerdKapitaalRisico WalkVerzekerdKapitaalLeven
//   premiums         WalkPremieInleg              WalkRisicoPremie          WalkPremieOnttrekking
//
// The cover walker decides how many occurrences are kept and with which
// index; these walkers fill one occurrence each. Every field goes through the
// walk's resolver table to the family's resolver kind (below), with the
// policy and the walker's inputs as one record (HDNDekkingResolveT).
//
// An insured-person occurrence describes one person by the one person rule
// of the resolvers (HDNVerzekerdeIsClient): its keep decisions (earlier
// refusals and exclusions, other term-life covers, smoking, premium waiver)
// concern the same person its fields describe. It makes that person the
// walk's current person and the person's employment at the income index the
// current employment.

#include "hdn/definitions/HDNWandeling.h"
#include "hdn/resolvers/HDNBancaireDekkingResolver.h"
#include "hdn/resolvers/HDNBeleggingDekkingResolver.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNLosseDekkingInvoer.h"
#include "hdn/resolvers/HDNPolisLopendResolver.h"
#include "hdn/resolvers/HDNPremieAfspraakResolver.h"
#include "hdn/resolvers/HDNProvisieResolver.h"
#include "hdn/resolvers/HDNRisicoDekkingResolver.h"
#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"
#include "hdn/resolvers/HDNVerzekerdeResolver.h"

class BeleggingsrekeningDataT;
class GemengdeVerzekeringDataT;
class RisicoVerzekeringDataT;

// The resolver kinds of the cover families.
inline const QString kHDNVerzekerdeDebiteurResolver = QStringLiteral("VerzekerdeDebiteur");
inline const QString kHDNVerzekerdeResolver = QStringLiteral("Verzekerde");
inline const QString kHDNVerzekerdeKortResolver = QStringLiteral("VerzekerdeKort");
inline const QString kHDNVerzekeringNemerContractantResolver = QStringLiteral("VerzekeringNemerContractant");
inline const QString kHDNVerzekeringNemerResolver = QStringLiteral("VerzekeringNemer");
inline const QString kHDNVerzekeringNemerSNSResolver = QStringLiteral("VerzekeringNemerSNS");
inline const QString kHDNVerzekerdKapitaalResolver = QStringLiteral("VerzekerdKapitaal");
inline const QString kHDNVerzekerdKapitaalRisicoResolver = QStringLiteral("VerzekerdKapitaalRisico");
inline const QString kHDNVerzekerdKapitaalLevenResolver = QStringLiteral("VerzekerdKapitaalLeven");
inline const QString kHDNPremieInlegResolver = QStringLiteral("PremieInleg");
inline const QString kHDNRisicoPremieResolver = QStringLiteral("RisicoPremie");
inline const QString kHDNPremieOnttrekkingResolver = QStringLiteral("PremieOnttrekking");
inline const QString kHDNFinancieleDekkingResolver = QStringLiteral("FinancieleDekking");
inline const QString kHDNRisicoDekkingResolver = QStringLiteral("RisicoDekking");
inline const QString kHDNFinancieleDekkingSNSResolver = QStringLiteral("FinancieleDekkingSNS");
inline const QString kHDNFondsenResolver = QStringLiteral("Fondsen");
// The parts of a separate cover (running policy, pledge, commission choice)
// and the bank covers (bank-savings account, investment account).
inline const QString kHDNPolisLopendResolver = QStringLiteral("PolisLopend");
inline const QString kHDNPolisLopendVariantResolver = QStringLiteral("PolisLopendVariant");
inline const QString kHDNVerpandingResolver = QStringLiteral("Verpanding");
inline const QString kHDNVerpandingVariantResolver = QStringLiteral("VerpandingVariant");
inline const QString kHDNProvisieKeuzeResolver = QStringLiteral("ProvisieKeuze");
inline const QString kHDNBancaireDekkingResolver = QStringLiteral("BancaireDekking");
inline const QString kHDNBancaireDekkingBeleggenResolver = QStringLiteral("BancaireDekkingBeleggen");

// What a cover walker hands to the resolver of its kind: the policy of the
// family and the record of that resolver (only the kind's own member is
// read).
struct HDNDekkingResolveT
{
    GemengdeVerzekeringDataT *gemengd = nullptr;
    RisicoVerzekeringDataT *risico = nullptr;
    BeleggingsrekeningDataT *belegging = nullptr;

    HDNVerzekerdeInvoerT persoon;
    HDNVerzekerdKapitaalInvoerT kapitaal;
    HDNVerzekerdKapitaalRisicoInvoerT kapitaalRisico;
    HDNVerzekerdKapitaalLevenInvoerT kapitaalLeven;
    HDNPremieInlegInvoerT premieInleg;
    HDNRisicoPremieInvoerT risicoPremie;
    HDNPremieOnttrekkingInvoerT premieOnttrekking;
    HDNFinancieleDekkingInvoerT financieleDekking;
    HDNRisicoDekkingInvoerT risicoDekking;
    HDNBeleggingDekkingInvoerT beleggingDekking;
    HDNFondsInvoerT fonds;
    HDNLosseDekkingOnderdeelInvoerT onderdeel;
};

class HDNWandelaarT;

// Every field of the walked occurrence to the resolver of a kind, with the
// record of the walker.
void HDNDekkingVelden(HDNWandelaarT &aWalk, const QString &aSoort, const HDNDekkingResolveT &aRecord);

// Registers the resolvers of the kinds above (the program's resolvers).
void ZetDekkingResolvers(HDNResolverTabelT &aTabel);

// ---- insured persons --------------------------------------------------------------
// anInvoer carries the parent and the path ("Verzekerde"); aPersoon the
// insured choice, the occurrence index, the life-application flag and the
// work values (income index, own business) the call starts with.
void WalkVerzekerdeDebiteur(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            GemengdeVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon);
void WalkVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon);
void WalkVerzekerdeKort(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon);

// ---- policyholders ------------------------------------------------------------------
// aPersoon: the owner value and the occurrence index.
void WalkVerzekeringNemerContractant(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                     const HDNWandelInvoerT &anInvoer, GemengdeVerzekeringDataT &aDekking,
                                     const HDNVerzekerdeInvoerT &aPersoon);
void WalkVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon);
void WalkVerzekeringNemerSNS(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                             BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon);

// ---- insured amounts ---------------------------------------------------------------
// The start and end dates of the values go along; the reference date never.
void WalkVerzekerdKapitaal(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNVerzekerdKapitaalInvoerT &aKapitaal);
void WalkVerzekerdKapitaalRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                 const HDNWandelInvoerT &anInvoer, const HDNVerzekerdKapitaalRisicoInvoerT &aKapitaal);
void WalkVerzekerdKapitaalLeven(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                const HDNWandelInvoerT &anInvoer, const HDNVerzekerdKapitaalLevenInvoerT &aKapitaal);

// ---- premium agreements ---------------------------------------------------------------
// The agreement of a mixed, savings or bank-savings insurance. For an
// existing life or savings policy the agreement follows the policy's premium
// term instead of its starting situation: aPremie's flags and index are
// rewritten (the caller's record changes with them).
void WalkPremieInleg(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     HDNPremieInlegInvoerT &aPremie, bool aBestaandeLevenPolis, bool aBestaandeSpaarPolis);
void WalkRisicoPremie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                      const HDNRisicoPremieInvoerT &aPremie);
void WalkPremieOnttrekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNPremieOnttrekkingInvoerT &aPremie);

// ---- the top-level entities of a life application --------------------------------------
// The walk table's form: the policy, the insured choice and the index come
// from the walk inputs (aGemengdePolis or aRisicoPolis, aVerzekerden,
// anIndex); without the policy the occurrence keeps its load values and the
// findings say so.
void WalkLevenVerzekerdeDebiteur(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
void WalkLevenVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
void WalkLevenVerzekeringNemerContractant(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                          const HDNWandelInvoerT &anInvoer);
void WalkLevenVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer);
