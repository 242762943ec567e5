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

// Whether a planner's birth date can be counted with: a date after 1 January
// 1900 and up to today. Otherwise the chart stays empty and the red note
// under the date says what is wrong (a planner would count months back to a
// future date); an emptied box asks for the date. A text that is no date yet
// says nothing while the adviser types: the date box itself reports it on
// leaving. The note keeps its place when hidden, so nothing below it moves.
bool GeldigeGeboortedatum(const TDateEdit &aDatum, QLabel &aFout);
inline const QString kGeboortedatumNaVandaag = QStringLiteral("De geboortedatum ligt na vandaag.");
inline const QString kGeboortedatumVoor1900 =
    QStringLiteral("De geboortedatum ligt vóór 1900: vul de juiste geboortedatum in.");
inline const QString kGeboortedatumLeeg = QStringLiteral("Vul de geboortedatum in (dd-mm-jjjj).");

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
    // below it the hidden note of a date that cannot be counted with (aFout).
    TDateEdit *geboortedatum(QGridLayout *aGroep, const QString &aNaam, const QString &aFoutNaam, QLabel *&aFout);
    // "Jaren gewerkt sinds 1998" kept possible for the birth date: never more
    // than the years since the 18th birthday, and following a changed birth
    // date while the adviser left them at what the previous date allowed.
    static void jarenVolgenGeboortedatum(TDateEdit &aGeboren, QSpinBox &aJaren);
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
