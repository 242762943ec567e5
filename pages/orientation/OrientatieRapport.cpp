#include "pages/orientation/OrientatieRapport.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOrientatie.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int MyFilledInReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn == 0 ? 25 : FilledInReportTableT::getColumnWidthInPercentage(aColumn);
}

namespace orientatie {

namespace {

QString rapBedrag(double aBedrag)
{
    return FormatBedrag(aBedrag);
}

// The four rates of the example table, two decimals with a comma.
QString rapRentePercentage(double aPercentage)
{
    return QString::number(aPercentage, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" %");
}

struct AanleidingTekstT
{
    QString zin;
    QString kort;
};

AanleidingTekstT rapAanleidingTekst(int anAanleiding)
{
    switch (anAanleiding) {
    case 1:
        return {QStringLiteral("U heeft aangegeven interesse te hebben in het kopen van een woning"),
                QStringLiteral("de aankoop van de woning")};
    case 2:
        return {QStringLiteral("U heeft aangegeven interesse te hebben in het kopen van een nieuwbouw woning"),
                QStringLiteral("de aankoop van de nieuwbouw woning")};
    case 3:
        return {QStringLiteral("U heeft aangegeven interesse te hebben in het oversluiten van uw huidige hypotheek"),
                QStringLiteral("het oversluiten van uw hypotheek")};
    case 4:
        return {QStringLiteral("U heeft aangegeven interesse te hebben in een extra hypotheek bovenop uw huidige hypotheek"),
                QStringLiteral("een extra hypotheek")};
    default:
        return {};
    }
}

// One applicant's column of the income table; gives the amounts of the
// rows that the joint column adds up.
std::array<double, 11> rapInkomenKolom(FilledInReportTableT &aTabel, int aKolom, const RapportPersoonT &aPersoon,
                                       double aNetto)
{
    std::array<double, 11> som{};
    som[1] = OrientatieFaseDataT::getJaarInkomen(aPersoon.dertiendeMaand, aPersoon.vakantiegeld, aPersoon.bruto);
    som[2] = aPersoon.bruto;
    som[3] = aNetto;
    som[4] = aPersoon.vakantiegeld ? 0.96 * aPersoon.bruto : 0.0;
    som[5] = aPersoon.dertiendeMaand ? aPersoon.bruto : 0.0;
    som[7] = aPersoon.kredietlimiet;
    som[8] = aPersoon.verplichtingen;
    aTabel.setCellTexts(aKolom, 0, aPersoon.naam);
    for (int rij : {1, 2, 3, 7, 8})
        aTabel.setCellTexts(aKolom, rij, rapBedrag(som[size_t(rij)]));
    aTabel.setCellTexts(aKolom, 4, aPersoon.vakantiegeld ? rapBedrag(som[4]) : QStringLiteral("Nee"));
    aTabel.setCellTexts(aKolom, 5, aPersoon.dertiendeMaand ? rapBedrag(som[5]) : QStringLiteral("Nee"));
    return som;
}

void rapKolom(FilledInReportTableT &aTabel, int aKolom, const QStringList &aTeksten)
{
    for (int rij = 0; rij < aTeksten.size(); ++rij)
        aTabel.setCellTexts(aKolom, rij, aTeksten[rij]);
}

} // namespace

QString RapportNaam(const PersoonsGegevensFieldT &aPersoon, const QString &aZonderNaam)
{
    QString voor = aPersoon.Voornaam.getValue().trimmed();
    if (voor.isEmpty()) {
        const QString voluit = aPersoon.vnmVoluit.getValue().trimmed();
        const qsizetype spatie = voluit.indexOf(QLatin1Char(' '));
        voor = spatie < 0 ? voluit : voluit.left(spatie);
    }
    if (voor.isEmpty())
        voor = aZonderNaam;
    const QString voorvoegsel = aPersoon.Voorvoegsel.getValue().trimmed();
    const QString naam = voor + QLatin1Char(' ') + (voorvoegsel.isEmpty() ? QString() : voorvoegsel + QLatin1Char(' '))
                         + aPersoon.Achternaam.getValue();
    return (aPersoon.Geslacht.getValue() == 1 ? QStringLiteral("Mevr. ") : QStringLiteral("Dhr. ")) + naam;
}

RapportInvoerT RapportInvoer(const OrientatieFaseDataT &aFase, const AnalyseAlgemeenDataT &anAlgemeen, bool aPartner,
                             const OrientatieResultset &aResultaat, double aGhfToetsrente)
{
    RapportInvoerT in;
    in.aanleiding = aFase.Aanleiding.getValue();
    in.partner = aPartner;
    in.overgangsregeling = aFase.Overgangsregeling.getValue();
    in.client = {RapportNaam(anAlgemeen.ClientGegevens, QStringLiteral("Aanvrager 1")),
                 aFase.BrutoInkomenClient.getValue(),
                 aFase.ClientVakantiegeld.getValue(),
                 aFase.Client13deMaand.getValue(),
                 aFase.SomDKlimietClient.getValue(),
                 aFase.VerplichtingenClient.getValue()};
    if (aPartner)
        in.tweede = {RapportNaam(anAlgemeen.PartnerGegevens, QStringLiteral("Aanvrager 2")),
                     aFase.BrutoInkomenPartner.getValue(),
                     aFase.PartnerVakantiegeld.getValue(),
                     aFase.Partner13deMaand.getValue(),
                     aFase.SomDKlimietPartner.getValue(),
                     aFase.Verplichtingenpartner.getValue()};
    in.looptijd = aFase.Looptijd.getValue();
    in.box3deel = aFase.Box3deel.getValue();
    in.toetsrente = aFase.Toetsrente.getValue();
    in.ghfToetsrente = aGhfToetsrente;
    in.koopsom = aFase.Koopsom.getValue();
    in.kostenKoper = aFase.KostenKoper.getValue();
    in.verbouwing = aFase.VerbouwingMeerwerk.getValue();
    in.extraLeenbedrag = aFase.ExtraLeenbedrag.getValue();
    in.eigenGeld = aFase.EigenGeld.getValue();
    in.toelichting = aFase.Toelichting.getValue();
    in.resultaat = aResultaat;
    return in;
}

void VulTabellen(ReportT &aReport, const RapportInvoerT &in)
{
    const AanleidingTekstT aanleiding = rapAanleidingTekst(in.aanleiding);
    const OrientatieResultset &r = in.resultaat;
    aReport.SetBookmarkText(QStringLiteral("orientatiereden"),
                            aanleiding.zin
                                + QStringLiteral(". Hiervoor hebben wij tijdens de oriëntatie de volgende gegevens van u verzameld:"));

    FilledInReportTableT inkomen(11, 4);
    rapKolom(inkomen, 0,
             {QStringLiteral("Wie"), QStringLiteral("Totaal inkomen per jaar"), QStringLiteral("Bruto per maand"),
              QStringLiteral("Netto per maand"), QStringLiteral("Vakantiegeld (bruto)"), QStringLiteral("13de maand (bruto)"),
              QString(), QStringLiteral("Kredietlimiet"), QStringLiteral("Maandelijkse verplichtingen"),
              QStringLiteral("Looptijd hypotheek"), QStringLiteral("Box3 deel hypotheek *")});
    const auto client = rapInkomenKolom(inkomen, 1, in.client, r.nettoInkomenClient);
    inkomen.setCellTexts(1, 9, QString::number(in.looptijd) + QStringLiteral(" jaar"));
    inkomen.setCellTexts(1, 10, rapBedrag(in.box3deel));
    if (in.partner) {
        const auto tweede = rapInkomenKolom(inkomen, 2, in.tweede, r.nettoInkomenPartner);
        inkomen.setCellTexts(3, 0, QStringLiteral("Gezamenlijk"));
        for (int rij : {1, 2, 3, 4, 5, 7, 8})
            inkomen.setCellTexts(3, rij, rapBedrag(client[size_t(rij)] + tweede[size_t(rij)]));
        inkomen.setCellTexts(3, 10, rapBedrag(in.box3deel));
    }
    aReport.InsertTable(QStringLiteral("tabelinkomen"), &inkomen, false, 0);
    if (in.box3deel > 0)
        aReport.SetBookmarkText(QStringLiteral("aterixtabelinkomen"),
                                QStringLiteral("* De rente over het box3 gedeelte van de hypotheek mag niet worden "
                                               "afgetrokken van de belasting. Dit gedeelte is dus duurder om te lenen."));
    aReport.SetBookmarkText(QStringLiteral("uitlegtabelinkomen"),
                            QStringLiteral("Aan de hand van bovenstaande inkomens is berekend hoeveel u ")
                                + (in.partner ? QStringLiteral("gezamenlijk ") : QString())
                                + QStringLiteral("maximaal kunt lenen, en wat u maximaal aan maandlast mag hebben. Dit is "
                                           "beide afhankelijk van de te betalen rente, zie onderstaande tabel met "
                                           "voorbeeld rentes."));

    FilledInReportTableT rente(5, 4);
    const int wie = in.partner ? 2 : 0;
    const double rentes[4] = {in.toetsrente, 4, in.ghfToetsrente, 6};
    rente.setCellTexts(0, 0, QStringLiteral("Voorbeeld rente"));
    rente.setCellTexts(1, 0, QStringLiteral("Maximaal te lenen"));
    rente.setCellTexts(2, 0, QStringLiteral("Verantwoorde bruto maandlast"));
    for (int i = 0; i < 4; ++i) {
        rente.setCellTexts(0, i + 1, rapRentePercentage(rentes[i]));
        rente.setCellTexts(1, i + 1, rapBedrag(r.verantwoord[wie][1][i]));
        rente.setCellTexts(2, i + 1, rapBedrag(r.verantwoord[wie][0][i]));
    }
    rente.setCellTexts(3, 3, QStringLiteral("(Toetsrente GHF)"));
    aReport.InsertTable(QStringLiteral("tabelrente"), &rente, false, 0);

    const QString benodigd = rapBedrag(in.Benodigd());
    aReport.SetBookmarkText(QStringLiteral("uitlegtabelkosten"),
                            QStringLiteral("Voor ") + aanleiding.kort + QStringLiteral(", is de benodigde hypotheek ")
                                + benodigd + QStringLiteral(". Dit bedrag is als volgt opgebouwd:"));
    FilledInReportTableT kosten(3, 4);
    rapKolom(kosten, 0,
             {in.aanleiding == 1   ? QStringLiteral("Koopsom")
              : in.aanleiding == 2 ? QStringLiteral("Koop-aanneemsom")
                                   : QStringLiteral("Huidige hypotheek"),
              QStringLiteral("Financieringskosten"),
              in.aanleiding == 2 ? QStringLiteral("Meerwerk") : QStringLiteral("Verbouwing")});
    rapKolom(kosten, 1, {rapBedrag(in.koopsom), rapBedrag(in.kostenKoper), rapBedrag(in.verbouwing)});
    rapKolom(kosten, 2, {QStringLiteral("Extra te lenen"), QStringLiteral("Eigen geld"), QStringLiteral("Benodigde hypotheek")});
    rapKolom(kosten, 3, {rapBedrag(in.extraLeenbedrag), rapBedrag(in.eigenGeld), benodigd});
    aReport.InsertTable(QStringLiteral("tabelkosten"), &kosten, false, 0);

    aReport.SetBookmarkText(
        QStringLiteral("uitlegtabelconstructie"),
        QStringLiteral("Op basis van een benodigde hypotheek van ") + benodigd
            + QStringLiteral(" zijn 4 mogelijke constructies als voorbeeld doorgerekend. ")
            + (in.overgangsregeling
                   ? QStringLiteral("Hierbij is rekening gehouden dat uw hypotheek géén aflossingsverplichting heeft "
                                    "omdat deze al bestond vóór 2013.")
                   : QStringLiteral("Hierbij is rekening gehouden met het feit dat u starter bent op de woningmarkt en "
                                    "dus een aflossingsverplichting heeft.")));
    MyFilledInReportTableT constructie(5, 10);
    const QStringList koppen = {QStringLiteral("Voorbeeld hypotheek"), QStringLiteral("Bruto Rente"),
                                QStringLiteral("Netto Rente"), QStringLiteral("Aflossing per mnd"),
                                QStringLiteral("Verplich- tingen"),
                                in.overgangsregeling ? QStringLiteral("Inleg bankspaar") : QStringLiteral("Inleg/sparen"),
                                QStringLiteral("ORV Premie"), QStringLiteral("Bruto mndlast"),
                                QStringLiteral("Netto mndlast"),
                                QStringLiteral("Hyp. na ") + QString::number(in.looptijd) + QStringLiteral(" jaar")};
    const QStringList voorbeelden =
        in.overgangsregeling
            ? QStringList{QStringLiteral("50% Bankspaar en 50% afl.vrij"), QStringLiteral("100% Bankspaarhypotheek"),
                          QStringLiteral("50% Annuïteit* en 50% afl.vrij"), QStringLiteral("100% Annuïteit*")}
            : QStringList{QStringLiteral("100% annuitair*"), QStringLiteral("50% annuitair* + 50% aflosvrij"),
                          QStringLiteral("50% annuitair* + 50% lineair*"), QStringLiteral("100% lineair*")};
    for (int k = 0; k < 10; ++k)
        constructie.setCellTexts(k, 0, koppen[k]);
    for (int v = 0; v < 4; ++v) {
        constructie.setCellTexts(0, v + 1, voorbeelden[v]);
        for (int k = 0; k < 9; ++k) {
            const double waarde = r.voorbeelden[v][k];
            // As on the financing page: a premium that could not be found.
            const bool geenPremie = k == 5 && waarde <= 0;
            constructie.setCellTexts(k + 1, v + 1, geenPremie ? QStringLiteral("<fout>") : rapBedrag(waarde));
        }
    }
    aReport.InsertTable(QStringLiteral("tabelconstructie"), &constructie, false, 0);
    aReport.SetBookmarkText(QStringLiteral("uitlegtabelconstructie2"),
                            in.overgangsregeling
                                ? QStringLiteral("* Bij annuïteit zijn voor rente, aflossing en netto maandlasten de "
                                                 "gemiddelden over het eerste jaar getoond.")
                                : QStringLiteral("* Bij annuïteit en lineair zijn voor rente, aflossing en netto "
                                                 "maandlasten de gemiddelden over het eerste jaar getoond."));

    aReport.SetBookmarkText(QStringLiteral("uitlegscenarios"),
                            QStringLiteral("Gedurende de looptijd van de hypotheek kunnen er diverse onvoorziene "
                                           "gebeurtenissen voorkomen. De hoogte van het ")
                                + (in.partner ? QStringLiteral("gezamenlijke ") : QString())
                                + QStringLiteral("bruto inkomen ")
                                + QStringLiteral("bij enkele van deze risico's is in onderstaande tabel weergegeven. "));
    FilledInReportTableT scenarios(7, 3);
    rapKolom(scenarios, 0,
             {QStringLiteral("Inkomensscenario's"), QStringLiteral("Totaal"), QStringLiteral("AO 80% "),
              QStringLiteral("AO 50% met 50% werken"), QStringLiteral("AO 50% zonder werken"),
              QStringLiteral("Bij werkloosheid"), QStringLiteral("Bij overlijden")});
    scenarios.setCellTexts(1, 0, in.client.naam);
    for (int s = 0; s < 6; ++s)
        scenarios.setCellTexts(1, s + 1, rapBedrag(r.scenariosClient[s][0]));
    if (in.partner) {
        scenarios.setCellTexts(2, 0, in.tweede.naam);
        for (int s = 0; s < 6; ++s)
            scenarios.setCellTexts(2, s + 1, rapBedrag(r.scenariosPartner[s][0]));
    }
    aReport.InsertTable(QStringLiteral("tabelscenarios"), &scenarios, false, 0);
}

void VulToelichting(ReportT &aReport, const RapportInvoerT &in)
{
    if (!in.toelichting.isEmpty())
        aReport.SetBookmarkText(QStringLiteral("toelichting"), in.toelichting);

    FilledInReportTableT tabel(18, 1);
    const char *const koppen[][2] = {{"2", "Wat kunt u maximaal lenen?"},
                                     {"5", "Wat zijn uw financiële risico's?"},
                                     {"8", "Inkomen na overlijden"},
                                     {"11", "Inkomen na arbeidsongeschiktheid"},
                                     {"14", "Inkomen na werkloosheid"}};
    for (const auto &kop : koppen) {
        const int rij = QByteArray(kop[0]).toInt();
        tabel.setCellTexts(0, rij, QString::fromUtf8(kop[1]));
        tabel.setCellFontSizeAdjustment(0, rij, 2);
        tabel.setCellTextsBold(0, rij, true);
    }
    auto alinea = [&tabel](int aRij, const QStringList &aDelen) {
        tabel.setCellTexts(0, aRij, aDelen.join(QString()) + QStringLiteral("\r\r"));
    };
    alinea(0, {QStringLiteral("Het afsluiten van een hypotheek kent een aantal stappen. De oriëntatiefase is één van deze stappen. "),
               QStringLiteral("Hierin wordt op hoofdlijnen doorgerekend wat er maximaal geleend kan worden en wat de financiële gevolgen zijn "),
               QStringLiteral("bij overlijden, arbeidsongeschiktheid en werkloosheid. Aansluitend op de oriëntatiefase zal een persoonlijke "),
               QStringLiteral("berekening worden gemaakt aan de hand van een uitgebreide inventarisatie. ")});
    QString haalbaar;
    switch (in.aanleiding) {
    case 1:
        haalbaar = QStringLiteral("Deze oriëntatie geeft aan of de gewenste hypotheek voor het kopen van een woning haalbaar is. ");
        break;
    case 2:
        haalbaar = QStringLiteral("Deze oriëntatie geeft aan of de gewenste hypotheek voor het kopen van een nieuwbouw woning haalbaar is. ");
        break;
    case 3:
        haalbaar = QStringLiteral("Deze oriëntatie geeft aan of het oversluiten van uw hypotheek haalbaar is. ");
        break;
    case 4:
        haalbaar = QStringLiteral("Deze oriëntatie geeft aan of een extra hypotheek bovenop uw huidige hypotheek haalbaar is. ");
        break;
    default:
        break;
    }
    alinea(3, {haalbaar, QStringLiteral("Bij deze berekening wordt de Gedragscode Hypothecaire Financieringen (GHF) gehanteerd. "),
               QStringLiteral("De GHF is gebaseerd op een verantwoorde hypotheek met de daarbij behorende verantwoorde maandlast. "),
               QStringLiteral("Onder een verantwoorde maandlast wordt verstaan dat de hypotheek nu en in de toekomst betaalbaar moet blijven. "),
               QStringLiteral("Deze oriëntatie geeft geen garantie dat de gewenste financiering ook daadwerkelijk zal worden verstrekt of dat "),
               QStringLiteral("er uiteindelijk sprake zal zijn van een verantwoorde maandlast.")});
    alinea(6, {QStringLiteral("Naast de berekening of de gewenste financiering haalbaar is, is ook doorgerekend wat de financiële gevolgen zijn bij overlijden, "),
               QStringLiteral("arbeidsongeschiktheid en werkloosheid. Hierbij is uitgegaan van de op dit moment door de overheid geregelde voorzieningen die zijn "),
               QStringLiteral("vastgelegd in de wet Werk en Inkomen naar Arbeidsvermogen (WIA) en de Werkloosheidswet (WW). Het is mogelijk dat voor het afdekken "),
               QStringLiteral("van één of meerdere van deze risico’s al een verzekering is afgesloten. Bij het maken van een persoonlijke berekening zal "),
               QStringLiteral("ook hiermee rekening worden gehouden. De berekende verantwoorde maandlast is ook per inkomensscenario doorgerekend. De oriëntatie "),
               QStringLiteral("geeft inzicht in de verantwoorde maandlast op het moment van afsluiten van de hypotheek en per inkomensscenario.")});
    alinea(9, {QStringLiteral("Het inkomensscenario overlijden geeft de financiële situatie weer van de achterblijvende partner. Als er sprake is van een "),
               QStringLiteral("nabestaandenpensioen of recht op een uitkering volgens de Algemene Nabestaanden Wet (ANW), wordt hiermee rekening gehouden "),
               QStringLiteral("in de persoonlijke berekening.")});
    alinea(12, {QStringLiteral("Het inkomensscenario 80% arbeidsongeschiktheid geeft de financiële situatie weer vanaf het 3e jaar van de arbeidsongeschiktheid. "),
                QStringLiteral("Gedurende de eerste 2 jaar van de arbeidsongeschiktheid zal er een loondoorbetaling plaatsvinden. Bij een "),
                QStringLiteral("arbeidsongeschiktheidspercentage van 50% waarbij nog voor 50% van de mogelijkheden wordt gewerkt vindt eveneens gedurende de eerste 2 "),
                QStringLiteral("jaar loondoorbetaling plaats. Aansluitend is er, afhankelijk van het arbeidsverleden, recht op een loongerelateerde uitkering van "),
                QStringLiteral("maximaal 38 maanden. Uiteindelijk volgt er een loonaanvulling, deze situatie wordt hier getoond. Bij een "),
                QStringLiteral("arbeidsongeschiktheidspercentage van 50% waarbij er niet wordt gewerkt zal er gedurende de eerste 2 jaar loondoorbetaling plaatsvinden. "),
                QStringLiteral("Aansluitend is er, afhankelijk van het arbeidsverleden, recht op een loongerelateerde uitkering van maximaal 38 maanden. "),
                QStringLiteral("Uiteindelijk volgt er een vervolguitkering gebaseerd op het percentage van arbeidsgeschiktheid, deze situatie wordt hier getoond. "),
                QStringLiteral("De exacte hoogte en duur van een eventuele loongerelateerde uitkering wordt weergegeven in de persoonlijke berekening.")});
    alinea(15, {QStringLiteral("Het inkomensscenario werkloosheid geeft de financiële situatie weer bij werkloosheid. De eerste 2 maanden vindt er een uitkering "),
                QStringLiteral("plaats van 75% van het bruto inkomen. Aansluitend zal de uitkering 70% van het bruto inkomen bedragen. "),
                QStringLiteral("Afhankelijk van het arbeidsverleden is er recht op een uitkering gedurende maximaal 38 maanden. De situatie die hier wordt "),
                QStringLiteral("getoond is het eerste jaar, waarbij wordt uitgegaan van een volledig uitkering gedurende het hele jaar. "),
                QStringLiteral("De exacte hoogte en duur van een eventuele werkloosheidsuitkering wordt weergegeven in de persoonlijke berekening.")});
    alinea(17, {QStringLiteral("De inkomensscenario’s zijn op hoofdlijnen doorgerekend waarbij er rekening wordt gehouden met het maximum dagloon. Bij het "),
                QStringLiteral("maken van een persoonlijke berekening zal de volledige inkomenssituatie per scenario in kaart worden gebracht.")});
    aReport.InsertTable(QStringLiteral("tabeltoelichting"), &tabel, false, 0);
}

QString InstalleerSjabloon(const QString &aTemplateMap)
{
    return ::InstalleerSjabloon(aTemplateMap, kRapportSjabloon);
}

} // namespace orientatie
