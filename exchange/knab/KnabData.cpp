#include "exchange/knab/KnabData.h"

#include "core/base/Numbers.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>

namespace {

constexpr const char *kPriveVerzoek[] = {
    "AantalGezamenlijkeRekeningen", "AantalGezamenlijkeBetaalpassen", "AantalPersoonlijkerekeningen",
    "AantalPersoonlijkebetaalpassen", "AantalCreditcard", "CreditSaldo", "DebetSaldo", "AantalDagenDebet",
    "SaldoSpaarrekening", "FinancieelPlan",
};
constexpr const char *kZakelijkVerzoek[] = {
    "AantalRekeningen", "AantalBetaalpassen", "AantalCreditcard", "CreditSaldo",
    "SaldoSpaarrekening", "AantalTransacties", "IsStarter",
};
constexpr const char *kPriveResultaat[] = {
    "PakketKosten", "ExtraBetaalpas", "ExtraBetaalRekening", "CreditCard", "RenteBetaalrekening", "DebetRente",
    "RenteSpaarrekening", "GemisteDebetRente", "GemisteCreditrente", "FinancieelPlan", "TotaleKosten",
};
constexpr const char *kZakelijkResultaat[] = {
    "PakketKosten", "Betaalpas", "InternetBankieren", "TransactieKosten", "CreditCardkosten", "RenteBetaalrekening",
    "RenteSpaarrekening", "Afromen", "TotaleKosten", "TotaleKostenJaar1", "TotaleKostenJaar2",
};

const QString kVerzoekWortel = QStringLiteral("KnabCalculationRequest");
const QString kResultaat = QStringLiteral("resultaat");

// The first child element of that name, namespaces ignored.
QDomElement knabKind(const QDomElement &anOuder, const QString &aNaam)
{
    for (QDomElement e = anOuder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if ((e.localName().isEmpty() ? e.tagName() : e.localName()) == aNaam)
            return e;
    return {};
}

QString knabNaam(const QDomElement &anElement)
{
    return anElement.localName().isEmpty() ? anElement.tagName() : anElement.localName();
}

} // namespace

double KnabGetal(const QString &aTekst)
{
    QString tekst = aTekst.trimmed();
    // The service writes either separator; both become the point that
    // QString::toDouble reads in every locale.
    if (const qsizetype komma = tekst.indexOf(QLatin1Char(',')); komma >= 0)
        tekst[komma] = QLatin1Char('.');
    bool ok = false;
    const double waarde = tekst.toDouble(&ok);
    return ok && std::isfinite(waarde) ? waarde : 0.0;
}

// ---- the request ----------------------------------------------------------

TKnabInputdataBase::TKnabInputdataBase(std::span<const char *const> aNamen)
    : fNamen(aNamen), fWaarden(aNamen.size(), 0)
{
}

int TKnabInputdataBase::Euros(double anAmount) { return int(RoundHalfEven(anAmount)); }

QString TKnabInputdataBase::ToXML() const
{
    // Written by hand: the service wants no declaration, no blanks and no
    // line breaks, and the element names need no escaping.
    QString tekst = QLatin1Char('<') + kVerzoekWortel + QLatin1Char('>');
    for (size_t i = 0; i < fNamen.size(); ++i) {
        const QString naam = QString::fromLatin1(fNamen[i]);
        tekst += QLatin1Char('<') + naam + QLatin1Char('>') + QString::number(fWaarden[i]) + QStringLiteral("</") +
                 naam + QLatin1Char('>');
    }
    return tekst + QStringLiteral("</") + kVerzoekWortel + QLatin1Char('>');
}

int TKnabInputdataBase::ReadNumber(const QDomElement &anElement, const QString &aNaam)
{
    const QDomElement e = knabKind(anElement, aNaam);
    if (e.isNull()) {
        Melding += QLatin1Char('<') + aNaam + QStringLiteral("> niet gevonden. ");
        return 0;
    }
    bool ok = false;
    const int waarde = e.text().trimmed().toInt(&ok);
    if (!ok) {
        Melding += QLatin1Char('<') + aNaam + QStringLiteral("> heeft ongeldige waarde. ");
        return 0;
    }
    return waarde;
}

void TKnabInputdataBase::FromNode(const QDomElement &anElement)
{
    for (size_t i = 0; i < fNamen.size(); ++i)
        fWaarden[i] = ReadNumber(anElement, QString::fromLatin1(fNamen[i]));
}

TKnabInputdata::TKnabInputdata() : TKnabInputdataBase(kPriveVerzoek)
{
    SetWaarde(FinancieelPlan, kGeenFinancieelPlan);
}

TKnabZakelijkInputdata::TKnabZakelijkInputdata() : TKnabInputdataBase(kZakelijkVerzoek)
{
    SetWaarde(IsStarter, 1);
}

// ---- the answer -----------------------------------------------------------

TKnabOutBankdataBase::TKnabOutBankdataBase(std::span<const char *const> aNamen)
    : fNamen(aNamen), fGetallen(aNamen.size(), 0.0)
{
}

void TKnabOutBankdataBase::FromNode(const QDomElement &anElement)
{
    if (knabNaam(anElement) != kResultaat)
        return;
    Naam = anElement.attribute(QStringLiteral("naam"));
    for (size_t i = 0; i < fNamen.size(); ++i)
        fGetallen[i] = KnabGetal(knabKind(anElement, QString::fromLatin1(fNamen[i])).text());
    Foutmelding = knabKind(anElement, QStringLiteral("Foutmelding")).text();
    if (const qsizetype hekje = Foutmelding.indexOf(QLatin1Char('#')); hekje >= 0)
        Foutmelding.replace(hekje, 1, QStringLiteral("\r\n"));
}

TKnabOutBankdata::TKnabOutBankdata() : TKnabOutBankdataBase(kPriveResultaat) {}

TKnabZakelijkOutBankdata::TKnabZakelijkOutBankdata() : TKnabOutBankdataBase(kZakelijkResultaat) {}

template <class Bank> bool TKnabUitvoerT<Bank>::FromXML(const QString &aTekst)
{
    fResultaten = {};
    fAantal = 0;
    DatumLaatsteWijziging.clear();
    Foutmelding.clear();
    QDomDocument document;
    if (!document.setContent(aTekst)) {
        Foutmelding = kGeenXml;
        return false;
    }
    const QDomElement wortel = document.documentElement();
    DatumLaatsteWijziging = knabKind(wortel, QStringLiteral("DatumLaatsteWijziging")).text();
    const QDomElement lijst = knabKind(wortel, QStringLiteral("knabresults"));
    // From the first "resultaat" on, every following sibling takes a slot.
    QDomElement e = knabKind(lijst, kResultaat);
    for (; !e.isNull() && fAantal < kSlots; e = e.nextSiblingElement())
        fResultaten[fAantal++].FromNode(e);
    return true;
}

template class TKnabUitvoerT<TKnabOutBankdata>;
template class TKnabUitvoerT<TKnabZakelijkOutBankdata>;
