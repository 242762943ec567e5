#include "model/VerplichtingMaandtermijn.h"

#include "calculation/maximum/Studieschuld.h"
#include "model/ModelVerplichtingen.h"

namespace {

constexpr int kSoortStudielening = 7;
// The owners of an obligation (its Contractant).
constexpr int kEigenaarClient = 0;
constexpr int kEigenaarPartner = 1;

studieschuld::StudieleningT studieleningVan(const VerplichtingBKRDataT &v)
{
    studieschuld::StudieleningT lening;
    lening.schuld = v.Limiet.getValue();
    lening.saldo = v.UitstaandSaldo.getValue();
    lening.rente = v.Rente.getValue();
    lening.maandtermijn = v.Maandtermijn.getValue();
    if (!v.StudieAflossysteem.isNull())
        lening.aflossysteem = v.StudieAflossysteem.getValue();
    lening.ingangsdatum = v.Ingangsdatum.getValue();
    lening.startAflossing = v.StartAflossing.getValue();
    return lening;
}

} // namespace

double VerplichtingMaandtermijn(const VerplichtingBKRDataT &v, TDateTime aPeildatum)
{
    if (v.Soort.getValue() == kSoortStudielening)
        return studieschuld::Maandtermijn(studieleningVan(v), aPeildatum);
    return v.Maandtermijn.getValue();
}

TDateTime VerplichtingEinddatum(const VerplichtingBKRDataT &v, TDateTime aPeildatum)
{
    if (const TDateTime einde = v.Einddatum.getValue(); einde >= 1.0)
        return einde;
    if (v.Soort.getValue() == kSoortStudielening)
        return studieschuld::EindeAflossing(studieleningVan(v), aPeildatum);
    return 0;
}

TDateTime VerplichtingBegindatum(const VerplichtingBKRDataT &v, TDateTime aVanaf)
{
    if (v.Soort.getValue() == kSoortStudielening && v.StartAflossing.getValue() > aVanaf)
        return v.StartAflossing.getValue();
    return aVanaf;
}

int VerplichtingKwijtBijOverlijdenVan(const VerplichtingBKRDataT &v)
{
    if (v.Soort.getValue() != kSoortStudielening)
        return -1;
    const int eigenaar = v.Contractant.getValue();
    return eigenaar == kEigenaarClient || eigenaar == kEigenaarPartner ? eigenaar : -1;
}
