#include "insurers/northwest/UitvaartNorthWest.h"

#include "insurers/UitvaartTarief.h"
#include "products/controller/BlackboxRegistry.h"

namespace {

const TariefTabelT &northWestTabel(const char *aNaam)
{
    static const TariefBestandT theBestand =
        TariefBestandT::uitResource(QStringLiteral("northwest-uitvaart.tarief"));
    return theBestand.tabel(QString::fromLatin1(aNaam));
}

} // namespace

double NorthWestBBT::premieMaandTot65()
{
    return uitvaartPremie(northWestTabel("maand-tot-65"), Leeftijd, ProvisiePremieKolom, Kapitaal);
}

double NorthWestBBT::premieMaandTot85()
{
    return uitvaartPremie(northWestTabel("maand-tot-85"), Leeftijd, ProvisiePremieKolom, Kapitaal);
}

double NorthWestBBT::premieKwartaalTot65()
{
    return 3 * premieMaandTot65();
}
double NorthWestBBT::premieKwartaalTot85()
{
    return 3 * premieMaandTot85();
}
double NorthWestBBT::premieJaarTot65()
{
    return 12 * premieMaandTot65();
}
double NorthWestBBT::premieJaarTot85()
{
    return 12 * premieMaandTot85();
}

double NorthWestBBT::koopsom()
{
    return uitvaartPremie(northWestTabel("koopsom"), Leeftijd, ProvisieKoopsomKolom, Kapitaal);
}

void registreerNorthWestFamilie(BlackboxRegistryT &aRegistry)
{
    struct RijT
    {
        const char *code;
        const char *naam;
    };
    static constexpr RijT kRijen[] = {{"NWUV", "NorthWest Uitvaart Compleet Verzekering"},
                                      {"CUV", "Caelesta Uitvaartverzekering"}};
    for (const RijT &rij : kRijen)
        aRegistry.voegUitvaartToe({QString::fromLatin1(rij.code), QString::fromLatin1(rij.naam), 721},
                                  [](ProductDb &) { return std::make_unique<NorthWestBBT>(); });
}
