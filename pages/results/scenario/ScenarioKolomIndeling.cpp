#include "pages/results/scenario/ScenarioKolomIndeling.h"

#include "core/platform/Registry.h"

namespace {

enum IndelingInstellingT { kIndelingZichtbaar, kIndelingVolgorde, kIndelingBreedte };
const char *const kIndelingNamen[] = {"KolomZichtbaar", "KolomShowVolgorde", "KolomBreedte"};

QString indelingWaardeNaam(int aKolom) { return QString::number(aKolom); }

} // namespace

QString ScenarioKolomIndelingT::groepNaam(bool isHuidigeSituatie)
{
    return isHuidigeSituatie ? QStringLiteral("ScenarioKolommenLos") : QStringLiteral("ScenarioKolommen");
}

ScenarioKolomIndelingT::ScenarioKolomIndelingT(bool isHuidigeSituatie, const QString &aSoortNaam)
    : fSleutel(QStringLiteral("Software\\Dravelin\\") + groepNaam(isHuidigeSituatie) + QLatin1Char('\\') +
               aSoortNaam)
{
}

ScenarioKolomIndelingT::~ScenarioKolomIndelingT() = default;

// Whether a value exists is asked of the user scope's root (it may be set
// to another root), the value itself is read from the current user's.
std::optional<int> ScenarioKolomIndelingT::leesGetal(int anInstelling, int aKolom) const
{
    const size_t i = size_t(anInstelling);
    const QString pad = fSleutel + QLatin1Char('\\') + QLatin1String(kIndelingNamen[i]);
    if (!fBestaat[i]) {
        fBestaat[i] = std::make_unique<RegistryT>(UserRegistryRoot(), pad, false);
        fLees[i] = std::make_unique<RegistryT>(HKEY_CURRENT_USER, pad, false);
    }
    const QString naam = indelingWaardeNaam(aKolom);
    if (!fBestaat[i]->valueExists(naam))
        return std::nullopt;
    // A value that does not read as a number counts as -1, as a failed read did.
    return fLees[i]->readInteger(naam).value_or(-1);
}

void ScenarioKolomIndelingT::vergeet()
{
    for (auto &sleutel : fBestaat)
        sleutel.reset();
    for (auto &sleutel : fLees)
        sleutel.reset();
}

std::optional<bool> ScenarioKolomIndelingT::zichtbaar(int aKolom) const
{
    const std::optional<int> waarde = leesGetal(kIndelingZichtbaar, aKolom);
    if (!waarde)
        return std::nullopt;
    return *waarde > 0;
}

std::optional<int> ScenarioKolomIndelingT::volgorde(int aKolom) const
{
    return leesGetal(kIndelingVolgorde, aKolom);
}

std::optional<int> ScenarioKolomIndelingT::breedte(int aKolom) const
{
    return leesGetal(kIndelingBreedte, aKolom);
}

bool ScenarioKolomIndelingT::bewaar(const std::vector<KolomT> &aKolommen)
{
    vergeet();
    const QString basis = fSleutel + QLatin1Char('\\');
    RegistryT zichtbaar(HKEY_CURRENT_USER, basis + QLatin1String(kIndelingNamen[kIndelingZichtbaar]), true);
    RegistryT volgorde(HKEY_CURRENT_USER, basis + QLatin1String(kIndelingNamen[kIndelingVolgorde]), true);
    RegistryT breedte(HKEY_CURRENT_USER, basis + QLatin1String(kIndelingNamen[kIndelingBreedte]), true);
    bool gelukt = true;
    for (const KolomT &kolom : aKolommen) {
        const QString naam = indelingWaardeNaam(kolom.kolom);
        gelukt = zichtbaar.writeBool(naam, kolom.zichtbaar) && gelukt;
        gelukt = volgorde.writeInteger(naam, kolom.volgorde) && gelukt;
        gelukt = breedte.writeInteger(naam, kolom.breedte) && gelukt;
    }
    return gelukt;
}

void ScenarioKolomIndelingT::herstel()
{
    vergeet();
    RegistryT::deleteKey(HKEY_CURRENT_USER, fSleutel);
}
