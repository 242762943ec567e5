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

double NHGGrenzenT::kostengrensVoor(double anEnergieBesteed) const
{
    return NormWaarde::NHGKostengrensMetEnergie(anEnergieBesteed, kostengrens, kostengrensEnergie);
}

double NHGGrenzenT::waardegrensVoor(double aMarktwaarde, double anEnergieBesteed) const
{
    return NormWaarde::LeengrensOpWaarde(aMarktwaarde, anEnergieBesteed, margeMarktwaarde, margeEnergie);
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
    const double energieBesteed = in.energieBesteed > 0 ? in.energieBesteed : 0.0;
    uit.kostengrens = g.kostengrensVoor(energieBesteed);
    uit.waardegrens = RoundHalfEven(g.waardegrensVoor(in.marktwaarde, energieBesteed));
    // Whole euros: a loan a few cents over the limit is no loan over it.
    const double lening = std::trunc(in.lening);
    uit.boven = std::max(lening - uit.kostengrens, 0.0);
    uit.bovenWaarde = in.marktwaarde > 0 ? std::max(lening - uit.waardegrens, 0.0) : 0.0;

    uit.bovenKosten = std::max(std::trunc(in.woningkosten) - uit.kostengrens, 0.0);

    // A limit the energy money raised names the money it counts; the
    // figures stay short enough for the lines under the fee.
    const double kostenLift = uit.kostengrens - g.kostengrens;
    const QString grensNaam =
        kostenLift > 0 ? QStringLiteral("de kostengrens van NHG met %1 aan energiebesparende voorzieningen (%2)")
                             .arg(euro(kostenLift), euro(uit.kostengrens))
                       : QStringLiteral("de kostengrens van NHG (%1)").arg(euro(uit.kostengrens));
    const double metMarge = RoundHalfEven((1 + g.margeMarktwaarde) * in.marktwaarde);
    const double waardeLift = uit.waardegrens - metMarge;
    const QString waardeNaam =
        waardeLift > 0
            ? QStringLiteral("de leengrens op de marktwaarde met %1 aan energiebesparende voorzieningen (%2)")
                  .arg(euro(waardeLift), euro(uit.waardegrens))
            : QStringLiteral("%1% van de marktwaarde (%2)")
                  .arg(QString::number(RoundHalfEven((1 + g.margeMarktwaarde) * 100)), euro(uit.waardegrens));
    QStringList redenen;
    if (uit.boven > 0)
        redenen << QStringLiteral("%1 hoger dan %2").arg(euro(uit.boven), grensNaam);
    if (uit.bovenWaarde > 0)
        redenen << QStringLiteral("%1 hoger dan %2").arg(euro(uit.bovenWaarde), waardeNaam);
    QStringList delen;
    if (!redenen.isEmpty())
        delen << QStringLiteral("de lening van %1 is %2").arg(euro(lening), redenen.join(QStringLiteral(" en ")));
    if (uit.bovenKosten > 0)
        delen << QStringLiteral("de woning kost %1 (%2), %3 meer dan %4")
                     .arg(euro(std::trunc(in.woningkosten)),
                          in.woningkostenUitleg.isEmpty()
                              ? QStringLiteral("de koopsom of de lagere marktwaarde, met de verbouwing")
                              : in.woningkostenUitleg,
                          euro(uit.bovenKosten), grensNaam);
    if (delen.isEmpty())
        return uit;
    uit.melding = QStringLiteral("NHG is niet mogelijk: %1.").arg(delen.join(QStringLiteral("; ")));
    // What the adviser can change on the page the message stands on.
    const double teVeel = std::max(uit.boven, uit.bovenWaarde);
    if (teVeel > 0)
        uit.melding += QStringLiteral(" Verlaag de lening met ten minste %1 (meer \"Inbreng eigen vermogen\" of "
                                      "lagere kosten op deze pagina) of zet NHG uit.")
                           .arg(euro(teVeel));
    else
        uit.melding += QStringLiteral(" Zet op deze pagina NHG uit.");
    return uit;
}
