#pragma once

// The dialog "Instellen Ontsparen": how one source of the saving and
// withdrawal page may be saved into and drawn down (allowed, ceiling or
// floor, priority), its yield, and for the home-equity or extra-loan source
// its activation year and mortgage interest. "Bewaar" copies into the
// source only when every whole-number field holds a whole number; otherwise
// the dialog stays open with the focus on the first wrong field and nothing
// is copied.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SparenOntsparenItemDataT;

class TfrmInstelSpaarOntspaar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInstelSpaarOntspaar(QWidget *aParent = nullptr);

    QLabel *lblSoort;
    QLabel *lblOmschrijving;
    QComboBox *cmbSparen;
    QLineEdit *edtPlafond;
    QComboBox *cmbSpaarPrioriteit;
    QComboBox *cmbOntsparen;
    QLineEdit *edtBodem;
    QComboBox *cmbOntspaarPrioriteit;
    QLineEdit *edtRendement;
    QComboBox *cmbActivatieJaar;
    QLineEdit *edtHypotheekrente;
    QPushButton *btnBewaar;
    QPushButton *btnAnnuleren;
    // Rows shown only for the equity or extra-loan source.
    QWidget *pnlOverwaarde;
};

// Fills the dialog from a source, runs it through the program's form runner
// and copies the answers back on "Bewaar".
class SpaarOntspaarInstellenPageControllerT
{
public:
    static inline const QString kGeenGeheelGetal = QStringLiteral("Vul in het veld [%1] een geheel getal in.");

    SpaarOntspaarInstellenPageControllerT(SparenOntsparenItemDataT &aBron, bool aIsHuidigeSituatie,
                                          bool aIsUitkering, bool aIsOverwaarde, bool aIsExtraLening);
    ~SpaarOntspaarInstellenPageControllerT();

    TfrmInstelSpaarOntspaar &Form() { return *fForm; }
    // Runs the dialog; true when it closed through "Bewaar".
    bool Execute();
    // What "Bewaar" does: false (and nothing copied, focus on the field)
    // when a whole-number field holds something else.
    bool Bewaar();

private:
    void laad();

    SparenOntsparenItemDataT &fBron;
    bool fIsHuidigeSituatie;
    bool fIsUitkering;
    bool fIsOverwaarde;
    bool fIsExtraLening;
    TfrmInstelSpaarOntspaar *fForm;
};
