#include "pages/support/VerplichteVelden.h"

#include "ui/view/ViewFramework.h"

std::optional<LeegVerplichtVeldT> EersteLeegVerplichtVeld(ViewPlaneT &aPlane)
{
    for (int i = 0; i < aPlane.getControlCount(); ++i) {
        ControlAdapterT *adapter = aPlane.getControls(i);
        auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!veld || !adapter->IsHighlighted() || !adapter->GetEnabled() || !adapter->GetVisible() || !veld->IsEmpty())
            continue;
        const QString label = adapter->CaptionAdapter() ? adapter->CaptionAdapter()->GetCaption().trimmed() : QString();
        return LeegVerplichtVeldT{
            veld, label.isEmpty() ? QStringLiteral("Het veld waar de cursor zich in bevindt, dient ingevuld te worden.")
                                  : QStringLiteral("Het veld '") + label + QStringLiteral("' dient ingevuld te worden.")};
    }
    return std::nullopt;
}
