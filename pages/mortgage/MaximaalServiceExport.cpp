#include "pages/mortgage/MaximaalServiceExport.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QtMath>
#include <array>

namespace {

const QString kPartnerScheiding = QStringLiteral("<td></td><td> | </td>");
const QString kAlimentatieLabel =
    QStringLiteral("Te betalen alimentatie<br><small>&nbsp&nbsp&nbsp&nbsp per jaar aan ex-partner(s)</small>");

QString exportBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true).toHtmlEscaped();
}

QString invoerCellen(const QString &aLabel, const QString &aWaarde)
{
    return QStringLiteral("<td>") + aLabel + QStringLiteral("</td><td>: ") + aWaarde + QStringLiteral("</td>");
}

QString tabelRij(const QString &aCellen)
{
    return QStringLiteral("<Tr>") + aCellen + QStringLiteral("</Tr>");
}

// What the input rows show of one applicant.
struct PersoonT
{
    bool gepensioneerd;
    const InkomenPartT &inkomen; // the first employment
    double kredietlimiet;
    double persoonlijkeLening;
    double alimentatie; // per year

    // An applicant is retired once the state-pension date of the birth date
    // lies before today.
    static PersoonT van(const InkomenT &anInkomen, TDateTime aGeboren, double aKredietlimiet, double aLening,
                        double anAlimentatie)
    {
        const bool aow = InstellingenObjectT::getInstance().getAOWDatum(aGeboren) < Today();
        return PersoonT{aow, anInkomen.GetInkomenUitVerband(0), aKredietlimiet, aLening, anAlimentatie};
    }

    QString inkomenCellen() const
    {
        return gepensioneerd ? invoerCellen(QStringLiteral("Pensioeninkomen "), exportBedrag(inkomen.Pensioen))
                             : invoerCellen(QStringLiteral("Vast jaar inkomen "), exportBedrag(inkomen.Salaris));
    }
    QString kredietCellen() const
    {
        return kredietlimiet > 0 ? invoerCellen(QStringLiteral("Kredietlimiet DK"), exportBedrag(kredietlimiet))
                                 : invoerCellen(QStringLiteral("Doorlopende kredieten"), QStringLiteral("geen"));
    }
    QString leningCellen() const
    {
        return persoonlijkeLening > 0
                   ? invoerCellen(QStringLiteral("Oorspronkelijke schuld persoonlijk krediet"), exportBedrag(persoonlijkeLening))
                   : invoerCellen(QStringLiteral("Persoonlijke kredieten"), QStringLiteral("geen"));
    }
};

// Writes the page line by line.
class ExportSchrijverT
{
public:
    // The quick tests' "NHG norms of July" are the test of the NHG norm
    // tables alone (NHGNormToets).
    ExportSchrijverT(const BlackboxMaximaalT &aTest, TDateTime aNu)
        : t(aTest), fJuli(aTest.NHGNormToets), fNu(aNu),
          fClient(PersoonT::van(aTest.InkomenClient, aTest.GeboortedatumClient, aTest.DoorlopendKredietClient,
                                aTest.AflopendKredietClient, aTest.AlimentatieClient)),
          fPartner(PersoonT::van(aTest.InkomenPartner, aTest.GeboortedatumPartner, aTest.DoorlopendKredietPartner,
                                 aTest.AflopendKredietPartner, aTest.AlimentatiePartner))
    {
    }

    void kop(const QString &aVersie);
    void invoer();
    void hypotheek();
    void resultaten(const MaximaalServiceLijstT &aLijst);
    void noten();
    QString tekst() const { return regels.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    // A row of both applicants: the partner's part after the separator.
    void persoonRij(const QString &aClient, const QString &aPartner, const QString &aScheiding = kPartnerScheiding)
    {
        regels << tabelRij(aClient + (t.MetPartner ? aScheiding + aPartner : QString()));
    }
    // Overtime and commission mean nothing for a retired applicant.
    void werkRij(const QString &aLabel, double InkomenPartT::*aVeld)
    {
        const auto cel = [&](const PersoonT &p) { return invoerCellen(aLabel, exportBedrag(p.inkomen.*aVeld)); };
        persoonRij(fClient.gepensioneerd ? QStringLiteral("<td>&nbsp</td><td>&nbsp</td>") : cel(fClient),
                   fPartner.gepensioneerd ? QString() : cel(fPartner));
    }

    const BlackboxMaximaalT &t;
    const bool fJuli;
    const TDateTime fNu;
    const PersoonT fClient;
    const PersoonT fPartner;
    QStringList regels;
};

void ExportSchrijverT::kop(const QString &aVersie)
{
    regels << QStringLiteral("<HTML><BODY STYLE=\"font-family: sans-serif; font-size: 10pt;\">");
    regels << (fJuli ? QStringLiteral("<h1>Resultaten van de indicatieve maximaalberekening volgens de normen van NHG Juli ") +
                           QString::number(YearOfDate(fNu)) + QStringLiteral(" </h1>")
                     : QStringLiteral("<h1>Resultaten van de indicatieve maximaalberekening</h1>"));
    regels << QStringLiteral("<small>")
           << QStringLiteral("Aan dit overzicht kunnen geen enkele rechten worden ontleent. Het is bedoeld als "
                             "indicatief overzicht.<br>")
           << QStringLiteral("Vele factoren die ook van invloed zijn op de maximaal mogelijke hypotheek zijn in dit "
                             "overzicht niet meegenomen.<br>")
           << QStringLiteral("Uw adviseur noch de geldverstrekkers, noch de producent van de software (&lt;tarvo ") +
                  aVersie.toHtmlEscaped() + QStringLiteral("&gt;) is verantwoordelijk voor onderstaand overzicht.")
           << QStringLiteral("</small><br>") << QStringLiteral("<hr>") << QStringLiteral("<h2>Invoergegevens</h2><p>")
           << QStringLiteral("<Table>");
}

void ExportSchrijverT::invoer()
{
    regels << tabelRij(QStringLiteral("<td><u>Gegevens Cliënt</u></td>") +
                  (t.MetPartner ? QStringLiteral("<td></td> <td></td> <td> | </td> <td><u>Gegevens Partner</u></td>")
                                : QString()));
    persoonRij(fClient.inkomenCellen(), fPartner.inkomenCellen());
    werkRij(QStringLiteral("Overwerk per jaar "), &InkomenPartT::Overwerk);
    werkRij(QStringLiteral("Provisie per jaar "), &InkomenPartT::Provisie);
    persoonRij(fClient.kredietCellen(), fPartner.kredietCellen());
    persoonRij(fClient.leningCellen(), fPartner.leningCellen());
    // The label takes two lines; so does the separator.
    persoonRij(invoerCellen(kAlimentatieLabel, exportBedrag(fClient.alimentatie)), invoerCellen(kAlimentatieLabel, exportBedrag(fPartner.alimentatie)),
               QStringLiteral("<td></td><td> | <br> | </td>"));
}

void ExportSchrijverT::hypotheek()
{
    regels << tabelRij(QStringLiteral("<Td><br><u>Hypotheek gegevens</u></td>"));
    if (t.NHG && fJuli)
        regels << tabelRij(QStringLiteral("<td>Erfpachtcanon</td><td>: ") + exportBedrag(t.Erfpachtcanon) +
                      QStringLiteral(" per jaar</td><td></td>"));
    else
        regels << tabelRij(invoerCellen(QStringLiteral("Jaarpremie levensverzekering"), exportBedrag(t.PremieVerzekeringenPerJaar)));
    regels << tabelRij(invoerCellen(QStringLiteral("Koopsom woning"),
                         t.Koopsom == 0 ? QStringLiteral("niet opgegeven") : exportBedrag(t.Koopsom)));
    if (t.Kosten == 0)
        regels << tabelRij(QStringLiteral("<td>Nieuwbouw woning</td>"));
    // The quick tests enter the value before any renovation.
    regels << tabelRij(invoerCellen(QStringLiteral("Getaxeerde marktwaarde woning"), exportBedrag(t.MarktwaardeVoorVerbouwing)));
    regels << tabelRij(invoerCellen(QStringLiteral("Executiewaarde"), exportBedrag(t.Executiewaarde)));
    regels << tabelRij(invoerCellen(QStringLiteral("Looptijd hypotheek in jaar "), QString::number(t.LooptijdJaren)) +
                  QStringLiteral("<td></td>"));
    const QString nhg = !t.NHG ? QStringLiteral("Nee")
                        : fJuli ? QStringLiteral("Ja, volgens NHG-normen Juli ") + QString::number(YearOfDate(fNu))
                                : QStringLiteral("Ja");
    regels << tabelRij(invoerCellen(QStringLiteral("NHG"), nhg));
    regels << tabelRij(invoerCellen(QStringLiteral("Rentevastperiode"),
                         t.ToetsRVPMaanden < 12 ? QStringLiteral("Variabel")
                                                : QString::number(t.ToetsRVPMaanden / 12) + QStringLiteral(" jaar")));
    // An entered rate, else the loan-to-value class of the lenders' rates;
    // under NHG that is the NHG class.
    const QString rente =
        t.ToetsrenteVast ? QStringLiteral(": ") + QString::number(t.ToetsrenteOpgegeven, 'f', 2).replace(
                                                      QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('%')
                         : MaximaalServiceRenteKlasse(t.NHG ? 0 : qRound(t.PercentageMarktwaarde));
    regels << tabelRij(QStringLiteral("<td>Rente percentage </td><td>") + rente + QStringLiteral("</td>"));
    regels << tabelRij(invoerCellen(QStringLiteral("Box3 deel v/d hypotheek"), exportBedrag(t.HypotheekBox3)));
    regels << tabelRij(invoerCellen(QStringLiteral("Datum berekening"), FormatDateTimeText(QStringLiteral("dd mmm yyyy"), fNu)) +
                  QStringLiteral("<td>") + FormatDateTimeText(QStringLiteral("h:nn:ss"), fNu) +
                  QStringLiteral("</td>"));
    regels << QStringLiteral("</Table>") << QStringLiteral("<p><hr>");
}

void ExportSchrijverT::resultaten(const MaximaalServiceLijstT &aLijst)
{
    regels << QStringLiteral("<h2>Resultaten</h2><p>Alle bedragen zijn in euro<br>")
           << QStringLiteral("<Table border=\"1\">") << QStringLiteral("<Tr BGCOLOR=\"black\">");
    QString kop;
    for (const QString &k : aLijst.koppen)
        kop += QStringLiteral("<Td><font color=\"white\"><b>") + k.toHtmlEscaped() + QStringLiteral("</b></font></td>");
    regels << kop << QStringLiteral("</Tr>");
    for (const QStringList &r : aLijst.rijen) {
        QString cellen;
        for (const QString &tekst : r)
            cellen += QStringLiteral("<Td><font size=\"-1\">") + tekst.toHtmlEscaped() + QStringLiteral("</font></td>");
        regels << QStringLiteral("<Tr>") << cellen << QStringLiteral("</Tr>");
    }
    regels << QStringLiteral("</Table><br>");
}

void ExportSchrijverT::noten()
{
    if (t.NHG)
        return;
    regels << QStringLiteral("<Table>") << QStringLiteral("<Tr>")
           << QStringLiteral("<td valign=\"top\">*</td><td>Deze kolom bevat een indicatieve waarde op basis van "
                             "\"maatwerk\", waar men niet zomaar voor in aanmerking kan komen. ")
           << QStringLiteral("Per 1 augustus 2011 geldt namelijk de nieuwe Gedragscode Hypothecaire Financieringen "
                             "welke stelt wat er maximaal verantwoord is om te lenen, zie de kolom Max lening obv GHF. ")
           << QStringLiteral("<br>In uitzonderlijke gevallen kan hiervan worden afgeweken en wordt individueel "
                             "bekeken of een maatwerk verstrekking gedaan kan worden.</td>")
           << QStringLiteral("</Tr><tr>")
           << QStringLiteral("<td>**</td><td>Minimaal OVL-dekking geeft het percentage EW aan waarboven "
                             "overlijdensdekking moet bestaan.</td>")
           << QStringLiteral("</Tr>") << QStringLiteral("</Table>");
}

} // namespace

QString MaximaalServiceRenteKlasse(int aKlasse)
{
    struct KlasseT
    {
        int klasse;
        const char *tekst;
    };
    static constexpr std::array<KlasseT, 8> kKlassen = {{
        {0, ": NHG"},
        {49, ":  49% marktwaarde en/of tot 60% executiewaarde"},
        {59, ":  59% marktwaarde en/of executiewaarde tussen 60%-74%"},
        {65, ":  65% marktwaarde en/of executiewaarde tussen 75%-89%"},
        {80, ":  80% marktwaarde en/of executiewaarde tussen 90%-99%"},
        {94, ":  94% marktwaarde en/of executiewaarde tussen 100%-109%"},
        {100, ": 100% marktwaarde en/of executiewaarde tussen 110%-124%"},
        {105, ": 105% marktwaarde en/of executiewaarde groter 124%"},
    }};
    for (const KlasseT &k : kKlassen)
        if (k.klasse == aKlasse)
            return QString::fromLatin1(k.tekst);
    return QStringLiteral(": onbekend");
}

QString MaximaalServiceExportHtml(const BlackboxMaximaalT &aBerekening, const MaximaalServiceLijstT &aLijst,
                                  const QString &aVersie, TDateTime aNu)
{
    ExportSchrijverT schrijver(aBerekening, aNu);
    schrijver.kop(aVersie);
    schrijver.invoer();
    schrijver.hypotheek();
    schrijver.resultaten(aLijst);
    schrijver.noten();
    return schrijver.tekst() + QStringLiteral("</Body></html>\n");
}
