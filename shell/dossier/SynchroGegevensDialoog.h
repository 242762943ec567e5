#pragma once

// "Synchronisatie bij openen hypotheekberekening vanuit dossier": per data
// group whether it is copied ("Ja"/"Nee") and in which direction, offered
// only where the side holds the group. A row copies in one direction at
// most. Closing any way but the OK button copies nothing.
//
// The row's "Ja" and its direction say one thing: choosing "Ja" ticks the
// direction from the dossier (or the only one the row offers), ticking a
// direction chooses "Ja". A row left on "Ja" without a direction is not
// passed over in silence: OK says which row and keeps the dialog open.

#include "shell/dossier/DossierSynchronisatie.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace SynchroTeksten {
inline const QString kTitel = QStringLiteral("Synchronisatie bij openen hypotheekberekening vanuit dossier");
inline const QString kDoorNaarBerekening = QStringLiteral("Kopieer gegevens en ga door naar de berekening");
inline const QString kSluitAf = QStringLiteral("Kopieer gegevens en sluit af");
} // namespace SynchroTeksten

class TFrmSynchroGegevens : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSynchroGegevens(QWidget *aParent = nullptr);

    // The widgets of one group's row.
    struct RijT
    {
        QRadioButton *ja, *nee;
        QCheckBox *naarBerekening, *naarDossier; // dossier side, calculation side
        QLabel *geenDossier, *geenBerekening;
    };

    void Prepare(bool aKlantprofielJa, bool aClientJa, bool anOpenen, const SynchroBeschikbaarT &aBerekening,
                 const SynchroBeschikbaarT &aDossier);
    // The twelve answers; all "Nee" unless the dialog closed with its OK
    // button.
    SynchroKeuzesT Keuzes() const;

    RijT rijKlantprofiel, rijClient, rijPartner, rijWoonsitu;
    QPushButton *btnSynchro, *btnAnnuleren;

    // The refusal of OK while a row is on "Ja" without a direction; %1 the
    // row's group.
    static QString GeenRichtingTekst(const QString &aGroep);
    // The question before "Huidige woonsituatie" from the dossier replaces
    // the calculation's own existing provisions by different ones of the
    // dossier; aSoorten as VervangenVoorzieningen names them. "Ja" replaces,
    // "Nee" keeps the calculation's.
    static QString VervangVoorzieningenVraag(const QStringList &aSoorten);

private:
    RijT maakRij(const char *aNaam, const QString &aTekst, const QString &aGeen, QGridLayout &aRaster, int aRij);
    void kleur(const RijT &aRij);
    void klik(const RijT &aRij, QCheckBox *aGeklikt);
    void jaGekozen(const RijT &aRij);
    void bevestig();
    const RijT *rijen(int anIndex) const;
    // Whether Prepare is setting the rows (no reactions then).
    bool fVoorbereiden = false;
};
