#pragma once

// What the controllers of the build-up page and the payout page share: the
// phase they show (LijfrenteFaseT), binding and storing through the annuity
// process, reading the owner and calculation method, moving the page's
// controls to and from the annuity, and showing the phase's insurer and
// product name. LijfrenteAdapterMakerT builds both planes' adapters.
//
// The plane P names the controls both pages have in FaseVelden().

#include "model/ModelLijfrente.h"
#include "pages/products/annuities/LijfrenteFase.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/view/ViewFramework.h"

#include <span>
#include <utility>

// The controls of one phase that both planes have.
struct LijfrenteFaseVeldenT
{
    EigenaarControlAdapterT *eigenaar;
    LijfrenteRekenmethodeControlAdapterT *methode;
    StringControlAdapterT *maatschappij;
    StringControlAdapterT *productnaam;
};

// Makes a phase plane's adapters from its form's controls by name, each with
// the caption label of its row.
class LijfrenteAdapterMakerT
{
public:
    LijfrenteAdapterMakerT(ViewPlaneT &aPlane, const PageFormControlsT &aControls)
        : fPlane(aPlane), fControls(aControls)
    {
    }

    QWidget *veld(const char *aNaam) const { return fControls.find(QLatin1String(aNaam)); }
    QLabel *label(const char *aNaam) const { return fControls.label(QLatin1String(aNaam)); }
    template <class A> A *keuze(const char *aNaam) const
    {
        return fPlane.AddControl(
            EnumerationControlAdapterDecoratorT::make<A>(veld(aNaam), label(aNaam), nullptr));
    }
    FloatControlAdapterT *bedrag(const char *aNaam) const
    {
        return fPlane.AddFloat(veld(aNaam), label(aNaam));
    }
    // A percentage: shown with its decimals.
    FloatControlAdapterT *procent(const char *aNaam) const
    {
        FloatControlAdapterT *a = bedrag(aNaam);
        a->SetShowDecimals(true);
        return a;
    }

private:
    ViewPlaneT &fPlane;
    const PageFormControlsT &fControls;
};

// A control and the annuity's field it shows.
using LijfrenteVeldKoppelingT = std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>;

template <class P>
class LijfrenteFasePaginaT : public PlanePageControllerT<P>, public LijfrenteKindT
{
public:
    using PlanePageControllerT<P>::PlanePageControllerT;

    // Binds the page when it is entered.
    virtual void SetData(HuidigeSituatieFieldT *aHuidigeSituatie,
                         HypotheekBerekeningItemDataT *aBerekening, LijfrenteDataT *aLijfrente) = 0;
    // When the page is left: the controls go to the annuity, unless the
    // product could not be bound.
    void Leave()
    {
        if (fFase.Module() || fFase.VrijeInvoer())
            transfer(false);
    }

    void BindLijfrente(const LijfrenteKindDataT &aData) override
    {
        SetData(aData.huidigeSituatie, aData.berekening, aData.lijfrente);
    }
    void BewaarLijfrente(const LijfrenteKindDataT &) override { Leave(); }

    const LijfrenteFaseT &Fase() const { return fFase; }

protected:
    // Loads the controls from the annuity (aLaden) or stores them in it.
    virtual void transfer(bool aLaden) = 0;

    // Moves each control's value to its field or back.
    static void transferVelden(std::span<const LijfrenteVeldKoppelingT> someVelden, bool aLaden)
    {
        const auto richting =
            aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
        for (const auto &[adapter, veld] : someVelden)
            TransferAdapterValue(*adapter, *veld, richting);
    }

    // The chosen method; -1 when none is.
    int methode() const
    {
        LijfrenteRekenmethodeControlAdapterT &m = *velden().methode;
        return m.IsEmpty() ? -1 : m.GetValue();
    }
    // The chosen owner; the client when none is.
    int eigenaar() const
    {
        EigenaarControlAdapterT &e = *velden().eigenaar;
        return e.IsEmpty() ? leClient : e.GetValue();
    }

    // The product name in the page's description; the insurer and product
    // name typed for a free-input product (the insurer chosen from the
    // company list), else the stored ones shown and locked.
    void toonProduct(const DataStringFieldT *aMaatschappij, const DataStringFieldT *aProductnaam)
    {
        const LijfrenteFaseVeldenT v = velden();
        const bool vrij = fFase.VrijeInvoer();
        this->Plane().DescriptionCaption->SetCaption(aProductnaam ? aProductnaam->getValue()
                                                                  : QString());
        v.maatschappij->SetEnabled(vrij);
        v.productnaam->SetEnabled(vrij);
        if (vrij) {
            LijfrenteFaseT::VulMaatschappijen(*v.maatschappij);
        } else if (aMaatschappij && aProductnaam) {
            v.maatschappij->SetText(aMaatschappij->getValue());
            v.productnaam->SetText(aProductnaam->getValue());
        }
    }
    // Marks the insurer and product name as to be filled in for a free-input
    // product.
    void markeerProduct()
    {
        if (!fFase.VrijeInvoer())
            return;
        const LijfrenteFaseVeldenT v = velden();
        v.maatschappij->Highlight();
        v.productnaam->Highlight();
    }

    LijfrenteFaseT fFase;
    // Set while the page loads, so that a rule keeps the stored values.
    bool fLaden = false;

private:
    LijfrenteFaseVeldenT velden() const
    {
        return const_cast<LijfrenteFasePaginaT *>(this)->Plane().FaseVelden();
    }
};
