#include "standins/sarvelcrm/SarvelCrm.h"

#include <QXmlStreamWriter>

namespace {

struct PersoonT
{
    const char *volledigeNaam, *geslacht, *voorletters, *voornaam, *achternaam, *geboortedatum, *staat,
        *identiteit, *opleiding, *beroep, *email;
};

struct AdresT
{
    const char *type, *straat, *huisnummer, *toevoeging, *postcode, *woonplaats, *bouwjaar;
};

struct RelatieT
{
    const char *id, *naam, *adviseur;
    std::initializer_list<PersoonT> personen;
    std::initializer_list<AdresT> adressen;
};

const RelatieT kRelaties[] = {
    {"1001", "Referentie", "Demonstratie adviseur",
     {{"Kees Referentie", "Man", "K.", "Kees", "Referentie", "1986-06-01T00:00:00", "Gehuwd(gemeenschap van goederen)",
       "Paspoort", "HBO", "Projectleider", "kees@referentie.demo"},
      {"Anna Referentie", "Vrouw", "A.", "Anna", "Referentie", "1988-03-01T00:00:00",
       "Gehuwd(gemeenschap van goederen)", "Europese identiteitskaart", "MBO", "Verpleegkundige",
       "anna@referentie.demo"}},
     {{"Woonadres", "Dorpsstraat", "12", "", "3511AB", "Utrecht", ""},
      {"Onderpand", "Kerkstraat", "1", "A", "3512CD", "Utrecht", "1998"}}},
    {"1002", "Bakker", "Demonstratie adviseur",
     {{"Jan Bakker", "Man", "J.", "Jan", "Bakker", "1975-11-20", "Alleenstaand", "Rijbewijs", "WO", "Jurist", ""}},
     {{"Woonadres", "Molenweg", "7", "", "1234AB", "Amersfoort", ""}}},
    {"1003", "Familie Smit", "Demonstratie adviseur",
     {{"Piet Smit", "Man", "P.", "Piet", "Smit", "1970-01-01", "Ongehuwd", "", "", "", ""},
      {"Marie Smit", "Vrouw", "M.", "Marie", "Smit", "1972-02-02", "Ongehuwd", "", "", "", ""},
      {"Sanne Smit", "Vrouw", "S.", "Sanne", "Smit", "2001-05-17", "Alleenstaand", "", "", "", ""}},
     {{"Woonadres", "Laan", "3", "", "2000AA", "Haarlem", ""}}},
};

void element(QXmlStreamWriter &aSchrijver, const char *aNaam, const char *aTekst)
{
    aSchrijver.writeTextElement(QString::fromLatin1(aNaam), QString::fromUtf8(aTekst));
}

void schrijf(QXmlStreamWriter &w, const RelatieT &r)
{
    w.writeStartElement(QStringLiteral("Relatie"));
    element(w, "Id", r.id);
    element(w, "Naam", r.naam);
    element(w, "Adviseur", r.adviseur);
    w.writeStartElement(QStringLiteral("Personen"));
    int n = 0;
    for (const PersoonT &p : r.personen) {
        w.writeStartElement(QStringLiteral("Persoon"));
        w.writeTextElement(QStringLiteral("Id"), QString::fromLatin1(r.id) + QLatin1Char('-') + QString::number(++n));
        element(w, "VolledigeNaam", p.volledigeNaam);
        element(w, "Geslacht", p.geslacht);
        element(w, "Voorletters", p.voorletters);
        element(w, "Voornaam", p.voornaam);
        element(w, "Achternaam", p.achternaam);
        element(w, "Nationaliteit", "Nederlandse");
        element(w, "EmailAdres1", p.email);
        element(w, "Geboortedatum", p.geboortedatum);
        element(w, "BurgerlijkeStaat", p.staat);
        element(w, "Identiteitsbewijs", p.identiteit);
        element(w, "HoogstAfgerondeOpleiding", p.opleiding);
        element(w, "Beroep", p.beroep);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Adressen"));
    n = 0;
    for (const AdresT &a : r.adressen) {
        w.writeStartElement(QStringLiteral("Adres"));
        w.writeTextElement(QStringLiteral("Id"), QString::number(++n));
        element(w, "Type", a.type);
        element(w, "Straat", a.straat);
        element(w, "Huisnummer", a.huisnummer);
        element(w, "Toevoeging", a.toevoeging);
        element(w, "Postcode", a.postcode);
        element(w, "Woonplaats", a.woonplaats);
        element(w, "Land", "Nederland");
        element(w, "LandISO", "NL");
        element(w, "Bouwjaar", a.bouwjaar);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
}

} // namespace

namespace si::sarvelcrm {

QString antwoord(const QStringList &anArgumenten)
{
    const bool opNaam = anArgumenten.size() >= 3 && anArgumenten.at(0) == QLatin1String("R")
                     && anArgumenten.at(1) == QLatin1String("Naam") && anArgumenten.at(2) == QLatin1String("C");
    const QString tekst = opNaam ? anArgumenten.mid(3).join(QLatin1Char(' ')) : QString();
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Relaties"));
    if (opNaam)
        for (const RelatieT &r : kRelaties)
            if (QString::fromUtf8(r.naam).contains(tekst, Qt::CaseInsensitive))
                schrijf(w, r);
    w.writeEndElement();
    w.writeEndDocument();
    return QLatin1Char('?') + xml;
}

} // namespace si::sarvelcrm
