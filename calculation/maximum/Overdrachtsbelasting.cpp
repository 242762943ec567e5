#include "calculation/maximum/Overdrachtsbelasting.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Numbers.h"

#include <algorithm>

OverdrachtsbelastingNormenT OverdrachtsbelastingNormenT::uit(MaximaalProductDbT *aDb)
{
    MaximaalProductDbT &db = aDb ? *aDb : MaximaalProductDbT::standaard();
    OverdrachtsbelastingNormenT n;
    n.tariefEigenWoning = NormWaarde::Lees(db, NormWaarde::OverdrachtsbelastingEigenWoning);
    n.tariefOverigeWoning = NormWaarde::Lees(db, NormWaarde::OverdrachtsbelastingOverigeWoning);
    n.tariefNietWoning = NormWaarde::Lees(db, NormWaarde::OverdrachtsbelastingNietWoning);
    n.woningwaardegrens = NormWaarde::Lees(db, NormWaarde::WoningwaardegrensStarters);
    n.leeftijdVanaf = NormWaarde::LeesInt(db, NormWaarde::LeeftijdStartersVanaf);
    n.leeftijdTot = NormWaarde::LeesInt(db, NormWaarde::LeeftijdStartersTot);
    return n;
}

VerkrijgingT VerkrijgingVanBewoning(int aBewoning)
{
    // 0 "Hoofdverblijf"; a second home, for own use or let, is another home.
    return aBewoning == 0 ? VerkrijgingT::EigenWoning : VerkrijgingT::OverigeWoning;
}

bool StartersleeftijdOpOverdracht(TDateTime aGeboortedatum, TDateTime aOverdrachtsdatum,
                                  const OverdrachtsbelastingNormenT &aNormen)
{
    if (aGeboortedatum <= 0 || aOverdrachtsdatum <= 0)
        return false;
    const int leeftijd = WholeYearsBetween(aOverdrachtsdatum, aGeboortedatum);
    return leeftijd >= aNormen.leeftijdVanaf && leeftijd < aNormen.leeftijdTot;
}

namespace {

double tariefVan(VerkrijgingT aVerkrijging, const OverdrachtsbelastingNormenT &n)
{
    switch (aVerkrijging) {
    case VerkrijgingT::EigenWoning: return n.tariefEigenWoning;
    case VerkrijgingT::OverigeWoning: return n.tariefOverigeWoning;
    case VerkrijgingT::NietWoning: return n.tariefNietWoning;
    }
    return n.tariefNietWoning;
}

} // namespace

OverdrachtsbelastingUitkomstT BerekenOverdrachtsbelasting(double aGrondslag, double aWoningwaarde,
                                                          VerkrijgingT aVerkrijging,
                                                          const std::vector<KoperT> &aKopers,
                                                          const OverdrachtsbelastingNormenT &aNormen)
{
    OverdrachtsbelastingUitkomstT uit;
    const double grondslag = std::max(aGrondslag, 0.0);
    const double tarief = tariefVan(aVerkrijging, aNormen);
    const bool starter = std::any_of(aKopers.begin(), aKopers.end(),
                                     [](const KoperT &k) { return k.startersvrijstelling && k.aandeel > 0; });
    const bool vrijstellingMogelijk = aVerkrijging == VerkrijgingT::EigenWoning;
    const bool binnenGrens = std::max(aWoningwaarde, grondslag) <= aNormen.woningwaardegrens;
    uit.grensOverschreden = starter && vrijstellingMogelijk && !binnenGrens;

    // Each buyer's own share: exempt for a starter within the limit, taxed
    // for every other buyer. Without buyers the whole base is taxed.
    double vrij = 0;
    if (vrijstellingMogelijk && binnenGrens)
        for (const KoperT &k : aKopers)
            if (k.startersvrijstelling)
                vrij += std::clamp(k.aandeel, 0.0, 1.0);
    vrij = std::min(vrij, 1.0);
    const double totaal = RoundHalfEven(tarief * grondslag);
    uit.vrijgesteld = RoundHalfEven(tarief * grondslag * vrij);
    uit.bedrag = totaal - uit.vrijgesteld;
    return uit;
}

QString OverdrachtsbelastingToelichting(const OverdrachtsbelastingUitkomstT &aUitkomst,
                                        const OverdrachtsbelastingNormenT &aNormen, bool aEenStarter)
{
    if (aUitkomst.grensOverschreden)
        return QStringLiteral("Geen startersvrijstelling: de woning is meer waard dan ") +
               FormatBedragKaal(aNormen.woningwaardegrens, true) + QStringLiteral(".");
    if (aUitkomst.vrijgesteld > 0)
        return QStringLiteral("Startersvrijstelling: ") + FormatBedragKaal(aUitkomst.vrijgesteld, true) +
               QStringLiteral(" minder overdrachtsbelasting.");
    if (aEenStarter)
        return QStringLiteral("Geen startersvrijstelling: alleen bij een woning die de koper als hoofdverblijf "
                              "gaat gebruiken.");
    return {};
}
