#pragma once

// The two pages of the norm test in the construction: "C.01" explains the
// figures when the advice meets the lender's income and collateral norms,
// "C.00" ("Comply or Explain") asks the lender's motivation when it does
// not. Both are in NHG mode when the financing object of the calculation's
// kind carries the guarantee. The figures are the maximum-mortgage test's
// outcome the process runs (CHFProcess.h); the texts are CHFNorm's.

#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QDialog>
#include <QString>
#include <QTextBrowser>

#include <functional>
#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalCalculationResultT;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A motivation reason of the product database (MotivatieRedenen).
struct TMotivatie
{
    QString reden;
    int waarde = 0; // enumvalue, stored in MotivatieReden
    QString hdnMaatwerkOplCode;
    bool extraTekstNodig = false;
};

// The active reasons of the lender of an arrangement, in their order; none
// when the product database cannot be read or the lender has none.
using MotivatieRedenBronT = std::function<std::vector<TMotivatie>(const QString &anArrangementId)>;
// The program's: the arrangement's company, its HDN code, the reasons under
// that code (bound parameters).
std::vector<TMotivatie> ProgrammaMotivatieRedenen(const QString &anArrangementId);

// What a page of the norm test works on, handed over by the process.
struct CHFPaginaDataT
{
    QString arrangementId;
    HypotheekBerekeningItemDataT *berekening = nullptr;
    HuidigeSituatieFieldT *huidigeSituatie = nullptr;
    const MaximaalCalculationResultT *uitkomst = nullptr;
};

// NHG mode: the calculation's financing object has NHG set.
bool CHFIsNHG(const HypotheekBerekeningItemDataT *aBerekening);

// The information window: the outcome's HTML in a browser that runs no
// scripts, loads nothing from outside and follows no links.
class CHFInformatieBrowserT : public QTextBrowser
{
public:
    explicit CHFInformatieBrowserT(QWidget *aParent = nullptr);
    QVariant loadResource(int aType, const QUrl &aNaam) override;
};

// The text over the whole window, with "Sluiten" under it that closes it
// (the window stays on top, so the adviser needs a way out besides its
// title bar).
class CHFInformatieVensterT : public QDialog
{
public:
    CHFInformatieVensterT(const QString &aHtml, QWidget *aParent = nullptr);
    CHFInformatieBrowserT *Browser() const { return fBrowser; }
    QPushButton *SluitenKnop() const { return fSluiten; }

private:
    CHFInformatieBrowserT *fBrowser;
    QPushButton *fSluiten;
};

// Shows the window modally; tests replace it.
using CHFToonInformatieT = std::function<void(const QString &aHtml)>;

// --- C.01 -----------------------------------------------------------------------------------

class TfrmCHF : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmCHF(QWidget *aParent = nullptr);
    QLabel *lblVoldoet;
    QLabel *lblToetsrente, *edtToetsrente;
    QLabel *lblBox3, *edtBox3;
    QLabel *lblGevraagd, *edtGevraagd;
    QLabel *lblMaxInkomen, *edtMaxInkomen, *lblMaxInkomenNoot;
    QLabel *lblMaxOnderpand, *edtMaxOnderpand, *lblMaxOnderpandNoot, *lblRestschuld;
    QLabel *lblExtraRuimte, *edtExtraRuimte;
    QPushButton *btnMeerInformatie;
};

class CHFViewPlaneT : public ViewPlaneT
{
public:
    CHFViewPlaneT();
    TfrmCHF &Form() const { return *fForm; }
    ActionControlAdapterT *btnMeerInformatie = nullptr;

private:
    TfrmCHF *fForm;
};

class CHFPageControllerT : public PlanePageControllerT<CHFViewPlaneT>
{
public:
    explicit CHFPageControllerT(CHFToonInformatieT aToon = {});
    void SetData(const CHFPaginaDataT &aData) { fData = aData; }
    void Activate() override;
    void ToonInformatie();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    CHFPaginaDataT fData;
    CHFToonInformatieT fToon;
};

// --- C.00 -----------------------------------------------------------------------------------

class TfrmMotivatieCHF : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmMotivatieCHF(QWidget *aParent = nullptr);
    QLabel *lblTitel;
    QLabel *lblUitleg1, *lblUitleg2, *lblUitleg3, *lblUitleg4;
    QLabel *lblMotivatie;
    QComboBox *CmbxMotivatie;
    QLabel *lblToelichting;
    QPlainTextEdit *edtRedenMotivatieToelichting;
    QGroupBox *grpInkomen;
    QLabel *lblInkomenStijging;
    QGroupBox *grpOnderpand;
    QLabel *lblOnderpandStijging;
    QLabel *lblRestschuld;
    QLabel *lblGeenUitkomst;
    QPushButton *btnMeerInformatie;
};

class MotivatieCHFViewPlaneT : public ViewPlaneT
{
public:
    MotivatieCHFViewPlaneT();
    TfrmMotivatieCHF &Form() const { return *fForm; }
    StringControlAdapterT *CmbxMotivatie = nullptr;
    StringControlAdapterT *edtRedenMotivatieToelichting = nullptr;
    ActionControlAdapterT *btnMeerInformatie = nullptr;

private:
    TfrmMotivatieCHF *fForm;
};

class MotivatieCHFPageControllerT : public PlanePageControllerT<MotivatieCHFViewPlaneT>
{
public:
    explicit MotivatieCHFPageControllerT(MotivatieRedenBronT aBron = ProgrammaMotivatieRedenen,
                                         CHFToonInformatieT aToon = {});

    static const QString kGeenMotivatie;
    static const QString kToelichtingNodig;
    static const QString kGeenUitkomst;

    // Entering: fills the reasons (not in NHG mode) and loads the choice and
    // the explanation.
    void LoadData(const CHFPaginaDataT &aData);
    // Leaving: the chosen reason's value and the explanation.
    void StoreData();
    void Activate() override;
    bool Validate() override;
    void ToonInformatie();

    const std::vector<TMotivatie> &Redenen() const { return fRedenen; }
    bool IsNHG() const { return CHFIsNHG(fData.berekening); }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;
    void AfterChange() override;

private:
    const TMotivatie *gekozen() const;
    // Without reasons (outside NHG) the explanation stands in for them.
    bool zonderRedenen() const { return !IsNHG() && fRedenen.empty(); }
    void pasKeuzeRegelToe(bool aNaWijziging);

    MotivatieRedenBronT fBron;
    CHFToonInformatieT fToon;
    CHFPaginaDataT fData;
    std::vector<TMotivatie> fRedenen;
    int fVorigeKeuze = -1;
};
