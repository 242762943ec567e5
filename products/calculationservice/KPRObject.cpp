#include "products/calculationservice/KPRObject.h"

#include <stdexcept>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString escaped(const QString &aTekst)
{
    return aTekst.toHtmlEscaped();
}

QString hoofdletters(const char *aNaam)
{
    return QString::fromLatin1(aNaam).toUpper();
}

} // namespace

struct KPRObjectT::WaardeT
{
    QString tekst;
    std::unique_ptr<KPRObjectT> object;
    std::vector<std::unique_ptr<KPRObjectT>> items;
};

QString KPRGetalTekst(double aWaarde)
{
    return QString::number(aWaarde, 'g', 15);
}

KPRObjectT::KPRObjectT(const KPRKlasseT &aKlasse)
    : fKlasse(aKlasse)
{
    for (std::size_t i = 0; i < fKlasse.aantal; ++i) {
        const KPRVeldT &veld = fKlasse.velden[i];
        auto w = std::make_unique<WaardeT>();
        switch (veld.soort) {
        case KPRSoortT::Object:
            w->object = std::make_unique<KPRObjectT>(*veld.klasse);
            break;
        case KPRSoortT::Geheel:
        case KPRSoortT::Getal:
            w->tekst = QStringLiteral("0");
            break;
        case KPRSoortT::JaNee:
            w->tekst = QStringLiteral("false");
            break;
        default:
            break;
        }
        fWaarden.push_back(std::move(w));
    }
}

KPRObjectT::~KPRObjectT() = default;

std::size_t KPRObjectT::index(const char *aNaam, KPRSoortT aSoort) const
{
    for (std::size_t i = 0; i < fKlasse.aantal; ++i)
        if (qstrcmp(fKlasse.velden[i].naam, aNaam) == 0) {
            if (fKlasse.velden[i].soort != aSoort)
                throw std::logic_error(std::string(fKlasse.naam) + "." + aNaam + " is of another kind");
            return i;
        }
    throw std::logic_error(std::string(fKlasse.naam) + " has no property " + aNaam);
}

KPRObjectT &KPRObjectT::object(const char *aNaam)
{
    return *fWaarden[index(aNaam, KPRSoortT::Object)]->object;
}

const KPRObjectT &KPRObjectT::object(const char *aNaam) const
{
    return *fWaarden[index(aNaam, KPRSoortT::Object)]->object;
}

KPRObjectT &KPRObjectT::voegToe(const char *aNaam)
{
    const std::size_t i = index(aNaam, KPRSoortT::Lijst);
    fWaarden[i]->items.push_back(std::make_unique<KPRObjectT>(*fKlasse.velden[i].klasse));
    return *fWaarden[i]->items.back();
}

std::size_t KPRObjectT::aantal(const char *aNaam) const
{
    return fWaarden[index(aNaam, KPRSoortT::Lijst)]->items.size();
}

const KPRObjectT &KPRObjectT::item(const char *aNaam, std::size_t anIndex) const
{
    return *fWaarden[index(aNaam, KPRSoortT::Lijst)]->items.at(anIndex);
}

void KPRObjectT::zetTekst(const char *aNaam, const QString &aWaarde)
{
    fWaarden[index(aNaam, KPRSoortT::Tekst)]->tekst = aWaarde;
}

void KPRObjectT::zetGeheel(const char *aNaam, int aWaarde)
{
    fWaarden[index(aNaam, KPRSoortT::Geheel)]->tekst = QString::number(aWaarde);
}

void KPRObjectT::zetGetal(const char *aNaam, double aWaarde)
{
    fWaarden[index(aNaam, KPRSoortT::Getal)]->tekst = KPRGetalTekst(aWaarde);
}

void KPRObjectT::zetJaNee(const char *aNaam, bool aWaarde)
{
    fWaarden[index(aNaam, KPRSoortT::JaNee)]->tekst = aWaarde ? QStringLiteral("true") : QStringLiteral("false");
}

QString KPRObjectT::waarde(const char *aNaam) const
{
    for (std::size_t i = 0; i < fKlasse.aantal; ++i)
        if (qstrcmp(fKlasse.velden[i].naam, aNaam) == 0)
            return fWaarden[i]->tekst;
    throw std::logic_error(std::string(fKlasse.naam) + " has no property " + aNaam);
}

QString KPRObjectT::xml(const QString &aTag) const
{
    QString uit = QLatin1Char('<') + aTag + QLatin1Char('>') + kCrLf;
    for (std::size_t i = 0; i < fKlasse.aantal; ++i) {
        const KPRVeldT &veld = fKlasse.velden[i];
        const QString naam = hoofdletters(veld.naam);
        const WaardeT &w = *fWaarden[i];
        if (veld.soort == KPRSoortT::Object)
            uit += w.object->xml(naam);
        else if (veld.soort == KPRSoortT::Lijst)
            for (const auto &item : w.items)
                uit += item->xml(naam);
        else
            uit += QLatin1Char('<') + naam + QLatin1Char('>') + escaped(w.tekst) + QStringLiteral("</") + naam
                + QLatin1Char('>') + kCrLf;
    }
    return uit + QStringLiteral("</") + aTag + QLatin1Char('>') + kCrLf;
}
