#include "insurers/onderlinge/OnderlingeTekst.h"

#include "core/base/ProgramFormat.h"

#include <algorithm>

namespace onderlinge {

QString getal(double aWaarde, int aDecimalen)
{
    return ProgramFormatT::puntVast(aWaarde, aDecimalen);
}

QString datum(TDateTime aDatum)
{
    return ProgramFormatT().datum(aDatum, QStringLiteral("yyyymmdd"));
}

void InvoerTekstT::veld(const QString &aNaam, const QString &aWaarde)
{
    fTekst += aNaam + QLatin1Char('=') + aWaarde + QChar(kEsc);
}

void InvoerTekstT::leeg()
{
    fTekst += QChar(kEsc);
}

void InvoerTekstT::laatsteVeld(const QString &aNaam, const QString &aWaarde)
{
    fTekst += aNaam + QLatin1Char('=') + aWaarde;
}

double leesPuntGetal(const QString &aTekst)
{
    bool ok = false;
    const double d = aTekst.trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

AntwoordT::AntwoordT(const QString &aTekst) : fTekst(QChar(kEsc) + aTekst) {}

qsizetype AntwoordT::waardeStart(const QString &aNaam, int anOccurrence) const
{
    const QString sleutel = aNaam + QLatin1Char('=');
    qsizetype pos = -1;
    for (int n = 0; n < anOccurrence; ++n) {
        pos = fTekst.indexOf(sleutel, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos + sleutel.size();
}

bool AntwoordT::heeft(const QString &aNaam) const
{
    return waardeStart(aNaam, 1) >= 0;
}

double AntwoordT::getalAf(qsizetype aStart) const
{
    if (aStart < 0)
        return 0;
    const qsizetype esc = fTekst.indexOf(QChar(kEsc), aStart);
    const qsizetype lengte = esc < 0 ? 9 : std::min<qsizetype>(esc - aStart, 20);
    return leesPuntGetal(fTekst.mid(aStart, lengte));
}

double AntwoordT::waarde(const QString &aNaam) const
{
    return getalAf(waardeStart(aNaam, 1));
}

double AntwoordT::tweedeWaarde(const QString &aNaam) const
{
    return getalAf(waardeStart(aNaam, 2));
}

QString AntwoordT::tekst(const QString &aNaam) const
{
    const qsizetype start = waardeStart(aNaam, 1);
    if (start < 0)
        return QString();
    const qsizetype esc = fTekst.indexOf(QChar(kEsc), start);
    return esc < 0 ? fTekst.mid(start) : fTekst.mid(start, esc - start);
}

QString AntwoordT::code(const QString &aNaam) const
{
    const qsizetype start = waardeStart(aNaam, 1);
    return start < 0 ? QString() : fTekst.mid(start, 1);
}

std::optional<TDateTime> AntwoordT::datum(const QString &aNaam) const
{
    if (!heeft(aNaam))
        return std::nullopt;
    return ProgramFormatT::leesDatum(tekst(aNaam).trimmed(), QStringLiteral("yyyymmdd"));
}

double AntwoordT::reeksItem(const QString &aNaam)
{
    const int k = ++fGelezen[aNaam];
    qsizetype pos = waardeStart(aNaam, 1);
    if (pos < 0)
        return 0;
    // Items run to NAK ESC; the field ends at an ESC without NAK before it.
    for (int item = 1;; ++item) {
        qsizetype esc = fTekst.indexOf(QChar(kEsc), pos);
        if (esc < 0)
            esc = fTekst.size();
        const bool gaatDoor = esc > pos && esc < fTekst.size() && fTekst.at(esc - 1) == QChar(kNak);
        const qsizetype einde = gaatDoor ? esc - 1 : esc;
        if (item == k)
            return leesPuntGetal(fTekst.mid(pos, einde - pos));
        if (!gaatDoor)
            return 0;
        pos = esc + 1;
    }
}

bool AntwoordT::bevatWoord(const QString &aWoord) const
{
    return fTekst.contains(aWoord);
}

std::vector<ProductT> leesProductLijst(const QString &aLijst)
{
    QString t = aLijst;
    t.replace((QString(QChar(kNak)) + QChar(kEsc)), QStringLiteral("\r"));
    t.replace(QChar(kNak), QLatin1Char('\r'));
    t.replace(QChar(kEsc), QLatin1Char('\r'));
    const QString code = QStringLiteral("CODE_PRODUCT=");
    const QString naam = QStringLiteral("NAAM=");
    std::vector<ProductT> producten;
    qsizetype pos = t.indexOf(code);
    while (pos >= 0) {
        const qsizetype volgende = t.indexOf(code, pos + code.size());
        const QString record = volgende < 0 ? t.mid(pos, 100) : t.mid(pos, volgende - pos);
        ProductT p;
        const qsizetype codeEinde = record.indexOf(QLatin1Char('\r'), code.size());
        p.code = codeEinde < 0 ? record.mid(code.size()) : record.mid(code.size(), codeEinde - code.size());
        const qsizetype n = record.indexOf(naam);
        if (n >= 0) {
            const qsizetype start = n + naam.size();
            const qsizetype einde = record.indexOf(QLatin1Char('\r'), start);
            p.naam = einde < 0 ? record.mid(start) : record.mid(start, einde - start);
        }
        producten.push_back(p);
        pos = volgende;
    }
    return producten;
}

} // namespace onderlinge
