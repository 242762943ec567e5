#pragma once

// "DA tonen en DX versturen": the document requests (DA) a lender sent for
// one application, and every requested document with its status, deadline
// and explanation, coloured by status. A document still to be delivered
// (or rejected) is answered at once with a DX message carrying the PDF or
// TIFF file the adviser picks.

#include "core/base/Types.h"
#include "hdn/exchange/documents/KestrDiv.h"

#include <QDialog>
#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class TKestrDbController;

namespace KestrBrowseTeksten {
inline const QString kTitel = QStringLiteral("DA tonen en DX versturen");
inline const QString kBestandVraag = QStringLiteral("Geef de locatie van het te versturen bestand aan");
inline const QString kDirectVerzonden = QStringLiteral("Let op! Het gekozen document wordt direct verzonden!");
inline const QString kDXVerzenden = QStringLiteral("DX-verzenden");
inline const QString kGeenToelichtingAfkeuring = QStringLiteral("Een toelichting op de afkeuring ontbreekt.");
inline const QString kGeenToelichtingAfwijzing = QStringLiteral("Een toelichting op de afwijzing ontbreekt.");
} // namespace KestrBrowseTeksten

// What the browse needs besides its database.
struct KestrBrowseDienstenT
{
    TKestrDbController *database = nullptr;
    // The dossier's HDN folder, where a copy of each DX message is kept.
    QString dossierHDNMap;
    // The moment a DX message is built (the program's clock when empty).
    std::function<TDateTime()> nu;
};

// One requested document.
class TFramKestrHistory : public QFrame
{
    Q_OBJECT
public:
    TFramKestrHistory(const KestrBrowseDienstenT &aDiensten, QWidget *aParent = nullptr);

    void Fill(const TDaDocument &aDocument, bool anAfwisselend);
    // The info button: the document's explanation.
    void btnInfoStatusClick();
    // "Selecteer": asks a file, confirms and sends it; true when sent.
    bool btnUploadClick();

    const TDaDocument &document() const { return fDocument; }
    QLabel *lblDocumentStatus() const { return fStatus; }
    QLabel *lblUitersteAanleverDt() const { return fUiterste; }
    QLabel *lblUploadDocument() const { return fUpload; }
    QPushButton *btnUpload() const { return fSelecteer; }
    QPushButton *btnInfoStatus() const { return fInfo; }
    QColor kleur() const;

private:
    void zetKleur(const QColor &aKleur);

    const KestrBrowseDienstenT &fDiensten;
    TDaDocument fDocument;
    bool fAfwisselend = false;
    QLabel *fSoort;
    QLabel *fOmschrijving;
    QLabel *fKenmerk;
    QLabel *fStatus;
    QLabel *fUiterste;
    QLabel *fLaatste;
    QLabel *fDocumentCaption;
    QLabel *fDocumentPunt;
    QLabel *fUpload;
    QPushButton *fSelecteer;
    QPushButton *fInfo;
};

class TfrmKestrBrowse : public QDialog
{
    Q_OBJECT
public:
    TfrmKestrBrowse(QString anAanvraagVolgNr, QString anOutMap, KestrBrowseDienstenT aDiensten,
                    QWidget *aParent = nullptr);

    // Shows the requests and documents of the application modally; true when
    // a DX message was sent from it.
    static bool Execute(const QString &anAanvraagVolgNr, const QString &anOutMap, KestrBrowseDienstenT aDiensten,
                        QWidget *aParent = nullptr);

    void LoadRequests();
    void LoadDocuments();

    QTreeWidget *lbBrowseBox() const { return fLijst; }
    QCheckBox *cbToDo() const { return fTeDoen; }
    QList<TFramKestrHistory *> rijen() const;

private:
    QString fAanvraagVolgNr;
    QString fOutMap;
    KestrBrowseDienstenT fDiensten;
    QList<TKestrData> fAanvragen;
    QTreeWidget *fLijst;
    QScrollArea *fDetail;
    QCheckBox *fTeDoen;
};
