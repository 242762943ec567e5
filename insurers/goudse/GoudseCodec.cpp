#include "insurers/goudse/GoudseCodec.h"

#include "insurers/goudse/GoudseSpaarhypotheek.h"
#include "products/calculationservice/SoapBericht.h"

#include <stdexcept>

namespace goudse::codec {

namespace {

const char *xsdType(SoortT aSoort)
{
    switch (aSoort) {
    case SoortT::Tekst:
        return "string";
    case SoortT::Booleaan:
        return "boolean";
    case SoortT::Geheel:
        return "int";
    case SoortT::Getal:
        return "double";
    case SoortT::Datum:
        return "date";
    default:
        return "";
    }
}

QString legeWaarde(SoortT aSoort)
{
    switch (aSoort) {
    case SoortT::Booleaan:
        return QStringLiteral("false");
    case SoortT::Geheel:
    case SoortT::Getal:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

const std::vector<RecordT> &geenKinderen()
{
    static const std::vector<RecordT> theGeen;
    return theGeen;
}

} // namespace

const VeldT *TypeT::veld(const QString &aNaam) const
{
    for (const VeldT &v : velden)
        if (aNaam == QLatin1String(v.naam))
            return &v;
    return nullptr;
}

QString getalTekst(double aWaarde)
{
    return xmlGetal(aWaarde);
}

const VeldT &RecordT::eis(const char *aNaam, SoortT aSoort) const
{
    const VeldT *v = fType->veld(QLatin1String(aNaam));
    if (!v || v->soort != aSoort)
        throw std::logic_error(std::string("goudse::codec: ") + fType->naam + " has no element " + aNaam
                               + " of that kind");
    return *v;
}

const VeldT &RecordT::eisKind(const char *aNaam) const
{
    const VeldT *v = fType->veld(QLatin1String(aNaam));
    if (!v || (v->soort != SoortT::Record && v->soort != SoortT::Lijst) || !v->type)
        throw std::logic_error(std::string("goudse::codec: ") + fType->naam + " has no record or array " + aNaam);
    return *v;
}

RecordT &RecordT::zet(const char *aNaam, const QString &aTekst)
{
    fWaarden[QLatin1String(eis(aNaam, SoortT::Tekst).naam)] = aTekst;
    return *this;
}

RecordT &RecordT::zet(const char *aNaam, bool aWaarde)
{
    fWaarden[QLatin1String(eis(aNaam, SoortT::Booleaan).naam)] = aWaarde ? QStringLiteral("true") : QStringLiteral("false");
    return *this;
}

RecordT &RecordT::zet(const char *aNaam, int aWaarde)
{
    fWaarden[QLatin1String(eis(aNaam, SoortT::Geheel).naam)] = QString::number(aWaarde);
    return *this;
}

RecordT &RecordT::zet(const char *aNaam, double aWaarde)
{
    fWaarden[QLatin1String(eis(aNaam, SoortT::Getal).naam)] = getalTekst(aWaarde);
    return *this;
}

RecordT &RecordT::zet(const char *aNaam, const QDate &aDatum)
{
    fWaarden[QLatin1String(eis(aNaam, SoortT::Datum).naam)] = aDatum.isValid() ? aDatum.toString(Qt::ISODate) : QString();
    return *this;
}

RecordT &RecordT::voegToe(const char *aNaam)
{
    const VeldT &v = eisKind(aNaam);
    std::vector<RecordT> &items = fKinderen[QLatin1String(v.naam)];
    if (v.soort == SoortT::Record)
        items.clear();
    items.emplace_back(*v.type);
    return items.back();
}

bool RecordT::heeft(const char *aNaam) const
{
    const QString naam = QLatin1String(aNaam);
    return fWaarden.count(naam) > 0 || fKinderen.count(naam) > 0;
}

QString RecordT::tekst(const char *aNaam) const
{
    const auto it = fWaarden.find(QLatin1String(aNaam));
    return it == fWaarden.end() ? QString() : it->second;
}

bool RecordT::janee(const char *aNaam) const
{
    const QString t = tekst(aNaam).trimmed();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

int RecordT::geheel(const char *aNaam) const
{
    return tekst(aNaam).trimmed().toInt();
}

double RecordT::getal(const char *aNaam) const
{
    bool ok = false;
    const double d = tekst(aNaam).trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QDate RecordT::datum(const char *aNaam) const
{
    // A date or a date-time; only the date counts.
    return QDate::fromString(tekst(aNaam).trimmed().left(10), Qt::ISODate);
}

const std::vector<RecordT> &RecordT::lijst(const char *aNaam) const
{
    const auto it = fKinderen.find(QLatin1String(aNaam));
    return it == fKinderen.end() ? geenKinderen() : it->second;
}

soap::WaardeT RecordT::schrijf(const QString &aNaam) const
{
    using soap::WaardeT;
    WaardeT uit = WaardeT::record(aNaam, QLatin1String(fType->ns), QLatin1String(fType->naam), {});
    for (const VeldT &v : fType->velden) {
        const QString naam = QLatin1String(v.naam);
        if (v.soort == SoortT::Lijst) {
            WaardeT reeks;
            reeks.naam = naam;
            reeks.typeNs = QLatin1String(v.type->ns);
            reeks.itemType = QLatin1String(v.type->naam);
            for (const RecordT &r : lijst(v.naam))
                reeks.voegToe(r.schrijf(QStringLiteral("item")));
            uit.voegToe(std::move(reeks));
        } else if (v.soort == SoortT::Record) {
            const std::vector<RecordT> &r = lijst(v.naam);
            uit.voegToe(r.empty() ? WaardeT::nilWaarde(naam) : r.front().schrijf(naam));
        } else {
            const auto it = fWaarden.find(naam);
            uit.voegToe(WaardeT::xsd(naam, it == fWaarden.end() ? legeWaarde(v.soort) : it->second,
                                     QLatin1String(xsdType(v.soort))));
        }
    }
    return uit;
}

RecordT RecordT::lees(const QDomElement &anElement, const TypeT &aType)
{
    RecordT r(aType);
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString naam = e.localName().isEmpty() ? e.tagName() : e.localName();
        const VeldT *v = aType.veld(naam);
        if (!v || soap::isNil(e))
            continue;
        if (v->soort == SoortT::Lijst) {
            std::vector<RecordT> &items = r.fKinderen[naam];
            for (QDomElement i = e.firstChildElement(); !i.isNull(); i = i.nextSiblingElement())
                items.push_back(lees(i, *v->type));
        } else if (v->soort == SoortT::Record) {
            r.fKinderen[naam] = {lees(e, *v->type)};
        } else {
            r.fWaarden[naam] = e.text();
        }
    }
    return r;
}

} // namespace goudse::codec
