#include "tools/solar/ZonnecellenOverzicht.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/ProgramFormat.h"

#include <QLocale>

#include <cmath>

namespace {

QString euro(double aBedrag)
{
    return FormatBedragKaal(std::nearbyint(aBedrag), true);
}

// Percent with two decimals and a decimal comma: 0.4200 → "42,00".
QString procent(double aFractie)
{
    return QLocale(QLocale::Dutch).toString(aFractie * 100, 'f', 2);
}

// A count with Dutch thousands points, whatever the program's settings for
// exchanged texts: "2.808".
QString aantal(double aWaarde)
{
    return ProgramFormatT(ProgramFormatSettingsT::nederlands()).getal(aWaarde, 0);
}

QString invoerRegel(const QString &aLabel, const QString &aWaarde)
{
    return QStringLiteral("<tr><td>") + aLabel + QStringLiteral("</td><td>") + aWaarde + QStringLiteral("</td></tr>");
}

bool gevuld(const BesparingReeksT &aReeks)
{
    return !aReeks.empty() && aReeks.back().cumulatieveOpbrengst != 0.0;
}

const TBesparingSingleData &maandVan(const BesparingReeksT &aReeks, int aMaand)
{
    return aReeks.at(static_cast<std::size_t>(aMaand - 1));
}

// The four ways of paying, in the page's order.
struct ManierT
{
    const char *label;
    BesparingReeksT ZonnePaneelReeksenT::*reeks;
};
const ManierT kManieren[] = {
    {"financiering d.m.v. Duurzaamheidslening", &ZonnePaneelReeksenT::duurzaamheidslening},
    {"financiering d.m.v. hypothecaire lening", &ZonnePaneelReeksenT::hypotheek},
    {"financiering d.m.v. persoonlijk krediet", &ZonnePaneelReeksenT::krediet},
    {"betaling uit eigen vermogen", &ZonnePaneelReeksenT::eigenGeld},
};

// The cost and saving columns' order: sustainability loan, credit, mortgage, own money.
const BesparingReeksT ZonnePaneelReeksenT::*const kKolommen[] = {
    &ZonnePaneelReeksenT::duurzaamheidslening, &ZonnePaneelReeksenT::krediet, &ZonnePaneelReeksenT::hypotheek,
    &ZonnePaneelReeksenT::eigenGeld};

} // namespace

TZonnePaneelInvoerT ZonnecellenInvoerT::voorBerekening() const
{
    return TZonnePaneelInvoerT::volgensBespaartool(
        aantalPanelen, prijsElectriciteit, stijging, belasting, kBTWTeruggaveZonnepanelenWoning, spaarrente, duurzaam.rente, duurzaam.looptijd,
        hypotheek.rente, hypotheek.looptijd, hypotheek.kosten, krediet.rente, krediet.looptijd, krediet.kosten,
        liggingDak, extraKosten);
}

int breakEvenMaand(const BesparingReeksT &aReeks)
{
    return gevuld(aReeks) ? getTerugverdienMaand(aReeks) : -1;
}

QString breakEvenRegel(const QString &aLabel, int aMaand)
{
    if (aMaand < 0)
        return QStringLiteral("<tr><td>Bij ") + aLabel + QStringLiteral(" is er</td><td>geen terugverdienpunt</td></tr>");
    // From the first month on the yield covers the loan's net interest and
    // repayment: the client pays nothing of his own, while the debt is still
    // there. "Na 1 maand" read as if the panels were paid back in a month;
    // the row says what the month means, as the savings report does.
    if (aMaand == 1)
        return QStringLiteral("<tr><td>Bij ") + aLabel +
               QStringLiteral(" is de besparing vanaf de eerste maand groter dan de kosten en aflossing van de "
                              "financiering</td><td>per direct voordeel</td></tr>");
    if (aMaand == 0 || aMaand >= 300)
        return QStringLiteral("<tr><td>Bij ") + aLabel +
               QStringLiteral(" ligt het terugverdienpunt </td><td>na de gegarandeerde levensduur van de panelen</td></tr>");
    const int jaren = aMaand / 12;
    const int maanden = aMaand % 12;
    QString periode;
    if (jaren > 0)
        periode = QString::number(jaren) + QStringLiteral(" jaar");
    if (jaren > 0 && maanden > 0)
        periode += QStringLiteral(" en ");
    if (maanden == 1)
        periode += QStringLiteral("1 maand");
    else if (maanden > 1)
        periode += QString::number(maanden) + QStringLiteral(" maanden");
    return QStringLiteral("<tr><td>Bij ") + aLabel + QStringLiteral(" wordt het terugverdienpunt bereikt na </td><td>") +
           periode + QStringLiteral("</td></tr>");
}

std::vector<ZonnecellenGrafiekReeksT> GrafiekReeksen(const ZonnePaneelReeksenT &r)
{
    struct LijnT
    {
        const char *titel;
        const char *kleur;
        const BesparingReeksT ZonnePaneelReeksenT::*reeks;
        bool opbrengst;
    };
    // The yield is the own-money series': it is always filled, and the
    // yield does not depend on how the panels are paid.
    const LijnT lijnen[] = {
        {"Opbrengst", "green", &ZonnePaneelReeksenT::eigenGeld, true},
        {"Kosten Duurz.lening", "purple", &ZonnePaneelReeksenT::duurzaamheidslening, false},
        {"Kosten eigen vermogen", "yellow", &ZonnePaneelReeksenT::eigenGeld, false},
        {"Kosten Krediet", "black", &ZonnePaneelReeksenT::krediet, false},
        {"Kosten Hyp. lening", "red", &ZonnePaneelReeksenT::hypotheek, false},
    };
    std::vector<ZonnecellenGrafiekReeksT> uit;
    for (const LijnT &lijn : lijnen) {
        ZonnecellenGrafiekReeksT reeks{QString::fromUtf8(lijn.titel), QString::fromLatin1(lijn.kleur), {}};
        const BesparingReeksT &maanden = r.*(lijn.reeks);
        for (int jaar = 1; jaar <= 30; ++jaar) {
            const TBesparingSingleData &m = maandVan(maanden, 12 * jaar);
            reeks.waarden.push_back(lijn.opbrengst ? m.cumulatieveOpbrengst : m.cumulatieveKosten);
        }
        uit.push_back(std::move(reeks));
    }
    return uit;
}

QStringList SchrijfZonnecellenOverzicht(const ZonnecellenInvoerT &in, const ZonnePaneelReeksenT &r)
{
    QStringList p{QStringLiteral("<HTML><BODY bgcolor=#E3F1FE  STYLE=\"font-family: sans-serif; font-size: 10pt;\"><b>"),
                  QStringLiteral("<h2>Besparingsoverzicht </h2>"), QStringLiteral("<table>")};
    for (const ManierT &manier : kManieren)
        p << breakEvenRegel(QString::fromUtf8(manier.label), breakEvenMaand(r.*(manier.reeks)));
    p << QStringLiteral("</table>");

    const bool metPrijs = in.stijging != 0.0;
    p << QStringLiteral("<table border=\"1\"  STYLE=\"font-family: sans-serif; font-size: 10pt;\">")
      << QStringLiteral("<THEAD><TR>")
      << QStringLiteral("<td  align=\"center\" bgcolor=\"#9CC0E2\" width=\"90\"><b>Jaar</b></td>");
    QStringList koppen{QStringLiteral("Opgewekte kWh per jaar"), QStringLiteral("Opbrengst"),
                       QStringLiteral("Kosten<br>Duurzaam"),    QStringLiteral("Kosten<br>Krediet"),
                       QStringLiteral("Kosten<br>Hypothecair"), QStringLiteral("Kosten<br>Eigen geld"),
                       QStringLiteral("Besparing<br>Duurzaam"), QStringLiteral("Besparing<br>Krediet"),
                       QStringLiteral("Besparing<br>Hypothecair"), QStringLiteral("Besparing<br>Eigen geld")};
    if (metPrijs)
        koppen << QStringLiteral("Prijs per kWh");
    // A caption breaks only where it says so: "Hypothecair" is not split
    // over two lines in a column of 90 (the results window's browser heeds
    // the style, not the attribute).
    for (const QString &kop : koppen)
        p << QStringLiteral("<td align=\"right\" bgcolor=\"#9CC0E2\" width=\"90\" nowrap "
                            "style=\"white-space: nowrap\"><b>") + kop
                 + QStringLiteral("</b></td>");
    p << QStringLiteral("</TR></THEAD>");

    const BesparingReeksT &opbrengst = r.eigenGeld;
    for (int maand = 12; maand <= TZonnePaneel::kMaanden; maand += 12) {
        p << QStringLiteral("<TR>")
          << QStringLiteral("<TD  align=\"center\" bgcolor=\"#9CC0E2\"><b>") + QString::number(maand / 12) +
                 QStringLiteral("</b></td>");
        double kWh = 0;
        for (int m = maand - 11; m <= maand; ++m)
            kWh += maandVan(opbrengst, m).kWh;
        p << QStringLiteral("<TD align=\"right\">") + aantal(kWh) + QStringLiteral("</td>");
        p << QStringLiteral("<TD align=\"right\">") + euro(maandVan(opbrengst, maand).cumulatieveOpbrengst) +
                 QStringLiteral("</td>");
        for (const auto kolom : kKolommen) {
            const BesparingReeksT &reeks = r.*kolom;
            // A series left unfilled has no costs to show.
            p << QStringLiteral("<TD align=\"right\">") +
                     (gevuld(reeks) ? euro(maandVan(reeks, maand).cumulatieveKosten) : QString()) +
                     QStringLiteral("</td>");
        }
        for (const auto kolom : kKolommen) {
            const BesparingReeksT &reeks = r.*kolom;
            if (!gevuld(reeks)) {
                p << QStringLiteral("<TD align=\"right\"></td>");
                continue;
            }
            const TBesparingSingleData &m = maandVan(reeks, maand);
            const double besparing = m.cumulatieveOpbrengst - m.cumulatieveKosten;
            p << (besparing < 0 ? QStringLiteral("<TD align=\"right\"><FONT COLOR=\"#FF0000\">")
                                : QStringLiteral("<TD align=\"right\"><FONT COLOR=\"#009900\">")) +
                     euro(besparing) + QStringLiteral("</font></td>");
        }
        if (metPrijs)
            p << QStringLiteral("<TD align=\"right\">") +
                     FormatBedragCenten(maandVan(opbrengst, maand).elecPrijs, true) + QStringLiteral("</td>");
        p << QStringLiteral("</TR>");
    }
    p << QStringLiteral("</TABLE><p>");

    p << QStringLiteral("<h2>Invoergegevens</h2>") << QStringLiteral("<table>")
      << invoerRegel(QStringLiteral("Aantal panelen"), QString::number(in.aantalPanelen))
      << invoerRegel(QStringLiteral("Totale aanschafprijs"), FormatBedragKaal(in.aanschafprijs, true))
      << invoerRegel(QStringLiteral("Teruggave BTW (indien aanwezig)"),
                     QString::fromUtf8(kGeenBTWTeruggave))
      << invoerRegel(QStringLiteral("Percentage inkomstenbelasting"), procent(in.belasting) + QStringLiteral(" %"))
      << invoerRegel(QStringLiteral("Electriciteitprijs"),
                     FormatBedragCenten(in.prijsElectriciteit, true) + QStringLiteral(" per kWh"));
    if (in.stijging > 0)
        p << invoerRegel(QStringLiteral("Jaarlijkse stijging elect.prijs"), procent(in.stijging) + QStringLiteral(" %"));
    p << invoerRegel(QStringLiteral("Rente over eigen vermogen"), procent(in.spaarrente) + QStringLiteral(" %"))
      << invoerRegel(QStringLiteral("Ligging dak"), QStringLiteral(" ") + in.liggingNaam + QStringLiteral(" "))
      << invoerRegel(QStringLiteral("Type zonnepaneel"),
                     QStringLiteral("260 Wp, ") +
                         aantal(TZonnePaneel::getJaaropbrengstPerPaneel(in.liggingDak)) +
                         QStringLiteral(" kWh per jaar (ideale dakligging)"));
    const auto financiering = [&p](const QString &aKop, const ZonneFinancieringT &f, const QString &aKosten) {
        p << invoerRegel({}, {}) << invoerRegel(aKop, {})
          << invoerRegel(QStringLiteral("<li>Rente"), procent(f.rente) + QStringLiteral(" %"))
          << invoerRegel(QStringLiteral("<li>Looptijd"), QString::number(f.looptijd) + QStringLiteral(" maanden"))
          << invoerRegel(QStringLiteral("<li>Financieringskosten"), aKosten);
    };
    financiering(QStringLiteral("Financiering met duurzaamheidslening"), in.duurzaam,
                 QStringLiteral(" 2% van het totaalbedrag"));
    financiering(QStringLiteral("Financiering met persoonlijk krediet"), in.krediet,
                 FormatBedragKaal(in.krediet.kosten, true));
    financiering(QStringLiteral("Financiering met hypothecaire lening"), in.hypotheek,
                 FormatBedragKaal(in.hypotheek.kosten, true));
    p << QStringLiteral("</TABLE>");
    return p;
}
