#pragma once

// The results of a dossier search ("Dossier openen"): the criteria searched
// on, a grid of the dossiers found (the id column hidden), and opening or
// deleting one of them. Deleting keeps the dialog open with the rest.

#include "core/base/Types.h"
#include "model/databases/HypotheekDatabasePersonen.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace DossierZoekTeksten {
inline const QString kMeerdere = QStringLiteral("Er zijn meerdere dossiers gevonden.");
inline const QString kCriteria = QStringLiteral("Hieronder staan alle dossiers die aan de gegeven criteria voldoen.");
inline const QString kVerwijderVraag = QStringLiteral(
    "Verwijderen van een dossier betekent:\r- Alle basisgegevens zullen worden gewist;\r- Alle koppelingen met "
    "hypotheekberekeningen worden gewist;\r- De hypotheekberekeningen zelf worden NIET gewist;\r- De gegenereerde "
    "documenten worden ook NIET gewist.\r\rWeet u zeker dat u dit dossier wilt verwijderen? ");
} // namespace DossierZoekTeksten

class TfrmDossierZoekResultaten : public QDialog
{
    Q_OBJECT
public:
    // Deletes the dossier of a summary (every row of its tree; the linked
    // calculations and its documents stay); raises on failure.
    using VerwijderaarT = std::function<void(const DossierInfoT &)>;

    explicit TfrmDossierZoekResultaten(VerwijderaarT aVerwijderaar, QWidget *aParent = nullptr);

    // Shows the dialog modally (through the program's form runner); the
    // summary of the chosen row when it closed with "Open dossier".
    std::optional<DossierInfoT> ShowResults(const QString &anAchternaam, const QString &aBSN,
                                            std::vector<DossierInfoT> aLijst, const QString &aDossierNaam,
                                            TDateTime aGeboortedatum);

    // The grid with its heading row and one row per summary.
    void FillGrid();
    // "Verwijder Dossier": asks, deletes, and shows the remaining rows.
    void btnDeleteClick();
    // The summary of the selected data row; none on the heading row.
    std::optional<DossierInfoT> Geselecteerd() const;
    const std::vector<DossierInfoT> &Lijst() const { return fLijst; }

    QGroupBox *grpbxZoekCriteria;
    QLabel *lblBSN, *lblAchternaam, *lblGeboorteDatum, *lblDossiernaam, *Label5, *lblZoekResultaten;
    QTableWidget *StringGrid1;
    QPushButton *btnOpen, *btnCancel, *btnDelete;

private:
    void selectieGewijzigd();

    VerwijderaarT fVerwijderaar;
    std::vector<DossierInfoT> fLijst;
};
