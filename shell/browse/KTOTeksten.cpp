#include "shell/browse/KTOTeksten.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"

#include <QDate>

namespace ktotekst {

KTOPersoonT persoonVan(const PersoonsGegevensFieldT &p)
{
    return {p.Voornaam.getValue(), p.Voorvoegsel.getValue(), p.Achternaam.getValue(),
            p.Geslacht.isNull() ? -1 : int(p.Geslacht.getValue()), p.HOEMailAdres.getValue().trimmed()};
}

QString titel(const KTOPersoonT &aPersoon, bool aKleineLetter)
{
    QString t;
    if (aPersoon.Geslacht == 0)
        t = QStringLiteral("Dhr");
    else if (aPersoon.Geslacht == 1)
        t = QStringLiteral("Mevr");
    return aKleineLetter ? t.toLower() : t;
}

// The prefix (with its blank) and the surname after a title.
QString achternaamDeel(const KTOPersoonT &aPersoon)
{
    QString t;
    if (!aPersoon.Voorvoegsel.trimmed().isEmpty())
        t += QLatin1Char(' ') + aPersoon.Voorvoegsel.trimmed();
    return t + QLatin1Char(' ') + aPersoon.Achternaam.trimmed();
}

} // namespace ktotekst

KTOHuishoudenT KTOHuishoudenVan(const NewDossierDataT &aDossier)
{
    const AnalyseAlgemeenDataT &alg = aDossier.HuidigeSituatie.getObject().AlgemeneGegevens.getAnalyseAlgemeen();
    KTOHuishoudenT h;
    h.client = ktotekst::persoonVan(alg.ClientGegevens);
    h.partner = ktotekst::persoonVan(alg.PartnerGegevens);
    h.heeftPartner = alg.heeftPartner();
    h.burgerlijkeStaat = alg.BurgerlijkeStaat.isNull() ? 2 : int(alg.BurgerlijkeStaat.getValue());
    return h;
}

QString KTOVolledigeNaam(const KTOPersoonT &p)
{
    QString naam = p.Voornaam.trimmed();
    for (const QString &deel : {p.Voorvoegsel.trimmed(), p.Achternaam.trimmed()})
        if (!deel.isEmpty())
            naam += QLatin1Char(' ') + deel;
    return naam;
}

QString KTOAanhef(const KTOPersoonT &aPersoon, bool aKleineLetter)
{
    // Without a title the text starts at the prefix or the surname.
    return (ktotekst::titel(aPersoon, aKleineLetter) + ktotekst::achternaamDeel(aPersoon)).trimmed();
}

QString KTOAanhefHuishouden(const KTOHuishoudenT &h)
{
    if (h.burgerlijkeStaat == 0 || h.burgerlijkeStaat == 1) {
        const QString partner = ktotekst::titel(h.partner, true);
        QString t = ktotekst::titel(h.client, false);
        if (!partner.isEmpty())
            t += (t.isEmpty() ? QString() : QStringLiteral(" en ")) + partner;
        return (t + ktotekst::achternaamDeel(h.client)).trimmed();
    }
    QString t = KTOAanhef(h.client);
    if (!BurgerlijkeStaatZonderPartner(h.burgerlijkeStaat)) {
        const QString partner = KTOAanhef(h.partner, true);
        if (!partner.isEmpty())
            t += (t.isEmpty() ? QString() : QStringLiteral(" en ")) + partner;
    }
    return t;
}

KTOVerzendDoelT KTOVerzendDoel(const KTOHuishoudenT &h, KTOGerichtAanT aGerichtAan)
{
    KTOVerzendDoelT doel;
    switch (aGerichtAan) {
    case KTOGerichtAanT::Client:
        doel = {h.client.Email, KTOAanhef(h.client)};
        break;
    case KTOGerichtAanT::Partner:
        doel = {h.partner.Email, KTOAanhef(h.partner)};
        break;
    case KTOGerichtAanT::Beiden:
        doel = {h.client.Email.isEmpty() ? h.partner.Email : h.client.Email, KTOAanhefHuishouden(h)};
        break;
    }
    if (doel.aanhef.trimmed().isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen naam bekend!"));
    if (doel.email.trimmed().isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen emailadres bekend!"));
    return doel;
}

KTOGerichtAanT KTOStandaardKeuze(const KTOHuishoudenT &h)
{
    if (h.heeftPartner)
        return KTOGerichtAanT::Beiden;
    if (h.client.Email.isEmpty() && !h.partner.Email.isEmpty())
        return KTOGerichtAanT::Partner;
    return KTOGerichtAanT::Client;
}

QString KTOVerzendTypeTekst(VerzendTypeT aType)
{
    switch (aType) {
    case VerzendTypeT::vtEventDriven:
        return QStringLiteral("Event");
    case VerzendTypeT::vtPeriodiek:
        return QStringLiteral("Periodiek");
    case VerzendTypeT::onbekend:
        break;
    }
    return QStringLiteral("(onbekend)");
}

std::vector<KTOHistorieRijT> KTOHistorieRijen(const VerzendHistorieLijstT &aLijst, const QString &aBestemming)
{
    std::vector<KTOHistorieRijT> rijen;
    for (const VerzendHistorieT &h : aLijst) {
        const OnderzoekT &o = h.Onderzoek;
        rijen.push_back({{h.Datum.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")), aBestemming,
                          KTOVerzendTypeTekst(h.VerzendType), QString::number(o.ID), o.Naam, o.Context,
                          o.Bedrijfsnaam, o.Positionering},
                         h});
    }
    return rijen;
}

std::vector<KTOHistorieAdresT> KTOHistorieAdressen(const KTOHuishoudenT &h)
{
    std::vector<KTOHistorieAdresT> adressen;
    if (!h.client.Email.isEmpty())
        adressen.push_back({h.client.Email, QStringLiteral("Cliënt")});
    if (h.heeftPartner && !h.partner.Email.isEmpty() &&
        h.partner.Email.compare(h.client.Email, Qt::CaseInsensitive) != 0)
        adressen.push_back({h.partner.Email, QStringLiteral("Partner")});
    return adressen;
}

QString KTOOnderzoekItem(const OnderzoekT &o)
{
    return QStringLiteral("[%1] %2").arg(o.ID).arg(o.Naam);
}

QString KTOVerstuurdTekst(int anId, const QString &anAanhef, const QString &anAntwoord)
{
    return QStringLiteral("Onderzoek #%1 is verstuurd naar \"%2\"\r\n\r\n").arg(anId).arg(anAanhef) + anAntwoord;
}

QString KTOVerzendFoutTekst(const QString &aKlasse, const QString &aMelding)
{
    return QStringLiteral("Fout bij versturen van onderzoek!\r\nMelding: [") + aKlasse + QStringLiteral("] ") +
           aMelding;
}

QString KTOResultatenBestandsnaam(const QDate &aDatum)
{
    return QStringLiteral("KTO Resultaten - %1.zip").arg(aDatum.toString(QStringLiteral("yyyyMMdd")));
}
