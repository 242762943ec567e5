#include "pages/support/VerplichteVelden.h"

#include "ui/view/ViewFramework.h"
#include "ui/wizard/VerplichtVeld.h"

std::optional<LeegVerplichtVeldT> EersteLeegVerplichtVeld(ViewPlaneT &aPlane)
{
    for (int i = 0; i < aPlane.getControlCount(); ++i) {
        ControlAdapterT *adapter = aPlane.getControls(i);
        auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!veld || !adapter->IsHighlighted() || !adapter->GetEnabled() || !adapter->GetVisible() || !veld->IsEmpty())
            continue;
        return LeegVerplichtVeldT{
            veld, VerplichtVeldMelding(adapter->CaptionAdapter() ? adapter->CaptionAdapter()->GetCaption() : QString())};
    }
    return std::nullopt;
}
