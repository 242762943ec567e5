#pragma once

// "Selecteer Uitvaartgemeente": the adviser ticks one or more provinces and
// picks a cemetery from the sorted list of their rows of the grave-cost
// table; the label under the list shows its cost. The caller runs the
// dialog modally (GetFormRunner) and, after OK, reads the chosen text.

#include <QDialog>

#include <array>

class GemeenteGrafKostenT;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class TfrmGemeenteSelectie : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kIndicatie = QStringLiteral("Indicatie kosten uitvaartgemeente: ");

    // Over the program-wide table unless a test hands another.
    explicit TfrmGemeenteSelectie(QWidget *aParent = nullptr);
    TfrmGemeenteSelectie(const GemeenteGrafKostenT &aTabel, QWidget *aParent = nullptr);

    // Empties list and label, disables "Ok", then lists the names of every
    // ticked province, sorted.
    void VulGemeenten();
    // A click on the list: "Ok" follows the selection; a selected name
    // shows its cost, none leaves the label as it is.
    void lbGemeentesClick();
    // The selected text; empty when nothing is selected.
    QString GeselecteerdeTekst() const;

    // The box of a province number (0 to 11).
    QCheckBox *vakje(int aProvincie) const { return fVakjes[size_t(aProvincie)]; }

    QListWidget *lbGemeentes;
    QLabel *lblTotaleGrafKosten;
    QPushButton *btOk;
    QPushButton *btAnnuleer;

private:
    const GemeenteGrafKostenT &fTabel;
    std::array<QCheckBox *, 12> fVakjes{};
};
