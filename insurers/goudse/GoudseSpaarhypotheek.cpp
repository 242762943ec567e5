#include "insurers/goudse/GoudseSpaarhypotheek.h"

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/SoapKlant.h"

namespace goudse {

namespace {

using soap::WaardeT;

const QString kNs = QLatin1String(kTypenNs);

WaardeT shDatum(const char *aNaam, const QDate &aDatum)
{
    return WaardeT::xsd(QLatin1String(aNaam), aDatum.toString(Qt::ISODate), QStringLiteral("date"));
}

WaardeT shGetal(const char *aNaam, double aWaarde)
{
    return WaardeT::xsd(QLatin1String(aNaam), xmlGetal(aWaarde), QStringLiteral("double"));
}

WaardeT shTekst(const char *aNaam, const QString &aTekst)
{
    return WaardeT::xsd(QLatin1String(aNaam), aTekst, QStringLiteral("string"));
}

QDate shLeesDatum(const QDomElement &e)
{
    // A date or a date-time; only the date counts.
    return QDate::fromString(e.text().trimmed().left(10), Qt::ISODate);
}

std::vector<QDomElement> shItems(const QDomElement &aLijst)
{
    std::vector<QDomElement> uit;
    for (QDomElement e = aLijst.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        uit.push_back(e);
    return uit;
}

double shVeld(const QDomElement &aRecord, const char *aNaam)
{
    return soap::getal(soap::kindNaam(aRecord, QLatin1String(aNaam)));
}

} // namespace

QString xmlGetal(double aWaarde)
{
    QString t = QString::number(aWaarde, 'f', 6);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QByteArray berekenVerzoek(const InvoerDataSH &in)
{
    WaardeT verzekerden;
    verzekerden.naam = QStringLiteral("verzekerden");
    verzekerden.typeNs = kNs;
    verzekerden.itemType = QStringLiteral("VerzekerdeSH");
    for (const VerzekerdeSH &v : in.verzekerden)
        verzekerden.voegToe(WaardeT::record(
            QStringLiteral("item"), kNs, QStringLiteral("VerzekerdeSH"),
            {shDatum("geboortedatum", v.geboortedatum), shTekst("sexe", v.sexe),
             shGetal("kapitaalBijOverlijden", v.kapitaalBijOverlijden),
             WaardeT::xsd(QStringLiteral("metPremievrijstellingBijAO"),
                          v.metPremievrijstellingBijAO ? QStringLiteral("true") : QStringLiteral("false"),
                          QStringLiteral("boolean")),
             shTekst("tariefPremievrijstellingBijAO", v.tariefPremievrijstellingBijAO)}));
    const WaardeT invoer = WaardeT::record(
        QStringLiteral("invoer"), kNs, QStringLiteral("InvoerDataSH"),
        {verzekerden, shDatum("ingangsdatum", in.ingangsdatum), shDatum("einddatum", in.einddatum),
         shGetal("aanvangsWaarde", in.aanvangsWaarde), shTekst("termijnCode", in.termijnCode),
         shGetal("eindKapitaal", in.eindKapitaal), shGetal("koopsom", in.koopsom),
         shGetal("factorHoogLaag", in.factorHoogLaag),
         WaardeT::xsd(QStringLiteral("rentevastperiodeVerzekering"), QString::number(in.rentevastperiodeVerzekering),
                      QStringLiteral("int")),
         shGetal("rentepercentageVerzekering", in.rentepercentageVerzekering)});
    return soap::rpcVerzoek(QLatin1String(kSpaarhypotheekNs), QStringLiteral("bereken"), {invoer});
}

UitvoerDataSH leesBerekenAntwoord(const soap::EnvelopAntwoordT &anAntwoord)
{
    // berekenResponse holds one part, the result record.
    const QDomElement r = anAntwoord.resultaat.firstChildElement();
    if (r.isNull())
        throw soap::SoapFoutT(QStringLiteral("Het antwoord van de SpaarSlim-berekening bevat geen resultaat."));
    UitvoerDataSH uit;
    uit.premie = shVeld(r, "premie");
    uit.koopsom = shVeld(r, "koopsom");
    uit.factorHoogLaag = shVeld(r, "factorHoogLaag");
    uit.premiePremievrijstellingBijAO = shVeld(r, "premiePremievrijstellingBijAO");
    uit.foutMelding = soap::kindNaam(r, QStringLiteral("foutMelding")).text();
    for (const QDomElement &e : shItems(soap::kindNaam(r, QStringLiteral("verloop"))))
        uit.verloop.push_back({shLeesDatum(soap::kindNaam(e, QStringLiteral("datum"))), shVeld(e, "somPremies"),
                               shVeld(e, "afkoopWaarde")});
    for (const QDomElement &e : shItems(soap::kindNaam(r, QStringLiteral("extraVerloop")))) {
        ExtraVerloopWaardeSH x;
        x.datum = shLeesDatum(soap::kindNaam(e, QStringLiteral("datum")));
        x.somPremies = shVeld(e, "somPremies");
        x.afkoopWaarde = shVeld(e, "afkoopWaarde");
        x.cumRendementBedrag = shVeld(e, "cumRendementBedrag");
        x.cumRisicoPremies = shVeld(e, "cumRisicoPremies");
        x.cumOverigeKosten = shVeld(e, "cumOverigeKosten");
        x.afkoopKosten = shVeld(e, "afkoopKosten");
        x.nettoRendPercCum = shVeld(e, "nettoRendPercCum");
        uit.extraVerloop.push_back(x);
    }
    return uit;
}

} // namespace goudse
