#include "insurers/aegon/AegonRecords.h"

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"

#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>

namespace {

// ---- Writing -----------------------------------------------------------------------

class SchrijverT
{
public:
    explicit SchrijverT(QString &aTekst) : fXml(&aTekst)
    {
        fXml.setAutoFormatting(true);
        fXml.setAutoFormattingIndent(2);
    }

    void open(const char *aNaam) { fXml.writeStartElement(QLatin1String(aNaam)); }
    void sluit() { fXml.writeEndElement(); }
    void tekst(const char *aNaam, const QString &aWaarde) { fXml.writeTextElement(QLatin1String(aNaam), aWaarde); }
    void getal(const char *aNaam, double aWaarde) { tekst(aNaam, ProgramFormatT::puntAlgemeen(aWaarde)); }
    void geheel(const char *aNaam, int aWaarde) { tekst(aNaam, QString::number(aWaarde)); }
    void janee(const char *aNaam, bool aWaarde)
    {
        tekst(aNaam, aWaarde ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void datum(const char *aNaam, TDateTime aWaarde)
    {
        tekst(aNaam, aWaarde == 0 ? QString() : FormatDateTimeText(QStringLiteral("yyyy/mm/dd"), aWaarde, u'-'));
    }
    void einde() { fXml.writeEndDocument(); }

private:
    QXmlStreamWriter fXml;
};

// ---- Reading ------------------------------------------------------------------------

QDomElement kind(const QDomElement &anOuder, const char *aNaam)
{
    return anOuder.firstChildElement(QLatin1String(aNaam));
}

QString tekst(const QDomElement &anOuder, const char *aNaam)
{
    return kind(anOuder, aNaam).text();
}

double getal(const QDomElement &anOuder, const char *aNaam)
{
    return ProgramFormatT::leesGetalOf0(tekst(anOuder, aNaam));
}

int geheel(const QDomElement &anOuder, const char *aNaam)
{
    const double waarde = getal(anOuder, aNaam);
    return std::isfinite(waarde) && std::abs(waarde) < 2e9 ? int(std::lround(waarde)) : 0;
}

bool janee(const QDomElement &anOuder, const char *aNaam)
{
    const QString waarde = tekst(anOuder, aNaam).trimmed().toLower();
    return waarde == QLatin1String("true") || waarde == QLatin1String("1") || waarde == QLatin1String("ja")
           || waarde == QLatin1String("j") || waarde == QLatin1String("yes");
}

// Every child element of that name in the list element.
std::vector<QDomElement> alle(const QDomElement &aLijst, const char *aNaam)
{
    std::vector<QDomElement> elementen;
    for (QDomElement e = aLijst.firstChildElement(QLatin1String(aNaam)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(aNaam)))
        elementen.push_back(e);
    return elementen;
}

std::optional<QDomElement> wortel(const QString &aTekst, QString *aReden)
{
    QDomDocument document;
    QString fout;
    int regel = 0;
    if (!document.setContent(aTekst, &fout, &regel)) {
        if (aReden)
            *aReden = aTekst.trimmed().isEmpty() ? QStringLiteral("het antwoord is leeg")
                                                 : QStringLiteral("geen geldige XML (regel %1: %2)").arg(regel).arg(fout);
        return std::nullopt;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("qdw")) {
        if (aReden)
            *aReden = QStringLiteral("het hoofdelement is geen qdw");
        return std::nullopt;
    }
    return root;
}

void schrijfJaar(SchrijverT &w, const char *aNaam, const TUitvoerData::JaarresultaatT &r)
{
    w.open(aNaam);
    w.geheel("jaar", r.jaar);
    w.getal("eindkapitaalbijpremievrijmaken", r.eindkapitaalbijpremievrijmaken);
    w.getal("kapitaalbijhistorischfondsrendement", r.kapitaalbijhistorischfondsrendement);
    w.getal("kapitaalbijkeuzerendement", r.kapitaalbijkeuzerendement);
    w.getal("kapitaalbij4procentrendement", r.kapitaalbij4procentrendement);
    w.getal("kapitaalbijpessimistischrendement", r.kapitaalbijpessimistischrendement);
    w.getal("restantdepotbedrag", r.restantdepotbedrag);
    w.getal("sombetaaldepremies", r.sombetaaldepremies);
    w.sluit();
}

TUitvoerData::JaarresultaatT leesJaar(const QDomElement &e)
{
    TUitvoerData::JaarresultaatT r;
    r.jaar = geheel(e, "jaar");
    r.eindkapitaalbijpremievrijmaken = getal(e, "eindkapitaalbijpremievrijmaken");
    r.kapitaalbijhistorischfondsrendement = getal(e, "kapitaalbijhistorischfondsrendement");
    r.kapitaalbijkeuzerendement = getal(e, "kapitaalbijkeuzerendement");
    r.kapitaalbij4procentrendement = getal(e, "kapitaalbij4procentrendement");
    r.kapitaalbijpessimistischrendement = getal(e, "kapitaalbijpessimistischrendement");
    r.restantdepotbedrag = getal(e, "restantdepotbedrag");
    r.sombetaaldepremies = getal(e, "sombetaaldepremies");
    return r;
}

template <class T>
bool bevat(const std::vector<T> &aLijst, const T &aWaarde)
{
    return std::find(aLijst.begin(), aLijst.end(), aWaarde) != aLijst.end();
}

} // namespace

// ---- TInvoerData ------------------------------------------------------------------------

QString TInvoerData::XML() const
{
    QString tekst;
    SchrijverT w(tekst);
    w.open("qdw");
    w.tekst("session_id", session_id);
    w.geheel("aantalverzekerden", aantalverzekerden);
    w.geheel("aantalfondsen", aantalfondsen);
    w.tekst("verzekeringguid", verzekeringguid);
    w.geheel("uitgangssituatie", uitgangssituatie);
    w.datum("aanvangsdatum", aanvangsdatum);
    w.getal("rendement", rendement);
    w.getal("doelkapitaal", doelkapitaal);
    w.geheel("premietermijn", premietermijn);
    w.geheel("looptijdmaanden", looptijdmaanden);
    w.geheel("looptijdpremiemaanden", looptijdpremiemaanden);
    w.getal("premie", premie);
    w.getal("aanvangsstorting", aanvangsstorting);
    w.getal("ingebrachtafkoopwaarde", ingebrachtafkoopwaarde);
    w.janee("fiscaalingebrachtafkoopwaarde", fiscaalingebrachtafkoopwaarde);
    w.getal("premie_wissel", premie_wissel);
    w.getal("premieverhouding", premieverhouding);
    w.geheel("aantal_jaar_premie_wissel", aantal_jaar_premie_wissel);
    w.janee("is_kew", is_kew);
    w.getal("garantiekapitaal", garantiekapitaal);
    w.getal("spaarkapitaal", spaarkapitaal);
    w.open("premiedepot");
    w.janee("depot_aanwezig", premiedepot.depot_aanwezig);
    w.getal("bedrag", premiedepot.bedrag);
    w.getal("rente", premiedepot.rente);
    w.getal("premie", premiedepot.premie);
    w.geheel("soort", premiedepot.soort);
    w.geheel("looptijdmaanden", premiedepot.looptijdmaanden);
    w.sluit();
    w.open("hypotheek");
    w.janee("hypotheekaanwezig", hypotheek.hypotheekaanwezig);
    w.getal("rente", hypotheek.rente);
    w.getal("leningbedrag", hypotheek.leningbedrag);
    w.geheel("looptijdmaanden", hypotheek.looptijdmaanden);
    w.janee("nhg", hypotheek.nhg);
    w.sluit();
    w.tekst("provisiecode", provisiecode);
    w.open("diversen");
    w.tekst("aegonpolisspecificatie", diversen.aegonpolisspecificatie);
    w.getal("vermogenpercclient", diversen.vermogenpercclient);
    w.getal("maxovrbedrag", diversen.maxovrbedrag);
    w.tekst("rvp_verzekering", diversen.rvp_verzekering);
    w.sluit();
    w.open("verzekerden");
    for (const VerzekerdeT &v : verzekerden) {
        w.open("verzekerde");
        w.datum("geboortedatum", v.geboortedatum);
        w.tekst("geslacht", v.geslacht);
        w.janee("roker", v.roker);
        w.tekst("beroepsklasse", v.beroepsklasse);
        w.tekst("orvdekkingsmethode", v.orvdekkingsmethode);
        w.getal("orvbedrag", v.orvbedrag);
        w.getal("orvbedragdaaltnaar", v.orvbedragdaaltnaar);
        w.getal("orvpercentage", v.orvpercentage);
        w.janee("premievrijstellingbijao", v.premievrijstellingbijao);
        w.geheel("lengtecm", v.lengtecm);
        w.geheel("gewichtkg", v.gewichtkg);
        w.janee("levensstijl", v.levensstijl);
        w.sluit();
    }
    w.sluit();
    w.open("fondsen");
    for (const FondsT &f : fondsen) {
        w.open("fonds");
        w.tekst("naam", f.naam);
        w.geheel("deelname", f.deelname);
        w.sluit();
    }
    w.sluit();
    w.sluit();
    w.einde();
    return tekst.trimmed();
}

QString TInvoerData::Controleer(const TmetaInfo &aMeta) const
{
    if (!bevat(aMeta.UitgangsPosities, uitgangssituatie))
        return QString::number(uitgangssituatie)
               + QStringLiteral(" is geen mogelijke uitgangssituatie bij deze verzekering.");
    if (!bevat(aMeta.Premietermijnen, premietermijn))
        return QString::number(premietermijn) + QStringLiteral(" is geen geldige premietermijn.");
    if (!aMeta.ProvisieCodes.contains(provisiecode, Qt::CaseSensitive))
        return provisiecode + QStringLiteral(" is geen geldige provisiecode (controle is case sensitive).");
    for (const VerzekerdeT &v : verzekerden)
        if (v.premievrijstellingbijao && !aMeta.Beroepsklasses.contains(v.beroepsklasse, Qt::CaseSensitive))
            return v.beroepsklasse
                   + QStringLiteral(" is geen geldige beroepsklasse (controle is case sensitive).");
    for (const VerzekerdeT &v : verzekerden) {
        const TmetaInfo::RisicodekkingT *dekking = aMeta.dekking(v.orvdekkingsmethode);
        if (!dekking)
            return v.orvdekkingsmethode
                   + QStringLiteral(" is geen geldige risicodekking (controle is case sensitive).");
        if (dekking->bedrag && !(v.orvbedrag > 0))
            return QStringLiteral("Het bedrag moet groter zijn dan 0.");
    }
    int som = 0;
    for (const FondsT &f : fondsen) {
        if (!aMeta.Fondsen.contains(f.naam, Qt::CaseSensitive))
            return f.naam + QStringLiteral(" is geen geldig fonds (controle is case sensitive).");
        som += f.deelname;
    }
    if (!fondsen.empty() && som != 100)
        return QStringLiteral("De som van de deelnamepercentages van de fondsen is ongelijk aan 100%.");
    return QString();
}

// ---- TmetaInfo ----------------------------------------------------------------------------

const TmetaInfo::RisicodekkingT *TmetaInfo::dekking(const QString &aNaam) const
{
    for (const RisicodekkingT &d : Risicodekkingen)
        if (d.naam == aNaam)
            return &d;
    return nullptr;
}

std::optional<TmetaInfo> TmetaInfo::lees(const QString &aTekst, QString *aReden)
{
    const std::optional<QDomElement> root = wortel(aTekst, aReden);
    if (!root)
        return std::nullopt;
    const QDomElement m = kind(*root, "Metainfo");
    if (m.isNull()) {
        if (aReden)
            *aReden = QStringLiteral("het element Metainfo ontbreekt");
        return std::nullopt;
    }
    TmetaInfo meta;
    meta.Versie = tekst(m, "Versie");
    meta.MaatschappijID = geheel(m, "MaatschappijID");
    meta.MaatschappijNaam = tekst(m, "MaatschappijNaam");
    meta.VerzekeringsVorm = geheel(m, "VerzekeringsVorm");
    meta.VerzekeringsCode = tekst(m, "VerzekeringsCode");
    meta.VerzekeringsNaam = tekst(m, "VerzekeringsNaam");
    meta.PremiedepotMogelijk = janee(m, "PremiedepotMogelijk");
    meta.GarantieKapitaal = janee(m, "GarantieKapitaal");
    meta.RendementKeuzeNietVrij = janee(m, "RendementKeuzeNietVrij");
    meta.DoelkapitaalVast = janee(m, "DoelkapitaalVast");
    if (!kind(m, "AantalMogelijkeVerzekerden").isNull())
        meta.AantalMogelijkeVerzekerden = geheel(m, "AantalMogelijkeVerzekerden");
    for (const QDomElement &e : alle(kind(m, "Premietermijnen"), "Premietermijn"))
        meta.Premietermijnen.push_back(int(std::lround(ProgramFormatT::leesGetalOf0(e.text()))));
    for (const QDomElement &e : alle(kind(m, "Beroepsklasses"), "Beroepsklasse"))
        meta.Beroepsklasses << e.text();
    for (const QDomElement &e : alle(kind(m, "ProvisieCodes"), "ProvisieCode"))
        meta.ProvisieCodes << e.text();
    for (const QDomElement &e : alle(kind(m, "UitgangsPosities"), "UitgangsPositie"))
        meta.UitgangsPosities.push_back(int(std::lround(ProgramFormatT::leesGetalOf0(e.text()))));
    for (const QDomElement &e : alle(kind(m, "Risicodekkingen"), "Risicodekking")) {
        RisicodekkingT d;
        d.naam = tekst(e, "naam");
        d.bedrag = janee(e, "bedrag");
        d.bedragdaaltnaar = janee(e, "bedragdaaltnaar");
        d.percentage = janee(e, "percentage");
        d.dekkinginvoertype = geheel(e, "dekkinginvoertype");
        d.dekkingtype = geheel(e, "dekkingtype");
        d.volgorde = geheel(e, "volgorde");
        meta.Risicodekkingen.push_back(d);
    }
    for (const QDomElement &e : alle(kind(m, "Fondsen"), "Fonds"))
        meta.Fondsen << e.text();
    return meta;
}

QString TmetaInfo::XML() const
{
    QString tekst;
    SchrijverT w(tekst);
    w.open("qdw");
    w.open("Metainfo");
    w.tekst("Versie", Versie);
    w.geheel("MaatschappijID", MaatschappijID);
    w.tekst("MaatschappijNaam", MaatschappijNaam);
    w.geheel("VerzekeringsVorm", VerzekeringsVorm);
    w.tekst("VerzekeringsCode", VerzekeringsCode);
    w.tekst("VerzekeringsNaam", VerzekeringsNaam);
    w.janee("PremiedepotMogelijk", PremiedepotMogelijk);
    w.janee("GarantieKapitaal", GarantieKapitaal);
    w.janee("RendementKeuzeNietVrij", RendementKeuzeNietVrij);
    w.janee("DoelkapitaalVast", DoelkapitaalVast);
    w.geheel("AantalMogelijkeVerzekerden", AantalMogelijkeVerzekerden);
    w.open("Premietermijnen");
    for (int t : Premietermijnen)
        w.geheel("Premietermijn", t);
    w.sluit();
    w.open("Beroepsklasses");
    for (const QString &b : Beroepsklasses)
        w.tekst("Beroepsklasse", b);
    w.sluit();
    w.open("ProvisieCodes");
    for (const QString &p : ProvisieCodes)
        w.tekst("ProvisieCode", p);
    w.sluit();
    w.open("UitgangsPosities");
    for (int u : UitgangsPosities)
        w.geheel("UitgangsPositie", u);
    w.sluit();
    w.open("Risicodekkingen");
    for (const RisicodekkingT &d : Risicodekkingen) {
        w.open("Risicodekking");
        w.tekst("naam", d.naam);
        w.janee("bedrag", d.bedrag);
        w.janee("bedragdaaltnaar", d.bedragdaaltnaar);
        w.janee("percentage", d.percentage);
        w.geheel("dekkinginvoertype", d.dekkinginvoertype);
        w.geheel("dekkingtype", d.dekkingtype);
        w.geheel("volgorde", d.volgorde);
        w.sluit();
    }
    w.sluit();
    w.open("Fondsen");
    for (const QString &f : Fondsen)
        w.tekst("Fonds", f);
    w.sluit();
    w.sluit();
    w.sluit();
    w.einde();
    return tekst.trimmed();
}

// ---- TUitvoerData ----------------------------------------------------------------------------

std::optional<TUitvoerData> TUitvoerData::lees(const QString &aTekst, QString *aReden)
{
    const std::optional<QDomElement> root = wortel(aTekst, aReden);
    if (!root)
        return std::nullopt;
    const QDomElement &r = *root;
    TUitvoerData uit;
    uit.error = tekst(r, "error");
    uit.heeftPremie = !kind(r, "premie").isNull();
    uit.premie = getal(r, "premie");
    uit.PremieWissel = getal(r, "PremieWissel");
    uit.Kapitaal = getal(r, "Kapitaal");
    uit.AanvangsStorting = getal(r, "AanvangsStorting");
    uit.ProductRendementHistorisch = getal(r, "ProductRendementHistorisch");
    uit.ProductRendement4bruto = getal(r, "ProductRendement4bruto");
    uit.ProductRendementKeuze = getal(r, "ProductRendementKeuze");
    uit.ProductRendementPessimistisch = getal(r, "ProductRendementPessimistisch");
    uit.HoogLaagVerhouding = getal(r, "HoogLaagVerhouding");
    uit.GarantieKapitaal = getal(r, "GarantieKapitaal");
    uit.RekenmoduleVersie = tekst(r, "RekenmoduleVersie");
    const QDomElement depot = kind(r, "depot");
    uit.depot.DepotBedrag = getal(depot, "DepotBedrag");
    uit.depot.DepotPremie = getal(depot, "DepotPremie");
    uit.depot.DepotDuurMaanden = geheel(depot, "DepotDuurMaanden");
    uit.VerzPremieCumHistorisch = getal(r, "VerzPremieCumHistorisch");
    uit.VerzPremieCum4bruto = getal(r, "VerzPremieCum4bruto");
    uit.VerzPremieCumKeuze = getal(r, "VerzPremieCumKeuze");
    uit.VerzPremieCumPessimistisch = getal(r, "VerzPremieCumPessimistisch");
    uit.OverigKostenCumHistorisch = getal(r, "OverigKostenCumHistorisch");
    uit.OverigKostenCum4bruto = getal(r, "OverigKostenCum4bruto");
    uit.OverigKostenCumKeuze = getal(r, "OverigKostenCumKeuze");
    uit.OverigKostenCumPessimistisch = getal(r, "OverigKostenCumPessimistisch");
    for (const QDomElement &e : alle(kind(r, "jaarresultaten"), "jaarresultaat"))
        uit.jaarresultaten.push_back(leesJaar(e));
    const QDomElement eind = kind(r, "einddatumresultaat");
    if (!eind.isNull())
        uit.einddatumresultaat = leesJaar(eind);
    for (const QDomElement &e : alle(kind(r, "fondsen"), "fonds")) {
        FondsT f;
        f.naam = tekst(e, "naam");
        f.kapitaalhistorischrendement = getal(e, "kapitaalhistorischrendement");
        f.kapitaal4brutorendement = getal(e, "kapitaal4brutorendement");
        f.kapitaalkeuzerendement = getal(e, "kapitaalkeuzerendement");
        f.kapitaalpessimistischrendement = getal(e, "kapitaalpessimistischrendement");
        f.nettorendementpessimistisch = getal(e, "nettorendementpessimistisch");
        f.nettorendement4bruto = getal(e, "nettorendement4bruto");
        f.nettorendementhistorisch = getal(e, "nettorendementhistorisch");
        f.nettorendementkeuze = getal(e, "nettorendementkeuze");
        uit.fondsen.push_back(f);
    }
    const QDomElement specifiek = kind(r, "uitvoerspecifiek");
    uit.uitvoerspecifiek.GeldigheidsDatumBB = tekst(specifiek, "GeldigheidsDatumBB");
    uit.uitvoerspecifiek.kostenprk = getal(specifiek, "kostenprk");
    uit.uitvoerspecifiek.kosteneks = getal(specifiek, "kosteneks");
    uit.uitvoerspecifiek.kostendla = getal(specifiek, "kostendla");
    return uit;
}

QString TUitvoerData::XML() const
{
    QString tekst;
    SchrijverT w(tekst);
    w.open("qdw");
    if (!error.isEmpty())
        w.tekst("error", error);
    if (heeftPremie)
        w.getal("premie", premie);
    w.getal("PremieWissel", PremieWissel);
    w.getal("Kapitaal", Kapitaal);
    w.getal("AanvangsStorting", AanvangsStorting);
    w.getal("ProductRendementHistorisch", ProductRendementHistorisch);
    w.getal("ProductRendement4bruto", ProductRendement4bruto);
    w.getal("ProductRendementKeuze", ProductRendementKeuze);
    w.getal("ProductRendementPessimistisch", ProductRendementPessimistisch);
    w.getal("HoogLaagVerhouding", HoogLaagVerhouding);
    w.getal("GarantieKapitaal", GarantieKapitaal);
    w.tekst("RekenmoduleVersie", RekenmoduleVersie);
    w.open("depot");
    w.getal("DepotBedrag", depot.DepotBedrag);
    w.getal("DepotPremie", depot.DepotPremie);
    w.geheel("DepotDuurMaanden", depot.DepotDuurMaanden);
    w.sluit();
    w.getal("VerzPremieCumHistorisch", VerzPremieCumHistorisch);
    w.getal("VerzPremieCum4bruto", VerzPremieCum4bruto);
    w.getal("VerzPremieCumKeuze", VerzPremieCumKeuze);
    w.getal("VerzPremieCumPessimistisch", VerzPremieCumPessimistisch);
    w.getal("OverigKostenCumHistorisch", OverigKostenCumHistorisch);
    w.getal("OverigKostenCum4bruto", OverigKostenCum4bruto);
    w.getal("OverigKostenCumKeuze", OverigKostenCumKeuze);
    w.getal("OverigKostenCumPessimistisch", OverigKostenCumPessimistisch);
    w.open("jaarresultaten");
    for (const JaarresultaatT &j : jaarresultaten)
        schrijfJaar(w, "jaarresultaat", j);
    w.sluit();
    if (einddatumresultaat)
        schrijfJaar(w, "einddatumresultaat", *einddatumresultaat);
    w.open("fondsen");
    for (const FondsT &f : fondsen) {
        w.open("fonds");
        w.tekst("naam", f.naam);
        w.getal("kapitaalhistorischrendement", f.kapitaalhistorischrendement);
        w.getal("kapitaal4brutorendement", f.kapitaal4brutorendement);
        w.getal("kapitaalkeuzerendement", f.kapitaalkeuzerendement);
        w.getal("kapitaalpessimistischrendement", f.kapitaalpessimistischrendement);
        w.getal("nettorendementpessimistisch", f.nettorendementpessimistisch);
        w.getal("nettorendement4bruto", f.nettorendement4bruto);
        w.getal("nettorendementhistorisch", f.nettorendementhistorisch);
        w.getal("nettorendementkeuze", f.nettorendementkeuze);
        w.sluit();
    }
    w.sluit();
    w.open("uitvoerspecifiek");
    w.tekst("GeldigheidsDatumBB", uitvoerspecifiek.GeldigheidsDatumBB);
    w.getal("kostenprk", uitvoerspecifiek.kostenprk);
    w.getal("kosteneks", uitvoerspecifiek.kosteneks);
    w.getal("kostendla", uitvoerspecifiek.kostendla);
    w.sluit();
    w.sluit();
    w.einde();
    return tekst.trimmed();
}
