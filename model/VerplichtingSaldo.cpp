#include "model/VerplichtingSaldo.h"

#include "core/base/Dates.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingMaandtermijn.h"
#include "model/VerplichtingNaam.h"

#include <algorithm>

namespace {

// "Lopend": the registration of a credit still running.
constexpr int kSaldoLopend = 0;
// "Niet aflossen": the advice keeps the obligation.
constexpr int kSaldoNietAflossen = 0;
// No schedule runs longer than the longest term there is (DUO's 35 years,
// a credit's 30), so a charge below the interest never loops for long.
constexpr int kSaldoLangsteLooptijd = 12 * 36;

bool isSaldoDatum(TDateTime aDatum)
{
    return aDatum >= 1.0;
}

} // namespace

double VerplichtingSaldoOp(const VerplichtingBKRDataT &v, TDateTime aDatum,
                           const VerplichtingVerloopDatumsT &someDatums)
{
    if (v.Afgelost.getValue() != kSaldoLopend)
        return 0.0;
    if (isSaldoDatum(someDatums.adviesStart) && v.Aflossen.getValue() != kSaldoNietAflossen &&
        aDatum >= someDatums.adviesStart)
        return 0.0;
    if (someDatums.overledene >= 0 && isSaldoDatum(someDatums.overlijden) &&
        aDatum >= someDatums.overlijden &&
        VerplichtingKwijtBijOverlijdenVan(v) == someDatums.overledene)
        return 0.0;
    const TDateTime peildatum =
        isSaldoDatum(someDatums.peildatum) ? someDatums.peildatum : someDatums.saldoDatum;
    if (const TDateTime einde = VerplichtingEinddatum(v, peildatum);
        isSaldoDatum(einde) && aDatum >= einde)
        return 0.0;
    double saldo = std::max(0.0, v.UitstaandSaldo.getValue());
    const bool studie = IsStudielening(v);
    if (!studie && !v.isAflopend())
        return saldo;
    // DUO charges nothing before the repayment starts; the balance is then
    // the one typed.
    const TDateTime vanaf = VerplichtingBegindatum(v, someDatums.saldoDatum);
    const int maanden = std::min(kSaldoLangsteLooptijd, MonthsBetween(aDatum, vanaf));
    const double termijn = studie ? VerplichtingMaandtermijn(v, peildatum) : 0.0;
    const double maandrente = v.Rente.getValue() / 1200.0;
    for (int m = 0; m < maanden && saldo > 0.0; ++m)
        saldo -= studie ? std::max(0.0, termijn - saldo * maandrente) : v.aflossingInMaand(saldo);
    return std::max(0.0, saldo);
}
