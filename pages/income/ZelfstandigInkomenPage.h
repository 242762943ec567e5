#pragma once

// "Specificeren zelfstandig inkomen" (Z.1): per person the figures of the
// own business over the last three book years and the forecast for this
// year, the business's name, start date, kind and legal form, the desired
// pension age and the expected pension income; once for the household the
// accountant's office. A person's column is open only when "Specificeren
// zelfstandige" is ticked for that person on the specification page.
// Each column also asks the person's occupation ("Beroep") from the
// program's occupation table, which the application sends for the business; without a
// choice the occupation goes out as unknown.

#include "pages/income/InkomenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>

class HuidigeSituatieDataT;
class ZelfstandigInkomenGegevensFieldT;

class TfrmSpecZelfstandige : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmSpecZelfstandige(QWidget *aParent = nullptr);

    // A control of a person's column: aVoor + "Client" or "Partner" + aNa,
    // as "edtClientVorigBoekjaar".
    static QString Naam(const char *aVoor, bool isClient, const char *aNa);

    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class ZelfstandigInkomenViewPlaneT : public ViewPlaneT
{
public:
    ZelfstandigInkomenViewPlaneT();

    TfrmSpecZelfstandige &Form() const { return *fForm; }

    struct KolomT
    {
        FloatControlAdapterT *bedrag1 = nullptr; // "3 jaar geleden"
        FloatControlAdapterT *bedrag2 = nullptr; // "2 jaar geleden"
        FloatControlAdapterT *bedrag3 = nullptr; // "Vorig boekjaar"
        FloatControlAdapterT *prognose = nullptr;
        StringControlAdapterT *naam = nullptr;
        DateTimeControlAdapterT *startdatum = nullptr;
        EnumerationControlAdapterT *soort = nullptr;
        EnumerationControlAdapterT *rechtsvorm = nullptr;
        IntegerControlAdapterT *pensioenLeeftijd = nullptr;
        FloatControlAdapterT *pensioenInkomen = nullptr;
        // "Beroep": an empty entry, then the occupation table's choices.
        StringControlAdapterT *beroep = nullptr;
    };
    struct AccountantT
    {
        StringControlAdapterT *naam = nullptr;
        StringControlAdapterT *adres = nullptr;
        StringControlAdapterT *postcode = nullptr;
        StringControlAdapterT *plaats = nullptr;
        StringControlAdapterT *telefoon = nullptr;
        StringControlAdapterT *fax = nullptr;
        StringControlAdapterT *kvkNummer = nullptr;
        StringControlAdapterT *kvkPlaats = nullptr;
    };
    // Person 0 the client, 1 the partner.
    const KolomT &Kolom(int aPersoon) const { return fKolommen[size_t(aPersoon)]; }
    const AccountantT &Accountant() const { return fAccountant; }
    CaptionControlAdapterT &KopClient() const { return *fKopClient; }

private:
    TfrmSpecZelfstandige *fForm;
    std::array<KolomT, 2> fKolommen;
    AccountantT fAccountant;
    CaptionControlAdapterT *fKopClient;
};

// A Chamber of Commerce number as the page accepts it: empty, or a whole
// number (32 bits) other than -1.
bool IsKvKNummer(const QString &aTekst);

class ZelfstandigInkomenPageControllerT
    : public PlanePageControllerT<ZelfstandigInkomenViewPlaneT>,
      public InkomenKindPaginaT
{
public:
    ZelfstandigInkomenPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kJaarcijfers;
    static const QString kKvKNumeriek;

    // Binds the page to the situation and loads it. In dossier-wizard mode
    // only the client's column is shown, headed by the client's name.
    void SetData(HuidigeSituatieDataT &aSituatie, bool aDossierWizard);
    void StoreData(HuidigeSituatieDataT &aSituatie);
    void TransferData(HuidigeSituatieDataT &aSituatie, TransferDirectionT aRichting);

    bool Validate() override;
    void Activate() override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

    bool Actief(int aPersoon) const { return fActief[size_t(aPersoon)]; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    // The profit rows' captions with their calendar years.
    void toonJaren();
    void transferKolom(ZelfstandigInkomenGegevensFieldT &aVeld, int aPersoon,
                       TransferDirectionT aRichting);
    // The occupation between its stored HDN value and the choice of its
    // description. A stored value the list does not hold (a dossier of an
    // older list) is offered as it is, so leaving the page keeps it.
    static void laadBeroep(const DataStringFieldT &aBeroep, StringControlAdapterT &aKeuze);
    static void bewaarBeroep(const StringControlAdapterT &aKeuze, DataStringFieldT &aBeroep);
    void activeerKolom(int aPersoon);
    bool valideerKolom(int aPersoon, bool anOk);

    HuidigeSituatieDataT *fSituatie = nullptr;
    bool fDossierWizard = false;
    std::array<bool, 2> fActief{};
    // The expected pension income is asked of a person older than 55.
    std::array<bool, 2> fPensioenInkomenVerplicht{};
};
