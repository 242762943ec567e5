#include "exchange/mortgageassociation/HypotheekbondBericht.h"

#include "core/base/Dates.h"

#include <cmath>
#include <string>

namespace hypotheekbond {

namespace {

[[noreturn]] void fout(const TypeT &aType, const char *aVeld, const char *aWat)
{
    throw std::logic_error(std::string("Hypotheekbond ") + aType.naam + "." + aVeld + ": " + aWat);
}

bool isLijst(const VeldT &aVeld)
{
    return aVeld.vorm == VormT::Lijst || aVeld.vorm == VormT::Reeks;
}

// The empty rendering of a required simple field never set; none: xsi:nil.
std::optional<QString> legeWeergave(SoortT aSoort)
{
    switch (aSoort) {
    case SoortT::Tekst:
        return QString();
    case SoortT::Long:
    case SoortT::Int:
        return QStringLiteral("0");
    case SoortT::Boolean:
        return QStringLiteral("false");
    default:
        return std::nullopt;
    }
}

} // namespace

QString decimaalTekst(double aWaarde)
{
    if (!std::isfinite(aWaarde))
        throw std::invalid_argument("Hypotheekbond: bedrag is geen getal");
    QString t = QString::number(aWaarde, 'f', 3);
    if (t == QLatin1String("-0.000"))
        t.remove(0, 1);
    return t;
}

QString datumTekst(TDateTime aDatum)
{
    return QDateFromDate(DateOf(aDatum)).toString(QStringLiteral("yyyy-MM-dd"));
}

struct BerichtObjectT::WaardeT
{
    bool gezet = false;
    QString tekst;
    std::unique_ptr<BerichtObjectT> object;
    std::vector<std::unique_ptr<BerichtObjectT>> items;
};

BerichtObjectT::BerichtObjectT(const TypeT &aType) : fType(aType), fWaarden(aType.velden.size()) {}

BerichtObjectT::~BerichtObjectT() = default;

const VeldT &BerichtObjectT::veld(const char *aNaam) const
{
    const VeldT *v = fType.veld(aNaam);
    if (!v)
        fout(fType, aNaam, "geen veld van dit type");
    return *v;
}

BerichtObjectT::WaardeT &BerichtObjectT::slot(const VeldT &aVeld)
{
    return fWaarden[size_t(fType.index(aVeld))];
}

const BerichtObjectT::WaardeT &BerichtObjectT::slot(const VeldT &aVeld) const
{
    return fWaarden[size_t(fType.index(aVeld))];
}

void BerichtObjectT::zetSimpel(const char *aVeld, SoortT aSoort, const QString &aTekst)
{
    const VeldT &v = veld(aVeld);
    if (v.soort != aSoort || isLijst(v))
        fout(fType, aVeld, "waarde van de verkeerde vorm");
    WaardeT &w = slot(v);
    w.gezet = true;
    w.tekst = aTekst;
}

void BerichtObjectT::zetTekst(const char *aVeld, const QString &aWaarde)
{
    zetSimpel(aVeld, SoortT::Tekst, aWaarde);
}

void BerichtObjectT::zetLong(const char *aVeld, qint64 aWaarde)
{
    const VeldT &v = veld(aVeld);
    if (v.soort == SoortT::Int && (aWaarde < INT32_MIN || aWaarde > INT32_MAX))
        fout(fType, aVeld, "buiten het bereik van int");
    zetSimpel(aVeld, v.soort == SoortT::Int ? SoortT::Int : SoortT::Long, QString::number(aWaarde));
}

void BerichtObjectT::zetDecimaal(const char *aVeld, double aWaarde)
{
    zetSimpel(aVeld, SoortT::Decimaal, decimaalTekst(aWaarde));
}

void BerichtObjectT::zetGeheelDecimaal(const char *aVeld, qint64 aWaarde)
{
    zetSimpel(aVeld, SoortT::Decimaal, QString::number(aWaarde));
}

void BerichtObjectT::zetDatum(const char *aVeld, TDateTime aDatum)
{
    zetSimpel(aVeld, SoortT::Datum, datumTekst(aDatum));
}

void BerichtObjectT::zetBoolean(const char *aVeld, bool aWaarde)
{
    zetSimpel(aVeld, SoortT::Boolean, aWaarde ? QStringLiteral("true") : QStringLiteral("false"));
}

void BerichtObjectT::zetEnumeratie(const char *aVeld, const QString &aWireTekst)
{
    const VeldT &v = veld(aVeld);
    if (v.soort != SoortT::Enumeratie || !enumeratie(v.type).bevat(aWireTekst))
        fout(fType, aVeld, "geen waarde van de enumeratie");
    zetSimpel(aVeld, SoortT::Enumeratie, aWireTekst);
}

BerichtObjectT &BerichtObjectT::object(const char *aVeld)
{
    const VeldT &v = veld(aVeld);
    if (v.soort != SoortT::Record || isLijst(v))
        fout(fType, aVeld, "geen record");
    WaardeT &w = slot(v);
    if (!w.object)
        w.object = std::make_unique<BerichtObjectT>(type(v.type));
    w.gezet = true;
    return *w.object;
}

void BerichtObjectT::maakLijstLeeg(const char *aVeld)
{
    const VeldT &v = veld(aVeld);
    if (!isLijst(v))
        fout(fType, aVeld, "geen lijst");
    WaardeT &w = slot(v);
    w.items.clear();
    w.gezet = true;
}

void BerichtObjectT::zetLijst(const char *aVeld)
{
    const VeldT &v = veld(aVeld);
    if (!isLijst(v))
        fout(fType, aVeld, "geen lijst");
    slot(v).gezet = true;
}

BerichtObjectT &BerichtObjectT::voegToe(const char *aVeld)
{
    const VeldT &v = veld(aVeld);
    if (!isLijst(v))
        fout(fType, aVeld, "geen lijst");
    WaardeT &w = slot(v);
    w.gezet = true;
    w.items.push_back(std::make_unique<BerichtObjectT>(type(v.type)));
    return *w.items.back();
}

bool BerichtObjectT::isGezet(const char *aVeld) const
{
    return slot(veld(aVeld)).gezet;
}

QString BerichtObjectT::waarde(const char *aVeld) const
{
    return slot(veld(aVeld)).tekst;
}

const BerichtObjectT *BerichtObjectT::kind(const char *aVeld) const
{
    return slot(veld(aVeld)).object.get();
}

int BerichtObjectT::aantal(const char *aVeld) const
{
    return int(slot(veld(aVeld)).items.size());
}

BerichtObjectT &BerichtObjectT::item(const char *aVeld, int anIndex)
{
    return *slot(veld(aVeld)).items.at(size_t(anIndex));
}

const BerichtObjectT &BerichtObjectT::item(const char *aVeld, int anIndex) const
{
    return *slot(veld(aVeld)).items.at(size_t(anIndex));
}

soap::WaardeT BerichtObjectT::naarWaarde(const QString &anElementNaam, const QString &aNamespace) const
{
    soap::WaardeT uit = soap::WaardeT::letterlijk(anElementNaam, QString(), aNamespace);
    for (const VeldT &v : fType.velden) {
        const WaardeT &w = slot(v);
        const QString naam = QString::fromLatin1(v.wireNaam);
        if (!w.gezet && v.optioneel)
            continue;
        switch (v.vorm) {
        case VormT::Attribuut:
            uit.attributen.emplace_back(naam, w.gezet ? w.tekst : legeWeergave(v.soort).value_or(QString()));
            break;
        case VormT::Inhoud:
            uit.tekst = w.gezet ? w.tekst : legeWeergave(v.soort).value_or(QString());
            break;
        case VormT::Reeks:
            for (const auto &i : w.items)
                uit.voegToe(i->naarWaarde(QString::fromLatin1(v.itemNaam), aNamespace));
            break;
        case VormT::Lijst: {
            soap::WaardeT &lijst = uit.voegToe(soap::WaardeT::letterlijk(naam, QString(), aNamespace));
            for (const auto &i : w.items)
                lijst.voegToe(i->naarWaarde(QString::fromLatin1(v.itemNaam), aNamespace));
            break;
        }
        case VormT::Element:
            if (v.soort == SoortT::Record) {
                uit.voegToe(w.object ? w.object->naarWaarde(naam, aNamespace)
                                     : soap::WaardeT::nilWaarde(naam, aNamespace));
            } else if (w.gezet) {
                uit.voegToe(soap::WaardeT::letterlijk(naam, w.tekst, aNamespace));
            } else if (const auto leeg = legeWeergave(v.soort)) {
                uit.voegToe(soap::WaardeT::letterlijk(naam, *leeg, aNamespace));
            } else {
                uit.voegToe(soap::WaardeT::nilWaarde(naam, aNamespace));
            }
            break;
        }
    }
    return uit;
}

std::unique_ptr<BerichtObjectT> BerichtObjectT::lees(const TypeT &aType, const QDomElement &anElement)
{
    auto uit = std::make_unique<BerichtObjectT>(aType);
    for (const VeldT &v : aType.velden) {
        WaardeT &w = uit->slot(v);
        const QString naam = QString::fromLatin1(v.wireNaam);
        switch (v.vorm) {
        case VormT::Attribuut:
            if (anElement.hasAttribute(naam)) {
                w.gezet = true;
                w.tekst = anElement.attribute(naam);
            }
            break;
        case VormT::Inhoud:
            w.gezet = true;
            w.tekst = anElement.text();
            break;
        case VormT::Reeks:
            for (const QDomElement &e : soap::kinderenNaam(anElement, QString::fromLatin1(v.itemNaam))) {
                w.gezet = true;
                w.items.push_back(lees(type(v.type), e));
            }
            break;
        case VormT::Lijst: {
            const QDomElement lijst = soap::kindNaam(anElement, naam);
            if (lijst.isNull() || soap::isNil(lijst))
                break;
            w.gezet = true;
            for (const QDomElement &e : soap::kinderenNaam(lijst, QString::fromLatin1(v.itemNaam)))
                w.items.push_back(lees(type(v.type), e));
            break;
        }
        case VormT::Element: {
            const QDomElement e = soap::kindNaam(anElement, naam);
            if (e.isNull() || soap::isNil(e))
                break;
            w.gezet = true;
            if (v.soort == SoortT::Record)
                w.object = lees(type(v.type), e);
            else
                w.tekst = e.text();
            break;
        }
        }
    }
    return uit;
}

VerzoekT maakVerzoek(const OperatieT &anOperatie, const BerichtObjectT *aVerzoek, const LoginGegevensT &aLogin,
                     const QString &aNamespace)
{
    BerichtObjectT kop("loginHeader");
    kop.zetTekst("adviseur", aLogin.adviseur);
    kop.zetTekst("adviseurPassword", aLogin.adviseurPassword);
    kop.zetTekst("partner", aLogin.partner);
    kop.zetTekst("partnerPassword", aLogin.partnerPassword);

    const QString element =
        QString::fromLatin1(anOperatie.verzoekElement ? anOperatie.verzoekElement : anOperatie.naam);
    soap::WaardeT body = aVerzoek ? aVerzoek->naarWaarde(element, aNamespace)
                                  : soap::WaardeT::letterlijk(element, QString(), aNamespace);
    return {soap::documentVerzoek(body, {kop.naarWaarde(QStringLiteral("loginHeader"), aNamespace)}),
            soapActie(aNamespace, anOperatie)};
}

} // namespace hypotheekbond
