#include "pages/mortgage/financing/common/NHGVeldStatus.h"

#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/Hourglass.h"
#include "ui/wizard/WizardPageController.h"

void VolgNHGInHDNVelden(const WizardPageControllerT &aPagina, bool aNHG)
{
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(aPagina.Host());
    if (!wizard || !wizard->GetRequiredCheck())
        return;
    const HourglassGuardT bezig;
    if (AdviceHDNObjectT *hdn = wizard->GetHDNObject())
        hdn->SetVeldStatus(aNHG);
}
