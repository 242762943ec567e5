#include "pages/products/incomeprotection/AOVerzekeraarPage.h"

#include "model/ModelAOV.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QVBoxLayout>

TfrmAOVerzekeraar::TfrmAOVerzekeraar(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmAOVerzekeraar"));
    auto *stack = new QVBoxLayout(referentiePanel());
    rdgrpAOVerzekeraar = new TRadioGroup(referentiePanel());
    rdgrpAOVerzekeraar->setObjectName(QStringLiteral("rdgrpAOVerzekeraar"));
    rdgrpAOVerzekeraar->setTitle(QStringLiteral("Kies AOverzekering"));
    stack->addWidget(rdgrpAOVerzekeraar);
    stack->addStretch(1);
}

AOVerzekeraarViewPlaneT::AOVerzekeraarViewPlaneT()
    : ViewPlaneT(new TfrmAOVerzekeraar, true, QStringLiteral("AOs.1"))
{
    fForm = static_cast<TfrmAOVerzekeraar *>(ViewPlaneT::Form());
    rdgrpAOVerzekeraar = AddControl(
        EnumerationControlAdapterDecoratorT::make<AOVProductControlAdapterT>(fForm->rdgrpAOVerzekeraar, nullptr, nullptr));
    // From the start, so that an insurance without a product loads as no
    // choice rather than as "(Geen selectie)".
    rdgrpAOVerzekeraar->setAllowedValues(AOVerzekeraarPageControllerT::AangebodenProducten());
}

const QString AOVerzekeraarPageControllerT::kKiesVerzekeraar = QStringLiteral("Kies een verzekeraar.");

AOVerzekeraarPageControllerT::AOVerzekeraarPageControllerT()
    : PlanePageControllerT(QStringLiteral("AOverzekeringen"), QString())
{
}

ValueSetT AOVerzekeraarPageControllerT::AangebodenProducten()
{
    return ValueSetT{1, 2, 3, 4, 5, 7, 10, 12, 13, 14, 18, 19, 22, 23, 24};
}

std::unique_ptr<WizardPageViewT> AOVerzekeraarPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<AOVerzekeraarViewPlaneT>());
}

void AOVerzekeraarPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    GetView();
    fPolis = aData.polis;
    if (fPolis)
        TransferAdapterValue(*Plane().rdgrpAOVerzekeraar, fPolis->Product, TransferDirectionT::FieldToControl);
}

void AOVerzekeraarPageControllerT::BewaarAOV()
{
    if (fPolis)
        TransferAdapterValue(*Plane().rdgrpAOVerzekeraar, fPolis->Product, TransferDirectionT::ControlToField);
    SetModified(false);
}

void AOVerzekeraarPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    AOVProductControlAdapterT &keuze = *Plane().rdgrpAOVerzekeraar;
    keuze.setAllowedValues(AangebodenProducten());
    if (!keuze.IsEmpty())
        Changed(&keuze);
    SetModified(false);
}

bool AOVerzekeraarPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    const AOVProductControlAdapterT &keuze = *Plane().rdgrpAOVerzekeraar;
    if (keuze.IsEmpty() || keuze.getValue() == 0) {
        ShowErrorText(kKiesVerzekeraar);
        return false;
    }
    return true;
}
