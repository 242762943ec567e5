#include "pages/housing/HuidigeLeningen.h"

#include "core/base/Dates.h"
#include "model/ModelHuidigeWoonsituatie.h"

#include <algorithm>

TDateTime EersteAftrekDatum()
{
    return MakeDate(1, 1, 2001);
}

HuidigeLeningenT BerekenHuidigeLeningen(const std::vector<HuidigeWoningAandeelT> &someWoningen)
{
    HuidigeLeningenT result;
    std::vector<HuidigeLeningStapT> delen;
    for (const HuidigeWoningAandeelT &woning : someWoningen) {
        if (!woning.koop || woning.aandeel <= 0)
            continue;
        result.aandeel = woning.aandeel;
        for (int n = 1; n <= 4; ++n) {
            const KoopLeningdeelVeldenT &deel = woning.koop->deel(n);
            const TDateTime datum = deel.IngangsDatum->getValue();
            if (deel.IngangsDatum->isNull() || datum <= 0)
                continue;
            result.heeftIngangsdatum = true;
            const double volledig = deel.BedragBox1->getValue();
            const double persoonlijk = volledig * woning.aandeel / 100;
            if (persoonlijk <= 0)
                continue;
            delen.push_back({std::max(datum, EersteAftrekDatum()), volledig, persoonlijk});
        }
    }
    std::stable_sort(delen.begin(), delen.end(),
                     [](const HuidigeLeningStapT &a, const HuidigeLeningStapT &b) {
                         return a.ingangsdatum < b.ingangsdatum;
                     });
    for (const HuidigeLeningStapT &deel : delen) {
        auto stap = std::find_if(result.stappen.begin(), result.stappen.end(), [&](const HuidigeLeningStapT &s) {
            return s.ingangsdatum == deel.ingangsdatum;
        });
        if (stap != result.stappen.end()) {
            stap->volledig += deel.volledig;
            stap->persoonlijk += deel.persoonlijk;
        } else if (int(result.stappen.size()) < HuidigeLeningenT::kMaxStappen) {
            result.stappen.push_back(deel);
        }
    }
    for (size_t i = 1; i < result.stappen.size(); ++i) {
        result.stappen[i].volledig += result.stappen[i - 1].volledig;
        result.stappen[i].persoonlijk += result.stappen[i - 1].persoonlijk;
    }
    return result;
}
