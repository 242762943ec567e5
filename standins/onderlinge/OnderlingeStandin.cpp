#include "standins/onderlinge/OnderlingeStandin.h"

#include "standins/core/SiKern.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace si::onderlinge {

namespace {

constexpr char16_t kEsc = 0x1B;
constexpr char16_t kNak = 0x15;
constexpr double kPolisKosten = 25; // a year
constexpr double kKeuringGrens = 300000;

enum class SoortT { Risico, Uitvaart, Kapitaal, Doel, Lijfrente };

struct ProductT
{
    const char *groep;
    const char *sleutel;
    const char *code;
    SoortT soort;
};

constexpr ProductT kProducten[] = {
    {"HYP", "30", "301", SoortT::Kapitaal},        {"HYP", "31", "311", SoortT::Kapitaal},
    {"HYP", "2-30", "302", SoortT::Kapitaal},      {"HYP", "2-31", "312", SoortT::Kapitaal},
    {"HYP", "76", "761", SoortT::Kapitaal},        {"HYP", "20", "201", SoortT::Risico},
    {"HYP", "20/03", "203", SoortT::Risico},       {"HYP", "1-20/03", "213", SoortT::Risico},
    {"HYP", "2-20", "202", SoortT::Risico},        {"HYP", "2-20/03", "223", SoortT::Risico},
    {"HYP", "4-20/03", "243", SoortT::Risico},     {"ZVRIS", "20", "201", SoortT::Risico},
    {"ZVRIS", "20/03", "203", SoortT::Risico},     {"ZVRIS", "1-20/03", "213", SoortT::Risico},
    {"ZVRIS", "2-20", "202", SoortT::Risico},      {"ZVRIS", "2-20/03", "223", SoortT::Risico},
    {"ZVRIS", "4-20/03", "243", SoortT::Risico},   {"BGRF", "10", "101", SoortT::Uitvaart},
    {"KSPR", "40", "401", SoortT::Doel},           {"LYFKV", "6-30", "20", SoortT::Lijfrente},
    {"LYFKV", "6-76", "58", SoortT::Lijfrente},    {"LYFKV", "6-79", "60", SoortT::Lijfrente},
};

const ProductT *zoekCode(const QString &aCode)
{
    for (const ProductT &p : kProducten)
        if (aCode == QLatin1String(p.code))
            return &p;
    return nullptr;
}

QString esc()
{
    return QString(QChar(kEsc));
}

QHash<QString, QString> velden(const QString &aTekst)
{
    QHash<QString, QString> v;
    for (const QString &deel : aTekst.split(QChar(kEsc))) {
        const qsizetype is = deel.indexOf(QLatin1Char('='));
        if (is > 0)
            v.insert(deel.left(is), deel.mid(is + 1));
    }
    return v;
}

double getal(const QHash<QString, QString> &v, const char *aNaam)
{
    return v.value(QString::fromLatin1(aNaam)).toDouble();
}

QDate datum(const QString &aTekst)
{
    return QDate::fromString(aTekst, QStringLiteral("yyyyMMdd"));
}

QString datumTekst(const QDate &aDatum)
{
    return aDatum.toString(QStringLiteral("yyyyMMdd"));
}

int maandenTussen(const QDate &aVan, const QDate &aTot)
{
    if (!aVan.isValid() || !aTot.isValid())
        return 0;
    return (aTot.year() - aVan.year()) * 12 + aTot.month() - aVan.month();
}

int leeftijd(const QDate &aGeboorte, const QDate &aOp)
{
    int jaren = aOp.year() - aGeboorte.year();
    if (aOp.month() < aGeboorte.month() || (aOp.month() == aGeboorte.month() && aOp.day() < aGeboorte.day()))
        --jaren;
    return jaren;
}

int termijnenPerJaar(const QString &aCode)
{
    if (aCode == QLatin1String("3"))
        return 4;
    if (aCode == QLatin1String("6"))
        return 2;
    if (aCode == QLatin1String("12"))
        return 1;
    return 12;
}

// The answer text, field by field.
class AntwoordT
{
public:
    void veld(const char *aNaam, const QString &aWaarde) { fTekst += QLatin1String(aNaam) + QLatin1Char('=') + aWaarde + esc(); }
    void getal(const char *aNaam, double aWaarde) { veld(aNaam, si::bedrag(aWaarde)); }
    void reeks(const char *aNaam, const std::vector<QString> &anItems)
    {
        fTekst += QLatin1String(aNaam) + QLatin1Char('=');
        for (std::size_t i = 0; i < anItems.size(); ++i) {
            fTekst += anItems[i];
            if (i + 1 < anItems.size())
                fTekst += (QString(QChar(kNak)) + QChar(kEsc));
        }
        fTekst += esc();
    }
    const QString &tekst() const { return fTekst; }

private:
    QString fTekst;
};

struct GevalT
{
    QHash<QString, QString> product;
    QHash<QString, QString> personen;
    QDate start;
    int maanden = 0;
    int perJaar = 12;
    double rekenrente = 3.0;
    std::vector<PersoonT> personenLijst;
};

GevalT leesGeval(const QString &aProductInvoer, const QString &aPersonenInvoer)
{
    GevalT g;
    g.product = velden(aProductInvoer);
    g.personen = velden(aPersonenInvoer);
    g.start = datum(g.product.value(QStringLiteral("DATUM_INGANG")));
    g.maanden = maandenTussen(g.start, datum(g.product.value(QStringLiteral("DATUM_EIND"))));
    g.perJaar = termijnenPerJaar(g.product.value(QStringLiteral("CODE_TERMIJN")));
    if (g.personen.contains(QStringLiteral("PERC_REND_ACT")))
        g.rekenrente = g.personen.value(QStringLiteral("PERC_REND_ACT")).toDouble();
    for (int n = 1; n <= 2; ++n) {
        const QDate geboorte = datum(g.personen.value(QStringLiteral("DATUM_GEB_VZ%1").arg(n)));
        if (!geboorte.isValid())
            continue;
        PersoonT p;
        p.leeftijd = g.start.isValid() ? leeftijd(geboorte, g.start) : 40;
        p.vrouw = g.personen.value(QStringLiteral("CODE_GESLACHT_VZ%1").arg(n)) == QLatin1String("V");
        p.roker = g.product.value(QStringLiteral("ROOKGEDRAG_VZ%1").arg(n)) == QLatin1String("R");
        g.personenLijst.push_back(p);
    }
    return g;
}

double risicoPerJaar(const GevalT &g, const DekkingT &aDekking, int aPremieMaanden, int anAantal)
{
    double totaal = 0;
    for (int i = 0; i < std::min<int>(anAantal, int(g.personenLijst.size())); ++i)
        totaal += risicoJaarpremie(g.personenLijst[std::size_t(i)], aDekking, aPremieMaanden);
    return totaal;
}

// Savings by premiums of 1 at the start of each term and an initial deposit.
struct SpaarT
{
    std::vector<int> maanden;
    double storting = 0;
    int looptijd = 0;

    // The value at month aOp of a premium aPremie per term, at a yearly
    // return, after costs.
    double waarde(double aPremie, double aRendement, int aOp) const
    {
        std::vector<BetalingT> b;
        if (storting > 0)
            b.push_back({0, storting});
        for (int m : maanden)
            b.push_back({m, aPremie});
        return si::waarde(b, aRendement, aOp);
    }
    // The premium per term whose value at the end, less the policy costs,
    // reaches aDoel at the return.
    double premieVoor(double aDoel, double aRendement, double aKosten) const
    {
        const double eenheid = waarde(1, aRendement, looptijd) - waarde(0, aRendement, looptijd);
        const double nodig = aDoel + aKosten - waarde(0, aRendement, looptijd);
        return eenheid > 0 ? std::max(0.0, nodig / eenheid) : 0;
    }
    int betaaldVoor(int aOp) const
    {
        return int(std::count_if(maanden.begin(), maanden.end(), [aOp](int m) { return m < aOp; }));
    }
};

SpaarT spaar(const GevalT &g)
{
    SpaarT s;
    s.looptijd = g.maanden;
    s.maanden = betaalMaanden(g.perJaar, g.maanden);
    s.storting = g.product.value(QStringLiteral("PREMIE_EERSTE")).toDouble();
    return s;
}

// The month offsets the library reports: whole years of the calendar months
// 12, 24, ..., 120, 180, 240, 300, 360 (counted from January of the start
// year) and the end of the term.
std::vector<int> gerapporteerdePunten(const GevalT &g)
{
    static const int kMaanden[] = {12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 180, 240, 300, 360};
    std::vector<int> punten;
    const int startMaand = g.start.isValid() ? g.start.month() : 1;
    for (int j = 0; j <= g.maanden; ++j) {
        const int m = startMaand + j;
        if (j == g.maanden || (m % 12 == 0 && std::find(std::begin(kMaanden), std::end(kMaanden), m) != std::end(kMaanden)))
            punten.push_back(j);
    }
    return punten;
}

// The series of a savings policy.
void schrijfReeksen(AntwoordT &a, const GevalT &g, const SpaarT &s, double aPremie, double aTermijnPremie,
                    double aGarantie, double aDekking)
{
    const std::vector<int> punten = gerapporteerdePunten(g);
    std::vector<QString> som, garantie, leven, zestig, datumAfkoop, historisch, fb, overlijden, datumVrij, o60, o100,
        l60, l100;
    const int aantal = std::max<int>(1, int(s.maanden.size()));
    for (int j : punten) {
        const double kosten = kPolisKosten * j / 12.0;
        const auto afkoop = [&](double aRendement) { return std::max(0.0, s.waarde(aPremie, aRendement, j) - kosten); };
        const double deel = double(s.betaaldVoor(j)) / aantal;
        som.push_back(si::bedrag(s.storting + s.betaaldVoor(j) * aTermijnPremie));
        garantie.push_back(si::bedrag(afkoop(g.rekenrente)));
        leven.push_back(si::bedrag(aGarantie * deel));
        zestig.push_back(si::bedrag(afkoop(4.8)));
        const QString dag = datumTekst(g.start.addMonths(j));
        datumAfkoop.push_back(dag);
        historisch.push_back(si::bedrag(afkoop(6.1)));
        fb.push_back(si::bedrag(afkoop(4.0)));
        overlijden.push_back(si::bedrag(aDekking * deel));
        datumVrij.push_back(dag);
        o60.push_back(si::bedrag(aDekking * deel * 1.05));
        o100.push_back(si::bedrag(aDekking * deel * 1.1));
        l60.push_back(si::bedrag(aGarantie * deel * 1.05));
        l100.push_back(si::bedrag(aGarantie * deel * 1.1));
    }
    a.reeks("SOM_BETAALDE_PREMIES_BEREKENINGSDATUM", som);
    a.reeks("AFKOOPWAARDE_GARANTIEKAPITAAL", garantie);
    a.reeks("BEDRAG_PW_LEVEN", leven);
    a.reeks("AFKOOPWAARDE_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", zestig);
    a.reeks("DATUM_BEREKENING_AFKOOP", datumAfkoop);
    a.reeks("AFKOOPWAARDE_GEM_HIST_WINST_PERCENTAGE", historisch);
    a.reeks("AFKOOPWAARDE_FB", fb);
    a.reeks("BEDRAG_PW_OVERLIJDEN", overlijden);
    a.reeks("DATUM_BEREKENING_PREMIEVRIJ", datumVrij);
    a.reeks("BEDRAG_PW_OVERLIJDEN_GHW_60", o60);
    a.reeks("BEDRAG_PW_OVERLIJDEN_GHW_100", o100);
    a.reeks("BEDRAG_PW_LEVEN_GHW_60", l60);
    a.reeks("BEDRAG_PW_LEVEN_GHW_100", l100);
}

// The fields whose names end other names come first, in the order that lets
// a reader of the first (or second) occurrence find each of them.
void schrijfVoorbeelden(AntwoordT &a, double aHistorisch, double aZestig, double aVier, double aGarantie)
{
    a.getal("GEM_HIST_WINST_PERCENTAGE", 6.1);
    a.getal("PRODUCTRENDEMENT_WINST_PERCENTAGE_FB", 3.5);
    a.getal("WINST_PERCENTAGE_FB", 4.0);
    a.getal("PERCENTAGE_VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB", aGarantie > 0 ? aVier / aGarantie * 100 : 0);
    a.getal("VOORBEELDKAPITAAL_WINST_PERCENTAGE_FB", aVier);
    a.getal("GEGARANDEERD_KAPITAAL", aGarantie);
    a.getal("VOORBEELDKAPITAAL_GEM_HIST_WINST_PERCENTAGE", aHistorisch);
    a.getal("VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", aZestig);
}

void schrijfCodes(QString &aCodes, const GevalT &g, double aDekking, bool aWinst, bool aLeven)
{
    QStringList codes;
    codes << (g.personenLijst.size() > 1 ? QStringLiteral("2LEV") : QStringLiteral("1LEV"))
          << (aWinst ? QStringLiteral("WINST") : QStringLiteral("NWINST")) << QStringLiteral("NCOMPLEXPRODUCT")
          << QStringLiteral("NINBPROVVOLL") << QStringLiteral("NLAGETERMIJNPREMIE") << QStringLiteral("PREMIE");
    for (int n = 1; n <= int(g.personenLijst.size()); ++n) {
        // Above the limit a medical examination (3) is needed.
        if (aDekking <= kKeuringGrens)
            codes << QStringLiteral("NKEUR0VZ%1").arg(n) << QStringLiteral("NKEUR3VZ%1").arg(n);
        codes << QStringLiteral("NKEUR2VZ%1").arg(n) << QStringLiteral("NKEURLFT1VZ%1").arg(n)
              << QStringLiteral("NKEURLFT2VZ%1").arg(n);
    }
    if (aLeven)
        codes << QStringLiteral("DEKLEV") << QStringLiteral("WIBL");
    else
        codes << QStringLiteral("NDEKLEV");
    for (const QString &c : codes)
        aCodes += c + esc();
}

ResultaatT berekenRisico(const ProductT &p, const GevalT &g)
{
    const QString sleutel = QLatin1String(p.sleutel);
    const double bedrag = getal(g.product, "BEDRAG_UITGANGSPUNT");
    DekkingT d;
    d.bedrag = bedrag;
    d.maanden = g.maanden;
    if (sleutel.startsWith(QLatin1String("1-")) || sleutel.startsWith(QLatin1String("4-"))) {
        d.verloop = VerloopT::Annuitair;
        d.rente = getal(g.product, "PERC_ANNUITEIT");
    } else if (sleutel.endsWith(QLatin1String("/03"))) {
        d.verloop = VerloopT::Lineair;
        d.eindbedrag = bedrag * (1 - getal(g.product, "PERC_KAP_DALEND") / 100);
    }
    const int levens = sleutel.startsWith(QLatin1String("2-")) || sleutel.startsWith(QLatin1String("4-")) ? 2 : 1;
    ResultaatT r;
    AntwoordT a;
    a.getal("BEDRAG_PREMIE_PERIODIEK", risicoPerJaar(g, d, g.maanden, levens) / g.perJaar);
    r.waarden = a.tekst();
    schrijfCodes(r.codes, g, bedrag, false, false);
    return r;
}

ResultaatT berekenUitvaart(const GevalT &g)
{
    const double bedrag = getal(g.product, "BEDRAG_UITGANGSPUNT");
    const bool koopsom = !g.product.contains(QStringLiteral("CODE_TERMIJN"));
    const PersoonT persoon = g.personenLijst.empty() ? PersoonT{} : g.personenLijst.front();
    DekkingT d;
    d.bedrag = bedrag;
    d.maanden = std::max(12, int(100 - persoon.leeftijd) * 12);
    const int premieMaanden =
        koopsom ? 12 : maandenTussen(g.start, datum(g.product.value(QStringLiteral("DATUM_EIND_PREMIEBET"))));
    const double perJaar = risicoJaarpremie(persoon, d, premieMaanden);
    ResultaatT r;
    AntwoordT a;
    if (koopsom)
        a.getal("BEDRAG_KOOPSOM", perJaar);
    else
        a.getal("BEDRAG_PREMIE_PERIODIEK", perJaar / g.perJaar);
    r.waarden = a.tekst();
    schrijfCodes(r.codes, g, bedrag, false, true);
    return r;
}

ResultaatT berekenKapitaal(const ProductT &p, const GevalT &g)
{
    const QString sleutel = QLatin1String(p.sleutel);
    const double bedrag = getal(g.product, "BEDRAG_UITGANGSPUNT");
    const double perc = getal(g.product, "PERC_KAP_LEVEN");
    const bool leven = g.product.value(QStringLiteral("CODE_TARIEF_WINST")) == QLatin1String("LEVEN");
    const double garantie = leven && perc > 0 ? perc / 100 * bedrag : bedrag;
    const double dekking = sleutel.endsWith(QLatin1String("31")) ? bedrag : garantie;
    const SpaarT s = spaar(g);
    const double kosten = kPolisKosten * g.maanden / 12.0;
    const double spaarPremie = s.premieVoor(garantie, g.rekenrente, kosten);
    const auto voorbeeld = [&](double aRendement) { return s.waarde(spaarPremie, aRendement, g.maanden) - kosten; };
    double risico = 0;
    if (sleutel == QLatin1String("76")) {
        risico = 0.04 * spaarPremie * g.perJaar;
    } else {
        DekkingT d;
        d.bedrag = dekking;
        d.maanden = g.maanden;
        risico = risicoPerJaar(g, d, g.maanden, int(g.personenLijst.size()));
    }
    const double premie = spaarPremie + risico / g.perJaar;

    ResultaatT r;
    AntwoordT a;
    schrijfVoorbeelden(a, voorbeeld(6.1), voorbeeld(4.8), voorbeeld(4.0), garantie);
    a.getal("PERCENTAGE_TOTALE_KOSTEN", garantie > 0 ? kosten / garantie * 100 : 0);
    a.getal("TOTALE_KOSTEN", kosten);
    a.getal("BEDRAG_PREMIE_PERIODIEK", premie);
    for (int n = 1; n <= 2; ++n) {
        const bool vrijstelling = g.product.value(QStringLiteral("VLAG_IS_VZ%1").arg(n)) == QLatin1String("1");
        const QByteArray naam = QStringLiteral("PREMIE_IS_%1E_VERZEKERDE").arg(n).toLatin1();
        a.getal(naam.constData(), vrijstelling ? 0.03 * premie : 0);
        if (vrijstelling) {
            const QByteArray einde = QStringLiteral("DATUM_EINDE_PREMIEBETALING_IS_%1E_VERZEKERDE").arg(n).toLatin1();
            a.veld(einde.constData(), g.product.value(QStringLiteral("DATUM_EIND")));
        }
    }
    // The NHG example at its own prognosis return, between the 4.0 and the
    // 4.8 % examples.
    a.getal("BEDRAG_NHG_VOORBEELD_RENDEMENT_PROGNOSE", voorbeeld(4.5));
    a.getal("GEM_HIST_WINST_PERCENTAGE_60_PROCENT", 3.66);
    a.getal("PRODUCTRENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", 4.3);
    a.getal("PREMIE_KINDERDEKKING", 0);
    a.getal("VOORBEELDWINSTKAPITAAL_GEM_HIST_WINST_PERCENTAGE", voorbeeld(6.1) - garantie);
    a.getal("VOORBEELDWINSTKAPITAAL_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", voorbeeld(4.8) - garantie);
    a.getal("VOORBEELDWINSTKAPITAAL_WINST_PERCENTAGE_FB", voorbeeld(4.0) - garantie);
    a.getal("PERCENTAGE_VOORBEELDKAPITAAL_GEM_HIST_WINST", garantie > 0 ? voorbeeld(6.1) / garantie * 100 : 0);
    a.getal("PERCENTAGE_VOORBEELDKAPITAAL_60_PROCENT_GEM_HIST_WINST", garantie > 0 ? voorbeeld(4.8) / garantie * 100 : 0);
    a.getal("TOTALE_INLEG_VERZEKERING", s.storting + premie * double(s.maanden.size()));
    a.getal("BRUTORENDEMENT_GEM_HIST_WINST_PERCENTAGE", 6.1);
    a.getal("BRUTORENDEMENT_60_PROCENT_GEM_HIST_WINST_PERCENTAGE", 4.8);
    a.getal("BRUTORENDEMENT_WINST_PERCENTAGE_FB", 4.0);
    a.getal("BRUTORENDEMENT_GEGARANDEERD_KAPITAAL", g.rekenrente);
    a.getal("KOSTEN_VERZEKERING", kosten);
    a.veld("RISICO_INDICATIE_FB", QStringLiteral("Laag"));
    a.getal("AFSLUITPROVISIE_TP_BELONINGSTRANSPARANTIE", 0);
    a.getal("DOORLOPENDE_PROVISIE_TP_BELONINGSTRANSPARANTIE", 0);
    a.getal("AANTAL_KEREN_DOORLPROV_TP", 0);
    a.veld("DATUM_EIND_PROV_TP", g.product.value(QStringLiteral("DATUM_EIND")));
    a.getal("AFSLUITPROVISIE_KETEN_BELONINGSTRANSPARANTIE", 0);
    a.getal("DOORLOPENDE_PROVISIE_KETEN_BELONINGSTRANSPARANTIE", 0);
    a.getal("AANTAL_KEREN_DOORLPROV_KETEN", 0);
    a.veld("DATUM_EIND_PROV_KETEN", g.product.value(QStringLiteral("DATUM_EIND")));
    a.getal("EERSTE_KOSTEN_AANBIEDER", kPolisKosten);
    a.getal("EERSTE_KOSTEN_BEMIDDELAAR", 0);
    a.getal("DOORLOPENDE_KOSTEN_AANBIEDER", kPolisKosten);
    a.getal("DOORLOPENDE_KOSTEN_BEMIDDELAAR", 0);
    a.getal("NETTORENDEMENT_ZONDER_KOSTEN", 5.6);
    a.getal("GEMIDDELDE_JAARLIJKSE_KOSTENPERCENTAGE", 0.5);
    a.veld("GEZONDHEIDSWAARBORG_1E_VERZEKERDE",
           dekking > kKeuringGrens ? QStringLiteral("Keuring") : QStringLiteral("Gezondheidsverklaring"));
    a.getal("PREMIE_DUBO_1E_VERZEKERDE", 0);
    a.getal("PREMIE_DUBO_2E_VERZEKERDE", 0);
    a.getal("PREMIE_DUBO", 0);
    a.getal("PERCENTAGE_PRODUCTRENDEMENT_REKENRENTE", g.rekenrente - 0.5);
    a.getal("PERCENTAGE_PREMIE_REKENRENTE", g.rekenrente);
    a.getal("PRODUCTRENDEMENT_GEM_HIST_WINST_PERCENTAGE", 5.6);
    a.veld("OMSCHRIJVING_PRODUCT", QStringLiteral("Demonstratie gemengde verzekering ") + sleutel);
    schrijfReeksen(a, g, s, spaarPremie, premie, garantie, dekking);
    r.waarden = a.tekst();
    schrijfCodes(r.codes, g, dekking, true, true);
    return r;
}

ResultaatT berekenDoel(const GevalT &g)
{
    const double doel = getal(g.product, "DOELVERMOGEN");
    const double voorbeeldRendement = g.product.contains(QStringLiteral("VOORBEELDRENDEMENT"))
                                          ? getal(g.product, "VOORBEELDRENDEMENT")
                                          : 4.0;
    const SpaarT s = spaar(g);
    const double kosten = kPolisKosten * g.maanden / 12.0;
    const double spaarPremie = s.premieVoor(doel, voorbeeldRendement, kosten);
    const auto voorbeeld = [&](double aRendement) { return s.waarde(spaarPremie, aRendement, g.maanden) - kosten; };
    DekkingT d;
    d.bedrag = doel;
    d.maanden = g.maanden;
    const double premie = spaarPremie + risicoPerJaar(g, d, g.maanden, 1) / g.perJaar;
    const double garantie = std::max(0.0, voorbeeld(g.rekenrente));
    ResultaatT r;
    AntwoordT a;
    schrijfVoorbeelden(a, voorbeeld(6.1), voorbeeld(4.8), voorbeeld(4.0), garantie);
    a.getal("BEDRAG_PREMIE_PERIODIEK", premie);
    a.getal("BEDRAG_UITKERING_BIJ_OVERLEDEN_ZIJN", doel);
    schrijfReeksen(a, g, s, spaarPremie, premie, garantie, doel);
    r.waarden = a.tekst();
    schrijfCodes(r.codes, g, doel, true, true);
    return r;
}

ResultaatT berekenLijfrente(const ProductT &p, const GevalT &g)
{
    const QString sleutel = QLatin1String(p.sleutel);
    const double opslag = sleutel == QLatin1String("6-76") ? 0.04 : sleutel == QLatin1String("6-79") ? 0.02 : 0;
    const double bedrag = getal(g.product, "BEDRAG_UITGANGSPUNT");
    const bool kapitaalGevraagd = g.product.value(QStringLiteral("CODE_UITGANGSPUNT")) == QLatin1String("PEXIS");
    SpaarT s = spaar(g);
    // The build-up premium buys the capital; the death cover costs the
    // surcharge on top.
    const double premie = kapitaalGevraagd ? bedrag : s.premieVoor(bedrag, g.rekenrente, 0) * (1 + opslag);
    const double spaarPremie = premie / (1 + opslag);
    const auto voorbeeld = [&](double aRendement) { return s.waarde(spaarPremie, aRendement, g.maanden); };
    ResultaatT r;
    AntwoordT a;
    schrijfVoorbeelden(a, voorbeeld(6.1), voorbeeld(4.8), voorbeeld(4.0), voorbeeld(g.rekenrente));
    a.getal("BEDRAG_UITKERING_BIJ_LEVEN", voorbeeld(g.rekenrente));
    a.getal("BEDRAG_PREMIE_PERIODIEK", premie);
    r.waarden = a.tekst();
    schrijfCodes(r.codes, g, 0, true, true);
    return r;
}

} // namespace

QString versie()
{
    return si::versie(QLatin1String(kComponent));
}

QString melding(const QString &aTekst, int aNiveau)
{
    return QStringLiteral("STRING_MELDING=") + aTekst + esc() + QStringLiteral("CODE_MELDINGNIVEAU=")
        + QString::number(aNiveau) + esc();
}

QString productLijst(const QString &aGroep)
{
    QStringList records;
    for (const ProductT &p : kProducten)
        if (aGroep == QLatin1String(p.groep))
            records << QStringLiteral("CODE_PRODUCT=") + QLatin1String(p.code) + esc() + QStringLiteral("NAAM=")
                           + QLatin1String(p.sleutel);
    if (records.isEmpty())
        return QString();
    return records.join((QString(QChar(kNak)) + QChar(kEsc))) + esc();
}

QString sjabloon(const QString &aCode, bool aKoopsom)
{
    const ProductT *p = zoekCode(aCode);
    if (!p)
        return QString();
    QStringList namen;
    switch (p->soort) {
    case SoortT::Risico:
        namen = {"CODE_CLAUSULERING", "DATUM_INGANG",      "DATUM_EIND",       "CODE_UITGANGSPUNT",
                 "BEDRAG_UITGANGSPUNT", "CODE_TERMIJN",    "VLAG_IS_VZ1",      "VLAG_IS_VZ2",
                 "PERC_INBOUW_PROV",  "PERC_AFSL_PROV_KETEN", "ROOKGEDRAG_VZ1", "ROOKGEDRAG_VZ2",
                 "PERC_ANNUITEIT",    "PERC_KAP_DALEND"};
        break;
    case SoortT::Uitvaart:
        // No end of the cover: only the end of the premium payment, which
        // a single premium does not have.
        namen = {"DATUM_INGANG", "BEDRAG_UITGANGSPUNT", "VLAG_WINSTDELEND", "ROOKGEDRAG_VZ1", "ROOKGEDRAG_VZ2"};
        if (!aKoopsom)
            namen << QStringLiteral("CODE_TERMIJN") << QStringLiteral("DATUM_EIND_PREMIEBET");
        break;
    case SoortT::Kapitaal:
        namen = {"CODE_CLAUSULERING",  "VLAG_RENDEMENTNHG",  "DATUM_INGANG",         "DATUM_EIND",
                 "CODE_UITGANGSPUNT",  "BEDRAG_UITGANGSPUNT", "CODE_TERMIJN",        "PREMIE_EERSTE",
                 "VLAG_WINSTDELEND",   "CODE_TARIEF_WINST",  "VLAG_WINSTGARANTIE",   "PERC_KAP_LEVEN",
                 "VLAG_IS_VZ1",        "VLAG_IS_VZ2",        "LFT_VERHOGING_VZ1",    "LFT_VERHOGING_VZ2",
                 "CODE_INDEXATIE",     "PERC_INBOUW_PROV",   "VLAG_NETPRICING",      "PERC_AFSL_PROV_KETEN",
                 "ROOKGEDRAG_VZ1",     "ROOKGEDRAG_VZ2",     "DOELVERMOGEN",         "BEDRAG_DOELKAPITAAL",
                 "CODE_DOELKAPITAAL"};
        break;
    case SoortT::Doel:
        namen = {"CODE_CLAUSULERING", "DATUM_INGANG",   "DATUM_EIND",       "CODE_UITGANGSPUNT",
                 "BEDRAG_UITGANGSPUNT", "CODE_TERMIJN", "PREMIE_EERSTE",    "CODE_TARIEF_WINST",
                 "CODE_INDEXATIE",    "ROOKGEDRAG_VZ1", "DOELVERMOGEN",     "VOORBEELDRENDEMENT"};
        break;
    case SoortT::Lijfrente:
        namen = {"CODE_CLAUSULERING", "DATUM_INGANG",  "DATUM_EIND",       "CODE_UITGANGSPUNT",
                 "BEDRAG_UITGANGSPUNT", "CODE_TERMIJN", "CODE_TARIEF_WINST", "VLAG_NETPRICING"};
        break;
    }
    return namen.join(esc()) + esc();
}

int controleGetal(int aJjjjmmdd, double aRente)
{
    return int((qint64(aJjjjmmdd) + qRound64(aRente * 10000)) % 9973);
}

bool rekenrenteGoed(const QString &aTekst)
{
    const QHash<QString, QString> v = velden(aTekst);
    if (v.value(QStringLiteral("VERSIE_NR")) != versie())
        return false;
    bool ok = false;
    const int datum = v.value(QStringLiteral("DATUM_INGANG")).toInt(&ok);
    if (!ok)
        return false;
    return v.value(QStringLiteral("CONTROLE_GETAL")).toInt()
        == controleGetal(datum, v.value(QStringLiteral("PERC_REKENRENTE")).toDouble());
}

ResultaatT bereken(const QString &aCode, const QString &aProductInvoer, const QString &aPersonenInvoer,
                   ScenarioT aScenario, int aNiveau)
{
    const ProductT *p = zoekCode(aCode);
    if (!p) {
        ResultaatT r;
        r.status = 1;
        r.melding = melding(QStringLiteral("Demonstratie: onbekend product \"%1\".").arg(aCode), 3);
        return r;
    }
    if (aScenario == ScenarioT::Weigering) {
        ResultaatT r;
        r.status = 1;
        r.melding = melding(weigeringTekst(QLatin1String(kComponent)), 3);
        return r;
    }
    if (aScenario == ScenarioT::Leeg)
        return ResultaatT{};

    const GevalT g = leesGeval(aProductInvoer, aPersonenInvoer);
    ResultaatT r;
    switch (p->soort) {
    case SoortT::Risico: r = berekenRisico(*p, g); break;
    case SoortT::Uitvaart: r = berekenUitvaart(g); break;
    case SoortT::Kapitaal: r = berekenKapitaal(*p, g); break;
    case SoortT::Doel: r = berekenDoel(g); break;
    case SoortT::Lijfrente: r = berekenLijfrente(*p, g); break;
    }
    if (aScenario == ScenarioT::Ontbrekend)
        r.waarden = QStringLiteral("GEM_HIST_WINST_PERCENTAGE=6.1") + esc();
    if (aScenario == ScenarioT::TeLang)
        r.waarden += QString(20000, QLatin1Char('X'));
    if (aNiveau >= 1 && aNiveau <= 3) {
        r.status = 1;
        r.melding = melding(QStringLiteral("Demonstratie: melding van niveau %1.").arg(aNiveau), aNiveau);
        if (aNiveau > 1) {
            r.codes.clear();
            r.waarden.clear();
        }
    }
    return r;
}

} // namespace si::onderlinge
