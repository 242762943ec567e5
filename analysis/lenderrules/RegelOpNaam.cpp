#include "analysis/lenderrules/RegelOpNaam.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "core/base/Texts.h"

std::optional<int> RegelGeheelOpNaam(TBlackboxHypotheekValidatieDB &aLezer, const QString &aNaam)
{
    // Loading reads the names of the reader's database into the cache.
    aLezer.GetValidaties();
    const RegelnamenP namen = ValidatieCacheT::instance().regelnamen();
    if (!namen)
        return std::nullopt;
    const QString sleutel = UpperCaseAscii(aNaam);
    for (const RegelnaamT &naam : *namen) {
        if (naam.sleutel != sleutel)
            continue;
        const BlackboxValidatieT *regel = aLezer.getRegel(naam.valId);
        if (!regel || regel->isLeeg())
            return std::nullopt;
        return regel->waardeInteger;
    }
    return std::nullopt;
}
