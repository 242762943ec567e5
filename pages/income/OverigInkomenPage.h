#pragma once

// "Overig inkomen" (I.3): up to three other incomes per person (foreign
// income, rental income, income from assets), each with a yearly amount and
// a remaining duration or end date that are kept in step. A person's blocks
// are open only when "Specificeren overig inkomen" is ticked for that person
// on the specification page.

#include "core/base/Types.h"
#include "pages/income/InkomenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <utility>

class AnalyseAlgemeenFieldT;
class AnalyseInkomenFieldT;
class BijAfVerItemDataT;
class OverigInkomenFieldT;
class PersoonsGegevensFieldT;

class TfrmOverigInkomen : public TbaseForm
{
    Q_OBJECT
public:
    static constexpr int kBlokken = 3;
    explicit TfrmOverigInkomen(QWidget *aParent = nullptr);

    // A control of a person's block n (1 to 3): aVoor + "Client" or
    // "Partner" + "OverigInkomen" + n + aNa, as
    // "cmbxClientOverigInkomen1Omschrijving".
    static QString Naam(const char *aVoor, bool isClient, int aBlok, const char *aNa);

    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

private:
    PageFormControlsT fControls;
};

class OverigInkomenViewPlaneT : public ViewPlaneT
{
public:
    OverigInkomenViewPlaneT();

    TfrmOverigInkomen &Form() const { return *fForm; }

    struct BlokT
    {
        EnumerationControlAdapterT *soort;
        FloatControlAdapterT *bedrag;
        IntegerControlAdapterT *duur;
        DateTimeControlAdapterT *einddatum;
        CaptionControlAdapterT *leeftijd;
    };
    // Person 0 the client, 1 the partner; block 0 to 2.
    const BlokT &Blok(int aPersoon, int aBlok) const { return fBlokken[size_t(aPersoon)][size_t(aBlok)]; }
    ContainerControlAdapterT &Groep(int aPersoon) const { return *fGroepen[size_t(aPersoon)]; }

private:
    TfrmOverigInkomen *fForm;
    std::array<std::array<BlokT, TfrmOverigInkomen::kBlokken>, 2> fBlokken;
    std::array<ContainerControlAdapterT *, 2> fGroepen;
};

class OverigInkomenPageControllerT : public PlanePageControllerT<OverigInkomenViewPlaneT>,
                                     public InkomenKindPaginaT
{
public:
    OverigInkomenPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kWaarschuwing100;
    static const QString kWaarschuwingGeldverstrekkers;

    // Binds the page to the person data and loads both persons' blocks.
    void LoadData(AnalyseInkomenFieldT &anInkomen, AnalyseAlgemeenFieldT &anAlgemeen,
                  bool anEenPersoon);
    // Stores the client's blocks and, when the partner's are open, the
    // partner's (absent in one-person mode).
    void StoreData(BijAfVerItemDataT &aClient, BijAfVerItemDataT *aPartner);

    bool Validate() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(BijAfVerItemDataT &anItem, int aPersoon, TransferDirectionT aRichting);
    const PersoonsGegevensFieldT *persoon(int aPersoon) const;
    void toonLeeftijd(int aPersoon, int aBlok, TDateTime aDatum);
    // The block of an adapter: person and block, or {-1, -1}.
    std::pair<int, int> blokVan(const ControlAdapterT *anAdapter, bool aDuur) const;
    bool valideerPersoon(int aPersoon);

    AnalyseAlgemeenFieldT *fAlgemeen = nullptr;
    bool fEenPersoon = false;
    // One person per page (the dossier wizard): whose page it is.
    bool fPersoonIsClient = true;
    std::array<bool, 2> fOverig{};
};
