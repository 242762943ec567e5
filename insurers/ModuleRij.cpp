#include "insurers/ModuleRij.h"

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

QStringList dekkingNamen(std::span<const DekkingRijT> aRijen)
{
    QStringList namen;
    for (const DekkingRijT &d : aRijen)
        namen << QString::fromUtf8(d.naam);
    return namen;
}

std::unique_ptr<BlackBoxRisicoDekkingT> risicoDekking(std::span<const DekkingRijT> aRijen, const QString &aNaam)
{
    for (const DekkingRijT &d : aRijen)
        if (aNaam == QString::fromUtf8(d.naam))
            return std::make_unique<BlackBoxRisicoDekkingT>(d.bedrag, d.bedragDaaltNaar, d.percentage, d.invoerType,
                                                            d.type, d.volgorde, aNaam);
    return nullptr;
}
