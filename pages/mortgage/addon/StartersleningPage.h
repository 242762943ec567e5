#pragma once

// "Gegevens starterslening" (H.sl1): the allocation letter of the starter
// loan fund SVn. Amount, term and rate, and the test moments after which
// interest and repayment are paid. The calculation's process binds the page
// when its slot is entered (SetData) and stores it when it is left
// (StoreData); the amount also goes to both purchase objects.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <functional>

class HypotheekBerekeningItemDataT;
class WWWlinkControlAdapterT;

// The product-scope setting with the address of the fund's rate page.
inline const QString kSVnRenteAdresInstelling = QStringLiteral("SVnRenteAdres");

class TfrmStarterslening : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmStarterslening(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class StartersleningViewPlaneT : public ViewPlaneT
{
public:
    using OpenerT = std::function<bool(const QString &)>;
    StartersleningViewPlaneT(const QString &aRenteAdres, OpenerT anOpener);
    TfrmStarterslening &Form() const { return *fForm; }

    FloatControlAdapterT *Bedrag;
    IntegerControlAdapterT *looptijd;
    FloatControlAdapterT *rente;
    StringControlAdapterT *Rentejaar;
    StringControlAdapterT *Aflossingjaar;
    WWWlinkControlAdapterT *RenteLink;

private:
    TfrmStarterslening *fForm;
};

// The test moments of the lists, in their order; "N.v.t." is stored as 30.
namespace starterslening {
inline constexpr int kToetsjaren[] = {3, 6, 10, 15, 30};
// The list position of a stored year: above 15 is "N.v.t.", a year that is
// none of the moments is -1 (nothing selected).
int PositieVanJaar(int aJaar);
} // namespace starterslening

class StartersleningPageControllerT : public PlanePageControllerT<StartersleningViewPlaneT>
{
public:
    struct DienstenT
    {
        // The address behind the rate link; default the product-scope
        // setting "SVnRenteAdres", else the fund's site.
        std::function<QString()> renteAdres;
        std::function<bool(const QString &)> openAdres;
    };
    explicit StartersleningPageControllerT(DienstenT aDiensten = {});

    static const QString kTitel;
    static const QString kOmschrijving;

    void SetData(HypotheekBerekeningItemDataT *aBerekening);
    void StoreData();
    // Loads (true) the page from the calculation or stores it (false).
    void TransferData(bool aLaden);

    void Activate() override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void vulLijsten();

    DienstenT fDiensten;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
};
