#include "pages/results/scenario/ScenarioKolomIndeling.h"

#include "core/platform/Registry.h"

namespace {

const QString kIndelingZichtbaar = QStringLiteral("KolomZichtbaar");
const QString kIndelingVolgorde = QStringLiteral("KolomShowVolgorde");
const QString kIndelingBreedte = QStringLiteral("KolomBreedte");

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

// Whether a value exists is asked of the user scope's root (it may be set
// to another root), the value itself is read from the current user's.
std::optional<int> ScenarioKolomIndelingT::leesGetal(const QString &anInstelling, int aKolom) const
{
    const QString pad = fSleutel + QLatin1Char('\\') + anInstelling;
    const QString naam = indelingWaardeNaam(aKolom);
    if (!RegistryT(UserRegistryRoot(), pad, false).valueExists(naam))
        return std::nullopt;
    // A value that does not read as a number counts as -1, as a failed read did.
    return RegistryT(HKEY_CURRENT_USER, pad, false).readInteger(naam).value_or(-1);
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

bool ScenarioKolomIndelingT::bewaar(int aKolom, bool isZichtbaar, int aVolgorde, int aBreedte)
{
    const QString naam = indelingWaardeNaam(aKolom);
    const QString basis = fSleutel + QLatin1Char('\\');
    bool gelukt = RegistryT(HKEY_CURRENT_USER, basis + kIndelingZichtbaar, true).writeBool(naam, isZichtbaar);
    gelukt = RegistryT(HKEY_CURRENT_USER, basis + kIndelingVolgorde, true).writeInteger(naam, aVolgorde) && gelukt;
    gelukt = RegistryT(HKEY_CURRENT_USER, basis + kIndelingBreedte, true).writeInteger(naam, aBreedte) && gelukt;
    return gelukt;
}

void ScenarioKolomIndelingT::herstel() { RegistryT::deleteKey(HKEY_CURRENT_USER, fSleutel); }
