#pragma once

// What the planners' windows share: the input groups on the left, each a
// column of labelled inputs, the chart filling the right, and the buttons
// "Afdrukken" (the print) and "Sluiten" below. A planner's window adds its
// inputs through the builders; the controller connects them. The window and
// its inputs show numbers the Dutch way whatever the machine's locale.

#include <QDialog>

class QCheckBox;
class QChartView;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;
class TDateEdit;

// Whether a planner's birth date can be counted with: a known date up to
// today. The red note under the date shows for a date after today (a planner
// would count months back to it).
bool GeldigeGeboortedatum(const TDateEdit &aDatum, QLabel &aFout);

class PlannerVensterT : public QDialog
{
public:
    PlannerVensterT(const QString &aTitel, const QString &anObjectNaam, QWidget *aParent = nullptr);

    QChartView *grafiek = nullptr;
    QPushButton *btnAfdrukken = nullptr;
    QPushButton *btnSluiten = nullptr;

protected:
    // A new group of inputs under the previous ones.
    QGridLayout *groep(const QString &aTitel);
    // An input on the next row of the group, with its label.
    void rij(QGridLayout *aGroep, const QString &aLabel, QWidget *anInvoer, QWidget *aTweede = nullptr);
    // The birth-date row of the group, typed as everywhere in the program, and
    // below it the hidden note "De geboortedatum ligt na vandaag." (aFout).
    TDateEdit *geboortedatum(QGridLayout *aGroep, const QString &aNaam, const QString &aFoutNaam, QLabel *&aFout);
    // Whole euros up to ten million.
    QDoubleSpinBox *bedrag(const QString &aNaam);
    QSpinBox *getal(const QString &aNaam, int aVan, int aTot);
    QCheckBox *vinkje(const QString &aNaam, const QString &aTekst = QStringLiteral("Ja"));
    QRadioButton *keuze(const QString &aNaam, const QString &aTekst);
    // Closes the input column.
    void sluitInvoer();

private:
    QVBoxLayout *fInvoer;
};
