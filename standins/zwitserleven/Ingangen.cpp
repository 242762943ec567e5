// The entries of the demonstration "zleven.dll"
// (insurers/zwitserleven/ZLBibliotheek.h): they write the record they
// receive to SI_CAPTURE_DIR, follow SI_SCENARIO and answer into the record
// and the caller's answer areas.

#include "insurers/zwitserleven/ZLBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/zwitserleven/ZwitserlevenStandin.h"

#include <QByteArray>
#include <QStringList>

#include <cstring>
#include <type_traits>

namespace {

QStringList zlTeksten(const TarvoUtf16 *const *aTeksten, int32_t anAantal)
{
    QStringList teksten;
    for (int32_t i = 0; aTeksten && i < anAantal; ++i)
        teksten << (aTeksten[i] ? si::leesUtf16(aTeksten[i]) : QString());
    return teksten;
}

void zlSchrijfGebied(const QString &aTekst, TarvoUtf16 *const *aGebieden, const int32_t *aCapaciteiten,
                     int32_t anAantal, int aGebied)
{
    if (aGebied >= anAantal || !aGebieden[aGebied] || aCapaciteiten[aGebied] < 1)
        return;
    const int n = std::min<int>(int(aTekst.size()), aCapaciteiten[aGebied] - 1);
    for (int i = 0; i < n; ++i)
        aGebieden[aGebied][i] = aTekst.at(i).unicode();
    aGebieden[aGebied][n] = 0;
}

} // namespace

TARVO_COMPONENT_INGANG int32_t c_16020(uint8_t *aRecord, int32_t aGrootte, const TarvoUtf16 *const *aTeksten,
                                       int32_t anAantalTeksten, TarvoUtf16 *const *, const int32_t *, int32_t)
{
    static_assert(std::is_same_v<decltype(&c_16020), ZLIngangF>);
    if (!aRecord || aGrootte < ZL_RISICO_GROOTTE)
        return TARVO_COMPONENT_FOUT;
    QByteArray record(reinterpret_cast<const char *>(aRecord), ZL_RISICO_GROOTTE);
    const QStringList teksten = zlTeksten(aTeksten, anAantalTeksten);
    si::vang(QLatin1String(si::zwitserleven::kComponent), QStringLiteral(ZL_INGANG_RISICO),
             record.toHex() + '\n' + teksten.join(u'|').toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return TARVO_COMPONENT_FOUT;
    si::zwitserleven::risico(record, teksten, scenario);
    std::memcpy(aRecord, record.constData(), ZL_RISICO_GROOTTE);
    return TARVO_ANTWOORD_GEREED;
}

TARVO_COMPONENT_INGANG int32_t bp_recu4_ru(uint8_t *aRecord, int32_t aGrootte, const TarvoUtf16 *const *aTeksten,
                                           int32_t anAantalTeksten, TarvoUtf16 *const *aGebieden,
                                           const int32_t *aCapaciteiten, int32_t anAantalGebieden)
{
    static_assert(std::is_same_v<decltype(&bp_recu4_ru), ZLIngangF>);
    if (!aRecord || aGrootte < ZL_RECU_GROOTTE || !aGebieden || !aCapaciteiten)
        return TARVO_COMPONENT_FOUT;
    QByteArray record(reinterpret_cast<const char *>(aRecord), ZL_RECU_GROOTTE);
    const QStringList teksten = zlTeksten(aTeksten, anAantalTeksten);
    si::vang(QLatin1String(si::zwitserleven::kComponent), QStringLiteral(ZL_INGANG_RECU),
             record.toHex() + '\n' + teksten.join(u'|').toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (scenario == si::ScenarioT::Leeg)
        return TARVO_COMPONENT_FOUT;
    const si::zwitserleven::RecuAntwoordT antwoord = si::zwitserleven::recu(record, teksten, scenario);
    std::memcpy(aRecord, record.constData(), ZL_RECU_GROOTTE);
    // Area 1 is the error text, area 2 the monthly values (places 2 and 3).
    zlSchrijfGebied(antwoord.fout, aGebieden, aCapaciteiten, anAantalGebieden, 1);
    zlSchrijfGebied(antwoord.maandWaarden, aGebieden, aCapaciteiten, anAantalGebieden, 2);
    return TARVO_ANTWOORD_GEREED;
}
