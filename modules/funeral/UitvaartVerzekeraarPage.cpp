#include "modules/funeral/UitvaartVerzekeraarPage.h"

#include "core/base/Clock.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartPremieRegels.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QVBoxLayout>

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaartVerzekeraar::TfrmUitvaartVerzekeraar(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaartVerzekeraar"));
    setWindowTitle(QStringLiteral("Uitvaartverzekeraar"));
    auto *stack = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stack)
        stack = new QVBoxLayout(referentiePanel());
    rdgrpUitvaartVerzekeraar = new TRadioGroup(referentiePanel());
    rdgrpUitvaartVerzekeraar->setObjectName(QStringLiteral("rdgrpUitvaartVerzekeraar"));
    rdgrpUitvaartVerzekeraar->setTitle(QStringLiteral("Kies uitvaartverzekering"));
    stack->addWidget(rdgrpUitvaartVerzekeraar);
    stack->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

UitvaartVerzekeraarViewPlaneT::UitvaartVerzekeraarViewPlaneT()
    : ViewPlaneT(new TfrmUitvaartVerzekeraar, true, QStringLiteral("UV.4"))
{
    fForm = static_cast<TfrmUitvaartVerzekeraar *>(ViewPlaneT::Form());
    Verzekeraar = AddControl(EnumerationControlAdapterDecoratorT::make<UitvaartVerzekeraarControlAdapterT>(
        fForm->rdgrpUitvaartVerzekeraar, nullptr, nullptr));
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> UitvaartVerzekeraarPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<UitvaartVerzekeraarViewPlaneT>());
}

void UitvaartVerzekeraarPageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    if (aPolis.Maatschappij.isNull())
        Plane().Verzekeraar->Clear();
    else
        Plane().Verzekeraar->setValue(int(aPolis.Maatschappij.getValue()));
}

void UitvaartVerzekeraarPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    UitvaartVerzekeraarViewPlaneT &plane = Plane();
    plane.TitleCaption->SetCaption(kTitel);
    plane.DescriptionCaption->SetCaption(QString());
    plane.Verzekeraar->setAllowedValues(ValueSetT::range(0, 5));
    if (!plane.Verzekeraar->IsEmpty())
        Changed(plane.Verzekeraar);
    SetModified(false);
}

bool UitvaartVerzekeraarPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (Plane().Verzekeraar->IsEmpty()) {
        ShowErrorText(kKiesVerzekeraar);
        return false;
    }
    fProduct = UitvaartVerzekeraarEnumerationT::codeVoor(Plane().Verzekeraar->getValue());
    return true;
}

void UitvaartVerzekeraarPageControllerT::StoreData()
{
    if (!fPolis)
        return;
    if (Plane().Verzekeraar->IsEmpty())
        return;
    const int verzekeraar = Plane().Verzekeraar->getValue();
    // Another insurer: the premiums computed with the previous one's tariff
    // go, or its premium page would show them as its own.
    if (!fPolis->Maatschappij.isNull() && int(fPolis->Maatschappij.getValue()) != verzekeraar)
        WisPremie(*fPolis);
    fProduct = UitvaartVerzekeraarEnumerationT::codeVoor(verzekeraar);
    fPolis->Product.setValue(fProduct);
    fPolis->IngangsDatum.setValue(UitvaartIngangsDatum(Today()));
    fPolis->Maatschappij.setValue(verzekeraar);
}
