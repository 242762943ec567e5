#include "tools/quicktests/OversluitenBerekening.h"

#include "calculation/costs/Boeteberekening.h"
#include "calculation/engine/CalculationFiscaal.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/objects/OnroerendGoedCalculationObject.h"
#include "insurers/generic/BankSpaarBase.h"
#include "products/productdb/ProductDb.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

using InvoerT = VerzekeringBlackboxT::InvoerT;

QString bedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

QString procent(double aProcent)
{
    return QLocale(QLocale::Dutch).toString(aProcent, 'f', 2) + QStringLiteral("%");
}

QString maanden(int aMaanden)
{
    return QString::number(aMaanden) + QStringLiteral(" maanden");
}

QString janee(bool aJa)
{
    return aJa ? QStringLiteral("Ja") : QStringLiteral("Nee");
}

// A check in the dialog's order: its condition and the text when it fails.
struct CheckT
{
    bool geldt; // whether the check applies to this input
    bool slaagt;
    const char *tekst;
};

} // namespace

QString ValideerOversluiten(const OversluitenInvoerT &in)
{
    const CheckT checks[] = {
        {true, in.hypotheeksom > 0, "Hypotheeksom is niet ingevoerd of kleiner dan 1 euro"},
        {true, in.huidigeRente > 1, "Huidige rente is niet ingevoerd of kleiner dan 1 %"},
        {true, in.woz > 0, "WOZ-waarde is niet ingevoerd of kleiner dan 1 euro"},
        {true, in.inkomenClient.has_value(), "Inkomen cliënt is niet ingevoerd"},
        {true, in.inkomenClient.value_or(0) >= 0, "Inkomen cliënt is kleiner dan nul."},
        {true, in.inkomenPartner >= 0, "Inkomen partner is kleiner dan nul."},
        {in.bankspaar, in.bankspaarKapitaal > 0,
         "Doelkapitaal van de bankspaar is niet ingevoerd of kleiner dan 1 euro"},
        {in.bankspaar, in.bankspaarInleg > 0,
         "Huidige inleg van de bankspaar is niet ingevoerd of kleiner dan 1 euro"},
        {in.bankspaar, in.bankspaarDuur > 11,
         "Resterende duur van de bankspaarhypotheek moet groter zijn dan 11 maanden."},
        {true, in.nieuweRente >= 1, "De nieuwe rente is niet ingevoerd of kleiner dan 1 %"},
        {true, in.nieuweRVP > 0, "De nieuwe rentevastperiode is korter dan 1 maand."},
        {in.boeteOpgegeven, in.boeterente.has_value() && *in.boeterente >= 0,
         "Het bedrag aan boeterente moet zijn ingevuld (groter gelijk aan nul)."},
        {!in.boeteOpgegeven, in.resterendeRVP >= 1, "De resterende rentevastperiode moet minimaal 1 maand zijn."},
        {!in.boeteOpgegeven, in.boeterenteRente >= 1,
         "Het rentetarief m.b.t. de boeterente moet groter zijn dan 1%"},
    };
    for (const CheckT &check : checks)
        if (check.geldt && !check.slaagt)
            return QString::fromUtf8(check.tekst);
    return {};
}

double CalculateBelastingTeruggave(const InstellingenObjectT &aCijfers, bool anAOWHoog, bool anAOWLaag, double aLaag,
                                   double aHoog, double anAftrek)
{
    if (anAftrek < 0)
        return 0;
    return BerekenAftrekVoordeel(aCijfers, anAOWHoog, aHoog, anAOWLaag, aLaag, anAftrek);
}

double CalculateBoeterente(int aResterendeMaanden, double aBoeteRente, double aHuidigeRente, double aBoetevrijBedrag,
                           double aHypotheeksom)
{
    BoeteberekeningCalculationT boete(aResterendeMaanden, aHypotheeksom, aBoetevrijBedrag, aHuidigeRente / 100,
                                      aBoeteRente / 100);
    return boete.getBoete();
}

std::optional<double> BerekenBankSpaar(const OversluitenInvoerT &in, QString *aFout)
{
    const std::unique_ptr<BankSpaarBaseBBT> module = BankSpaarBaseBBT::voorRekenhulp(ProductDb::instance());
    module->LooptijdControle = false;
    module->set(&InvoerT::invoerMaandenLooptijd, in.bankspaarDuur);
    module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, in.bankspaarDuur);
    module->set(&InvoerT::invoerKapitaal, in.bankspaarKapitaal);
    module->set(&InvoerT::invoerAanvangsStortingZonderInbreng, in.bankspaarSaldo);
    module->set(&InvoerT::invoerPremieTermijn, 1);
    module->InvoerGewenstKapitaal = in.bankspaarKapitaal;
    module->set(&InvoerT::invoerHypotheekRente, in.nieuweRente / 100);
    if (module->berekenPremie() != 0) {
        if (aFout)
            *aFout = module->foutmelding;
        return std::nullopt;
    }
    return module->GetUitvoerPremie();
}

OversluitenUitkomstT CalculateIt(const InstellingenObjectT &aCijfers, const OversluitenInvoerT &in)
{
    OversluitenUitkomstT u;
    const double K = in.oversluitkosten;
    const double B = in.boete();
    const double E = in.eigenGeld;
    const int N = in.nieuweRVP;
    u.L = in.hypotheeksom + K + B - E;
    u.X = in.box3 + K + B;
    if (u.X > 0)
        u.X = std::max(0.0, u.X - E);
    u.Gnow = in.huidigeRente / 100 * in.hypotheeksom;
    u.Gnew = in.nieuweRente / 100 * u.L;

    const double client = in.inkomenClient.value_or(0);
    const bool partnerHoog = in.inkomenPartner >= client;
    const double hoog = partnerHoog ? in.inkomenPartner : client;
    const double laag = partnerHoog ? client : in.inkomenPartner;
    const bool aowHoog = partnerHoog ? in.aowPartner : in.aowClient;
    const bool aowLaag = partnerHoog ? in.aowClient : in.aowPartner;
    const auto teruggave = [&](double D) {
        return CalculateBelastingTeruggave(aCijfers, aowHoog, aowLaag, laag, hoog, D);
    };

    u.F = OnroerendGoedCalculationObjectT::getEigenwoningforfait(aCijfers, false, 0.0, in.woz);
    const double Dnow = u.Gnow - u.F - in.huidigeRente / 100 * in.box3;
    u.Nnow = u.Gnow - teruggave(Dnow);
    const double Dnew = u.Gnew - u.F - in.nieuweRente / 100 * u.X;
    u.Nnew = u.Gnew - teruggave(Dnew);
    u.R = teruggave(Dnew + K + B) - teruggave(Dnew);

    const double inlegNu = in.bankspaar ? in.bankspaarInleg : 0;
    const double inlegNieuw = in.bankspaar ? in.nieuweBankspaarInleg : 0;
    const double premieNu = in.spaar ? in.spaarpremieHuidig : 0;
    const double premieNieuw = in.spaar ? in.spaarpremieToekomst : 0;
    u.M = in.spaarrente / 100 * E * N / 12;
    u.I = in.spaarrente / 100 * u.R * N / 12;
    u.S = N * u.Nnow / 12 + u.I + N * inlegNu + N * premieNu;
    u.C = N * u.Nnew / 12 - u.R + K + B + u.M + N * inlegNieuw + N * premieNieuw;
    return u;
}

void SchrijfKop(QStringList &p, const QString &aTitel, const QString &aKolom1, const QString &aKolom2)
{
    p << QStringLiteral("<TABLE  class=\"l\" \"border=\"0\" cellspacing=\"0\">") << QStringLiteral("<THEAD>")
      << QStringLiteral("<TR><TD width=\"280\">") + aTitel + QStringLiteral("</TD>")
      << QStringLiteral("<TD width=\"20\"></TD>")
      << QStringLiteral("<TD width=\"120\" class=\"r\">") + aKolom1 + QStringLiteral("</TD>")
      << QStringLiteral("<TD width=\"20\"></TD>")
      << QStringLiteral("<TD width=\"130\" class=\"r\">") + aKolom2 + QStringLiteral("</TD>")
      << QStringLiteral("</TR><THEAD><TBODY>");
}

void SchrijfEinde(QStringList &p)
{
    p << QStringLiteral("</TBODY></TABLE><P>");
}

void SchrijfTekstRegel(QStringList &p, const QString &aLabel, const QString &aTekst1, const QString &aTekst2)
{
    p << QStringLiteral("<TR><TD>") + aLabel + QStringLiteral("</TD>") << QStringLiteral("<TD></TD>")
      << QStringLiteral("<TD class=\"r\">") + aTekst1 + QStringLiteral("</TD>")
      << QStringLiteral("<TD class=\"r\">") + aTekst2 + QStringLiteral("</TD></TR>");
}

namespace {

QString bedragCel(const BedragKolomT &aKolom, const QString &anEinde)
{
    if (aKolom.leeg)
        return QStringLiteral("<TD class=\"r\">&nbsp;</TD>") + anEinde.mid(5);
    return (aKolom.streepBoven ? QStringLiteral("<TD class=\"r_t\">") : QStringLiteral("<TD class=\"r\">")) +
           bedrag(aKolom.bedrag) + anEinde;
}

BedragKolomT b(double aBedrag, bool aStreep = false)
{
    return {aBedrag, false, aStreep};
}

const BedragKolomT kLeeg{0, true, false};

} // namespace

void SchrijfBedragRegel(QStringList &p, const QString &aLabel, BedragKolomT aA, BedragKolomT aB)
{
    p << QStringLiteral("<TR><TD>") + aLabel + QStringLiteral("</TD>") << QStringLiteral("<TD></TD>")
      << bedragCel(aA, QStringLiteral("</TD>")) << QStringLiteral("<TD></TD>")
      << bedragCel(aB, QStringLiteral("</TD></TR>"));
}

QStringList SchrijfOversluitenPagina(const OversluitenInvoerT &in, const OversluitenUitkomstT &u)
{
    const double K = in.oversluitkosten;
    const double B = in.boete();
    const double E = in.eigenGeld;
    const int N = in.nieuweRVP;
    QStringList p{QStringLiteral("<HTML><HEAD>"),
                  QStringLiteral("<STYLE TYPE=\"text/css\">"),
                  QStringLiteral(".r {text-align: right} "),
                  QStringLiteral(".l {text-align: left; font-family: sans-serif; font-size: 10pt;} "),
                  QStringLiteral(".r_t {border-top:solid 1px #000000; text-align: right}"),
                  QStringLiteral("THEAD { text-align: left; background-color: #9CC0E2; font-weight: bold;}"),
                  QStringLiteral("TBODY { text-align: left; background-color: #E3F1FE; font-weight: normal; }"),
                  QStringLiteral("</STYLE>"),
                  QStringLiteral("<TITLE>Resultaten van de oversluiten sneltoets</TITLE>"),
                  QStringLiteral("<BODY bgcolor=#E3F1FE  STYLE=\"font-family: sans-serif; font-size: 10pt;\"><b>"),
                  QStringLiteral("<h2><u>Resultaten van de oversluiten sneltoets</u></h2><p>")};

    SchrijfKop(p, QStringLiteral("Invoergegevens"), {}, {});
    SchrijfBedragRegel(p, QStringLiteral("WOZ waarde woning"), b(in.woz), kLeeg);
    SchrijfBedragRegel(p, QStringLiteral("Hypotheeksom"), b(in.hypotheeksom), kLeeg);
    SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; waarvan box3"), b(in.box3), kLeeg);
    SchrijfTekstRegel(p, QStringLiteral("Huidige rente"), procent(in.huidigeRente), {});
    SchrijfTekstRegel(p, QStringLiteral("&nbsp;"), {}, {});
    SchrijfBedragRegel(p, QStringLiteral("Inkomen cliënt"), b(in.inkomenClient.value_or(0)), kLeeg);
    SchrijfTekstRegel(p, QStringLiteral("AOW leeftijd"), janee(in.aowClient), {});
    SchrijfBedragRegel(p, QStringLiteral("Inkomen partner"), b(in.inkomenPartner), kLeeg);
    SchrijfTekstRegel(p, QStringLiteral("AOW leeftijd"), janee(in.aowPartner), {});
    SchrijfTekstRegel(p, QStringLiteral("&nbsp;"), {}, {});
    if (in.bankspaar || in.spaar) {
        if (in.bankspaar) {
            SchrijfTekstRegel(p, QStringLiteral("Bankspaarrekening"), QStringLiteral("Ja"), {});
            SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; Doelkapitaal"), b(in.bankspaarKapitaal), kLeeg);
            SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; Huidige maandinleg"), b(in.bankspaarInleg), kLeeg);
            SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; Huidige waarde"), b(in.bankspaarSaldo), kLeeg);
            SchrijfTekstRegel(p, QStringLiteral(" &nbsp; &nbsp; resterende duur"), maanden(in.bankspaarDuur), {});
        }
        if (in.spaar) {
            SchrijfTekstRegel(p, QStringLiteral("Spaarverzekering"), QStringLiteral("Ja"), {});
            SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; Huidige maandpremie"), b(in.spaarpremieHuidig), kLeeg);
            SchrijfBedragRegel(p, QStringLiteral(" &nbsp; &nbsp; Toekomstige maandpremie"), b(in.spaarpremieToekomst),
                               kLeeg);
        }
        SchrijfTekstRegel(p, QStringLiteral("&nbsp;"), {}, {});
    }
    SchrijfTekstRegel(p, QStringLiteral("Nieuwe rente"), procent(in.nieuweRente), {});
    SchrijfTekstRegel(p, QStringLiteral("Nieuwe rentevastperiode"), maanden(N), {});
    SchrijfBedragRegel(p, QStringLiteral("Oversluitkosten (excl. boeterente)"), b(K), kLeeg);
    SchrijfBedragRegel(p, QStringLiteral("Boeterente"), b(B), kLeeg);
    if (!in.boeteOpgegeven) {
        SchrijfTekstRegel(p, QStringLiteral("Resterende rentevastperiode"), maanden(in.resterendeRVP), {});
        SchrijfBedragRegel(p, QStringLiteral("Boetevrij bedrag"), b(in.boetevrijBedrag), kLeeg);
        SchrijfTekstRegel(p, QStringLiteral("Rentetarief m.b.t. boeterente"), procent(in.boeterenteRente), {});
    }
    if (E > 0)
        SchrijfBedragRegel(p, QStringLiteral("Ingebrachte eigen middelen"), b(E), kLeeg);
    else
        SchrijfTekstRegel(p, QStringLiteral("Ingebrachte eigen middelen"), QStringLiteral("Géén"), {});
    SchrijfTekstRegel(p, QStringLiteral("Rente spaarrekening"), procent(in.spaarrente), {});
    SchrijfEinde(p);
    p << QStringLiteral("Let op, er wordt uitgegaan van een hypotheek zonder annuitaire- en lineaire leningdelen.<p>");

    SchrijfKop(p, QStringLiteral("Rente"), QStringLiteral("Bruto"), QStringLiteral("Netto"));
    SchrijfBedragRegel(p, QStringLiteral("Rentekosten nu"), b(u.Gnow), b(u.Nnow));
    SchrijfBedragRegel(p, QStringLiteral("Rentekosten na oversluiten"), b(u.Gnew), b(u.Nnew));
    SchrijfBedragRegel(p, QStringLiteral("Voordeel in rentekosten"), b(u.Gnow - u.Gnew, true),
                       b(u.Nnow - u.Nnew, true));
    SchrijfEinde(p);

    if (K + B > 0) {
        SchrijfKop(p, QStringLiteral("Kosten"), QStringLiteral("Bruto kosten"),
                   QStringLiteral("Netto teruggave<br> in eerste jaar"));
        SchrijfBedragRegel(p, QStringLiteral("Oversluitkosten"), b(K), b(K / (K + B) * u.R));
        SchrijfBedragRegel(p, QStringLiteral("Boeterente"), b(B), b(B / (K + B) * u.R));
        SchrijfBedragRegel(p, QStringLiteral("Ingebracht eigen geld"), b(-E), kLeeg);
        if (E < K + B)
            SchrijfBedragRegel(p, QStringLiteral("Verhoging hypotheek met"), b(K + B - E, true), kLeeg);
        else if (E == K + B)
            SchrijfBedragRegel(p, QStringLiteral("Verandering hypotheek"), b(0, true), kLeeg);
        else
            SchrijfBedragRegel(p, QStringLiteral("Verlaging hypotheek met"), b(E - K - B, true), kLeeg);
        SchrijfEinde(p);
    }

    SchrijfKop(p, QStringLiteral("Hypotheek"), QStringLiteral("Huidige situatie"), QStringLiteral("Na oversluiten"));
    SchrijfBedragRegel(p, QStringLiteral("Totale hypotheeksom"), b(in.hypotheeksom), b(u.L));
    SchrijfBedragRegel(p, QStringLiteral("Waarvan box 3"), b(in.box3), b(u.X));
    SchrijfEinde(p);

    const double inlegNu = in.bankspaar ? in.bankspaarInleg : 0;
    const double inlegNieuw = in.bankspaar ? in.nieuweBankspaarInleg : 0;
    const double premieNu = in.spaar ? in.spaarpremieHuidig : 0;
    const double premieNieuw = in.spaar ? in.spaarpremieToekomst : 0;
    if (in.bankspaar || in.spaar) {
        SchrijfKop(p, QStringLiteral("Kapitaalopbouw"), QStringLiteral("Huidige situatie"),
                   QStringLiteral("Na oversluiten"));
        SchrijfBedragRegel(p, QStringLiteral("Inleg bankspaarrekening [per maand]"), b(inlegNu), b(inlegNieuw));
        SchrijfBedragRegel(p, QStringLiteral("Premie spaarverzekering"), b(premieNu), b(premieNieuw));
        SchrijfEinde(p);
    }

    SchrijfKop(p, QStringLiteral("Totalen over ") + QString::number(N) + QStringLiteral(" maanden"),
               QStringLiteral("Besparing"), QStringLiteral("Kosten"));
    SchrijfBedragRegel(p, QStringLiteral("Netto huidige rentekosten"), b(N * u.Nnow / 12), kLeeg);
    SchrijfBedragRegel(p, QStringLiteral("Netto nieuwe rentekosten"), kLeeg, b(N * u.Nnew / 12));
    SchrijfBedragRegel(p, QStringLiteral("Netto oversluitkosten en boeterente "), kLeeg, b(K + B - u.R));
    if (u.M > 0)
        SchrijfBedragRegel(p, QStringLiteral("Misgelopen rente op eigen geld"), kLeeg, b(u.M));
    if (u.I > 0)
        SchrijfBedragRegel(p, QStringLiteral("Ontvangen rente van teruggave kosten"), b(u.I), kLeeg);
    if (in.bankspaar)
        SchrijfBedragRegel(p, QStringLiteral("Inleg bankspaarrekening"), b(N * inlegNu), b(N * inlegNieuw));
    if (in.spaar)
        SchrijfBedragRegel(p, QStringLiteral("Premie spaarverzekering"), b(N * premieNu), b(N * premieNieuw));
    SchrijfBedragRegel(p, QStringLiteral("Totaal"), b(u.S, true), b(u.C, true));
    SchrijfEinde(p);

    const double besparing = u.nettoBesparing();
    const QString kleur = besparing > 0 ? QStringLiteral("00EE00") : QStringLiteral("FF0000");
    const auto gekleurd = [&kleur](double aBedrag) {
        return QStringLiteral("<TD class=\"r\"><FONT COLOR=\"#") + kleur + QStringLiteral("\"><b>") + bedrag(aBedrag) +
               QStringLiteral("</b></FONT></TD><TD></TD></TR>");
    };
    SchrijfKop(p, QStringLiteral("Besparing over ") + QString::number(N) + QStringLiteral(" maanden"), {}, {});
    p << QStringLiteral("<TR><TD>Totale netto besparing</TD><TD></TD>") << gekleurd(besparing);
    p << QStringLiteral("<TR><TD>Netto besparing per maand</TD><TD></TD>") << gekleurd(N > 0 ? besparing / N : 0);
    SchrijfEinde(p);
    p << QStringLiteral("</BODY></HTML>");
    return p;
}
