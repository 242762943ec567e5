#include "pages/inventory/PostcodeMeldingRegel.h"

#include "pages/inventory/AdresHulp.h"
#include "ui/controls/VastePlaats.h"

#include <QLabel>

PostcodeMeldingRegelT::PostcodeMeldingRegelT(QLabel &aRegel, const QString &aOngeldig)
    : fRegel(&aRegel), fOngeldig(aOngeldig)
{
    fRegel->setStyleSheet(QStringLiteral("color: #9c2a00;"));
    MaakMeldingRegel(*fRegel);
    fRegel->hide();
}

void PostcodeMeldingRegelT::Wis()
{
    fGemeld.clear();
    toon(QString());
}

void PostcodeMeldingRegelT::Verlaten(const QString &aPostcode, const QString &aHuisnummer,
                                     const std::function<QString()> &aZoek)
{
    const QString code = ZonderSpatiesEnPunten(aPostcode).toUpper();
    if (code.isEmpty() || !IsGeldigePostcode(code)) {
        // What was said of another postcode no longer holds.
        fGemeld.clear();
        toon(code.isEmpty() ? QString() : fOngeldig);
        return;
    }
    const QString nummer = aHuisnummer.trimmed();
    if (nummer.isEmpty()) {
        // The number is still to come; a line about another postcode goes.
        if (!fGemeld.startsWith(code + QLatin1Char('|')))
            Wis();
        return;
    }
    const QString sleutel = code + QLatin1Char('|') + nummer;
    if (sleutel == fGemeld)
        return;
    fGemeld = sleutel;
    toon(aZoek());
}

void PostcodeMeldingRegelT::AdresIngevuld(const QString &aStraat, const QString &aPlaats)
{
    if (!aStraat.trimmed().isEmpty() && !aPlaats.trimmed().isEmpty())
        toon(QString());
}

void PostcodeMeldingRegelT::toon(const QString &aMelding)
{
    ToonMelding(*fRegel, aMelding);
}
