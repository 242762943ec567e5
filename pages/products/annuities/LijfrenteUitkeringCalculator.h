#pragma once

// Dialog S.2 "Lijfrente uitkering": the yearly payout a purchase sum
// ("koopsom") buys as an annuity, estimated with the temporary life-annuity
// factor at the office's annuity rate (LijfRekenRente). The payout is paid
// for a term of 25 down to 5 years, or for life ("Levenslang", estimated as
// 25 years); on two lives it is lowered by a surcharge that grows with the
// term. For a bank annuity (owner mode) the age is the owner's, the
// two-lives option is gone and the terms end where the law ends a bank
// annuity's payout: at most 20 years from 65 on, five more years for each
// year below 65 up to 25. The build-up and payout pages preset the age and
// the number of lives; the quick tools open it with no data.

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TQDWCustomNumEdit;

// The 22 terms: "Levenslang", then "25 Jaar" down to "5 Jaar".
const QStringList &LijfrenteLooptijden();
// Owner mode: the index in the terms of the first term offered at the age.
int LijfrenteLooptijdOffset(int aLeeftijd);
// The number of years a term of the table stands for; "Levenslang" counts
// as 25 years.
int LijfrenteLooptijdJaren(int aTabelIndex);
// The surcharge on two lives for the transition (0 "100/100", 1 "100/70",
// 2 "70/70") and the term in years.
double LijfrenteTweeLevensOpslag(int anOvergang, int aJaren);

class TfrmLijfrenteUitkering : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLijfrenteUitkering(QWidget *aParent = nullptr);

    // Whether age and lives may be changed; false disables their controls
    // when the dialog is shown.
    bool invoerVrij = true;

    QLabel *lblPaginaNummer = nullptr;
    TQDWCustomNumEdit *edtKoopsom = nullptr;
    QComboBox *cbxLooptijd = nullptr;
    QLabel *lblLeeftijd = nullptr;
    QSpinBox *edtLeeftijd = nullptr;
    QCheckBox *cb2Levens = nullptr;
    QLabel *lblOvergang = nullptr;
    QComboBox *cbxOvergang = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtUitkering = nullptr;
    QPushButton *BtnSluiten = nullptr;
};

class LijfrenteUitkeringCalculatorT
{
public:
    using RenteT = std::function<double()>;
    // aRente gives the yearly rate as a fraction; by default the office's
    // annuity rate.
    LijfrenteUitkeringCalculatorT(bool anEigenaarModus, double aKoopsom, RenteT aRente = {});
    ~LijfrenteUitkeringCalculatorT();
    LijfrenteUitkeringCalculatorT(const LijfrenteUitkeringCalculatorT &) = delete;
    LijfrenteUitkeringCalculatorT &operator=(const LijfrenteUitkeringCalculatorT &) = delete;

    // Presets for Execute: the age (0 none) and the lives (0 none, 1 one,
    // 2 two). A preset fixes the control.
    void setLeeftijd(int aLeeftijd) { fLeeftijd = aLeeftijd; }
    void setLevens(int aLevens) { fLevens = aLevens; }

    // Applies the presets, computes and shows the dialog modally; the
    // payout is read afterwards.
    void Execute();
    // The last yearly payout, whole euros; 0 before any.
    int uitkering() const { return fUitkering; }

    TfrmLijfrenteUitkering &form() const { return *fForm; }
    bool eigenaarModus() const { return fEigenaarModus; }
    int looptijdOffset() const { return fLooptijdOffset; }

    // What the dialog's changes run.
    void herbouwLooptijden();
    void herbereken();
    void tweeLevens();

private:
    TfrmLijfrenteUitkering *fForm;
    bool fEigenaarModus;
    RenteT fRente;
    int fUitkering = 0;
    int fLeeftijd = 0;
    int fLevens = 0;
    int fLooptijdOffset = 0;
};

// The quick tools' calculator: no purchase sum, no presets.
void ToonLijfrenteUitkering();
