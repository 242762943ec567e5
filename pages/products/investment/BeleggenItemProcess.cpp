#include "pages/products/investment/BeleggenItemProcess.h"

#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHuidigeSituatie.h"

const QString BeleggenItemProcessControllerT::kCaption = QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)");
const QString BeleggenItemProcessControllerT::kCodeGoudse = QStringLiteral("BRGDS");

BeleggenItemProcessControllerT::BeleggenItemProcessControllerT(ExtraStortingServicesT aStortingen,
                                                               BeleggenItemServicesT aRekening)
{
    fStortingen = static_cast<ExtraStortingenPageControllerT *>(
        AddChild(std::make_unique<ExtraStortingenPageControllerT>(std::move(aStortingen))));
    fRekening = static_cast<BeleggenItemPageControllerT *>(
        AddChild(std::make_unique<BeleggenItemPageControllerT>(std::move(aRekening))));
    fRekening->SetTitel(kCaption);
}

BeleggenItemProcessControllerT::~BeleggenItemProcessControllerT() = default;

void BeleggenItemProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening,
                                             HypotheekBerekeningItemDataT *aBerekening,
                                             HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fAccount = aRekening;
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
}

void BeleggenItemProcessControllerT::AppendCaption(QString &aCaption) const
{
    aCaption += QStringLiteral(" - ") + kCaption;
}

bool BeleggenItemProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (aChild.page() == fStortingen && fAccount && fAccount->Product.getValue() == kCodeGoudse)
        return true;
    return SerialProcessControllerT::SkipChild(aChild);
}

void BeleggenItemProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (!fAccount)
        return;
    if (aChild.page() == fStortingen) {
        fStortingen->Load(&fAccount->ExtraStortingen, fBerekening);
    } else if (aChild.page() == fRekening) {
        AnalyseAlgemeenFieldT *algemeen =
            fHuidigeSituatie ? &fHuidigeSituatie->getAlgemeneGegevens() : nullptr;
        fRekening->SetData(fAccount, algemeen, fHuidigeSituatie, fBerekening);
    }
}

void BeleggenItemProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (!fAccount)
        return;
    if (aChild.page() == fStortingen) {
        fStortingen->Store();
    } else if (aChild.page() == fRekening) {
        if (!fRekening->HeeftResultaat())
            fRekening->CalculateResult(true);
        // Stored also when the result stays empty, so no edit is lost; the
        // result then stays empty.
        fRekening->TransferData(0);
        fRekening->SetModified(false);
    }
}
