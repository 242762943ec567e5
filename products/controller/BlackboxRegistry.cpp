#include "products/controller/BlackboxRegistry.h"

#include <algorithm>

namespace {

bool zelfde(const QString &a, const QString &b)
{
    return a.trimmed().toLower() == b.trimmed().toLower();
}

// A free-input module: what the adviser types is the result (position 21).
template <int Vorm>
class VrijeInvoerBBT final : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    static VerzekeringModuleInfoT info(const char *aCode, const char *aNaam)
    {
        VerzekeringModuleInfoT i;
        i.code = QString::fromLatin1(aCode);
        i.naam = QString::fromLatin1(aNaam);
        i.vorm = Vorm;
        return i;
    }

    void zetInfo(VerzekeringModuleInfoT anInfo) { fInfo = std::move(anInfo); }
    VerzekeringModuleInfoT moduleInfo() const override { return fInfo; }

private:
    VerzekeringModuleInfoT fInfo;
};

template <int Vorm>
void vrijeModule(BlackboxRegistryT &aRegistry, const char *aCode, const char *aNaam)
{
    const VerzekeringModuleInfoT info = VrijeInvoerBBT<Vorm>::info(aCode, aNaam);
    aRegistry.voegToe(info, [info](ProductDb &aDb) {
        auto module = std::make_unique<VrijeInvoerBBT<Vorm>>(aDb);
        module->zetInfo(info);
        return module;
    });
}

} // namespace

void BlackboxRegistryT::voegToe(const VerzekeringModuleInfoT &anInfo, FabriekT aFabriek)
{
    for (ModuleT &m : fModules)
        if (zelfde(m.info.code, anInfo.code)) {
            fDubbel << anInfo.code;
            m = {anInfo, std::move(aFabriek)};
            return;
        }
    fModules.push_back({anInfo, std::move(aFabriek)});
}

void BlackboxRegistryT::registreerFamilies(std::initializer_list<RegistratieT> aFamilies)
{
    for (RegistratieT familie : aFamilies)
        if (familie)
            familie(*this);
}

const BlackboxRegistryT::ModuleT *BlackboxRegistryT::zoekCode(const QString &aCode) const
{
    if (aCode.trimmed().isEmpty())
        return nullptr;
    const auto it = std::find_if(fModules.begin(), fModules.end(),
                                 [&](const ModuleT &m) { return zelfde(m.info.code, aCode); });
    return it == fModules.end() ? nullptr : &*it;
}

const BlackboxRegistryT::ModuleT *BlackboxRegistryT::zoekNaam(const QString &aNaam) const
{
    if (aNaam.trimmed().isEmpty())
        return nullptr;
    const auto it = std::find_if(fModules.begin(), fModules.end(),
                                 [&](const ModuleT &m) { return zelfde(m.info.naam, aNaam); });
    return it == fModules.end() ? nullptr : &*it;
}

namespace {

std::unique_ptr<VerzekeringBlackboxT> maakModule(const BlackboxRegistryT::ModuleT *aModule, ProductDb &aDb,
                                                 const BlackboxRegistryT::MaatschappijBronT &aMaatschappij)
{
    if (!aModule || !aModule->fabriek)
        return nullptr;
    auto module = aModule->fabriek(aDb);
    if (!module)
        return nullptr;
    if (aMaatschappij)
        module->setMaatschappij(aMaatschappij(module->MaatschappijID()));
    module->Create();
    return module;
}

} // namespace

std::unique_ptr<VerzekeringBlackboxT> BlackboxRegistryT::maak(const QString &aCode, ProductDb &aDb,
                                                              const MaatschappijBronT &aMaatschappij) const
{
    return maakModule(zoekCode(aCode), aDb, aMaatschappij);
}

std::unique_ptr<VerzekeringBlackboxT> BlackboxRegistryT::maakOpNaam(const QString &aNaam, ProductDb &aDb,
                                                                    const MaatschappijBronT &aMaatschappij) const
{
    return maakModule(zoekNaam(aNaam), aDb, aMaatschappij);
}

QList<VerzekeringModuleInfoT> BlackboxRegistryT::modules() const
{
    QList<VerzekeringModuleInfoT> lijst;
    for (const ModuleT &m : fModules)
        lijst << m.info;
    return lijst;
}

void BlackboxRegistryT::voegUitvaartToe(const UitvaartModuleInfoT &anInfo, UitvaartFabriekT aFabriek)
{
    for (UitvaartModuleT &m : fUitvaartModules)
        if (zelfde(m.info.code, anInfo.code)) {
            fDubbel << anInfo.code;
            m = {anInfo, std::move(aFabriek)};
            return;
        }
    fUitvaartModules.push_back({anInfo, std::move(aFabriek)});
}

const BlackboxRegistryT::UitvaartModuleT *BlackboxRegistryT::zoekUitvaartCode(const QString &aCode) const
{
    if (aCode.trimmed().isEmpty())
        return nullptr;
    const auto it = std::find_if(fUitvaartModules.begin(), fUitvaartModules.end(),
                                 [&](const UitvaartModuleT &m) { return zelfde(m.info.code, aCode); });
    return it == fUitvaartModules.end() ? nullptr : &*it;
}

std::unique_ptr<UitvaartBlackboxT> BlackboxRegistryT::maakUitvaart(const QString &aCode, ProductDb &aDb) const
{
    const UitvaartModuleT *module = zoekUitvaartCode(aCode);
    if (!module || !module->fabriek)
        return nullptr;
    return module->fabriek(aDb);
}

QList<UitvaartModuleInfoT> BlackboxRegistryT::uitvaartModules() const
{
    QList<UitvaartModuleInfoT> lijst;
    for (const UitvaartModuleT &m : fUitvaartModules)
        lijst << m.info;
    return lijst;
}

void registreerVrijeInvoer(BlackboxRegistryT &aRegistry)
{
    vrijeModule<2>(aRegistry, "XXXXSP", "Vrije invoer spaarverzekering");
    vrijeModule<1>(aRegistry, "XXXXLEV", "Vrije invoer levensverzekering");
    vrijeModule<8>(aRegistry, "XXXXBSP", "Vrije invoer bankspaarrekening");
    vrijeModule<4>(aRegistry, "XXXXRIS", "Vrije invoer risicoverzekering");
}
