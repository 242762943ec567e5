#pragma once

// The walkers of the entities that describe the home and its valuation: the
// new property ("Object"), the applicants' current homes ("HuidigObject"),
// the premium payers of a life application ("PremieBetaler"), the
// housing-cost insurances ("WLV"), the valuation of a valuation request
// ("Taxatie") with its renovation lines and key holder, the commissioning
// parties ("Opdrachtgever"), and the housing income-protection insurance
// ("WoonAOV" or "AOV").
//
// Each hands its fields to the resolver of its kind and decides its
// sub-entities by name; a name it does not list stays as loaded. What a
// resolver needs beyond the walk inputs (the loan-part counter of a current
// home, the amount counter of a housing-cost insurance, the renovation line
// and the key holder of a valuation) travels in HDNObjectResolveT.

#include "hdn/definitions/HDNWandeling.h"

#include <QString>

inline const QString kHDNObjectResolver = QStringLiteral("Object");
inline const QString kHDNHuidigObjectResolver = QStringLiteral("HuidigObject");
inline const QString kHDNPremieBetalerResolver = QStringLiteral("PremieBetaler");
inline const QString kHDNWoonlastenVerzekeringResolver = QStringLiteral("WoonlastenVerzekering");
inline const QString kHDNTaxatieResolver = QStringLiteral("Taxatie");
inline const QString kHDNVerbouwingsKostenSpecResolver = QStringLiteral("VerbouwingsKostenSpec");
inline const QString kHDNSleutelHouderResolver = QStringLiteral("SleutelHouder");
inline const QString kHDNOpdrachtgeverResolver = QStringLiteral("Opdrachtgever");
inline const QString kHDNWoonAOVResolver = QStringLiteral("WoonAOV");

// The working values these walkers hand their resolvers.
struct HDNObjectResolveT
{
    // Current home: the loan-part counter (1 to 5) and the number of the
    // last moving loan part met.
    int aLeningdeelTeller = 0;
    int aMeeverhuisNummer = 0;
    // Housing-cost insurance: 0 at the top, k inside the k-th insured amount.
    int aBedragTeller = 0;
    // Valuation: the renovation line k; the key holder's number (1) and its
    // "TaxSleutelhouder" value.
    int aSpecNummer = 0;
    int aSleutelHouderNummer = 0;
    int aSleutelHouder = 0;
};

// The top-level walkers (the walk table's entries).
void WalkObject(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                const HDNWandelInvoerT &anInvoer);
void WalkHuidigObject(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                      const HDNWandelInvoerT &anInvoer);
void WalkPremieBetaler(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                       const HDNWandelInvoerT &anInvoer);
void WalkWoonlastenVerzekering(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                               const HDNWandelInvoerT &anInvoer);
void WalkTaxatie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                 const HDNWandelInvoerT &anInvoer);
void WalkOpdrachtgever(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                       const HDNWandelInvoerT &anInvoer);
void WalkWoonAOV(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                 const HDNWandelInvoerT &anInvoer);

// The number of insured amounts a housing-cost insurance of a form sends:
// 2 for forms 1, 2, 6 and 8, 3 for forms 3 and 7, 1 for 4 and 5. A form
// without a limit of its own (0, "Arbeidsongeschiktheid", or an unknown
// form) sends one, so that no empty amount goes out.
int HDNWoonlastenBedragLimiet(int aVorm);

// Registers these walkers in a walk table.
void ZetObjectWalkers(HDNWalkerTabelT &aWalkers);
