#pragma once

// The pension statements page (UP.1): the client's and the partner's
// statements from their pension funds in two lists, and the entitlements of
// the selected one below: old-age pension, early retirement with its start
// and end age, survivor's, orphan's and disability pension, ANW
// compensation and the yearly increase. The statements are made on the
// specification page (by hand or by import); this page edits them. The
// shown statement is stored before another is selected and when the page is
// left.

#include "pages/income/InkomenProcess.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

class QLineEdit;
class QListWidget;
class UPOArrayFieldT;
class UPODataT;

class TfrmUPO : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmUPO(QWidget *aParent = nullptr);

    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();
    // The detail groups, in the order they stand on the page.
    static const QStringList &Groepen();

    QListWidget *lstClient;
    QListWidget *lstPartner;
    QLabel *lblPartner;
    // The owner mark ("CL" or "PA"), never shown.
    QLineEdit *edtEigenaar;

private:
    PageFormControlsT fControls;
};

class UpoViewPlaneT : public ViewPlaneT
{
public:
    UpoViewPlaneT();
    TfrmUPO &Form() const { return *fForm; }

    ListControlAdapterT *LijstClient;
    ListControlAdapterT *LijstPartner;
    StringControlAdapterT *Eigenaar;
    ContainerControlAdapterT *Detail;
    StringControlAdapterT *Werkgever;
    BooleanControlAdapterT *Huidig;
    BooleanControlAdapterT *Voormalig;
    IntegerControlAdapterT *Leeftijd;
    IntegerControlAdapterT *LeeftijdMnd;
    FloatControlAdapterT *Stijging;
    FloatControlAdapterT *OP;
    FloatControlAdapterT *NPvoorPD;
    FloatControlAdapterT *NPnaPD;
    FloatControlAdapterT *AO;
    FloatControlAdapterT *VroegPensioen;
    IntegerControlAdapterT *StartLeeftijd;
    IntegerControlAdapterT *StartLeeftijdMnd;
    IntegerControlAdapterT *EindLeeftijd;
    IntegerControlAdapterT *EindLeeftijdMnd;
    FloatControlAdapterT *ANWBedrag;
    IntegerControlAdapterT *ANWDuur;
    FloatControlAdapterT *WP18;
    FloatControlAdapterT *WP21;
    BooleanControlAdapterT *ANW;
    DateTimeControlAdapterT *Datum;

private:
    TfrmUPO *fForm;
};

class UpoPageControllerT : public PlanePageControllerT<UpoViewPlaneT>, public InkomenKindPaginaT
{
public:
    UpoPageControllerT();

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kStartLeeftijdMelding;
    static const QString kEindLeeftijdMelding;

    void SetData(UPOArrayFieldT &aClient, UPOArrayFieldT &aPartner, HuidigeSituatieDataT *aSituatie,
                 bool aDossierWizard);
    // Stores the shown statement, if any.
    void StoreData();

    // A selection in the client's or the partner's list.
    void SelectClientUpo();
    void SelectPartnerUpo();
    void ClearDetails();
    void EnableDetails(bool anAan);
    void FillLists();
    void SaveSelected();

    // The shown statement: its index (-1 for none) and whose it is.
    int Geselecteerd() const { return fGeselecteerd; }
    bool EigenaarIsClient() const;

    bool Validate() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    void LaadInkomen(const InkomenKindDataT &aData) override;
    void BewaarInkomen(const InkomenKindDataT &aData) override;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    void selecteer(bool isClient);
    UPOArrayFieldT *lijst(bool isClient) const { return isClient ? fClient : fPartner; }
    bool heeftPartner() const;
    bool heeftKinderen() const;
    // The person's first employment, marked on the specification page; none
    // when it is not.
    const class InkomenItemDataT *eersteDienstverband(bool isClient) const;
    void laad(const UPODataT &aUpo, bool isClient);

    UPOArrayFieldT *fClient = nullptr;
    UPOArrayFieldT *fPartner = nullptr;
    HuidigeSituatieDataT *fSituatie = nullptr;
    bool fDossierWizard = false;
    int fGeselecteerd = -1;
    QString fWerkgeverBijBinnenkomst;
};
