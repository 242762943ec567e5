#pragma once

// The pick list of the online import: the clients who stored a profile or
// an expenses form, filtered by period; "Selecteer" or a double click on a
// row chooses it.

#include "exchange/webimport/WebDataEntryHandler.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

class TfrmWebDataEntryClients : public QDialog
{
public:
    using RijenT = std::function<std::vector<WebDataRijT>(int aPeriode)>;
    TfrmWebDataEntryClients(const QString &aTitel, RijenT aRijen, int aPeriode, QWidget *aParent = nullptr);

    // The chosen client's id; -1 when none was chosen.
    int gekozen() const { return fGekozen; }
    // The period filter: fetches the rows again and refills the grid.
    void zetPeriode(int aPeriode);
    void selecteer();

    QComboBox *filter() const { return fFilter; }
    QLabel *aantal() const { return fAantal; }
    QTableWidget *grid() const { return fGrid; }

    // The program's pick list, run through the program's form runner.
    static int Kies(const QString &aTitel, const RijenT &aRijen, int aPeriode);

private:
    void vul();
    void kies(int aRij);

    RijenT fRijen;
    int fPeriode;
    int fGekozen = -1;
    QComboBox *fFilter;
    QLabel *fAantal;
    QTableWidget *fGrid;
};
