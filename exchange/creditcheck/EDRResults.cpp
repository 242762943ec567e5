#include "exchange/creditcheck/EDRResults.h"

#include <QDomDocument>
#include <QDomElement>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The top-level Antwoord of an answer; a null element when the text is empty
// or has another root.
QDomElement antwoordVan(QDomDocument &aDocument, const QString &aTekst)
{
    if (aTekst.isEmpty())
        return {};
    QString fout;
    int regel = 0;
    int kolom = 0;
    if (!aDocument.setContent(aTekst, &fout, &regel, &kolom))
        throw EDRAntwoordFoutT(QStringLiteral("Het antwoord van EDR Works is geen geldige XML: %1 (regel %2, kolom %3)")
                                   .arg(fout)
                                   .arg(regel)
                                   .arg(kolom));
    const QDomElement root = aDocument.documentElement();
    return root.tagName() == QLatin1String("Antwoord") ? root : QDomElement();
}

// The text of a value element; nothing when it is absent or empty, so the
// field keeps its start value.
std::optional<QString> waarde(const QDomElement &anOuder, const char *aNaam)
{
    const QDomElement e = anOuder.firstChildElement(QString::fromLatin1(aNaam));
    if (e.isNull())
        return std::nullopt;
    const QString t = e.text().trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

double getal(const QString &aTekst)
{
    bool ok = false;
    const double d = aTekst.toDouble(&ok); // a point only, whatever the locale
    return ok ? d : 0.0;
}

int geheel(const QString &aTekst)
{
    bool ok = false;
    const int i = aTekst.toInt(&ok);
    return ok ? i : 0;
}

void leesGetal(const QDomElement &anOuder, const char *aNaam, double &aVeld)
{
    if (auto t = waarde(anOuder, aNaam))
        aVeld = getal(*t);
}

void leesGeheel(const QDomElement &anOuder, const char *aNaam, int &aVeld)
{
    if (auto t = waarde(anOuder, aNaam))
        aVeld = geheel(*t);
}

void leesJaNee(const QDomElement &anOuder, const char *aNaam, bool &aVeld)
{
    if (auto t = waarde(anOuder, aNaam))
        aVeld = EDRJaNee(*t);
}

void leesTekst(const QDomElement &anOuder, const char *aNaam, QString &aVeld)
{
    if (auto t = waarde(anOuder, aNaam))
        aVeld = *t;
}

struct FactorT
{
    double percentage = 0.0;
    double minBedrag = 0.0;
};

constexpr std::array<int, 3> kTermijnen{12, 24, 36};

// The factor pairs of 12, 24 and 36 terms, in that order.
std::array<FactorT, 3> factoren(const QDomElement &anAntwoord)
{
    std::array<FactorT, 3> f{};
    const QDomElement settings = anAntwoord.firstChildElement(QStringLiteral("Settings"));
    const QDomElement factorloon = settings.firstChildElement(QStringLiteral("Factorloon"));
    for (QDomElement e = factorloon.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString aantal = e.attribute(QStringLiteral("aantal"));
        for (std::size_t i = 0; i < kTermijnen.size(); ++i)
            if (aantal == QString::number(kTermijnen[i])) {
                leesGetal(e, "Percentage", f[i].percentage);
                leesGetal(e, "MinBedrag", f[i].minBedrag);
            }
    }
    return f;
}

EDRResultTermijnT leesOptie(const QDomElement &anOptie, const std::array<FactorT, 3> &aFactoren, double aKrediet)
{
    EDRResultTermijnT t;
    leesGeheel(anOptie, "Aantal", t.Aantal);
    for (std::size_t i = 0; i < kTermijnen.size(); ++i)
        if (t.Aantal == kTermijnen[i]) {
            t.FactorloonPercentage = aFactoren[i].percentage;
            t.FactorloonMinBedrag = aFactoren[i].minBedrag;
        }
    leesGetal(anOptie, "TermijnBedrag", t.TermijnBedrag);
    leesJaNee(anOptie, "Mogelijk", t.Mogelijk);
    const QDomElement maximaal = anOptie.firstChildElement(QStringLiteral("Maximaal"));
    if (!maximaal.isNull()) {
        if (auto bedrag = waarde(maximaal, "Bedrag")) {
            t.MaximaalBedrag = getal(*bedrag);
            t.AdditioneelBedrag = std::max(std::min(t.MaximaalBedrag, kEDRMaximaalAdditioneel) - aKrediet, 0.0);
        }
        leesGetal(maximaal, "TermijnBedrag", t.MaximaalTermijnBedrag);
    }
    const QDomElement rentes = anOptie.firstChildElement(QStringLiteral("Rentes"));
    for (QDomElement e = rentes.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        EDRResultRenteT r;
        r.Bedrag = getal(e.text().trimmed());
        r.Verschil = std::max(t.TermijnBedrag - r.Bedrag, 0.0);
        r.Termijn = geheel(e.attribute(QStringLiteral("Termijn")));
        t.Rentes.push_back(r);
    }
    return t;
}

} // namespace

bool EDRJaNee(const QString &aTekst)
{
    const QString t = aTekst.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d != 0.0;
}

EDRResultPreCheckT LeesEDRPreCheck(const QString &anAntwoord)
{
    EDRResultPreCheckT r;
    QDomDocument doc;
    const QDomElement a = antwoordVan(doc, anAntwoord);
    if (!a.isNull())
        leesJaNee(a, "Geaccepteerd", r.Geaccepteerd);
    return r;
}

EDRResultCreateInvoiceT LeesEDRInvoice(const QString &anAntwoord)
{
    EDRResultCreateInvoiceT r;
    QDomDocument doc;
    const QDomElement a = antwoordVan(doc, anAntwoord);
    if (a.isNull())
        return r;
    leesJaNee(a, "Aangemaakt", r.Aangemaakt);
    leesTekst(a, "Reden", r.Reden);
    leesGeheel(a, "ID", r.ID);
    leesTekst(a, "IDeal", r.IDeal);
    return r;
}

bool EDRHeeftAntwoord(const QString &anAntwoord)
{
    QDomDocument doc;
    return !antwoordVan(doc, anAntwoord).isNull();
}

EDRResultCreditCheckT LeesEDRCreditCheck(const QString &anAntwoord, double aKrediet)
{
    EDRResultCreditCheckT r;
    QDomDocument doc;
    const QDomElement a = antwoordVan(doc, anAntwoord);
    if (a.isNull())
        return r;
    const std::array<FactorT, 3> f = factoren(a);
    const QDomElement termijnen = a.firstChildElement(QStringLiteral("Termijnen"));
    for (QDomElement e = termijnen.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        r.Termijnen.push_back(leesOptie(e, f, aKrediet));
    return r;
}
