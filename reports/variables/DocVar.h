#pragma once

// The document-variable set of one document. It carries the general
// variables of the advice documents itself (office, adviser, dossier,
// analysis, mortgage and summary figures, written without prefix) and owns
// the person sets of client and partner and one instance of every other set
// in numbered slots. A filler asks it for the set it fills (a Prepare
// accessor creates the set on first use and attaches it to the report),
// sets the set's variables, and the generator finally calls
// FillForTemplate, which writes the sets the template asks for by its
// marker bookmarks (DocVarMarkers.h) and refuses the document with a Dutch
// message when a required set or datum is missing.
//
// One exists per generated document; the generator's output cache owns it
// (UitvoerCacheT).

#include "reports/variables/DocVarSets.h"

#include <array>
#include <memory>

class DocVarT : public HoofdVariabelenT
{
public:
    // The slots of the owned sets. Slots 26 and 29 stay empty.
    enum Slot : int
    {
        kSlotInkomenClient = 0,  // 0-2, index 0-2
        kSlotInkomenPartner = 3, // 3-5
        kSlotGemVerzekering = 6, // 6-10, number 1-5
        kSlotSchadeAllBasis = 11,
        kSlotUitvaart = 12,
        kSlotGoudsePrive = 13,
        kSlotUnigarantSchade = 14,
        kSlotLeningdeel = 15, // 15-19, number 1-5
        kSlotGoudseRisicoVerzekering = 20,
        kSlotRisicoVerzekering = 21,
        kSlotAOVVerzekering = 22,
        kSlotFlexx = 23,
        kSlotGoudseBelegging = 24,
        kSlotTaxatie = 25,
        kSlotOnderlinge = 27,
        kSlotSpaarHypotheek = 28,
        kSlotNIABasisPolis = 30,
        kSlotAegon = 31,
        kSlotAegonAVR = 32,
        kSlotKlantProfiel = 33,
        kSlotBankgarantie = 34,
        kSlotBestaandeAOV = 35,                // 35-36, number 1-2
        kSlotBestaandeBelRek = 37,             // 37-40, number 1-4
        kSlotBestaandeLeven = 41,              // 41-44
        kSlotBestaandeRisico = 45,             // 45-48
        kSlotBestaandeSpaar = 49,              // 49-52
        kSlotBestaandeLijfrente = 53,          // 53-56
        kSlotBestaandeLijfrenteuitkering = 57, // 57-60
        kSlotBestaandeBancaireLijfrente = 61,  // 61-64
        kSlotBestaandeSpaarTegoed = 65,        // 65-68
        kSlotBestaandeAandelenTegoed = 69,     // 69-72
        kSlotBestaandeOnroerendGoed = 73,      // 73-76
        kSlotMotivatie = 77,
        kSlotBeleggingsrekening = 78,
        kSlotABNAMRO = 79,
        kSlotLijfrente = 80,
        kSlotZonnepaneel = 81,
        kSlotPdfAov = 82,
        kSlotPdfOrv = 83,
        kSlotCount = 84,
    };

    DocVarT();
    ~DocVarT() override;

    // Keeps the report and progress window and attaches the person sets and
    // the sets in slots 0-10, 13-24, 28, 30, 33, 35-76, 81 and the two form
    // sets (82, 83) that exist; the others are attached by their accessors.
    // FillForTemplate writes the form sets of every document, so they follow
    // the document a shared output cache serves now, never one already gone.
    void Attach(ReportT *aReport, VoortgangT *aProgress) override;
    // The Aegon intermediary numbers the template requires.
    bool Validate(QString &aMessage) override;

    // Writes the sets the template asks for; false (with the message) when
    // the document may not be made. The caller then shows the message and
    // makes no document.
    bool FillForTemplate(QString &aMessage);

    // The document's lender number; not a document variable.
    int GeldverstrekkerNummer = 0;

    // ---- The sets, each created on first use and then attached to the
    // report and progress window (PrepareGoudsePrive attaches only when it
    // creates). An accessor of a group creates and attaches every set of the
    // group and answers the one asked for.
    DocVarPersoonT *ClientSet() const { return fClientSet.get(); }
    DocVarPersoonT *PartnerSet() const { return fPartnerSet.get(); }
    DocVarPersoonT *PreparePersoonClient();
    DocVarPersoonT *PreparePersoonPartner();

    // Index 0..2; also set the presence flags of the incomes.
    DocVarInkomenT *PrepareInkomenClient(int anIndex);
    DocVarInkomenT *PrepareInkomenPartner(int anIndex);
    // Number 1..5; the loan parts also set "Lening1aanwezig".."Lening5aanwezig".
    DocVarGemVerzekeringT *PrepareGemVerzekering(int aNumber);
    DocVarLeningdeelT *PrepareLeningdeel(int aNumber);

    DocVarSchadeAllBasisT *PrepareSchadeAllBasis();
    DocVarUitvaartT *PrepareUitvaart();
    DocVarGoudsePriveT *PrepareGoudsePrive();
    DocVarUnigarantSchadeT *PrepareUnigarantSchade();
    DocVarGoudseRisicoVerzekeringT *PrepareGoudseRisicoVerzekering();
    DocVarRisicoVerzekeringT *PrepareRisicoVerzekering();
    DocVarAOVVerzekeringT *PrepareAOVVerzekering();
    DocVarFlexxT *PrepareFlexx();
    DocVarGoudseBeleggingT *PrepareGoudseBelegging();
    DocVarTaxatieT *PrepareTaxatie();
    DocVarOnderlingeT *PrepareOnderlinge();
    DocVarSpaarHypotheekT *PrepareSpaarHypotheek();
    DocVarNIABasisPolisT *PrepareNIABasisPolis();
    DocVarAegonT *PrepareAegon();
    DocVarAegonAVRT *PrepareAegonAVR();
    DocVarKlantProfielT *PrepareKlantProfiel();
    DocVarBankgarantieT *PrepareBankgarantie();
    DocVarMotivatieT *PrepareMotivatie();
    DocVarBeleggingsrekeningT *PrepareBeleggingsrekening();
    DocVarABNAMROT *PrepareABNAMRO();
    DocVarLijfrenteT *PrepareLijfrente();
    DocVarZonnepaneelT *PrepareZonnepaneel();
    PdfAovVarT *PreparePdfAov();
    PdfOrvVarT *PreparePdfOrv();

    // Number 1..2 (income protection) or 1..4.
    DocVarBestaandeAOVT *PrepareBestaandeAOV(int aNumber);
    DocVarBestaandeBelRekT *PrepareBestaandeBelRek(int aNumber);
    DocVarBestaandeLevenT *PrepareBestaandeLeven(int aNumber);
    DocVarBestaandeRisicoT *PrepareBestaandeRisico(int aNumber);
    DocVarBestaandeSpaarT *PrepareBestaandeSpaar(int aNumber);
    DocVarBestaandeLijfrenteT *PrepareBestaandeLijfrente(int aNumber);
    DocVarBestaandeLijfrenteuitkeringT *PrepareBestaandeLijfrenteuitkering(int aNumber);
    DocVarBestaandeBancaireLijfrenteT *PrepareBestaandeBancaireLijfrente(int aNumber);
    DocVarBestaandeSpaarTegoedT *PrepareBestaandeSpaarTegoed(int aNumber);
    DocVarBestaandeAandelenTegoedT *PrepareBestaandeAandelenTegoed(int aNumber);
    DocVarBestaandeOnroerendGoedT *PrepareBestaandeOnroerendGoed(int aNumber);

    // The set in a slot, or null.
    DocVarBasisT *SubSet(int aSlot) const;
    template <class SetT> SetT *SubSetAs(int aSlot) const
    {
        return dynamic_cast<SetT *>(SubSet(aSlot));
    }
    bool HasPdfAov() const { return SubSet(kSlotPdfAov) != nullptr; }

private:
    template <class SetT, class... Args>
    SetT *prepare(int aSlot, bool anAttachAlways, Args... anArgs);
    // Creates every set of a numbered group (numbers 1..aCount in slots
    // aFirst..) and answers number aNumber, or null outside the group.
    template <class SetT> SetT *prepareGroup(int aFirst, int aCount, int aNumber);
    void attachSet(DocVarBasisT *aSet);
    void setIncomeFlags();
    bool templateHas(const char *aMarker) const;
    void write(int aSlot);
    bool writeRequiredSets(QString &aMessage);

    std::unique_ptr<DocVarPersoonT> fClientSet;
    std::unique_ptr<DocVarPersoonT> fPartnerSet;
    std::array<std::unique_ptr<DocVarBasisT>, kSlotCount> fSubSets;
};
