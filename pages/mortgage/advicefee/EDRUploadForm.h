#pragma once

// "Uploaden van gescande documenten naar EDR Works": after a consumer credit
// was requested, the firm needs the client's signed and scanned documents.
// The form finds the request in the dossier database by its reference
// number (the firm's workflow id) or by the client's surname, shows its key
// data and sends one chosen file per document button. Opened from the
// credit-check page with the calculation's reference (fixed) or from the
// browse window without one (search mode).

#include "core/base/Types.h"
#include "model/databases/EDRAanvragen.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QTableWidget;

// The form's reach outside itself; ShowEDRUploadForm fills the program's.
struct EDRUploadDienstenT
{
    // Both raise ETarvoError when the dossier database cannot be read.
    std::function<std::vector<EDRAanvraagRijT>(const QString &aNaam)> zoek;
    std::function<std::optional<EDRAanvraagGegevensT>(int aReferentie)> haal;
    // Sends a file under a document kind; false (the reason shown) when not.
    std::function<bool(int aReferentie, int aDocumentsoort, const QString &aBestand)> upload;
    // The file chooser (empty: cancelled).
    std::function<QString(const QString &aTitel)> kiesBestand;
    std::function<void(const QString &aTekst)> melding;
};

namespace edr_upload {

// The advice amount of a credit-check fingerprint: the digits after the
// first "advies=" up to its ";", with a point or a comma as decimal
// separator; 0 when there is none or it cannot be read.
double Factuurbedrag(const QString &aCreditcheckData);
// "Straat 12a, 1234AB  PLAATS".
QString AdresTekst(const EDRAanvraagGegevensT &aGegevens);
// "dd mmm yyyy", or "<onbekend>" for an empty date.
QString GeboortedatumTekst(TDateTime aDatum);

} // namespace edr_upload

// "Zoekresultaten": the requests found by name; the result is the chosen
// row's reference number.
class TfrmEDRzoekresultaat : public QDialog
{
public:
    TfrmEDRzoekresultaat(const std::vector<EDRAanvraagRijT> &aRijen, QWidget *aParent = nullptr);

    QTableWidget *grid() const { return fGrid; }
    // The selected row's reference number; 0 when none is selected.
    int referentie() const;

private:
    QTableWidget *fGrid;
};

class TfrmEDRUploaden : public QDialog
{
public:
    explicit TfrmEDRUploaden(EDRUploadDienstenT aDiensten, QWidget *aParent = nullptr);

    // Fixes the form on one request: the reference shown and not editable,
    // the search off; the data are fetched when the form is shown.
    void zetReferentie(int aReferentie);

    void HaalOp();
    void Zoek();

    // Shows the result dialog; a test answers it itself.
    std::function<int(TfrmEDRzoekresultaat &aDialoog)> toonZoekresultaat;

    QLineEdit *klantnaam() const { return fKlantnaam; }
    QLineEdit *referentienummer() const { return fReferentie; }
    QGroupBox *gegevens() const { return fGegevens; }
    // The shown value of a row ("Achternaam", "Adres", ...).
    QString waarde(const QString &aKop) const;

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    void upload(int aRij);

    EDRUploadDienstenT fDiensten;
    QLineEdit *fKlantnaam;
    QLineEdit *fReferentie;
    QPushButton *fZoek;
    QPushButton *fHaalOp;
    QGroupBox *fGegevens;
    std::vector<QLabel *> fWaarden;
    std::vector<QLabel *> fVinkjes;
    bool fGetoond = false;
};

// Opens the form modally for a request (aWorkflowId above 0) or in search
// mode, on the program's dossier database and EDR Works client.
void ShowEDRUploadForm(int aWorkflowId, QWidget *aParent = nullptr);
