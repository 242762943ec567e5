#pragma once

// The funeral document generator: fills one template of the funeral
// document catalogue from a funeral policy, its insured persons and cost
// calculation, the client of the dossier's current situation and the office
// record. A template asks for the funeral variables (UYA...) with the hidden
// marker "DocVarUitvaart"; without it the document gets only the office
// logo. DocVarT::FillForTemplate writes the sets and may refuse the document
// with a reason, which the generator shows; nothing is then saved.
//
// The variable rules live in VulUitvaartVariabelen, apart from any report,
// so they are tested on their own. Amounts and dates follow the program's
// number and date settings (Dutch: "1.250,00", "01-03-2025").

#include "core/base/Types.h"
#include "products/bridge/KantoorBron.h"
#include "reports/generator/BaseReportGenerator.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class UitvaartVariabelenT;
class UitvaartVerzekeringDataT;
class UitvoerCacheT;

namespace UitvaartDocumentTeksten {
inline const QString kValidatieFout = QStringLiteral("Validatiefout bij het genereren van het document: ");
inline const QString kNietGemaakt = QStringLiteral("\rDit document zal niet worden gemaakt.");
inline const QString kGeenVerzekerden = QStringLiteral("Er zijn geen verzekerden in deze polis.");
inline const QString kNee = QStringLiteral("Nee");
} // namespace UitvaartDocumentTeksten

// A number of months as a term: "7 m.", "20 j.", "20 j., 5 m."; 0 or less
// gives "0 m.".
QString FormatLooptijd(int aMaanden);
// The month and year of a date: "03 - 2025"; empty for no date.
QString FormatMaandJaar(TDateTime aDatum);
// The whole months from aVan to aTot (days / 30.4375, truncated); a date
// already passed gives 0, so a term that has run out never reads as one
// still to come.
int UitvaartMaandenTot(TDateTime aVan, TDateTime aTot);
// "Ja, betreft persoon 1", "Ja, betreft persoon 1 en 2", "Ja, betreft
// persoon 1, 2 en 3" for the persons (numbered from 1) who answered Ja;
// "Nee" for none.
QString UitvaartGezondheidAntwoord(const QList<int> &somePersonen);

// What the documents show of the office.
struct UitvaartKantoorT
{
    QString naam;
    QString intermediairnummer;
    QString adresregel;
    QString postcode;
    QString plaats;
    // The commission record of the funeral products ("KBRIP"); none when
    // the office has none.
    std::optional<ProvisieGegevensT> provisie;
};

// The commission text of a record: "Afsluitprovisie", "Doorloopprovisie:
// 1,5%", "Netto product, geen provisie", or nothing for another basis (the
// variable then keeps its earlier value).
std::optional<QString> UitvaartProvisieTekst(const ProvisieGegevensT &aProvisie);

// Fills the funeral variables of a policy. aSituatie may be absent (the
// client's variables stay as they were). Raises ETarvoError with
// kGeenVerzekerden when the policy has no insured person.
void VulUitvaartVariabelen(UitvaartVariabelenT &aSet, const UitvaartVerzekeringDataT &aPolis,
                           const HuidigeSituatieDataT *aSituatie, const UitvaartKantoorT &aKantoor);

// What the generator uses of the program; empty members take the program's own.
struct UitvaartGeneratorDienstenT
{
    // The special layout folder with the logo files.
    std::function<QString()> layoutSpecialMap;
    std::function<UitvaartKantoorT()> kantoor;
    // Shows a message to the adviser (the validation refusal).
    std::function<void(const QString &aTekst)> melding;
};

class UitvaartOverzichtReportGeneratorT : public BaseReportGeneratorT
{
public:
    // aCache: the run's output cache, not owned; none: Generate makes one of
    // its own. The situation, calculation and policy stay their owners'; the
    // calculation is kept for the caller and not read.
    UitvaartOverzichtReportGeneratorT(ReportMediumT &aMedium, const QString &aTemplate, UitvoerCacheT *aCache,
                                      HuidigeSituatieDataT *aSituatie, HypotheekBerekeningItemDataT *aBerekening,
                                      UitvaartVerzekeringDataT &aPolis, UitvaartGeneratorDienstenT aDiensten = {});
    ~UitvaartOverzichtReportGeneratorT() override;

    // The template's file name without folder and extension.
    const QString &DocumentNaam() const { return fDocumentNaam; }
    UitvoerCacheT *Cache() const { return fCache; }
    HypotheekBerekeningItemDataT *Berekening() const { return fBerekening; }

    // Fills the open document; false when the template could not be opened
    // or the variables were refused (the adviser has seen the reason).
    // Saving is the caller's.
    bool Generate();

    bool Fill();
    void InsertLogo();
    void FillFuneralVariables();

private:
    UitvoerCacheT *fCache;
    std::unique_ptr<UitvoerCacheT> fEigenCache;
    HuidigeSituatieDataT *fSituatie;
    HypotheekBerekeningItemDataT *fBerekening;
    UitvaartVerzekeringDataT &fPolis;
    QString fDocumentNaam;
    UitvaartGeneratorDienstenT fDiensten;
};
