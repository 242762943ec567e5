// SNS Bank's made-to-measure maximum test ("SNS maatwerk", lender 174): the
// income alone decides, at the lender's housing-cost ratio and test rate,
// with its own limits on income and the box-3 part.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/NNMaximaal.h"
#include "calculation/maximum/RegelTabellen.h"
#include "core/base/ProgramFormat.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSNSMaatwerk = 174;
constexpr int kSNSRegelOnderpand = 15;
constexpr int kSNSRegelAflossingsvrij = 17;
constexpr double kSNSHoofdinkomen = 30000;
constexpr double kSNSGezamenlijk = 40000;
constexpr double kSNSBox3Deel = 0.15;
constexpr double kSNSEersteStortingGrens = 75;

QString snsBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

const QString kSNSEersteStorting = QStringLiteral(
    "<br/>Bovendien eist SNS maatwerk een eerste storting i.v.m. een beleggingsrekening die op einddatum gelijk of "
    "groter is dat deel van de lening dat boven 75%EW uitkomt.<br/>");

} // namespace

// The loan against the forced-sale value in the lines: two decimals after
// rounding to three significant digits.
static QString snsPercentage(double aPercentage)
{
    return NNMaxDrieCijfers(aPercentage).replace(QLatin1Char(','), ProgramFormatT().settings().DecimalSeparator);
}

void BlackboxMaximaalT::VoegSNSMaatwerkVoorwaardenToe(double aPercentageEW)
{
    Uitleg << QStringLiteral("<p>") << QStringLiteral("<br/>")
           << QStringLiteral("<b><u>SPECIALE VOORWAARDEN SNS MAATWERK</b></u><p>")
           << QStringLiteral("Bij SNS maatwerk gelden enkele speciale voorwaarden die niet in dit programma kunnen "
                             "worden opgegeven. De adviseur heeft zelf de taak om zich ervan te vergewissen van het "
                             "feit dat aan deze voorwaarden zijn voldaan.<br/>")
           << QStringLiteral("<li>De maandlast mag alleen bestaan uit rente. Indien de maandlast ook (een deel) "
                             "aflossing bevat, in welke welke vorm ook, is het niet toegestaan om de SNS Maatwerk te "
                             "gebruiken.<br/>")
           << QStringLiteral("<li>De geldnemer heeft een positief eigen vermogen op moment van aanvragen.<br/>");
    if (aPercentageEW > kSNSEersteStortingGrens)
        Uitleg << QStringLiteral("<li>Omdat de lening > 75% EW, moet het eigen vermogen groter zijn dan € 10.000,-. "
                                 "Dit vermogen moet vóór passeren worden aangetoond.<br/>");
    Uitleg << QStringLiteral("<li>Vermogen dat bestemd is om inkomen aan te onttrekking moet minimaal € 25.000,- "
                             "bedragen. De vermogen dient te worden verpand aan SNS Bank.<br/>")
           << QStringLiteral("<li>Inkomen uit vermogen wordt berekend met een rekenrente van 6%.<br/>")
           << QStringLiteral("<li>De geldnemer mag geen achterstandsregistratie of saneringskrediet hebben, m.a.w. "
                             "er moet een schone BKR zijn.<br/>")
           << QStringLiteral("<p><br/>");
}

void BlackboxMaximaalT::VoegSNSMaatwerkInkomenToe()
{
    Uitleg << QStringLiteral("<p><br/>") << QStringLiteral("<hr/>NIET MEETELLENDE INKOMENSSOORTEN")
           << QStringLiteral("Bij SNS maatwerk worden de volgende inkomensoorten <b>niet</b> meegenomen bij de "
                             "beoordeling:<br/>")
           << QStringLiteral("<li>Inkomen boven 45 uur per week<br/>") << QStringLiteral("<li>Overwerk<br/>")
           << QStringLiteral("<li>WAO / WIA<br/>") << QStringLiteral("<li>Bijstand / WW<br/>")
           << QStringLiteral("<li>Alimentatie<br/>")
           << QStringLiteral("<li>Tijdelijk dienstverband (zowel met als zonder intentieverklaring)<br/>")
           << QStringLiteral("<li>Inkomen van zelfstandige vastgesteld over minder dan 3 jaar<br/>")
           << QStringLiteral("<li>Winstdeling<br/>") << QStringLiteral("<li>Bonus<br/>")
           << QStringLiteral("<li>Provisie<br/>") << QStringLiteral("<li>Tantieme<br/>")
           << QStringLiteral("<li>Persoonsgebonden Budget<br/>")
           << QStringLiteral("<li>Inkomen uit flexibele arbeidsrelatie (flexwerker, seizoenswerk)<br/>")
           << QStringLiteral("<li>VEB-toelage<br/>")
           << QStringLiteral("Het is wellicht mogelijk dat bepaalde inkomensbescheiden wel kunnen worden opgevoerd "
                             "m.b.v. een eigen verklaring van inkomen. ")
           << QStringLiteral("Dit extra inkomen kunt u opvoeren als \"overig vast inkomen\".<br/>");
}

std::uint8_t BlackboxMaximaalT::BerekenSNSMaatwerk(BlackboxMaatschappijT &aMaatschappij)
{
    // 1.
    if (aMaatschappij.GUID != kSNSMaatwerk)
        return 7;
    // 2.
    if (NHG) {
        RegelsFout = QStringLiteral("NHG niet mogelijk");
        Uitleg << QStringLiteral("SNS maatwerk is niet mogelijk met NHG.");
        MaxHypotheek = 0;
        return 15;
    }
    // 3.
    RegelTabellenT *regels = regelsVan(aMaatschappij);
    auto regel = [regels](int aRegel) { return regels ? regels->regelBedrag(aRegel) : 0.0; };
    const std::pair<double, double> executie = executiewaardeEnPercentage(aMaatschappij);
    const double v = executie.first;
    const double p = executie.second;
    MaxHypotheekOnderpand = regel(kSNSRegelOnderpand) * v / 100;
    const QString naam = aMaatschappij.DisplayNaam;
    const QString bedrag = snsBedrag(Hypotheekbedrag);

    // 4.
    if (v > 0 && Hypotheekbedrag > MaxHypotheekOnderpand) {
        StatusTekst = QStringLiteral("Executiewaarde te laag");
        Status = 12;
        MaxHypotheek = MaxHypotheekOnderpand;
        RegelsFout.clear();
        Uitleg << QStringLiteral("Een hypotheek van ") + bedrag + QStringLiteral(" is ") + Vet(QStringLiteral("niet")) +
                      QStringLiteral(" mogelijk bij ") + naam +
                      QStringLiteral(" vanwege een te hoge bevoorschotting op het onderpand (") + snsPercentage(p) +
                      QStringLiteral("% EW).") + QStringLiteral("<p>")
               << QStringLiteral("De maximaal mogelijke hypotheek op basis van het onderpand is ") +
                      snsBedrag(MaxHypotheekOnderpand) + QStringLiteral(".") + QStringLiteral("<br/>")
               << QStringLiteral("<br/>Bovendien eist ") + naam +
                      QStringLiteral("bij de maatwerk-oplossing een eerste storting i.v.m. een beleggingsrekening die "
                                     "op einddatum gelijk of groter is dat deel van de lening dat boven 75%EW "
                                     "uitkomt.");
        return 12;
    }

    // 5.
    Uitleg << QStringLiteral("<b>Deze maximaal berekening van SNS maatwerk, betreft maatwerk en komt tot stand op "
                             "basis van de door u opgegeven specifieke inkomens/vermogenspositie.</b>")
           << QStringLiteral("<hr/><p>");

    // 6.
    const double c = InkomenVoorMaatschappij(aMaatschappij, false, true);
    const double pi = MetPartner ? InkomenVoorMaatschappij(aMaatschappij, true, true) : 0.0;

    // 7.
    Status = gedragscodeVoorRoute(aMaatschappij, 0, c, pi);

    auto route = [&]() -> std::uint8_t {
        // 8.
        if (c < kSNSHoofdinkomen && pi < kSNSHoofdinkomen && c + pi < kSNSGezamenlijk) {
            Status = 1;
            RegelsFout = QStringLiteral("Inkomen < € 30.000,-");
            Uitleg << QStringLiteral("Voor SNS maatwerk geldt een minimaal hoofdinkomen van € 30.000,- (of een "
                                     "gezamenlijk inkomen van € 40.000,-)<br/>");
            VoegSNSMaatwerkInkomenToe();
            VoegSNSMaatwerkVoorwaardenToe(p);
            Uitleg << QStringLiteral("<p><p>");
            MaxHypotheek = 0;
            return 1;
        }
        if (c + pi < kSNSGezamenlijk && c > 0 && pi > 0) {
            Status = 1;
            RegelsFout = QStringLiteral("Inkomens < € 40.000,-");
            Uitleg << QStringLiteral("Voor SNS maatwerk geldt een minimaal gezamenlijk inkomen van € 40.000,-<br/>");
            VoegSNSMaatwerkInkomenToe();
            VoegSNSMaatwerkVoorwaardenToe(p);
            Uitleg << QStringLiteral("<p><p>");
            MaxHypotheek = 0;
            return 1;
        }
        // 9.
        if (HypotheekBox3 > kSNSBox3Deel * Hypotheekbedrag) {
            Status = 3;
            RegelsFout = QStringLiteral("Box3 te hoog");
            Uitleg << QStringLiteral("Voor SNS maatwerk geldt dat het consumptieve deel van de lening maximaal 15% "
                                     "van de totale lening mag zijn (= ") +
                          snsBedrag(kSNSBox3Deel * Hypotheekbedrag) + QStringLiteral(")") + QStringLiteral("<br/>")
                   << QStringLiteral("<p><p>");
            MaxHypotheek = 0;
            return 3;
        }
        // 10.
        double rente = 0;
        const auto [bandEW, bandMW] = RenteBand();
        const double t = BepaalToetsrente(aMaatschappij, false, rente, 0, bandEW, bandMW);
        Toetsrente = t;
        if (t <= 0) {
            Status = 8;
            RegelsFout = QStringLiteral("RVP niet aanwezig");
            Uitleg << QStringLiteral("<b>") + QStringLiteral("Deze rentevastperiode is niet mogelijk bij deze "
                                                             "maatschappij") +
                          QStringLiteral("</b>") + QStringLiteral("<p>") + QStringLiteral("<p>")
                   << QStringLiteral("Kies een andere rentevastperiode. 1,5,10 en 15 jaar zijn het meest gangbaar.");
            MaxHypotheek = 0;
            return 8;
        }
        // 11.
        const double w = getWoonquoteMaatschappij(false, std::max(c, pi), t, p, 0, 0) / 100;
        double a = (c + pi) * w;
        const double overig = InkomenClient.NonConformingOverig[1].Bedrag;
        a += overig <= a / 3 ? overig : a / 3;
        a -= LastenKredietenClient * 12 + LastenKredietenPartner * 12 + MaandlastOverigClient * 12 +
             MaandlastOverigPartner * 12 + PremieVerzekeringenPerJaar;

        // 12. The ratio and the interest-only share in percent, as every
        // route writes them.
        MaxHypotheekInkomen = MaxHypotheekInkomenNorm = a / (t / 100);
        ResterendeWoonlast = a;
        WoonquoteGebruikt = w * 100;
        ToetsinkomenTotaal = c + pi;
        RenteMaatschappij = getRenteVoorPeriode(aMaatschappij, ToetsRVPMaanden, bandEW, bandMW);
        RenteNieuwLeningdeel = 0;
        RenteMaatschappij2 = getRente(aMaatschappij, bandEW, bandMW);
        VerplichteRisicodekking = p > 100 ? Hypotheekbedrag - v : 0.0;
        MaxAflossingsvrij = regel(kSNSRegelAflossingsvrij) / 100 * v;
        AflossingsvrijAandeel = regel(kSNSRegelAflossingsvrij);

        // 13.
        const double nodig = Hypotheekbedrag * t / 100;
        const double verschil = std::fabs(a - nodig);
        std::uint8_t code = 0;
        if (Hypotheekbedrag >= MaxHypotheekInkomenNorm) {
            code = 11;
            StatusTekst.clear();
            RegelsFout.clear();
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag + QStringLiteral(" is ") +
                          Vet(QStringLiteral("niet")) +
                          QStringLiteral(" mogelijk bij SNS Bank met behulp van de SNS Maatwerk toets.") +
                          QStringLiteral("<p>")
                   << QStringLiteral("De maximaal mogelijke hypotheek is ") + snsBedrag(MaxHypotheekInkomenNorm) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De voor de gewenste hypotheek benodigde jaarlijkse woonlast is ") +
                          snsBedrag(nodig) + QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De beschikbare jaarlijkse woonlast is berekend op ") + snsBedrag(a) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("Het verschil (") + snsBedrag(verschil) +
                          QStringLiteral(") zou door extra inkomen moeten worden opgebouwd om de gewenste hypotheek "
                                         "te verkrijgen.");
            // Without a ratio no income rise can be told.
            if (w > 0)
                Uitleg << QStringLiteral("Omgerekend is dit een inkomensstijging van ") + snsBedrag(verschil / w) +
                              QStringLiteral(" ervan uitgaande dat de woonquote gelijk blijft.") +
                              QStringLiteral("<br/>");
            if (p > kSNSEersteStortingGrens)
                Uitleg << kSNSEersteStorting;
            VoegSNSMaatwerkVoorwaardenToe(p);
        } else {
            if (Hypotheekbedrag > MaxHypotheekScenario)
                StatusTekst = QStringLiteral("Maatwerk !");
            RegelsFout.clear();
            Uitleg << QStringLiteral("Een hypotheek van ") + bedrag +
                          QStringLiteral(" is mogelijk bij SNS Bank met behulp van de SNS Maatwerk toets.") +
                          QStringLiteral("<p>")
                   << QStringLiteral("De maximaal mogelijke hypotheek is ") + snsBedrag(MaxHypotheekInkomenNorm) +
                          QStringLiteral(" met de aanname dat er geen (extra) lasten bijkomen door b.v. een "
                                         "(verhoogde) OVR-verzekering.") +
                          QStringLiteral("<br/>")
                   << QStringLiteral("De voor de gewenste hypotheek benodigde jaarlijkse woonlast is ") +
                          snsBedrag(nodig) + QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("De beschikbare jaarlijkse woonlast is berekend op ") + snsBedrag(a) +
                          QStringLiteral(".") + QStringLiteral("<br/>")
                   << QStringLiteral("Het verschil (") + snsBedrag(verschil) +
                          QStringLiteral(") zou nog kunnen worden besteed aan extra faciliteiten zoals een (extra) "
                                         "overlijdensrisicoverzekering.") +
                          QStringLiteral("<br/>");
            if (p > kSNSEersteStortingGrens)
                Uitleg << QStringLiteral("<hr/>") << QStringLiteral("VERPLICHTE EERSTE STORTING !<br/>")
                       << QStringLiteral("Voor SNS maatwerk geldt dat alles boven 75%EW moet zijn afgedekt.<br/>")
                       << QStringLiteral("Door enkel een eenmalige storting op een beleggingsrekening moet het "
                                         "eindkapitaal voldoende worden om alles boven de 75%EW af te dekken.<br/>")
                       << QStringLiteral("De minimale storting is € 10.000,-. De storting dient op basis van het "
                                         "profiel van de klant voldoende te zijn om alles boven de 75% EW af te "
                                         "dekken.<br/>")
                       << QStringLiteral("Het rendement waar gerekend wordt is afhankelijk van het profiel van de "
                                         "klant.<p>")
                       << QStringLiteral("Indien dit vermogen uit eigen middelen komt, dan moet dit vermogen worden "
                                         "aangetoond vóór passeren.<br/>")
                       << QStringLiteral("Indien dit vermogen als overwaarde (oude) woning bestaat, dan moet de oude "
                                         "woning verkocht zijn voordat dit vermogen via een overbruggingskrediet mag "
                                         "worden vrijgemaakt.<br/>")
                       << QStringLiteral("Deze eerste storting mag <b>niet</b> d.m.v. een consumptief krediet worden "
                                         "gefinancierd.<br/>")
                       << QStringLiteral("De eerste storting is alleen verplicht bij een bevoorschottingspercentage "
                                         "groter dan 75% van de executiewaarde.<br/>")
                       << QStringLiteral("<hr/>");
            VoegSNSMaatwerkVoorwaardenToe(p);
        }
        MaxHypotheek = MaxHypotheekInkomenNorm;
        return code;
    };
    const std::uint8_t code = route();
    // 14.
    if (MaxHypotheekOnderpand > 0)
        MaxHypotheek = std::min(MaxHypotheek, MaxHypotheekOnderpand);
    return code;
}
