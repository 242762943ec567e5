#include "analysis/lenderrules/RegelDocument.h"

#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/platform/Log.h"
#include "products/constants/BlackboxValidatie.h"

RegelDocumentT RegelDocumentT::uitKolom(const QString &aKolomWaarde)
{
    QString tekst;
    try {
        tekst = unpackRecordText(aKolomWaarde);
    } catch (const ETarvoError &fout) {
        RegelDocumentT document;
        document.fFout = fout.message();
        TDebug::Log(QStringLiteral("Fout in lezen VOZU-XML: ") + fout.message(), QStringLiteral("RegelDocumentT"));
        return document;
    }
    return uitTekst(tekst);
}

RegelDocumentT RegelDocumentT::uitTekst(const QString &aDocument)
{
    TdbXML xml;
    xml.parse(aDocument);
    RegelDocumentT document;
    document.fWaarden.reserve(xml.count());
    for (const TmdbData &item : xml.items()) {
        const QString naam = UpperCaseAscii(item.name);
        if (!document.fWaarden.contains(naam))
            document.fWaarden.insert(naam, item);
    }
    return document;
}

const TmdbData *RegelDocumentT::waarde(const QString &aNaam) const
{
    return waardeOpSleutel(UpperCaseAscii(aNaam));
}

const TmdbData *RegelDocumentT::waardeOpSleutel(const QString &aHoofdletters) const
{
    const auto it = fWaarden.constFind(aHoofdletters);
    return it == fWaarden.constEnd() ? nullptr : &it.value();
}

double RegelDocumentT::getal(const QString &aNaam) const
{
    const TmdbData *item = waarde(aNaam);
    if (!item || item->isNull)
        return 0;
    switch (item->typeCode) {
    case 2:
    case 3: return item->integerValue;
    case 5: return item->doubleValue;
    case 7: return item->dateTimeValue;
    case 11: return item->booleanValue ? 1 : 0;
    default: {
        double getal = 0;
        if (TryTextToFloat(item->textValue, getal) || TryTextToFloatWith(item->textValue, getal, u'.'))
            return getal;
        return 0;
    }
    }
}

void RegelDocumentT::zetRegel(BlackboxValidatieT &aRegel, const TmdbData &aWaarde)
{
    aRegel.Valnaam = UpperCaseAscii(aWaarde.name);
    if (aWaarde.isNull) {
        aRegel.setLeeg();
        return;
    }
    switch (aWaarde.typeCode) {
    case 2:
    case 3: aRegel.setInteger(aWaarde.integerValue); break;
    case 5: aRegel.setFloat(aWaarde.doubleValue); break;
    case 7: aRegel.setDatum(aWaarde.dateTimeValue); break;
    case 11: aRegel.setBoolean(aWaarde.booleanValue); break;
    default: aRegel.setTekst(aWaarde.textValue); break;
    }
}
