#pragma once

// Page M.1 ("Maximaal Per Maatschappij/arrangement"), the last page of the
// calculation's step on the tab "Hypotheek": for every lender arrangement
// that offers the calculation's kind of transaction the maximum mortgage
// and the outcome of the lender tests, under the boundary conditions the
// adviser sets on the page (the probable fixed-rate period, the term, an
// extra pledge, the rate of the discussed mortgage and which incomes count),
// and the choice of the arrangement the advice continues with.
//
// The tabs (MaximaalForm.h): "Maximale hypotheek" (the options bar and the
// grid, MaximaalGrid.h), "Productgerelateerde kenmerken" (the arrangements'
// product features), "Kolommen (filter)" (the column switches,
// MaximaalKolommen.h) and "Randvoorwaarden" (the income treatment).
//
// The calculation's process binds the page with SetData on every entering
// and stores it with GetData when it is left going forward. Entering
// calculates: the pass over all arrangements runs again whenever the page
// was loaded, the adviser changed a boundary condition, or a page that
// changes the calculation was entered since; returning to the grid tab
// without a change only fills the grid again.
//
// What the page needs of subsystems built elsewhere comes in as services
// (MaximaalDienstenT): the pass itself (the program's own by default), the
// lenders' communication choices for the WFD column (blank without them),
// the Word export of the overview (start-up installs the program's) and the
// arrangement information behind the Info buttons (the advice pages of
// MaximaalAdviesPaginas.h by default).

#include "pages/mortgage/maximum/MaximaalAdviesPaginas.h"
#include "pages/mortgage/maximum/MaximaalForm.h"
#include "pages/mortgage/maximum/MaximaalGrid.h"
#include "pages/mortgage/maximum/MaximaalKenmerkenHandler.h"
#include "pages/support/PlanePageController.h"
#include "products/records/BlackboxRecords.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BooleanControlAdapterT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class KolommenHandlerT;
class MaximaalCalculationResultInfoT;
class MaximaalCalculationResultT;
class MaximaalProductDbT;
class NewDossierDataT;
class ToetsRVPControlAdapterT;
class VoortgangT;
class WWWlinkControlAdapterT;

class MaximaalViewPlaneT : public ViewPlaneT
{
public:
    MaximaalViewPlaneT();
    TfrmMaximaalPerMaatschappij &Form() const { return *fForm; }

    ToetsRVPControlAdapterT *cbToetsRVP;
    IntegerControlAdapterT *edtLooptijd;
    ActionControlAdapterT *btnExtraInfo;
    ActionControlAdapterT *btnPrint;
    FloatControlAdapterT *edtExtraStorting;
    BooleanControlAdapterT *chkbxAlleenMogelijkeTonen;
    BooleanControlAdapterT *cbxInkomenZelfstandigNiet;
    BooleanControlAdapterT *cbxInkomenZelfstandigVast;
    BooleanControlAdapterT *cbxInkomenHuurNiet;
    BooleanControlAdapterT *cbxInkomenVermogenNiet;
    BooleanControlAdapterT *cbxInkomenBuitenlandNiet;
    ContainerControlAdapterT *grpbxRenteBespreek;
    FloatControlAdapterT *edtRenteBespreek;
    CaptionControlAdapterT *lblBox1;
    CaptionControlAdapterT *lblbox3;
    StringControlAdapterT *edtSelectedId;
    BooleanControlAdapterT *chkUseSelectionCriteria;
    BooleanControlAdapterT *chkUseNHG;
    ContainerControlAdapterT *pnlOpties;
    StringControlAdapterT *cmbABNAMROTypeOnderpand;
    ActionControlAdapterT *btnSaveKolommen;
    // The information link of the Argenta panel, once the page has made it.
    WWWlinkControlAdapterT *lblArgentaSpecialInfo = nullptr;
    // The column tab's check boxes 0 to 18, once the page has made them.
    std::array<BooleanControlAdapterT *, mkInformatie + 1> chkbox{};

private:
    TfrmMaximaalPerMaatschappij *fForm;
};

// What the Word export of the overview receives.
struct MaximaalExportT
{
    QString naam;
    const NewDossierDataT *dossier = nullptr;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    // The wizard the page is on; none outside one.
    HypotheekWizardControllerT *wizard = nullptr;
};
using MaximaalExportMakerT = std::function<void(const MaximaalExportT &)>;
// The program's export of the overview, which start-up installs (the
// document maker lives with the advice-report generator); a page without
// an export service of its own uses it. Answers the one installed before.
MaximaalExportMakerT InstalleerMaximaalExport(MaximaalExportMakerT aMaker);
// The program's channel choice per lender of an arrangement (WFD column),
// which start-up installs; a page without one of its own uses it.
using MaximaalCommunicatieBronT = std::function<MaximaalCommunicatieT(const QString &anArrangement)>;
void InstalleerMaximaalCommunicatie(MaximaalCommunicatieBronT aBron);

// What the page uses outside itself.
struct MaximaalDienstenT
{
    using BerekenT = std::function<std::shared_ptr<MaximaalCalculationResultInfoT>(const HuidigeSituatieFieldT &,
                                                                                   HypotheekBerekeningItemDataT &)>;
    // The pass over all arrangements; none: the program's own, on the
    // product database and with the progress window below (none: the
    // program's product database and the installed maker's window). A pass
    // may raise; it answers none when another pass is running.
    BerekenT bereken;
    MaximaalProductDbT *productDb = nullptr;
    VoortgangT *voortgang = nullptr;
    // How a lender of an arrangement takes its applications (WFD column);
    // none leaves the column blank.
    std::function<MaximaalCommunicatieT(const QString &anArrangement)> communicatie;
    // The overview as a Word document; none: the one start-up installed
    // (InstalleerMaximaalExport); without that the page says so.
    std::function<void(const MaximaalExportT &)> exportWord;
    // The information pages of a row's Info button and of "Toon rente op-
    // en afslagen"; none: the advice pages in the advice viewer.
    std::function<void(const MaximaalCalculationResultT &, bool aMogelijk)> toonInfo;
    std::function<void(const MaximaalCalculationResultT &)> toonExtraInfo;
    // The lender's validation of an arrangement on the calculation; none:
    // the validation engine of the arrangement's lending lender.
    std::function<MaximaalValidatieUitslagT(const QString &anArrangement)> valideer;
    // The arrangement and lender records and the lender groups (by head
    // lender code) the acceptance checks read; none: the product database's.
    std::function<ArrangementBlackboxP(const QString &anArrangement)> arrangement;
    std::function<BlackboxMaatschappijP(int aMaatschappij)> maatschappij;
    std::function<bool(const QString &aHoofdCode, int aMaatschappij)> inGroep;
    // A yes/no rule of a lender's own validation rules; empty when the
    // lender gives it no value. None: the rules of the lender's record.
    std::function<std::optional<bool>(int aMaatschappij, int aRegel)> regel;
    // The column switches; none: the program's shared ones.
    KolommenHandlerT *kolommen = nullptr;
    // Whether the deviating-rate message was shown; none: the program's own
    // flag (once per program run).
    bool *chfMeldingGetoond = nullptr;
    // The product database's numbered values of the features tab; none: the
    // program's own.
    std::function<double(int, double)> waarde;
    // Opens the information page of the Argenta panel; none: the desktop.
    std::function<bool(const QString &)> openAdres;
};

class MaximaalPageControllerT : public PlanePageControllerT<MaximaalViewPlaneT>
{
public:
    using DienstenT = MaximaalDienstenT;
    explicit MaximaalPageControllerT(DienstenT aDiensten = {});
    ~MaximaalPageControllerT() override;

    static const QString kTitel;
    static const QString kGeenResultaten;
    static const QString kNietBerekend;
    static const QString kLooptijdMaximaal;
    static const QString kExportNietBeschikbaar;

    // Binds the calculation and the dossier's current situation and loads
    // the page; the flag is not used. The next activation calculates again.
    void SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                 bool aVlag = false, const NewDossierDataT *aDossier = nullptr);
    // Stores the page and the chosen arrangement into the calculation, then
    // lets go of it.
    void GetData(HypotheekBerekeningItemDataT &aBerekening);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    // False while the page loads or calculates.
    bool CanLeave() override { return !fLaden; }
    // The lender's acceptance of the chosen arrangement when the page is
    // left going forward: asks, warns and refuses with false
    // (MaximaalValidatie.cpp).
    bool Validate() override;

    // Calculates when needed and fills the grid; nothing while recalculation
    // is suppressed.
    void Bereken();
    // Bereken with the page marked as loading; afterwards every row with an
    // id has been chosen in turn.
    void Herbereken();
    void VulGrid();
    // Chooses a data row: the chosen id, whether it is possible, the extra
    // information button. A row without an id chooses nothing.
    void SelecteerRegel(int aRij);
    // A click on the header (aRij 0: sort on the column) or on a data row.
    void GridMuisLos(int aKolom, int aRij);
    void TabGewisseld(int aTab);
    // Builds the column switches and the list "Kies een arrangement", once.
    void BouwFilters();
    // The list's choice: the panel of the arrangement code shown.
    void ArrangementGekozen(const QString &aCode);
    MaximaalKenmerkenT &Kenmerken() const { return *fKenmerken; }
    // The address of the Argenta panel's information page: the help-desk
    // server of the settings.
    static QString ArgentaAdres();
    void KolommenOpslaan();
    void ExportWord();
    void ToonExtraInfo();
    // What the lending lender's validation says of the arrangement on the
    // calculation; empty and 0 without such an arrangement or engine.
    MaximaalValidatieUitslagT ValideerArrangement(const QString &anId);

    // The header's description for the calculation.
    static QString Omschrijving(const HypotheekBerekeningItemDataT &aBerekening,
                                const HuidigeSituatieFieldT &aHuidigeSituatie);

    // The grid by shown column and row (row 0 the header).
    QString cells(int aKolom, int aRij) const;
    void setCells(int aKolom, int aRij, const QString &aTekst);
    QVariant objects(int aKolom, int aRij) const;
    void setObjects(int aKolom, int aRij, const QVariant &anObject);
    MaximaalGridT &Grid() const { return *fGrid; }

    const MaximaalCalculationResultInfoT *Resultaten() const { return fResultaten.get(); }
    // The result of an arrangement code; none without one.
    const MaximaalCalculationResultT *Resultaat(const QString &anId) const;
    const QString &GekozenId() const { return fGekozenId; }
    const QString &VorigeId() const { return fVorigeId; }
    bool RijGekozen() const { return fRijGekozen; }
    bool Mogelijk() const { return fMogelijk; }
    bool ValidatieStop() const { return fValidatieStop; }
    bool NonConforming() const { return fNonConforming; }
    bool FiltersGebouwd() const { return fFiltersGebouwd; }
    int ZichtbareKolommen() const;
    int RijAantal() const;
    // Whether the next header click on a shown column sorts descending.
    bool SorteertAflopend(int aGridKolom) const;
    double RenteOpslag() const { return fRenteOpslag; }
    const QString &RenteOpslagTekst() const { return fRenteOpslagTekst; }
    KolommenHandlerT &Kolommen() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void markeerGewijzigd();
    void kiesRij(int aRij);
    // The row with the id (without regard to case), chosen and shown; false
    // when there is none.
    bool kiesRij(const QString &anId);
    void kopGeklikt(int aGridKolom);
    void zetToegestaneRVP();
    void toonVelden();
    // The term from its field, 5 below 1 and 30 above 30 (with the
    // message); stored in MaximaalhypLooptijd.
    void bewaarLooptijd();
    void bewaarRandvoorwaarden();
    void bewaarRekenwijzen(HypotheekBerekeningItemDataT &aBerekening);
    void toonChfMelding();
    void meld(const QString &aTekst);
    void toonInfo(int aRij, bool aMogelijk);
    MaximaalInfoContextT infoContext();
    bool vraag(const QString &aTekst);
    // The checks every chosen row gets; the verdict so far comes in and the
    // verdict after them goes out.
    bool controleerGeldverstrekker(const ArrangementBlackboxT *anArrangement, const BlackboxMaatschappijT *aLener,
                                   const MaximaalCalculationResultT *aResultaat, bool anOordeel);
    // The questions of the lender's HDN and the current mortgage's number
    // for a possible row; false when the adviser stops.
    bool vraagAanvraaggegevens(const BlackboxMaatschappijT *aLener);
    // The current home is a houseboat the lender of that name does not take
    // (with the required-field check on): shown, true.
    bool woonschipGeweigerd(const QString &aGeldverstrekker);
    bool verplicht() const;
    QString maatschappijNaam(int aMaatschappij);
    MaximaalValidatieUitslagT programmaValidatie(const QString &anId);
    bool toonKolom(int aKolom) const;
    std::shared_ptr<MaximaalCalculationResultInfoT> berekenAlles();

    DienstenT fDiensten;
    MaximaalGridT *fGrid = nullptr;
    std::unique_ptr<MaximaalKenmerkenT> fKenmerken;
    // The results the arrangement list was built from.
    const MaximaalCalculationResultInfoT *fLijstVan = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    const NewDossierDataT *fDossier = nullptr;
    std::shared_ptr<MaximaalCalculationResultInfoT> fResultaten;
    std::vector<bool> fAflopend;
    QString fGekozenId;
    QString fVorigeId;
    int fExtraInfoRij = -1;
    bool fRijGekozen = false;
    bool fVullen = false;
    bool fFiltersGebouwd = false;
    bool fMogelijk = false;
    bool fValidatieStop = false;
    bool fLaden = false;
    bool fGeenHerberekening = false;
    bool fNonConforming = false;
    bool fVernietigen = false;
    // A boundary condition changed since the last pass.
    bool fGewijzigd = false;
    double fRenteOpslag = 0;
    QString fRenteOpslagTekst;
    // The hint on the discussed mortgage's rate was shown by this page.
    bool fBespreekHintGetoond = false;
};
