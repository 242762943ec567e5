#pragma once

// The comparison page "Risico keuze" (page code RV.1, like the policy page
// after it): for a free-standing policy without a product it asks every
// term-life module for its premium from a few common inputs (who is
// insured, the benefit, the cover method, the annuity rate, the term and
// premium term, lengths and weights) and lists one row per product: the
// insurer's picture and name, the module's version, the premium per month
// and a remark. The row the adviser selects becomes the policy's product.
//
// The comparison runs each time the page is shown and on "Bereken premies".
// While it runs the progress bar and the grid repaint after every product;
// the page's inputs are disabled and the page cannot be left, and a second
// start is refused until the run is done.

#include "pages/products/termlife/RisVergelijkProduct.h"
#include "pages/products/termlife/RisicoverzekeringProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <functional>

class BlackboxControllerT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QProgressBar;
class QPushButton;
class QTableWidget;
class RisicoVerzekeringDataT;

class TfrmRisVergelijk : public TbaseForm
{
    Q_OBJECT
public:
    // The grid's columns; the last one (the product code) is not shown.
    enum KolomT
    {
        kolIcoon,
        kolVerzekering,
        kolVersie,
        kolPremie,
        kolOpmerking,
        kolCode,
        kolAantal
    };

    explicit TfrmRisVergelijk(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    // A cell's text; column 0 holds the path of the insurer's picture, which
    // the cell shows as the picture.
    QString Cel(int aKolom, int aRij) const;
    void ZetCel(int aKolom, int aRij, const QString &aTekst);

    QPushButton *btnBerekenRisicoNet;
    QProgressBar *progresBar;
    QTableWidget *MainGrid;

private:
    PageFormControlsT fControls;
};

class RisVergelijkGegevensViewPlaneT : public ViewPlaneT
{
public:
    RisVergelijkGegevensViewPlaneT();
    TfrmRisVergelijk &getForm() const { return *fForm; }

    EigenaarControlAdapterT *cmbVerzekerdenRisico;
    FloatControlAdapterT *edtUitkeringBijOverlijdenRisico;
    OverlijdensdekkingMethodeControlAdapterT *cmbxDekkingsmethodeRisico;
    FloatControlAdapterT *edtPercentageAnnuitair;
    IntegerControlAdapterT *edtLooptijdDefault;
    IntegerControlAdapterT *edtLooptijdPremieDefault;
    IntegerControlAdapterT *edtLengteClient;
    IntegerControlAdapterT *edtGewichtClient;
    IntegerControlAdapterT *edtLengtePartner;
    IntegerControlAdapterT *edtGewichtPartner;
    ActionControlAdapterT *btnBerekenRisicoNet;
    ContainerControlAdapterT *grpGegevens;

private:
    TfrmRisVergelijk *fForm;
};

// What the page asks outside itself. The program's defaults: the product
// layer of the pages and the insurers' picture folder of the installation.
struct RisVergelijkServicesT
{
    std::function<BlackboxControllerT &()> producten;
    std::function<QString()> maatschappijMap;
};

class RisVergelijkGegevensPageControllerT : public PlanePageControllerT<RisVergelijkGegevensViewPlaneT>,
                                            public RisicoKindT
{
public:
    static const QString kTitel;
    static const QString kKiesProduct;

    explicit RisVergelijkGegevensPageControllerT(RisVergelijkServicesT aServices = {});
    ~RisVergelijkGegevensPageControllerT() override;

    // Binds the page when it is entered and loads the inputs from the policy
    // and the persons; the insured list offers "Beiden" (chosen) with a
    // partner and only "Cliënt" without.
    void SetData(RisicoVerzekeringDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                 HypotheekBerekeningItemDataT *aBerekening);
    // When the page is left: the inputs and the chosen product go to the
    // policy and the persons.
    void Store();

    // The comparison run; false, and nothing done, while a run is going on.
    bool VergelijkPremies();
    bool Bezig() const { return fBezig; }
    // The rows the last run filled (row 0 is the header).
    int Rijen() const { return fRijen; }
    // The grid's cells by column and row.
    QString getcells(int aKolom, int aRij) const;
    void setcells(int aKolom, int aRij, const QString &aTekst);
    // The adviser selects a row: only a row with a product can be selected,
    // and its product becomes the chosen one. False for any other row.
    bool KiesRij(int aRij);
    const QString &GekozenProduct() const { return fGekozen; }

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool CanLeave() override;
    bool Validate() override;

    // RisicoKindT
    void BindRisico(const RisicoKindDataT &aData) override;
    void BewaarRisico(const RisicoKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    void transfer(bool aLaden);
    void kopRij();
    RisVergelijkInvoerT invoer();
    void toonRij(int aNummer, const RisVergelijkRijT &aRij);
    void selecteer(int aRij);
    void zetInvoerActief(bool anActief);

    RisVergelijkServicesT fServices;
    RisicoVerzekeringDataT *fPolis = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    QString fGekozen;
    int fRijen = 0;
    bool fBezig = false;
    // The grid's selection is being set by the page itself.
    bool fSelecteert = false;
};
