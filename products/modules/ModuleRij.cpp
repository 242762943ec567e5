#include "products/modules/ModuleRij.h"

VerzekeringModuleInfoT moduleInfo(const ModuleRijT &aRij)
{
    VerzekeringModuleInfoT info;
    info.code = QString::fromLatin1(aRij.code);
    info.naam = QString::fromUtf8(aRij.naam);
    info.maatschappijNaam = QString::fromUtf8(aRij.maatschappijNaam);
    info.maatschappijId = aRij.maatschappijId;
    info.vorm = aRij.vorm;
    return info;
}

BlackboxUitgangsPositieT uitgangsPosities(std::uint64_t aMasker)
{
    BlackboxUitgangsPositieT posities;
    posities.wis();
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        if (bevat(aMasker, p))
            posities.zet(p);
    return posities;
}
