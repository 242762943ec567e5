#include "pages/mortgage/financing/newbuild/BouwrenteUitleg.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"

namespace {

QString bouwrenteDatum(TDateTime aDatum)
{
    return FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), aDatum);
}

QString bouwrenteBouwtijd(const BouwrenteGrondslagT &g)
{
    if (!g.oplevering)
        return QStringLiteral("Er is nog geen opleverdatum ingevuld (bij het onderpand, \"Opleverdatum\").");
    const std::optional<int> maanden = BouwMaanden(g);
    if (!maanden)
        return QStringLiteral("De opleverdatum ") + bouwrenteDatum(*g.oplevering) +
               QStringLiteral(" ligt vóór de ingangsdatum van het advies.");
    return QStringLiteral("Oplevering ") + bouwrenteDatum(*g.oplevering) + QStringLiteral(": ") +
           QString::number(*maanden) + (*maanden == 1 ? QStringLiteral(" maand") : QStringLiteral(" maanden")) +
           QStringLiteral(" na de ingangsdatum ") + bouwrenteDatum(*g.ingang) + QStringLiteral(".");
}

} // namespace

std::optional<int> BouwMaanden(const BouwrenteGrondslagT &aGrondslag)
{
    if (!aGrondslag.ingang || !aGrondslag.oplevering || *aGrondslag.oplevering < *aGrondslag.ingang)
        return std::nullopt;
    return MonthsBetween(*aGrondslag.oplevering, *aGrondslag.ingang);
}

QString BouwrenteUitleg(const BouwrenteGrondslagT &g)
{
    const QString regel = ProcentTekst(g.percentage) + QStringLiteral(" van ") + FormatBedragKaal(g.grondslag, true) +
                          QStringLiteral(" (koopsom en meerwerk)");
    const QString bouwtijd = bouwrenteBouwtijd(g);
    if (g.doorAdviseur)
        return QStringLiteral("Door u ingevuld. De vaste schatting is ") + regel + QStringLiteral(" = ") +
               FormatBedragKaal(g.schatting, true) + QStringLiteral(", los van de bouwtijd. ") + bouwtijd;
    return QStringLiteral("Vaste schatting: ") + regel + QStringLiteral(", los van de bouwtijd. ") + bouwtijd +
           QStringLiteral(" Rekent de verkoper rente tijdens de bouw, of kent u de bouwrente over het bouwdepot "
                          "(depot × rente × maanden tot oplevering, min de rente die het depot zelf krijgt), "
                          "vul dan dat bedrag hier in.");
}
