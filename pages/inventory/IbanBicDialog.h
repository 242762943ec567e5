#pragma once

// "Genereren van het IBAN-rekeningnummer a.d.h.v. een bank- girorekeningnummer"
// (S.9): the adviser types an old Dutch account number, the dialog guesses
// the bank (or the adviser picks one from the list) and makes the IBAN and
// BIC. Nothing is stored.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmIBANBIC : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmIBANBIC(QWidget *aParent = nullptr);

    QLineEdit *edtrekeningnummer() const { return fRekeningnummer; }
    QLineEdit *edtGokBank() const { return fGokBank; }
    QCheckBox *CheckBox1() const { return fAndereBank; }
    QComboBox *cmbxBank() const { return fBank; }
    QLineEdit *edtIBAN() const { return fIBAN; }
    QLineEdit *edtBIC() const { return fBIC; }
    QLabel *paginaCode() const { return fPaginaCode; }
    QPushButton *btnGenereer() const { return fGenereer; }
    QPushButton *btnSluiten() const { return fSluiten; }
    QPushButton *btnInformatie() const { return fInformatie; }

    // Leaving the account field: the bank guessed from more than four
    // characters; with a guess the list is switched off, without one on.
    void rekeningnummerVerlaten();
    // "&Genereer": the IBAN (or why there is none) and the BIC of the
    // account at the guessed bank, or at the listed one when the box is
    // ticked.
    void genereer();
    // The information button's text in a message box.
    void toonInformatie();

    // Runs the dialog modally through the program's form runner.
    int execute();

    static const QString kInformatie;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void andereBankGewijzigd(bool aAan);

    QLineEdit *fRekeningnummer;
    QLineEdit *fGokBank;
    QCheckBox *fAndereBank;
    QComboBox *fBank;
    QLineEdit *fIBAN;
    QLineEdit *fBIC;
    QLabel *fPaginaCode;
    QPushButton *fGenereer;
    QPushButton *fSluiten;
    QPushButton *fInformatie;
};
