#pragma once

// UV.2, "Verzekerden en Dekking": the persons under one funeral policy,
// the insurer's health questions for each, whether the insurer accepts
// them, and the cover desired, arranged and still to be insured. The rules
// are UitvaartDekkingRegels'; this page moves them to and from its rows.

#include "modules/funeral/UitvaartDekkingRegels.h"
#include "modules/funeral/UitvaartPagina.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <functional>

class AnalyseAlgemeenDataT;
class HuidigeSituatieDataT;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEuroControlEx;
class TQDWDateEdit;

// One row of the form: the same widgets ten times.
struct UitvaartDekkingRijWidgetsT
{
    QLineEdit *achternaam;
    QLineEdit *voorletters;
    TQDWDateEdit *geboorte;
    QComboBox *geslacht;
    std::array<QComboBox *, 3> antwoord;
    QCheckBox *acceptatie;
    TEuroControlEx *gewenst;
    TEuroControlEx *geregeld;
    TEuroControlEx *teDoen;
};

class TfrmUitvaartDekking : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUitvaartDekking(QWidget *aParent = nullptr);

    std::array<UitvaartDekkingRijWidgetsT, kUitvaartDekkingRijen> Rijen;
    QLabel *lblC;
    QGroupBox *gbVerzekerden;
    QGroupBox *gbGezondheid;
    QGroupBox *gbVragen;
    std::array<QLabel *, 3> lblVraag;
    QPushButton *btCalculator;
    QGroupBox *gbOnderlinge;
};

class UitvaartDekkingVerzekerdenViewPlaneT : public ViewPlaneT
{
public:
    UitvaartDekkingVerzekerdenViewPlaneT();
    TfrmUitvaartDekking &Form() const { return *fForm; }

private:
    TfrmUitvaartDekking *fForm;
};

class UitvaartDekkingVerzekerdenPageControllerT : public UitvaartPaginaT
{
public:
    // Runs the cost calculator and hands its amount to the callback.
    using CalculatorStartT = std::function<void(std::function<void(double)>)>;

    UitvaartDekkingVerzekerdenViewPlaneT &Plane()
    {
        return static_cast<UitvaartDekkingVerzekerdenViewPlaneT &>(GetView().Plane());
    }
    void SetCalculatorStart(CalculatorStartT aStart) { fCalculatorStart = std::move(aStart); }

    void SetData(UitvaartVerzekeringDataT &aPolis, HuidigeSituatieDataT *aSituatie);
    // False when the adviser declined deleting the insured beyond the
    // insurer's limit; nothing is written then.
    bool StoreData();
    // True when storing would not delete insured, or the adviser agreed.
    bool CanLeave() override;

    void Activate() override;
    bool Validate() override;

    const UitvaartDekkingStandT &Stand() const { return fStand; }
    // The calculator's amount, as its callback hands it back.
    void CalculatorBedrag(double aBedrag);
    void StartCalculator();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void verbind();
    void lees();
    void toon();
    void gewijzigd();
    void focus(int aRij);
    void verlaatNaam(int aRij);

    UitvaartDekkingStandT fStand;
    HuidigeSituatieDataT *fSituatie = nullptr;
    CalculatorStartT fCalculatorStart;
    bool fVerbonden = false;
    bool fBezig = false;
    bool fVerwijderenAkkoord = false;
};
