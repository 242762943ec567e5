#pragma once

/*
 * Zwitserleven's calculation library "zleven.dll" in the program folder, as
 * the program calls it (products/bridge/ComponentAbi.h). Two entries take a
 * fixed little-endian record that the program fills and the library writes
 * its results into:
 *
 *   c_16020(record, size, texts, textCount, areas, capacities, areaCount)
 *       the term-life premium, with the risk record of ZL_RISICO_GROOTTE
 *       bytes
 *   bp_recu4_ru(record, size, texts, textCount, areas, capacities, areaCount)
 *       the unit-linked savings plans, with the savings record of
 *       ZL_RECU_GROOTTE bytes
 *
 * The library's records hold addresses of texts and of answer areas in
 * 32-bit fields. A 64-bit address does not fit there, so such a field holds
 * a number instead: a text field the place (from 1) of its text in `texts`
 * (zero-terminated UTF-16), an area field the place (from 1) of its area in
 * `areas`, each with its capacity in characters (the terminating zero
 * included) in `capacities`; 0 means no text or area. The library writes
 * zero-terminated UTF-16 into the areas, never past their capacity. Both
 * entries answer TARVO_ANTWOORD_GEREED when they filled the record (the
 * result code inside it says how the calculation went) and
 * TARVO_COMPONENT_FOUT when they could not compute at all.
 */

#include "products/bridge/ComponentAbi.h"

#define ZL_INGANG_RISICO "c_16020"
#define ZL_INGANG_RECU "bp_recu4_ru"

#define ZL_RISICO_GROOTTE 192
#define ZL_RECU_GROOTTE 500

typedef int32_t (*ZLIngangF)(uint8_t *aRecord, int32_t aGrootte, const TarvoUtf16 *const *aTeksten,
                             int32_t anAantalTeksten, TarvoUtf16 *const *aGebieden, const int32_t *aCapaciteiten,
                             int32_t anAantalGebieden);

#ifdef __cplusplus
#include <QByteArray>
#include <QtEndian>

#include <cstring>

// Little-endian fields of a record; the caller keeps the offset inside it.
namespace zleven {

inline int leesInt(const QByteArray &aBytes, int anOffset)
{
    return qFromLittleEndian<qint32>(aBytes.constData() + anOffset);
}

inline float leesSingle(const QByteArray &aBytes, int anOffset)
{
    const quint32 bits = qFromLittleEndian<quint32>(aBytes.constData() + anOffset);
    float waarde;
    std::memcpy(&waarde, &bits, sizeof waarde);
    return waarde;
}

inline double leesDouble(const QByteArray &aBytes, int anOffset)
{
    const quint64 bits = qFromLittleEndian<quint64>(aBytes.constData() + anOffset);
    double waarde;
    std::memcpy(&waarde, &bits, sizeof waarde);
    return waarde;
}

inline void zetInt(QByteArray &aBytes, int anOffset, int aWaarde)
{
    qToLittleEndian<qint32>(qint32(aWaarde), aBytes.data() + anOffset);
}

inline void zetSingle(QByteArray &aBytes, int anOffset, float aWaarde)
{
    quint32 bits;
    std::memcpy(&bits, &aWaarde, sizeof bits);
    qToLittleEndian<quint32>(bits, aBytes.data() + anOffset);
}

inline void zetDouble(QByteArray &aBytes, int anOffset, double aWaarde)
{
    quint64 bits;
    std::memcpy(&bits, &aWaarde, sizeof bits);
    qToLittleEndian<quint64>(bits, aBytes.data() + anOffset);
}

} // namespace zleven
#endif
