#include "model/LeningdeelOnvolledig.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"

QString LeningdeelOnvolledig(const HypotheekBerekeningItemDataT &aBerekening)
{
    const LeningdeelArrayFieldT &delen = aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (deel.Arrangement.getValue().isEmpty() || deel.Bestaand.getValue())
            continue;
        const QString nummer = QString::number(i + 1);
        const QString waar = QStringLiteral(": open op het tabblad \"Constructie\" leningdeel ") + nummer
                             + QStringLiteral(" en kies \"Volgende\".");
        // A rate of 0 is what an unfilled part holds; no lender lends at it.
        if (!(deel.Rente.getValue() > 0))
            return QStringLiteral("Leningdeel ") + nummer + QStringLiteral(" heeft nog geen rente") + waar;
        if (deel.Looptijd.getValue() * 12 + deel.LooptijdInMnd.getValue() <= 0)
            return QStringLiteral("Leningdeel ") + nummer + QStringLiteral(" heeft nog geen looptijd") + waar;
    }
    return QString();
}
