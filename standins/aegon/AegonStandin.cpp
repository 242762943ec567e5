#include "standins/aegon/AegonStandin.h"

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"

#include <QDate>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace si::aegon {

namespace {

struct DekkingT
{
    const char *naam;
    bool bedrag;
    bool bedragdaaltnaar;
    bool percentage;
    int invoertype;
    int type;
    int volgorde;
};

constexpr DekkingT kDekkingen[] = {
    {"Gelijkblijvend kapitaal. Min 110% fondswaarde", true, false, false, 2, 0, 1},
    {"Fondswaarde bij overlijden", false, false, false, 0, 4, 2},
    {"Gelijkblijvend", true, false, false, 2, 0, 1},
    {"Lineair dalend", true, true, false, 3, 1, 1},
    {"Annuitair dalend", true, false, true, 4, 2, 2},
};

enum SoortT { Sparen, Beleggen, Risico };

struct ProductT
{
    const char *code;
    const char *naam;
    int vorm;
    const char *provisiecode;
    SoortT soort;
    std::vector<int> dekkingen; // indices into kDekkingen
    QStringList klassen;
};

const std::vector<ProductT> &producten()
{
    static const QStringList alleKlassen = {QStringLiteral("3-Klassen A"), QStringLiteral("3-Klassen B"),
                                            QStringLiteral("7-Klassen A"), QStringLiteral("7-Klassen B")};
    static const std::vector<ProductT> theProducten = {
        {"AEGSPR", "AEGON SpaarHypotheek Verzekering", 2, "0.0;0", Sparen, {2}, alleKlassen},
        {"AEGLLW", "AEGON Levensloop Wonen Verzekering", 1, "0.0;0", Beleggen, {0, 1}, alleKlassen},
        {"AEGLLH", "AEGON Levensloop Hypotheek Verzekering", 1, "0.0;0", Sparen, {0}, alleKlassen},
        {"AEGLHV", "AEGON LevenHypotheek Verzekering", 1, "0.0;0", Sparen, {0}, alleKlassen},
        {"AEGVBW", "AEGON Verzekeren en Beleggen Wonen (oud)", 1, "0.0;0", Beleggen, {0, 1}, alleKlassen},
        {"AEGVBWG", "AEGON Verzekeren en Beleggen Wonen", 1, "0.0;0", Beleggen, {1}, alleKlassen},
        {"AEGVBWHYP", "AEGON Verzekeren en Beleggen Wonen (hyp)", 1, "0.0;0", Beleggen, {0, 1}, alleKlassen},
        {"AEGVBWGHYP", "AEGON Verzekeren en Beleggen Wonen met garantie (hyp)", 1, "0.0;0", Beleggen, {1},
         alleKlassen},
        {"AEGOVR_OUD", "AEGON OverlijdensrisicoVerzekering Uitgebreid", 4, "0;0", Risico, {2, 3, 4},
         {QStringLiteral("3-Klassen A"), QStringLiteral("3-Klassen B")}},
        {"AEGOVR", "AEGON Overlijdensrisicoverzekering", 4, "0;0", Risico, {2, 3, 4},
         {QStringLiteral("3-Klassen A")}},
    };
    return theProducten;
}

const ProductT *zoekProduct(const QString &aCode)
{
    for (const ProductT &p : producten())
        if (aCode == QLatin1String(p.code))
            return &p;
    return nullptr;
}

std::vector<int> situaties(SoortT aSoort)
{
    switch (aSoort) {
    case Sparen:
        return {8, 9, 12};
    case Beleggen:
        return {1, 2, 3, 8, 9, 12};
    case Risico:
        return {8};
    }
    return {};
}

const QStringList &fondsen()
{
    static const QStringList theFondsen = {QStringLiteral("Aegon Mixfonds"), QStringLiteral("Aegon Obligatiefonds"),
                                           QStringLiteral("Aegon Aandelenfonds")};
    return theFondsen;
}

QString janee(bool aWaarde)
{
    return aWaarde ? QStringLiteral("true") : QStringLiteral("false");
}

QString foutAntwoord(const QString &aTekst)
{
    QString tekst;
    QXmlStreamWriter xml(&tekst);
    xml.writeStartElement(QStringLiteral("qdw"));
    xml.writeTextElement(QStringLiteral("error"), aTekst);
    xml.writeEndElement();
    return tekst;
}

int termijnenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return 4;
    case 4:
        return 2;
    case 5:
        return 1;
    default:
        return 12;
    }
}

// The risk cover of one insured person as the method prices it; none for a
// cover without an insured amount.
std::optional<si::DekkingT> risicoDekking(const XmlKnoopT &aVerzekerde, int aMaanden)
{
    const QString methode = aVerzekerde.waarde(QStringLiteral("orvdekkingsmethode"));
    si::DekkingT d;
    d.bedrag = aVerzekerde.getal(QStringLiteral("orvbedrag"));
    d.maanden = aMaanden;
    if (methode == QLatin1String("Lineair dalend")) {
        d.verloop = VerloopT::Lineair;
        d.eindbedrag = aVerzekerde.getal(QStringLiteral("orvbedragdaaltnaar"));
    } else if (methode == QLatin1String("Annuitair dalend")) {
        d.verloop = VerloopT::Annuitair;
        d.rente = aVerzekerde.getal(QStringLiteral("orvpercentage"));
    } else if (methode == QLatin1String("Fondswaarde bij overlijden") || d.bedrag <= 0) {
        return std::nullopt;
    }
    return d;
}

struct UitkomstT
{
    double premie = 0;       // per term, risk included
    double premieWissel = 0; // per term, risk included
    double kapitaal = 0;
    double storting = 0;     // the initial deposit, brought-in value included
    double verhouding = 1;
    std::vector<BetalingT> spaarBetalingen; // savings payments and the deposit
    double risicoPerJaar = 0;
};

void schrijfJaar(QXmlStreamWriter &xml, const QString &aNaam, int aJaar, const std::vector<BetalingT> &aBetalingen,
                 int aMaand, int aEinde, double aKeuze, double aBetaald)
{
    xml.writeStartElement(aNaam);
    xml.writeTextElement(QStringLiteral("jaar"), QString::number(aJaar));
    const double keuze = waarde(aBetalingen, aKeuze, aMaand);
    xml.writeTextElement(QStringLiteral("eindkapitaalbijpremievrijmaken"), bedrag(keuze * groei(aKeuze, aEinde - aMaand)));
    xml.writeTextElement(QStringLiteral("kapitaalbijhistorischfondsrendement"),
                         bedrag(waarde(aBetalingen, kRendementHistorisch, aMaand)));
    xml.writeTextElement(QStringLiteral("kapitaalbijkeuzerendement"), bedrag(keuze));
    xml.writeTextElement(QStringLiteral("kapitaalbij4procentrendement"),
                         bedrag(waarde(aBetalingen, kRendementStandaard, aMaand)));
    xml.writeTextElement(QStringLiteral("kapitaalbijpessimistischrendement"),
                         bedrag(waarde(aBetalingen, kRendementPessimistisch, aMaand)));
    xml.writeTextElement(QStringLiteral("restantdepotbedrag"), bedrag(0));
    xml.writeTextElement(QStringLiteral("sombetaaldepremies"), bedrag(aBetaald));
    xml.writeEndElement();
}

} // namespace

QString metaInfo(const QString &aProductCode)
{
    const ProductT *product = zoekProduct(aProductCode);
    QString tekst;
    QXmlStreamWriter xml(&tekst);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("qdw"));
    xml.writeStartElement(QStringLiteral("Metainfo"));
    xml.writeTextElement(QStringLiteral("Versie"), versie(QLatin1String(kComponent)));
    xml.writeTextElement(QStringLiteral("MaatschappijID"), QStringLiteral("128"));
    xml.writeTextElement(QStringLiteral("MaatschappijNaam"), QStringLiteral("Aegon Verzekeringen"));
    if (product) {
        xml.writeTextElement(QStringLiteral("VerzekeringsVorm"), QString::number(product->vorm));
        xml.writeTextElement(QStringLiteral("VerzekeringsCode"), QLatin1String(product->code));
        xml.writeTextElement(QStringLiteral("VerzekeringsNaam"), QLatin1String(product->naam));
        xml.writeTextElement(QStringLiteral("PremiedepotMogelijk"), janee(product->soort != Risico));
        xml.writeTextElement(QStringLiteral("AantalMogelijkeVerzekerden"), QStringLiteral("2"));
        xml.writeStartElement(QStringLiteral("Premietermijnen"));
        for (int t : {1, 3, 4, 5})
            xml.writeTextElement(QStringLiteral("Premietermijn"), QString::number(t));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Beroepsklasses"));
        for (const QString &k : product->klassen)
            xml.writeTextElement(QStringLiteral("Beroepsklasse"), k);
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("ProvisieCodes"));
        xml.writeTextElement(QStringLiteral("ProvisieCode"), QLatin1String(product->provisiecode));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("UitgangsPosities"));
        for (int s : situaties(product->soort))
            xml.writeTextElement(QStringLiteral("UitgangsPositie"), QString::number(s));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Risicodekkingen"));
        for (int i : product->dekkingen) {
            const DekkingT &d = kDekkingen[i];
            xml.writeStartElement(QStringLiteral("Risicodekking"));
            xml.writeTextElement(QStringLiteral("naam"), QString::fromUtf8(d.naam));
            xml.writeTextElement(QStringLiteral("bedrag"), janee(d.bedrag));
            xml.writeTextElement(QStringLiteral("bedragdaaltnaar"), janee(d.bedragdaaltnaar));
            xml.writeTextElement(QStringLiteral("percentage"), janee(d.percentage));
            xml.writeTextElement(QStringLiteral("dekkinginvoertype"), QString::number(d.invoertype));
            xml.writeTextElement(QStringLiteral("dekkingtype"), QString::number(d.type));
            xml.writeTextElement(QStringLiteral("volgorde"), QString::number(d.volgorde));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("Fondsen"));
        if (product->soort == Beleggen)
            for (const QString &f : fondsen())
                xml.writeTextElement(QStringLiteral("Fonds"), f);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return tekst;
}

QString bereken(const QString &anInvoer, ScenarioT aScenario)
{
    const QString component = QLatin1String(kComponent);
    switch (aScenario) {
    case ScenarioT::Weigering:
        return foutAntwoord(weigeringTekst(component));
    case ScenarioT::Leeg:
        return QString();
    case ScenarioT::TeLang:
        return QStringLiteral("<qdw><!--") + QString(4 << 20, u'x') + QStringLiteral("--></qdw>");
    default:
        break;
    }
    const std::optional<XmlKnoopT> invoer = XmlKnoopT::lees(anInvoer);
    if (!invoer || invoer->naam != QLatin1String("qdw"))
        return foutAntwoord(QStringLiteral("Demonstratie: de invoer kan niet worden gelezen."));
    const QString code = invoer->waarde(QStringLiteral("verzekeringguid"));
    const ProductT *product = zoekProduct(code);
    if (!product)
        return foutAntwoord(QStringLiteral("Demonstratie: onbekend product %1.").arg(code));

    const int maanden = invoer->geheel(QStringLiteral("looptijdmaanden"));
    if (maanden <= 0)
        return foutAntwoord(QStringLiteral("De looptijd ontbreekt."));
    int premieMaanden = invoer->geheel(QStringLiteral("looptijdpremiemaanden"));
    if (premieMaanden <= 0 || premieMaanden > maanden)
        premieMaanden = maanden;
    const int termijnen = termijnenPerJaar(invoer->geheel(QStringLiteral("premietermijn")));
    const QDate aanvang = QDate::fromString(invoer->waarde(QStringLiteral("aanvangsdatum")), Qt::ISODate);

    // The risk premium of the covers, person by person; the end age at most 75.
    UitkomstT u;
    const XmlKnoopT *verzekerden = invoer->kind(QStringLiteral("verzekerden"));
    for (const XmlKnoopT *v : verzekerden ? verzekerden->alle(QStringLiteral("verzekerde"))
                                          : std::vector<const XmlKnoopT *>{}) {
        const QDate geboorte = QDate::fromString(v->waarde(QStringLiteral("geboortedatum")), Qt::ISODate);
        PersoonT persoon;
        if (geboorte.isValid() && aanvang.isValid())
            persoon.leeftijd = geboorte.daysTo(aanvang) / 365.25;
        persoon.vrouw = v->waarde(QStringLiteral("geslacht")) == QLatin1String("v");
        persoon.roker = v->janee(QStringLiteral("roker"));
        if (persoon.leeftijd + maanden / 12.0 > 75)
            return foutAntwoord(QStringLiteral("De eindleeftijd van een verzekerde mag niet hoger zijn dan 75 jaar."));
        if (const std::optional<si::DekkingT> dekking = risicoDekking(*v, maanden))
            u.risicoPerJaar += risicoJaarpremie(persoon, *dekking, premieMaanden);
    }
    const double risicoPerTermijn = u.risicoPerJaar / termijnen;

    const double rendement = invoer->getal(QStringLiteral("rendement"));
    const double doel = invoer->getal(QStringLiteral("doelkapitaal"));
    const double storting =
        invoer->getal(QStringLiteral("aanvangsstorting")) + invoer->getal(QStringLiteral("ingebrachtafkoopwaarde"));
    const double premie = invoer->getal(QStringLiteral("premie"));
    const double verhouding = invoer->getal(QStringLiteral("premieverhouding"));
    const int hoogJaren = invoer->geheel(QStringLiteral("aantal_jaar_premie_wissel"));
    const int situatie = invoer->geheel(QStringLiteral("uitgangssituatie"));

    if (product->soort == Risico) {
        u.premie = risicoPerTermijn;
    } else {
        // The savings plan of a low savings premium per term (the risk
        // premium comes on top): the high premium of the first years and the
        // initial deposit as the situation gives them. The capital is linear
        // in the low premium, so a target is reached by one division.
        const std::vector<int> maandenVanBetaling = betaalMaanden(termijnen, premieMaanden);
        double hoog = 0;   // the high total premium's ratio to the low one (0: none)
        int jarenHoog = 0;
        bool depotUitVerhouding = false;
        double d = 0;
        double laag = 0;
        switch (situatie) {
        case 1:
        case 2:
        case 3:
            laag = std::max(0.0, premie - risicoPerTermijn);
            d = situatie == 2 ? storting : 0;
            if (situatie == 3 && premie > 0) {
                hoog = invoer->getal(QStringLiteral("premie_wissel")) / premie;
                jarenHoog = hoogJaren;
            }
            break;
        case 8:
        case 9:
            d = situatie == 9 ? storting : 0;
            break;
        case 12:
            depotUitVerhouding = true;
            break;
        case 13:
            hoog = verhouding;
            jarenHoog = std::max(1, hoogJaren);
            break;
        default:
            return foutAntwoord(
                QStringLiteral("Demonstratie: uitgangssituatie %1 wordt niet ondersteund.").arg(situatie));
        }
        if ((situatie == 12 || situatie == 13) && verhouding < 1)
            return foutAntwoord(QStringLiteral("De premieverhouding moet minimaal 1 zijn."));
        const auto plan = [&](double aLaag) {
            std::vector<BetalingT> betalingen;
            for (int m : maandenVanBetaling) {
                const bool isHoog = hoog > 0 && m < 12 * jarenHoog;
                betalingen.push_back({m, isHoog ? hoog * (aLaag + risicoPerTermijn) - risicoPerTermijn : aLaag});
            }
            // With a ratio the deposit is (ratio - 1) yearly total premiums.
            const double deposito = depotUitVerhouding ? (verhouding - 1) * termijnen * (aLaag + risicoPerTermijn) : d;
            if (deposito > 0)
                betalingen.push_back({0, deposito});
            return betalingen;
        };
        if (situatie >= 8) {
            if (doel <= 0)
                return foutAntwoord(QStringLiteral("Er is geen doelkapitaal opgegeven."));
            const double zonder = waarde(plan(0), rendement, maanden);
            const double perEuro = waarde(plan(1), rendement, maanden) - zonder;
            laag = std::max(0.0, (doel - zonder) / perEuro);
        }
        u.spaarBetalingen = plan(laag);
        u.storting = depotUitVerhouding ? (verhouding - 1) * termijnen * (laag + risicoPerTermijn) : d;
        u.premie = laag + risicoPerTermijn;
        u.premieWissel = hoog > 0 && jarenHoog > 0 ? hoog * u.premie : 0;
        u.kapitaal = waarde(u.spaarBetalingen, rendement, maanden);
        const double jaarLaag = u.premie * termijnen;
        u.verhouding = jaarLaag > 0 ? ((u.premieWissel > 0 ? u.premieWissel : u.premie) * termijnen + u.storting) / jaarLaag
                                    : 1;
    }

    // The answer.
    QString tekst;
    QXmlStreamWriter xml(&tekst);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("qdw"));
    if (aScenario != ScenarioT::Ontbrekend)
        xml.writeTextElement(QStringLiteral("premie"), bedrag(u.premie));
    xml.writeTextElement(QStringLiteral("PremieWissel"), bedrag(u.premieWissel));
    xml.writeTextElement(QStringLiteral("Kapitaal"), bedrag(u.kapitaal));
    xml.writeTextElement(QStringLiteral("AanvangsStorting"), bedrag(u.storting));
    xml.writeTextElement(QStringLiteral("ProductRendementHistorisch"), bedrag(kRendementHistorisch - 0.5));
    xml.writeTextElement(QStringLiteral("ProductRendement4bruto"), bedrag(kRendementStandaard - 0.5));
    xml.writeTextElement(QStringLiteral("ProductRendementKeuze"), bedrag(rendement - 0.5));
    xml.writeTextElement(QStringLiteral("ProductRendementPessimistisch"), bedrag(kRendementPessimistisch - 0.5));
    xml.writeTextElement(QStringLiteral("HoogLaagVerhouding"), bedrag(u.verhouding));
    xml.writeTextElement(QStringLiteral("GarantieKapitaal"), bedrag(0));
    xml.writeTextElement(QStringLiteral("RekenmoduleVersie"), versie(component));

    const XmlKnoopT *depotInvoer = invoer->kind(QStringLiteral("premiedepot"));
    xml.writeStartElement(QStringLiteral("depot"));
    if (depotInvoer && depotInvoer->janee(QStringLiteral("depot_aanwezig"))) {
        // The deposit that pays the premiums of its term, discounted at its rate.
        const int duur = std::min(premieMaanden, std::max(0, depotInvoer->geheel(QStringLiteral("looptijdmaanden"))));
        const double rente = depotInvoer->getal(QStringLiteral("rente"));
        double contant = 0;
        for (int m : betaalMaanden(termijnen, duur))
            contant += u.premie / groei(rente, m);
        xml.writeTextElement(QStringLiteral("DepotBedrag"), bedrag(contant));
        xml.writeTextElement(QStringLiteral("DepotPremie"), bedrag(u.premie));
        xml.writeTextElement(QStringLiteral("DepotDuurMaanden"), QString::number(duur));
    }
    xml.writeEndElement();

    const int jaren = (maanden + 11) / 12;
    double kosten = 0;
    for (const BetalingT &b : u.spaarBetalingen)
        kosten += b.bedrag * kKosten;
    for (const char *naam : {"VerzPremieCumHistorisch", "VerzPremieCum4bruto", "VerzPremieCumKeuze",
                             "VerzPremieCumPessimistisch"})
        xml.writeTextElement(QLatin1String(naam), bedrag(u.risicoPerJaar * std::min(jaren, (premieMaanden + 11) / 12)));
    for (const char *naam : {"OverigKostenCumHistorisch", "OverigKostenCum4bruto", "OverigKostenCumKeuze",
                             "OverigKostenCumPessimistisch"})
        xml.writeTextElement(QLatin1String(naam), bedrag(kosten));

    // The premiums paid up to the end of a year: savings payments, deposit and
    // the risk premium of the premium-paying terms.
    const auto betaald = [&](int aMaand) {
        double som = 0;
        for (const BetalingT &b : u.spaarBetalingen)
            if (b.maand < aMaand)
                som += b.bedrag;
        for (int m : betaalMaanden(termijnen, premieMaanden))
            if (m < aMaand)
                som += risicoPerTermijn;
        return som;
    };
    xml.writeStartElement(QStringLiteral("jaarresultaten"));
    for (int jaar = 1; jaar <= jaren; ++jaar) {
        const int maand = std::min(12 * jaar, maanden);
        schrijfJaar(xml, QStringLiteral("jaarresultaat"), jaar, u.spaarBetalingen, maand, maanden, rendement,
                    betaald(maand));
    }
    xml.writeEndElement();
    schrijfJaar(xml, QStringLiteral("einddatumresultaat"), jaren, u.spaarBetalingen, maanden, maanden, rendement,
                betaald(maanden));

    xml.writeStartElement(QStringLiteral("fondsen"));
    const XmlKnoopT *fondsInvoer = invoer->kind(QStringLiteral("fondsen"));
    for (const XmlKnoopT *f : fondsInvoer ? fondsInvoer->alle(QStringLiteral("fonds"))
                                          : std::vector<const XmlKnoopT *>{}) {
        const double deel = f->getal(QStringLiteral("deelname")) / 100;
        xml.writeStartElement(QStringLiteral("fonds"));
        xml.writeTextElement(QStringLiteral("naam"), f->waarde(QStringLiteral("naam")));
        xml.writeTextElement(QStringLiteral("kapitaalhistorischrendement"),
                             bedrag(deel * waarde(u.spaarBetalingen, kRendementHistorisch, maanden)));
        xml.writeTextElement(QStringLiteral("kapitaal4brutorendement"),
                             bedrag(deel * waarde(u.spaarBetalingen, kRendementStandaard, maanden)));
        xml.writeTextElement(QStringLiteral("kapitaalkeuzerendement"), bedrag(deel * u.kapitaal));
        xml.writeTextElement(QStringLiteral("kapitaalpessimistischrendement"),
                             bedrag(deel * waarde(u.spaarBetalingen, kRendementPessimistisch, maanden)));
        xml.writeTextElement(QStringLiteral("nettorendementpessimistisch"), bedrag(kRendementPessimistisch - 0.5));
        xml.writeTextElement(QStringLiteral("nettorendement4bruto"), bedrag(kRendementStandaard - 0.5));
        xml.writeTextElement(QStringLiteral("nettorendementhistorisch"), bedrag(kRendementHistorisch - 0.5));
        xml.writeTextElement(QStringLiteral("nettorendementkeuze"), bedrag(rendement - 0.5));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("uitvoerspecifiek"));
    xml.writeTextElement(QStringLiteral("GeldigheidsDatumBB"), QStringLiteral("31-12-2026"));
    xml.writeTextElement(QStringLiteral("kostenprk"), bedrag(kosten));
    xml.writeTextElement(QStringLiteral("kosteneks"), bedrag(0));
    xml.writeTextElement(QStringLiteral("kostendla"), bedrag(0));
    xml.writeEndElement();
    xml.writeEndElement();
    return tekst;
}

} // namespace si::aegon
