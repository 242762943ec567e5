#include "pages/products/investment/opal/VierlanderProcess.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/HypotheekWizardController.h"

// --- 2.1 -----------------------------------------------------------------------------

TExtraStortingenOpalForm::TExtraStortingenOpalForm(QWidget *aParent)
    : TExtraSBStortingenForm(aParent, ExtraStortingVormT{true, true})
{
    setObjectName(QStringLiteral("ExtraStortingenOpalForm"));
}

ExtraStortingOpalViewPlaneT::ExtraStortingOpalViewPlaneT()
    : ExtraStortingViewPlaneT(new TExtraStortingenOpalForm, QStringLiteral("2.1"))
{
}

std::unique_ptr<WizardPageViewT> ExtraStortingenOpalPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ExtraStortingOpalViewPlaneT>());
}

void ExtraStortingenOpalPageControllerT::SetData(ExtraStortingenFieldT *aLijst,
                                                 HypotheekBerekeningItemDataT *aBerekening)
{
    Load(aLijst, aBerekening);
}

void ExtraStortingenOpalPageControllerT::Activate()
{
    ExtraStortingenPageControllerT::Activate();
    Plane().btnNieuw->SetVisible(false);
    Plane().btnVerwijder->SetVisible(false);
    Lijst().OnGeladen = [this] { vergrendel(); };
    vergrendel();
}

void ExtraStortingenOpalPageControllerT::vergrendel()
{
    // Opal decides the items: what it wrote is not typed over here. The end
    // date of a periodic item and "Aanwenden voor" of a withdrawal keep
    // what the list's rules gave them.
    ExtraStortingDetailViewPlaneT &d = Detail();
    for (ControlAdapterT *vast : {static_cast<ControlAdapterT *>(d.edtOmschrijving),
                                  static_cast<ControlAdapterT *>(d.cmbxOpnameStorting),
                                  static_cast<ControlAdapterT *>(d.edtBedrag),
                                  static_cast<ControlAdapterT *>(d.cmbxTermijn),
                                  static_cast<ControlAdapterT *>(d.edtBeginDatum)})
        vast->SetEnabled(false);
}

// --- 2 ---------------------------------------------------------------------------------

const QString BeleggenItemOpalProcessControllerT::kCaption = QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)");

BeleggenItemOpalProcessControllerT::BeleggenItemOpalProcessControllerT(const VierlanderServicesT &aServices)
{
    fStortingen = static_cast<ExtraStortingenOpalPageControllerT *>(
        AddChild(std::make_unique<ExtraStortingenOpalPageControllerT>(aServices.stortingen)));
    fRekeningPagina = static_cast<BeleggenItemOpalPageControllerT *>(
        AddChild(std::make_unique<BeleggenItemOpalPageControllerT>(aServices.rekening)));
    fRekeningPagina->SetTitel(kCaption);
}

BeleggenItemOpalProcessControllerT::~BeleggenItemOpalProcessControllerT() = default;

void BeleggenItemOpalProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                                 HypotheekBerekeningItemDataT *aBerekening,
                                                 HuidigeSituatieFieldT *aHuidig)
{
    fRekening = aRekening;
    fBerekening = aBerekening;
    fHuidig = aHuidig;
}

void BeleggenItemOpalProcessControllerT::AppendCaption(QString &aCaption) const
{
    aCaption += QStringLiteral(" - ") + kCaption;
}

void BeleggenItemOpalProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fRekening)
        return;
    if (aChild.page() == fStortingen)
        fStortingen->SetData(&fRekening->ExtraStortingen, fBerekening);
    else if (aChild.page() == fRekeningPagina)
        fRekeningPagina->SetData(fRekening, fHuidig ? &fHuidig->getAlgemeneGegevens() : nullptr, fHuidig,
                                 fBerekening);
}

void BeleggenItemOpalProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (!fRekening)
        return;
    if (aChild.page() == fStortingen)
        fStortingen->StoreData();
    else if (aChild.page() == fRekeningPagina)
        fRekeningPagina->StoreAccount();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}

// --- the process ---------------------------------------------------------------------

VierlanderProcessControllerT::VierlanderProcessControllerT(const VierlanderServicesT &aServices)
{
    fOpal = static_cast<OpalPageControllerT *>(AddChild(std::make_unique<OpalPageControllerT>(aServices.opal)));
    fRekeningProces = static_cast<BeleggenItemOpalProcessControllerT *>(
        AddChild(std::make_unique<BeleggenItemOpalProcessControllerT>(aServices)));
}

VierlanderProcessControllerT::~VierlanderProcessControllerT() = default;

void VierlanderProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                                           HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidig)
{
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    fBerekening = aBerekening;
    fHuidig = aHuidig;
}

void VierlanderProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fOpal)
        fOpal->SetData(fLeningdeel, fRekening, fBerekening, fHuidig);
    else if (aChild.process() == fRekeningProces)
        fRekeningProces->SetData(fRekening, fBerekening, fHuidig);
}

void VierlanderProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.page() == fOpal)
        fOpal->StoreAmounts();
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController()))
        wizard->Save();
}
