#include "insurers/yarden/UitvaartYarden.h"

#include "insurers/UitvaartTarief.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

const TariefTabelT &yardenTabel(const char *aNaam)
{
    static const TariefBestandT theBestand =
        TariefBestandT::uitResource(QStringLiteral("yarden-uitvaart.tarief"));
    return theBestand.tabel(QString::fromLatin1(aNaam));
}

} // namespace

double YardenBBT::premieMaandTot65()
{
    return uitvaartPremie(yardenTabel("maand-tot-65"), Leeftijd, MaandenSindsVerjaardag, Kapitaal);
}

double YardenBBT::premieMaandTot85()
{
    return uitvaartPremie(yardenTabel("maand-tot-85"), Leeftijd, MaandenSindsVerjaardag, Kapitaal);
}

double YardenBBT::premieJaarTot65()
{
    return uitvaartPremie(yardenTabel("jaar-tot-65"), Leeftijd, 0, Kapitaal);
}

double YardenBBT::premieJaarTot85()
{
    return uitvaartPremie(yardenTabel("jaar-tot-85"), Leeftijd, 0, Kapitaal);
}

double YardenBBT::koopsom()
{
    return uitvaartPremie(yardenTabel("koopsom"), Leeftijd, 0, Kapitaal);
}

void registreerYardenFamilie(BlackboxRegistryT &aRegistry)
{
    aRegistry.voegUitvaartToe({QStringLiteral("YUV"), QStringLiteral("Yarden Uitvaartverzekering"), 720},
                              [](ProductDb &) { return std::make_unique<YardenBBT>(); });
}
