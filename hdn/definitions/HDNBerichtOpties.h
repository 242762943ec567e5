#pragma once

// What travels from the preparation of a message down to every walker and
// resolver: the options of the message, the header data the adviser wrote
// for it, the result flags the filling hands to the walkers, and the inputs
// of one walk. They travel as records, so a walker takes the record and
// reads what its kind needs.

#include "hdn/definitions/HDNXml.h"

#include <QString>

#include <array>

class AOVDataT;
class DataStringFieldT;
class GemengdeVerzekeringDataT;
class HDNEntiteitT;
class NewDossierDataT;
class RisicoVerzekeringDataT;

// The header data of the calculation's HDN status: five free text lines and
// the intermediary's receivers of a copy. The send pages make it from the
// dossier; the Header walker and its resolver read it.
struct HDNHeaderGegevensT
{
    QString Tekstregel1;
    QString Tekstregel2;
    QString Tekstregel3;
    QString Tekstregel4;
    QString Tekstregel5;
    QString HDNNrOntvangerKPG;
    QString OntvangernaamKPG;
    QString HDNNrOntvangerRKPG;
    QString OntvangernaamRKPG;
    bool AlgVoorwaarden = false;
};

// The options of one message, in the order the preparation takes them and
// under their names there.
struct HDNBerichtOptiesT
{
    // The dossier; its current calculation is sent.
    NewDossierDataT *aDossier = nullptr;
    // The calculation's HDN header data, or none.
    const HDNHeaderGegevensT *aHDNHeader = nullptr;
    // Its text becomes the application's sequence text in the Header.
    DataStringFieldT *anAanvraagVolgNr = nullptr;
    // Made for a back-office tool rather than for a lender.
    bool aToolExport = false;
    // LX: the mixed insurance applied for.
    GemengdeVerzekeringDataT *aGemengdeVerzekering = nullptr;
    bool aLevenAanvraag = false;
    bool aTaxatieAanvraag = false;
    // TX: the valuer's company name, HDN number, receiver code and version.
    QString aTaxateurNaam;
    QString aTaxateurNummer = QStringLiteral("0");
    QString aTaxateurOntvangerCode;
    int aTaxateurVersie = 70;
    // LX for a term-life insurance, and that insurance.
    bool aRisicoAanvraag = false;
    RisicoVerzekeringDataT *aRisicoVerzekering = nullptr;
    // Through a purchasing combination (or head office 2), through head
    // office 3; keep the sender of an imported application; CRM ToDo.
    bool aViaInkoopcombinatie = false;
    bool aViaHoofdkantoor = false;
    bool aOrigineleVerzender = false;
    bool aCRMToDo = false;

    // The kind: LX wins over TX, TX over AX.
    HDNBerichtSoortT Soort() const;
    // "LX", "TX" or "AX".
    QString BerichtSoort() const { return HDNBerichtSoortTekst(Soort()); }
    // Only the dossier, the header data and the sequence text kept; every
    // other option as for a message that is none of the special kinds
    // (valuer number "0", valuer version 70).
    HDNBerichtOptiesT Gereset() const;
};

// What a lender takes in its mortgage applications, by its two-letter HDN
// code: a guarantor, an estate agent, the income-protection and housing-cost
// insurances, and whether its applications go out under one fixed sender
// number. The filling and the message writer both go by it.
struct HDNBerichtInhoudT
{
    bool borgsteller = false;
    bool makelaar = false;
    bool woonVerzekeringen = false;
    bool vasteAfzender = false;

    // All off for an unknown or empty code.
    static HDNBerichtInhoudT vanGeldverstrekker(const QString &anHDNCode);
};

// The fixed sender number of the lender whose applications go out under one.
inline constexpr const char *kHDNVasteAfzender = "319668";

// The Boolean results of one filling, all false at its start. Walkers receive
// them by reference; what each flag means is the business of the walker that
// sets it.
struct HDNResultaatVlaggenT
{
    // Passed to the applicant walker, then to the party walker.
    bool verplichting = false;
    // Passed to the object walker.
    bool object = false;
    // Passed to the loan walker; the last six are the cover flags.
    std::array<bool, 7> lening{};

    // Before each cover occurrence: the first five cover flags are cleared,
    // the last stays as the covers before left it.
    void WisDekkingVlaggen();
};

// The inputs of one walk of one occurrence. The first four and the options
// every walker takes; the rest only the kinds that need them.
struct HDNWandelInvoerT
{
    // The entity the occurrence belongs to; none at the top level.
    HDNEntiteitT *aParent = nullptr;
    // The path of the occurrence: "Header", "Header.VerzendDt", ...
    QString aPad;
    // The 1-based number of the occurrence.
    int aVolgnummer = 1;
    // The message kind text ("AX", "LX", "TX"; empty where the walk is told so).
    QString aBerichtSoort;
    HDNBerichtOptiesT opties;

    // The 0-based index of the occurrence where the kind takes one (the
    // applicant: 0 client, 1 partner).
    int anIndex = 0;
    // LX: the insured value handed on (0 client, 1 partner, 2 both ...).
    int aVerzekerden = 0;
    // The current home: the client's, the partner's.
    bool vanClient = false;
    bool vanPartner = false;
    // Income protection: 0 the client's cover, 1 the partner's.
    int aPersoon = 0;
    // TX: the valuation's "TaxBetOpdrachtgever".
    int aTaxBetOpdrachtgever = 0;

    // The policy of a cover or income-protection occurrence, and where it
    // comes from.
    GemengdeVerzekeringDataT *aGemengdePolis = nullptr;
    RisicoVerzekeringDataT *aRisicoPolis = nullptr;
    AOVDataT *anAOVPolis = nullptr;
    // Position of an existing policy in its list (0 otherwise).
    int aPolisIndex = 0;
    bool aBestaandeLevenPolis = false;
    bool aBestaandeSpaarPolis = false;
    bool aBestaandeRisicoPolis = false;
    bool aBestaandeAOVPolis = false;
    // The construction has a term-life insurance with a product.
    bool aConstructieRisico = false;
    // The loan walker's flag, handed to its loan-part walks.
    bool aDefinitieGebruikt = false;

    // The result flags of the filling (none outside a filling).
    HDNResultaatVlaggenT *vlaggen = nullptr;

    // The inputs of a sub-entity of the occurrence: the same options, the
    // occurrence as parent, the path one level down and number 1.
    HDNWandelInvoerT Sub(HDNEntiteitT &anOuder, const QString &aNaam) const;
};
