#pragma once

// Page KS.1 of the construction: the three figures of a purchase subsidy
// (the net monthly contribution of the first five years, its present value
// that the NHG application needs, and the highest mortgage the subsidy
// allows at the same test rate), recomputed every time the page is shown,
// with the notice that the application will be refused when the applicant
// earns too much or asks more than that mortgage. Leaving the page stores
// the contribution and the present value in the calculation.

#include "pages/construction/ConstructieProcess.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QLabel;
class QWidget;

// What the purchase-subsidy calculator gives the page.
struct KoopsubsidieCijfersT
{
    double maandBijdrage = 0;
    double contanteWaarde = 0;
    double maxHypotheek = 0;
};

// The page's calculator and its configuration. Empty members take the
// program's: TKoopsubsidieCalculator on the calculation and the current
// situation, the agency's subsidy page and the platform's pictures.
struct KoopsubsidieDienstenT
{
    using BerekenT = std::function<KoopsubsidieCijfersT(const HypotheekBerekeningItemDataT &,
                                                        const HuidigeSituatieFieldT &)>;
    BerekenT bereken;
    // The web address Label5 shows and opens (http or https only).
    QString adres;
    // Picture files for the top of the page and the rejection area; a file
    // that cannot be read gives the platform's information and warning
    // pictures.
    QString afbeelding;
    QString waarschuwing;

    static const QString kStandaardAdres;
};

class TfrmKoopsubsidie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmKoopsubsidie(QWidget *aParent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QWidget *edtBijdrage;
    QWidget *edtContanteWaarde;
    QWidget *edtMaxHypotheek;
    QWidget *Panel1;
    QLabel *Image2;
    QWidget *Panel2;
    QLabel *Label7;
    QLabel *lblMelding;
    QLabel *lblFinBehTeHoog;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;

    // Label5 behaves as a link: the hand cursor and an underline while the
    // mouse is over it, and a released button opens its address.
    std::function<void()> OnLinkGeklikt;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void toonLink(bool aBoven);
};

class KoopsubsidieViewPlaneT : public ViewPlaneT
{
public:
    KoopsubsidieViewPlaneT();
    TfrmKoopsubsidie &Form() const { return *fForm; }

    // Shows or hides the warning picture and the "AFGEWEZEN" line together.
    void ToonAfwijzing(bool aZichtbaar);
    bool AfwijzingZichtbaar() const;

    FloatControlAdapterT *edtMaxHypotheek;
    FloatControlAdapterT *edtBijdrage;
    FloatControlAdapterT *edtContanteWaarde;
    CaptionControlAdapterT *lblMelding;
    CaptionControlAdapterT *lblFinBehTeHoog;

private:
    TfrmKoopsubsidie *fForm;
};

class KoopsubsidiePageControllerT : public WizardPageControllerT, public ConstructieKindT
{
public:
    explicit KoopsubsidiePageControllerT(KoopsubsidieDienstenT aDiensten = {});

    KoopsubsidieViewPlaneT &Plane() { return static_cast<KoopsubsidieViewPlaneT &>(GetView().Plane()); }

    void LoadData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie);
    void Activate() override;
    // Copies the contribution and the present value into the calculation.
    void StoreData();

    void BindConstructie(const ConstructieKindDataT &aData) override;
    void VerlaatConstructie(const ConstructieKindDataT &aData) override;

    const QString &Adres() const { return fDiensten.adres; }

    static const QString kTitel;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    KoopsubsidieDienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
};
