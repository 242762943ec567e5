#pragma once

// What the additions (I.4), deductions (I.5) and obligations (I.6) pages
// share: blocks of fields with a client and a partner column, each block
// open for a person only when its tick of the specification page is set
// for that person, the fields of the person's BijAfVerItemDataT behind
// them, and on two of the pages the child-alimony rows. A page is a table
// of blocks and rows; its own checks and extras are in its subclass.

#include "pages/income/AlimentatieKinderenRijen.h"
#include "pages/income/InkomenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class AnalyseAlgemeenFieldT;
class AnalyseInkomenFieldT;
class BijAfVerItemDataT;
class DataBooleanFieldT;
class DataSimpleFieldT;
class SpecificatieInkomenFieldT;

// A block: a framed group with both persons' columns, opened by a tick.
struct PersoonBlokT
{
    const char *groep;
    const char *kop;
    const DataBooleanFieldT &(*vlag)(const SpecificatieInkomenFieldT &);
};

// A row of a block: the caption, both controls and the model field behind
// them (none for a note).
struct PersoonBlokRijT
{
    int blok;
    const char *caption;
    const char *client;
    const char *partner;
    PageControlKindT soort;
    const char *eenheid;
    DataSimpleFieldT &(*veld)(BijAfVerItemDataT &);
    // Marked as to be filled in while the block is open.
    bool sleutel = false;
    int decimalen = 0;
};

struct PersoonBlokPaginaT
{
    const char *code;
    const char *titel;
    const char *omschrijving;
    std::span<const PersoonBlokT> blokken;
    std::span<const PersoonBlokRijT> rijen;
    // The child-alimony rows and the tick that opens them; none without.
    const AlimentatieKinderenSoortT *kinderen = nullptr;
    const DataBooleanFieldT &(*kinderenVlag)(const SpecificatieInkomenFieldT &) = nullptr;
};

// The form of such a page: the blocks in order, then the children rows.
class TfrmPersoonBlokken : public TbaseForm
{
    Q_OBJECT
public:
    TfrmPersoonBlokken(const PersoonBlokPaginaT &aPagina, const QString &aNaam);
    const PageFormControlsT &Controls() const { return fControls; }
    static PageFormSpecT Spec(const PersoonBlokPaginaT &aPagina);

private:
    PageFormControlsT fControls;
};

class TfrmBijtellingen : public TfrmPersoonBlokken
{
    Q_OBJECT
public:
    TfrmBijtellingen();
};
class TfrmAftrekposten : public TfrmPersoonBlokken
{
    Q_OBJECT
public:
    TfrmAftrekposten();
};
class TfrmVerplichtingen : public TfrmPersoonBlokken
{
    Q_OBJECT
public:
    TfrmVerplichtingen();
};

class PersoonBlokViewPlaneT : public ViewPlaneT
{
public:
    PersoonBlokViewPlaneT(const PersoonBlokPaginaT &aPagina, TfrmPersoonBlokken *aForm);

    TfrmPersoonBlokken &Form() const { return *fForm; }
    const PersoonBlokPaginaT &Pagina() const { return fPagina; }
    // The control of a row (index in the page's table) for person 0 (the
    // client) or 1 (the partner).
    ControlAdapterT *Veld(int aRij, int aPersoon) const { return fVelden[size_t(aRij)][size_t(aPersoon)]; }
    FloatControlAdapterT &Bedrag(int aRij, int aPersoon) const;
    StringControlAdapterT &Tekst(int aRij, int aPersoon) const;
    // The header of a person's column in every block.
    const std::vector<CaptionControlAdapterT *> &Koppen(int aPersoon) const { return fKoppen[size_t(aPersoon)]; }
    // The partner's column of every block.
    const QList<QWidget *> &PartnerKolom() const { return fPartnerKolom; }
    AlimentatieKinderenRijenT *Kinderen() const { return fKinderen.get(); }

private:
    TfrmPersoonBlokken *fForm;
    const PersoonBlokPaginaT &fPagina;
    std::vector<std::array<ControlAdapterT *, 2>> fVelden;
    std::array<std::vector<CaptionControlAdapterT *>, 2> fKoppen;
    QList<QWidget *> fPartnerKolom;
    std::unique_ptr<AlimentatieKinderenRijenT> fKinderen;
};

class PersoonBlokPageControllerT : public PlanePageControllerT<PersoonBlokViewPlaneT>,
                                   public InkomenKindPaginaT
{
public:
    explicit PersoonBlokPageControllerT(const PersoonBlokPaginaT &aPagina);

    static const QString kNietNegatief;

    // Binds the page to the household and loads both persons' items and the
    // children rows.
    void LoadData(AnalyseInkomenFieldT &anInkomen, AnalyseAlgemeenFieldT &anAlgemeen,
                  bool anEenPersoon);
    // Stores the children rows, the client's item and, with a partner, the
    // partner's (absent in one-person mode).
    void StoreData(BijAfVerItemDataT &aClient, BijAfVerItemDataT *aPartner);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

    // Whether the block's tick is set for the person, as read on loading.
    bool Open(int aBlok, int aPersoon) const { return fOpen[size_t(aPersoon)].at(size_t(aBlok)); }
    bool KinderenOpen(int aPersoon) const { return fKinderenOpen[size_t(aPersoon)]; }
    bool HeeftPartner() const { return fHeeftPartner; }
    bool EenPersoon() const { return fEenPersoon; }

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

    // The obligations page reads the partner's ticks in one-person mode too.
    virtual bool partnerVlaggenInEenPersoon() const { return false; }
    // After a person's item was transferred, either way.
    virtual void naTransfer(BijAfVerItemDataT &) {}
    // Where the focus goes on activation: the first open of these (row,
    // person); none by default.
    virtual std::vector<std::pair<int, int>> focusVolgorde() const { return {}; }

    // "Het veld [%s] mag niet kleiner dan nul zijn.": a filled amount of 0
    // or more passes, as does a disabled, read-only or hidden control.
    bool CheckNietNegatief(FloatControlAdapterT &anAdapter, const QString &aName);
    // The children rows' checks (when shown).
    bool ValideerKinderen();

private:
    void transfer(BijAfVerItemDataT &anItem, int aPersoon, TransferDirectionT aRichting);
    void leesVlaggen(const SpecificatieInkomenFieldT &aSpec, int aPersoon);

    const PersoonBlokPaginaT &fPagina;
    AnalyseAlgemeenFieldT *fAlgemeen = nullptr;
    bool fEenPersoon = false;
    // One person per page (the dossier wizard): whose page it is.
    bool fPersoonIsClient = true;
    bool fHeeftPartner = false;
    std::array<std::vector<bool>, 2> fOpen;
    std::array<bool, 2> fKinderenOpen{};
};
