#pragma once

// The employer page of the HDN process ("HDN.5"): per employment of the
// client and the partner (at most three each) the employer's name as the
// income pages gave it, and the employer's address the application
// carries. The addresses are stored with the employment incomes; a
// postcode is completed from the postcode database without a question
// (what the lookup has to say stands under the postcode once postcode and
// number are left filled), and the client's postcodes are checked before
// the adviser goes on.

#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"

#include <array>
#include <memory>

class InkomenItemDataT;
class QLineEdit;
class NewDossierDataT;
class PostcodeMeldingRegelT;

class TfrmHDNWerkgever : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmHDNWerkgever(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

// The seven controls of one employment group.
struct HDNWerkgeverGroepT
{
    ContainerControlAdapterT *groep = nullptr;
    StringControlAdapterT *naam = nullptr;
    StringControlAdapterT *straat = nullptr;
    StringControlAdapterT *huisnummer = nullptr;
    StringControlAdapterT *toevoeging = nullptr;
    StringControlAdapterT *postcode = nullptr;
    QLineEdit *postcodeEdit = nullptr; // the masked edit behind postcode
    // The lookup's line under the postcode.
    std::shared_ptr<PostcodeMeldingRegelT> postcodeMelding;
    StringControlAdapterT *plaats = nullptr;
    EnumerationControlAdapterT *land = nullptr;
};

class HDNWerkgeverViewPlaneT : public ViewPlaneT
{
public:
    HDNWerkgeverViewPlaneT();
    TfrmHDNWerkgever &Form() const { return *fForm; }

    // Client employments 1 to 3, then the partner's.
    std::array<HDNWerkgeverGroepT, 3> Client{};
    std::array<HDNWerkgeverGroepT, 3> Partner{};
    // The partner's column around her three groups ("Partner").
    ContainerControlAdapterT *PartnerKolom = nullptr;

private:
    TfrmHDNWerkgever *fForm;
};

class HDNWerkgeverPageControllerT : public PlanePageControllerT<HDNWerkgeverViewPlaneT>
{
public:
    HDNWerkgeverPageControllerT();

    void Enter(NewDossierDataT *aDossier);
    void Leave();
    // aRichting 1 loads, 0 stores the six bound fields of employments 1 to 3.
    void TransferClient(int aRichting);
    void TransferPartner(int aRichting);

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    void ControlExit(ControlAdapterT *anAdapter) override;
    bool Validate() override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    bool heeftPartner() const;
    // The group's address left: the lookup that asks nothing fills an empty
    // street and place once postcode and number are both there.
    static void adresVerlaten(HDNWerkgeverGroepT &aGroep);
    void transfer(bool aClient, int aRichting);
    // Employment k (0 to 2) of a person; none when the list is shorter.
    InkomenItemDataT *loon(bool aClient, int k) const;
    void toonPersoon(bool aClient);

    NewDossierDataT *fDossier = nullptr;
    // What each postcode edit showed after loading, client 1 to 3, then
    // the partner's.
    std::array<QString, 6> fGeladenPostcode{};
};
