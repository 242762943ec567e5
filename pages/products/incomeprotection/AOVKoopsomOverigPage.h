#pragma once

// "AO.5": an income-protection or housing-cost insurance of any insurer
// (product 8, "Vrije invoer AOV verzekering") recorded as the adviser types
// it: insurer, product, cover, amounts, durations and the single premiums
// and premiums. Nothing is priced; the page checks completeness and, for a
// combined payment (a single premium followed by premiums), that the
// premium period starts before each cover ends.
//
// The three single-premium edits hold the single premiums, or the periodic
// premiums when there is no combined payment and a payment term is chosen;
// the three premium edits hold the premiums after a combined payment's
// single premium.

#include "pages/products/incomeprotection/AOVKeuzes.h"
#include "pages/products/incomeprotection/AOVPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <QList>
#include <QStringList>

class TfrmAOVKoopsomOverig : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmAOVKoopsomOverig(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }

private:
    PageFormControlsT fControls;
};

class AOVKoopsomOverigViewPlaneT : public ViewPlaneT
{
public:
    AOVKoopsomOverigViewPlaneT();
    TfrmAOVKoopsomOverig &Form() const { return *fForm; }

    StringControlAdapterT *cmbxMaatschappij;
    StringControlAdapterT *edtProductnaam;
    EigenaarControlAdapterT *cmbbxVerzekerde;
    AOVVormControlAdapterT *cmbxDekking;
    TermijnControlAdapterT *chkbxPremietermijn;
    BooleanControlAdapterT *chkbxCombinatiebetaling;
    DateTimeControlAdapterT *dpStartdatumPremie;
    BooleanControlAdapterT *chkbxZelfstandige;
    // Disability.
    ContainerControlAdapterT *grpbxAO;
    FloatControlAdapterT *edtVerzekerdBedragAO;
    StringControlAdapterT *cmbxEigenRisicoDuur;
    StringControlAdapterT *cmbxContractduur;
    IntegerControlAdapterT *edtUitkeringsduurBijAO;
    AOVClaimbeoordelingControlAdapterT *cmbxClaimbeoordeling;
    BooleanControlAdapterT *chkbxFiscaalAftrekken;
    CaptionControlAdapterT *lblFiscaalAftrekkenHulp;
    FloatControlAdapterT *edtkoopsomAO;
    FloatControlAdapterT *edtPremieAO;
    // Unemployment.
    ContainerControlAdapterT *grpbxWW;
    FloatControlAdapterT *edtVerzekerdBedragWW;
    StringControlAdapterT *cmbxContractduurWW;
    IntegerControlAdapterT *edtUitkeringsduurBijWW;
    FloatControlAdapterT *edtKoopsomWW;
    FloatControlAdapterT *edtPremieWW;
    // Serious illness.
    ContainerControlAdapterT *grpbxEA;
    FloatControlAdapterT *edtVerzekerdKapitaalEA;
    StringControlAdapterT *cmbxContractduurEA;
    FloatControlAdapterT *edtKoopsomEA;
    FloatControlAdapterT *edtPremieEA;
    // Totals.
    CaptionControlAdapterT *lblBerekendeTOT;
    CaptionControlAdapterT *lbllblBerekendeTOT;
    CaptionControlAdapterT *lblCombiPremieTotaalgetal;
    CaptionControlAdapterT *lbllblCombiPremieTotaalgetal;
    CaptionControlAdapterT *lbledtkoopsomAO;
    CaptionControlAdapterT *lbledtKoopsomWW;
    CaptionControlAdapterT *lbledtKoopsomEA;

    // One cover's group: its box, the controls it shows, its single premium,
    // its premium and its contract duration.
    struct DekkingGroepT
    {
        ContainerControlAdapterT *groep;
        QList<ControlAdapterT *> velden;
        FloatControlAdapterT *koopsom;
        FloatControlAdapterT *premie;
        StringControlAdapterT *contractduur;
    };
    // AO, WW and EA, in this order.
    QList<DekkingGroepT> Groepen() const;

private:
    TfrmAOVKoopsomOverig *fForm;
};

class AOVKoopsomOverigPageControllerT : public WizardPageControllerT, public AOVPaginaT
{
public:
    explicit AOVKoopsomOverigPageControllerT(int aPaginaModus);

    AOVKoopsomOverigViewPlaneT &Plane() { return static_cast<AOVKoopsomOverigViewPlaneT &>(GetView().Plane()); }

    void LaadAOV(const AOVPaginaDataT &aData) override;
    void BewaarAOV() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    bool Validate() override;

    static const QString kTitel;
    static const QString kOmschrijving;
    static const QString kNegatief;
    static const QString kKoopsomNul;
    static const QString kPremieNul;
    // "De start van de premieperiode moet beginnen vóórdat de verzekering
    // stopt (<deel>-gedeelte)."
    static QString StartNaEinde(const QString &aDeel);

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;

private:
    void transfer(bool aLaden);
    bool combinatie();
    int termijn();
    void toonTotalen();
    void toonGroepen();
    void toonBetaling();
    bool checkVelden();

    int fPaginaModus;
    AOVDataT *fPolis = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    TDateTime fPeildatum = 0;
};
