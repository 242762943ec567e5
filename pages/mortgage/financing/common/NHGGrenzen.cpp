#include "pages/mortgage/financing/common/NHGGrenzen.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

NHGGrenzenT NHGGrenzenT::uit(MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    NHGGrenzenT g;
    g.kostengrens = NormWaarde::Lees(db, NormWaarde::KostengrensNHG);
    g.kostengrensEnergie = NormWaarde::Lees(db, NormWaarde::KostengrensNHGEnergiebesparend);
    g.margeMarktwaarde = NormWaarde::Lees(db, NormWaarde::MargeBovenMarktwaarde);
    g.margeEnergie = NormWaarde::Lees(db, NormWaarde::MargeEnergiebesparend);
    return g;
}

namespace {

QString euro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

} // namespace

NHGGrensUitkomstT ToetsNHGGrenzen(const NHGGrensInvoerT &in, const NHGGrenzenT &g)
{
    NHGGrensUitkomstT uit;
    const bool energie = in.energiebesparend;
    const double factor = 1 + (energie ? g.margeEnergie : g.margeMarktwaarde);
    uit.kostengrens = energie ? g.kostengrensEnergie : g.kostengrens;
    uit.waardegrens = RoundHalfEven(factor * in.marktwaarde);
    // Whole euros: a loan a few cents over the limit is no loan over it.
    const double lening = std::trunc(in.lening);
    uit.boven = std::max(lening - uit.kostengrens, 0.0);
    uit.bovenWaarde = in.marktwaarde > 0 ? std::max(lening - uit.waardegrens, 0.0) : 0.0;

    uit.bovenKosten = std::max(std::trunc(in.woningkosten) - uit.kostengrens, 0.0);

    const QString grensNaam =
        QStringLiteral("de kostengrens van NHG%1 (%2)")
            .arg(energie ? QStringLiteral(" met energiebesparende voorzieningen") : QString(), euro(uit.kostengrens));
    QStringList redenen;
    if (uit.boven > 0)
        redenen << QStringLiteral("%1 hoger dan %2").arg(euro(uit.boven), grensNaam);
    if (uit.bovenWaarde > 0)
        redenen << QStringLiteral("%1 hoger dan %2% van de marktwaarde (%3)")
                       .arg(euro(uit.bovenWaarde), QString::number(RoundHalfEven(factor * 100)),
                            euro(uit.waardegrens));
    QStringList delen;
    if (!redenen.isEmpty())
        delen << QStringLiteral("de lening van %1 is %2").arg(euro(lening), redenen.join(QStringLiteral(" en ")));
    if (uit.bovenKosten > 0)
        delen << QStringLiteral("de woning kost %1 (de koopsom of de lagere marktwaarde, met de verbouwing), "
                                "%2 meer dan %3")
                     .arg(euro(std::trunc(in.woningkosten)), euro(uit.bovenKosten), grensNaam);
    if (!delen.isEmpty())
        uit.melding = QStringLiteral("NHG is niet mogelijk: %1.").arg(delen.join(QStringLiteral("; ")));
    return uit;
}
