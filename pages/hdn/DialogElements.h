#pragma once

// The result of an export for an administration program: the caption, one
// or two lines, the folder button's picture and the file's name, "Ok".

#include <QDialog>

class QLabel;
struct HDNExportResultaatT;

class TfrmDialogElements : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDialogElements(QWidget *aParent = nullptr);

    // Fills the form from the result and shows it modally (through the
    // program's form runner) with the main window as owner.
    static void Execute(const HDNExportResultaatT &aResultaat);
    void Vul(const HDNExportResultaatT &aResultaat);

    QLabel *lblRegel1() const { return fRegel1; }
    QLabel *lblBestandsnaam() const { return fBestandsnaam; }

private:
    QLabel *fRegel1;
    QLabel *fRegel2;
    QLabel *fPlaatje;
    QLabel *fBestandsnaam;
};
