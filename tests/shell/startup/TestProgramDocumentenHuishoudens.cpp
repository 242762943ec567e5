// Both documents of the reporting tab, for a table of households, on the
// templates the program ships: the personal financial advice with every
// chapter ("Selecteer Alles") and the advice report beside it, read from
// the .docx files as the client gets them. No chapter is its heading and
// introduction alone; a fact the documents name twice has one figure (the
// loan as the financing summary makes it, each loan part's rate as C.1
// shows it); a client without a partner reads of one person; no calamity
// raises the NBI above the line of no calamity without a reason.

#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "core/base/Dates.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVerplichtingen.h"
#include "model/ScenarioHoofdstukken.h"
#include "model/WoningWaardenNaAdvies.h"
#include "model/EigenInbrengDekking.h"
#include "model/ModelVermogen.h"
#include "core/base/Clock.h"
#include "pages/clientprofile/CHFNorm.h"
#include "analysis/lenderrules/HypotheekValidatie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/generator/advice/OverigeKredieten.h"
#include "reports/generator/advice/OverlijdensdekkingAdvies.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/Studieschuld.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

struct DocumentHuishoudenT
{
    const char *naam;
    std::function<const NewDossierDataT &()> dossier;
    bool partner;
    // Chapters this household must have, with content.
    std::vector<const char *> hoofdstukken;
    // The lender asks a term-life cover for this loan.
    bool dekkingGevraagd = false;
};

// The lender's demand for the advice, run as the construction's validation
// runs it. Its too-low
// message, when raised, names the same figure.
std::optional<VereisteOverlijdensdekkingT> vereisteDekking(HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT &aSituatie)
{
    const std::optional<VereisteOverlijdensdekkingT> v = ProgrammaVereisteOverlijdensdekking(anItem, aSituatie);
    if (!v)
        return std::nullopt;
    // The engine keeps the run's messages: a too-low message names the figure.
    const BlackboxMaatschappijP lener = TMijDB::Instance().Controller().GetMaatschappij(ValidatieMaatschappij(anItem));
    if (BlackboxHypotheekValidatieT *e = lener ? BlackboxHypotheekValidatieT::getValidatieVan(*lener) : nullptr) {
        static const QRegularExpression melding(QStringLiteral("^Er is een overlijdensrisicodekking van (€ [0-9.]+) "));
        for (const QString &m : e->Meldingen)
            if (const QRegularExpressionMatch g = melding.match(m); g.hasMatch()) {
                EXPECT_EQ(g.captured(1), FormatBedragKaal(v->Bedrag, true)) << m.toStdString();
            }
    }
    return v;
}

// The whole euros of an amount as printed ("€ 340.000", "€ 340.000,-",
// "340.000,00"); -1 when the text holds no amount.
qint64 euros(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("([0-9]{1,3}(\\.[0-9]{3})*)(,[0-9-]+)?"));
    const QRegularExpressionMatch m = bedrag.match(aTekst);
    if (!m.hasMatch())
        return -1;
    return m.captured(1).remove(QLatin1Char('.')).toLongLong();
}

// Every amount the document prints for one fact: the cell after a cell that
// reads aLabel, or the amount in a paragraph that starts with it.
QList<qint64> bedragenVan(const QStringList &someAlineas, const QString &aLabel)
{
    QList<qint64> uit;
    for (qsizetype i = 0; i < someAlineas.size(); ++i) {
        const QString &a = someAlineas[i];
        if (a == aLabel && i + 1 < someAlineas.size() && euros(someAlineas[i + 1]) >= 0)
            uit << euros(someAlineas[i + 1]);
        else if (a.startsWith(aLabel) && a.size() > aLabel.size())
            if (const qint64 e = euros(a.mid(aLabel.size())); e >= 0)
                uit << e;
    }
    return uit;
}

// An amount as printed, in cents ("€ 1.273,49", "€ 1.360,-", "1.273\t,49");
// -1 when the text holds none.
qint64 centen(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("([0-9]{1,3}(\\.[0-9]{3})*)\t?(,([0-9]{2}|-))?"));
    const QRegularExpressionMatch m = bedrag.match(aTekst);
    if (!m.hasMatch())
        return -1;
    const qint64 euro = m.captured(1).remove(QLatin1Char('.')).toLongLong();
    const QString rest = m.captured(4);
    return euro * 100 + (rest.isEmpty() || rest == QLatin1String("-") ? 0 : rest.toLongLong());
}

// A signed amount in whole euros as a table cell prints it ("€ 2.398",
// "€ -250"); nullopt for a cell without one ("-").
std::optional<qint64> nbiCel(const QString &aTekst)
{
    static const QRegularExpression bedrag(QStringLiteral("^€\\s*(-?)([0-9]{1,3}(\\.[0-9]{3})*)$"));
    const QRegularExpressionMatch m = bedrag.match(aTekst.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 e = m.captured(2).remove(QLatin1Char('.')).toLongLong();
    return m.captured(1).isEmpty() ? e : -e;
}

// The calamity tables of a document, read from its paragraphs: under a
// heading "<name>, [gezamenlijk ]netto besteedbaar inkomen € X per maand[ in
// <year>]" the rows of
// six calamities (text, year, NBI in the year, 2 and 5 years later). Each
// row whose first year is the heading's and whose NBI stands above the
// heading's figure without a "Toelichting" for it under the table, as
// "<row>: <nbi> > <line>"; the tables found are counted.
QStringList calamiteitenBovenDeLijn(const QStringList &someAlineas, int &aTabellen)
{
    static const QRegularExpression kop(
        QStringLiteral("^.+, (gezamenlijk )?netto besteedbaar inkomen (€ -?[0-9.]+) per maand( in ([0-9]{4}))?$"));
    QStringList uit;
    for (qsizetype i = 0; i + 5 < someAlineas.size(); ++i) {
        const QRegularExpressionMatch m = kop.match(someAlineas[i]);
        if (!m.hasMatch() || someAlineas[i + 1] != QLatin1String("Jaar"))
            continue;
        ++aTabellen;
        const std::optional<qint64> lijn = nbiCel(m.captured(2));
        const int lijnJaar = m.captured(4).toInt();
        qsizetype r = i + 5;
        for (int rij = 0; rij < 6 && r + 4 < someAlineas.size(); ++rij, r += 5) {
            const QString wat = someAlineas[r];
            const int jaar = someAlineas[r + 1].toInt();
            const std::optional<qint64> nbi = nbiCel(someAlineas[r + 2]);
            if (!lijn || !nbi || (lijnJaar > 0 && jaar != lijnJaar) || *nbi <= *lijn)
                continue;
            const QString toelichting = QStringLiteral("Toelichting bij \"") + wat + QStringLiteral("\": ");
            bool verklaard = false;
            for (qsizetype t = r + 5; t < std::min(someAlineas.size(), i + 60) && !verklaard; ++t)
                verklaard = someAlineas[t].startsWith(toelichting);
            if (!verklaard)
                uit << QStringLiteral("%1 (%2): %3 > %4").arg(wat).arg(jaar).arg(*nbi).arg(*lijn);
        }
    }
    return uit;
}

// Every NBI of the current situation a document prints, by the year it
// names: the NBI table ("Specificatie <year>" … "Netto besteedbaar
// inkomen", the monthly cell), each calamity table's heading and its lines
// for other years, and the death table's "gaat van" figure. Read up to
// aTot (the first chapter after the advice), or the whole document.
QMap<int, QList<qint64>> huidigeNBIPerJaar(const QStringList &someAlineas, qsizetype aTot)
{
    static const QRegularExpression specificatie(QStringLiteral("^Specificatie ([0-9]{4})$"));
    static const QRegularExpression kop(
        QStringLiteral("^.+, (gezamenlijk )?netto besteedbaar inkomen (€ -?[0-9.]+) per maand in ([0-9]{4})$"));
    static const QRegularExpression ander(QStringLiteral(
        "^(Gezamenlijk n|N)etto besteedbaar inkomen zonder calamiteit in ([0-9]{4}): (€ -?[0-9.]+) per maand$"));
    static const QRegularExpression overlijden(QStringLiteral("^Overlijden .+ in ([0-9]{4})$"));
    QMap<int, QList<qint64>> uit;
    const qsizetype tot = aTot >= 0 ? std::min(aTot, someAlineas.size()) : someAlineas.size();
    for (qsizetype i = 0; i < tot; ++i) {
        const QString &a = someAlineas[i];
        if (const QRegularExpressionMatch m = specificatie.match(a); m.hasMatch()) {
            const qsizetype rij = someAlineas.indexOf(QStringLiteral("Netto besteedbaar inkomen"), i);
            if (rij > i && rij < i + 12)
                if (const std::optional<qint64> e = nbiCel(someAlineas.value(rij + 2)))
                    uit[m.captured(1).toInt()] << *e;
        } else if (const QRegularExpressionMatch k = kop.match(a); k.hasMatch()) {
            if (const std::optional<qint64> e = nbiCel(k.captured(2)))
                uit[k.captured(3).toInt()] << *e;
        } else if (const QRegularExpressionMatch o = ander.match(a); o.hasMatch()) {
            if (const std::optional<qint64> e = nbiCel(o.captured(3)))
                uit[o.captured(2).toInt()] << *e;
        } else if (const QRegularExpressionMatch d = overlijden.match(a); d.hasMatch()) {
            if (const std::optional<qint64> e = nbiCel(someAlineas.value(i + 1)))
                uit[d.captured(1).toInt()] << *e;
        }
    }
    return uit;
}

// The first year's column of the costs overview: each line's label with
// its amount (the cell after the label is the first year's), and that year;
// the cost lines above the gross total (rent, the solar panels' yield and
// the lender's administration cost among them when the table has them).
struct EersteJaarLastenT
{
    int jaar = 0;
    QMap<QString, qint64> regels;
    qint64 somKosten = 0;
};
EersteJaarLastenT eersteJaarLasten(const QStringList &someAlineas)
{
    EersteJaarLastenT uit;
    const qsizetype rente = someAlineas.indexOf(QStringLiteral("Bruto Hypotheekrente"));
    if (rente < 9)
        return uit;
    uit.jaar = someAlineas[rente - 9].toInt();
    for (const char *label : {"Bruto Hypotheekrente", "Aflossing", "Premie/inleg", "Overige woonlasten",
                              "Totale Bruto last", "Belastingvoordeel", "Totale netto last"}) {
        const qsizetype i = someAlineas.indexOf(QString::fromUtf8(label), rente);
        if (i >= 0 && i + 1 < someAlineas.size())
            uit.regels.insert(QString::fromUtf8(label), euros(someAlineas[i + 1]));
    }
    // A line is its label and nine year cells; the panels' yield is taken off
    // ("€ -40").
    const qsizetype bruto = someAlineas.indexOf(QStringLiteral("Totale Bruto last"), rente);
    for (qsizetype i = rente; bruto > rente && i < bruto; i += 10) {
        const QString cel = someAlineas.value(i + 1);
        const qsizetype cijfer = cel.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
        const qsizetype min = cel.indexOf(QLatin1Char('-'));
        uit.somKosten += (min >= 0 && min < cijfer ? -1 : 1) * euros(cel);
    }
    return uit;
}

// One year's row of the year table: each column's caption with its amount.
QMap<QString, qint64> jaarRij(const QStringList &someAlineas, int aJaar)
{
    QMap<QString, qint64> uit;
    const qsizetype kop = someAlineas.indexOf(QStringLiteral("Jaar (Leeftijd)"));
    if (kop < 0)
        return uit;
    qsizetype breedte = 1;
    while (kop + breedte < someAlineas.size() && !someAlineas[kop + breedte].front().isDigit())
        ++breedte;
    const QString jaar = QString::number(aJaar);
    for (qsizetype r = kop + breedte; r + breedte <= someAlineas.size(); r += breedte)
        if (someAlineas[r] == jaar || someAlineas[r].startsWith(jaar + QStringLiteral(" ("))) {
            for (qsizetype k = 1; k < breedte; ++k)
                uit.insert(someAlineas[kop + k], euros(someAlineas[r + k]));
            break;
        }
    return uit;
}

// The property tax of a home by the rule the adviser sees on the page: the
// amount typed over the default, else the WOZ value (the market value
// without one) / 2500 × the yearly figure, in whole euros.
template <class Woning> qint64 ozbVan(const Woning &aWoning)
{
    if (aWoning.OZBNotDefault.getValue())
        return qint64(aWoning.OZB.getValue());
    const double woz = aWoning.WOZwaarde.getValue() > 0 ? aWoning.WOZwaarde.getValue() : aWoning.VVW.getValue();
    return qint64(std::trunc(woz / 2500.0 *
                             InstellingenObjectT::getInstance().getWaarde(QStringLiteral("_OZBPer2500Default"))));
}

// The couple buying from the home they rent together, its guarantee fee
// charged to the cent as the page allows it (two decimals): a document that
// rounds or cuts it prints a second figure.
const NewDossierDataT &stelMetNHGInCenten()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::referentieAdviesDossier());
        BestaandeBouwDataT &f = referentie::referentieAdvies(*d).AankoopBestaandeBouw.getBestaandeBouw();
        f.BorgtochtprovisieNHG.setValue(1273.49);
        f.BorgtochtprovisieNHGNotDefault.setValue(true);
        // They rent the home they share now, as the current-home page
        // records with the rent it asks.
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        huidig.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        huidig.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatiePartner.setValue(2);
        huidig.AlgemeneGegevens.getAnalyseAlgemeen().PartnerHeeftAdresClient.setValue(true);
        return d;
    }();
    return *dossier;
}

// The couple buying, the client repaying a DUO student loan on SF15: a debt
// the lender weighs and the documents' obligations name.
constexpr double kStudieschuld = 18000.0;
const NewDossierDataT &stelMetStudieschuld()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(stelMetNHGInCenten());
        AnalyseInkomenDataT &inkomen = d->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject();
        VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
        duo.Soort.setValue(7);
        duo.Contractant.setValue(0);
        duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
        duo.UitstaandSaldo.setValue(kStudieschuld);
        duo.Limiet.setValue(kStudieschuld);
        duo.Rente.setValue(2.29);
        duo.StudieAflossysteem.setValue(1);
        duo.Ingangsdatum.setValue(MakeDate(1, 9, 2016));
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        return d;
    }();
    return *dossier;
}

// The purchase household's single client staying in her own home (the
// annuity part of 200.000 from 2015) and increasing it by a renovation of
// 40.000 from 1 March 2027, a year after the clock's today: the existing
// loan keeps running until the advice starts.
const NewDossierDataT &verhogingHuishouden()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::aankoopHuishouden());
        d->HypotheekId.setValue(QStringLiteral("VERHOGING"));
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Verhoging"));
        advies.SoortScenario.setValue(ssVerhogen);
        advies.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
        VerhogenDataT &f = advies.Verhogen.getVerhogen();
        f.Verbouwingsbedrag.setValue(40000.0);
        f.NotariskostenHypotheek.setValue(900.0);
        f.Taxatiekosten.setValue(750.0);
        f.WOZWaardeNaVerbouwing.setValue(390000.0);
        f.VOVWaardeNaVerbouwing.setValue(390000.0);
        f.EWWaardeNaVerbouwing.setValue(350000.0);
        HypConstructieItemDataT &c = advies.HypotheekConstructie.getHypConstructie();
        c.LeningDelen.clear();
        LeningdeelDataT &deel = c.LeningDelen.addNew();
        deel.Arrangement.setValue(QStringLiteral("KLANN"));
        deel.Soort.setValue(shAnnuiteitenHypotheek);
        deel.Looptijd.setValue(30);
        deel.LooptijdInMnd.setValue(0);
        deel.Rente.setValue(4.0);
        deel.DuurRVPMaanden.setValue(120);
        deel.RentevastPeriode.setValue(QStringLiteral("10 jaar vast"));
        deel.BedragBox1.setValue(advies.getFinancieringsOverzicht().hypotheek);
        // Disability in the increase's first year, whose NBI without a
        // calamity (ten months of the new part) lies above the next year's.
        d->RisicoEnLifeCycleScenario.getObject().InstScenarioArbeidsongeschiktheid.getObject().ScenarioJaar.setValue(
            YearOfDate(MakeDate(1, 3, 2027)));
        return d;
    }();
    return *dossier;
}

// The single client of the adviser's walk: 52, € 47.000 a year, her home's
// annuity of 150.000 at Oranjebank from 2016, increased by 43.620 from 1 March
// 2027. The documents once named her debt after the advice three ways (the
// current loan as typed plus the new part, its debt at the advice's start
// plus the new part, and the debt at the end of the first year).
constexpr double kWalkVerhoging = 43620.0;
const NewDossierDataT &verhogingOranjebank()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(verhogingHuishouden());
        d->HypotheekId.setValue(QStringLiteral("ORANJEBANK"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        huidig.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 2, 1974));
        InkomenItemDataT &loon = huidig.InkomenGegevens.getAnalyseInkomen().LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(47000.0 / 12 / 1.08); // € 47.000 a year with the holiday pay
        HSKoopFieldT &woning = huidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        woning.Geldverstrekker.setValue(QStringLiteral("Oranjebank"));
        woning.HypothecaireInschrijving.setValue(150000.0);
        woning.Deel1.OorsprBedrag->setValue(150000.0);
        woning.Deel1.BedragBox1->setValue(150000.0);
        woning.Deel1.IngangsDatum->setValue(MakeDate(1, 1, 2016));
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Verhoging Oranjebank"));
        // The renovation that makes the new part the walk's 43.620 with the
        // page's costs.
        VerhogenDataT &f = advies.Verhogen.getVerhogen();
        f.Verbouwingsbedrag.setValue(f.Verbouwingsbedrag.getValue() + kWalkVerhoging -
                                     advies.getFinancieringsOverzicht().hypotheek);
        advies.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BedragBox1.setValue(
            advies.getFinancieringsOverzicht().hypotheek);
        return d;
    }();
    return *dossier;
}

// The adviser's walk of a single client whose Oranjebank annuity owes
// 156.584 as she types it today, increased by 48.520 from 1 March 2027: the
// documents once named the debt after a year's repayments (149.589) as the
// current debt and 198.109 as the debt after the advice.
constexpr double kLopendeSchuld = 156584.0;
constexpr double kLopendeVerhoging = 48520.0;
const NewDossierDataT &verhogingLopendeAnnuiteit()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(verhogingOranjebank());
        d->HypotheekId.setValue(QStringLiteral("LOPEND"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        HSKoopFieldT &woning = huidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        woning.HypothecaireInschrijving.setValue(200000.0);
        woning.Deel1.OorsprBedrag->setValue(200000.0);
        woning.Deel1.BedragBox1->setValue(kLopendeSchuld);
        woning.Deel1.IngangsDatum->setValue(MakeDate(1, 6, 2012));
        woning.Deel1.OorsprRVP->setValue(180);
        woning.Deel1.RVP->setValue(52);
        woning.Deel1.RenteNaRVP->setValue(4.5);
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Verhoging lopende annuiteit"));
        VerhogenDataT &f = advies.Verhogen.getVerhogen();
        f.Verbouwingsbedrag.setValue(f.Verbouwingsbedrag.getValue() + kLopendeVerhoging -
                                     advies.getFinancieringsOverzicht().hypotheek);
        advies.HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BedragBox1.setValue(
            advies.getFinancieringsOverzicht().hypotheek);
        return d;
    }();
    return *dossier;
}

// The couple of the adviser's walk buying next year: € 42.000 of savings
// typed today, € 25.000 of it brought in as own money, the DUO loan beside
// the mortgage. The run begins this year and the advice on 1 April 2027: the
// documents once named the savings a year's interest later as "now" and
// the buffer after the advice from that figure; the rent they typed with a
// yearly rise of 3 % stayed flat in the current situation's years.
constexpr double kWalkSpaargeld = 42000.0;
constexpr double kWalkHuurstijging = 3.0;
const NewDossierDataT &stelSpaartVolgendJaar()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(stelMetStudieschuld());
        d->HypotheekId.setValue(QStringLiteral("SPAARGELD"));
        AnalyseBestaandeVoorzieningenDataT &v =
            d->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        v.BestaandeSpaartegoeden.getObjects(0).HuidigeWaarde.setValue(kWalkSpaargeld);
        // The rent they pay now rises 3 % a year, as they typed it.
        d->HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Stijging.setValue(
            kWalkHuurstijging);
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Aankoop volgend jaar"));
        advies.Ingangsdatum.setValue(MakeDate(1, 4, 2027));
        return d;
    }();
    return *dossier;
}

// The purchase household's single client, renting, on a salary of € 7.500 a
// month buying without NHG for € 380.000, above the forced-sale value of
// € 360.000 Kustlicht lends on: within the code of conduct (her income
// carries it and the market value is € 400.000), the norm outcome stored as
// the construction stored it. The personal advice once said the
// loan stays within the code and then that the code calls a mortgage up to
// the lender's maximum of € 360.000 responsible at her income.
constexpr double kBovenExecutieLening = 380000.0;
const NewDossierDataT &aankoopBovenExecutiewaarde()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::aankoopHuishouden());
        d->HypotheekId.setValue(QStringLiteral("BOVENEW"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        huidig.InkomenGegevens.getAnalyseInkomen().LoonInkomensClient.getItems(0).Inkomen.setValue(7500.0);
        // She rents now: the loan after the advice is the new one alone.
        huidig.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(2);
        HSKoopFieldT &woning = huidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        woning.VVW.setValue(0.0);
        woning.HypothecaireInschrijving.setValue(0.0);
        woning.Deel1.OorsprBedrag->setValue(0.0);
        woning.Deel1.BedragBox1->setValue(0.0);
        HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*d);
        advies.Omschrijving.setValue(QStringLiteral("Aankoop boven executiewaarde"));
        LeningdeelArrayFieldT &delen = advies.HypotheekConstructie.getHypConstructie().LeningDelen;
        delen.getItems(0).BedragBox1.setValue(kBovenExecutieLening - delen.getItems(1).getBedrag());
        BestaandeBouwDataT &f = advies.AankoopBestaandeBouw.getBestaandeBouw();
        f.NHG.setValue(false);
        f.HypothecaireInschrijving.setValue(kBovenExecutieLening);
        // The need is net of the own money: less own money makes the loan.
        f.EigenGeld.setValue(f.EigenGeld.getValue() + f.getBenodigdBedrag() - kBovenExecutieLening);
        // As the walk's construction stored the outcome: within the code,
        // beside the lender's maximum on the forced-sale value.
        advies.CHFoke.setValue(true);
        advies.MaximaalLeningCHF.setValue(
            huidig.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem().Executiewaarde.getValue());
        return d;
    }();
    return *dossier;
}

// The NBI per month of the walk's single client (€ 47.000 of wages, her
// Oranjebank annuity at 3,5 % owing 156.584 as typed for the advice's start
// on 1 March next year, the WOZ value 350.000) this year, worked out by
// hand by the 2026 rules: her wage less the property tax, the interest and
// repayment of the current loan and the income tax. Until the advice starts
// she owes what she typed and pays the instalment of an annuity over the
// term left then (183 months), so the interest and repayment are twelve
// such months.
double handNBILopendeAnnuiteit()
{
    const double loon = 47000.0;
    const double ozb = std::trunc(350000.0 / 2500.0 * 2.75);
    const double r = 0.035 / 12.0;
    const double rentePerMaand = kLopendeSchuld * r;
    const double termijn = rentePerMaand / (1.0 - std::pow(1.0 + r, -183.0));
    const double rente = 12.0 * rentePerMaand;
    const double aflossing = 12.0 * (termijn - rentePerMaand);
    // Box 1 of 2026: the interest less the forfait of 0,35 % off the wage;
    // 35,75 % to 38.883, 37,56 % to 78.426.
    const double box1 = loon - (rente - 0.0035 * 350000.0);
    const double heffing = 0.3575 * std::min(box1, 38883.0) + 0.3756 * std::max(0.0, std::min(box1, 78426.0) - 38883.0);
    // The general credit on the taxable income, the labour credit on the wage.
    const double algemeen = std::max(0.0, 3115.0 - 0.06398 * std::max(0.0, box1 - 29736.0));
    const double arbeid = std::max(0.0, 5685.0 - 0.0651 * std::max(0.0, loon - 45592.0));
    const double belasting = std::max(0.0, heffing - algemeen - arbeid);
    return (loon - ozb - rente - aflossing - belasting) / 12.0;
}

class ProgramDocumentenHuishoudens : public ProgramWizardTest, public ::testing::WithParamInterface<DocumentHuishoudenT>
{
protected:
    ProgramDocumentenHuishoudens() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        services.startProductBuild();
        services.waitForProductBuild();
        const QString naam = QString::fromUtf8(GetParam().naam);
        startMetDossier(naam, naam, [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(GetParam().dossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            // As the results pages leave it whenever the adviser passed
            // them: the quality-mark motivation asked, so the chapters that
            // argue the mortgage and the advice are among those made.
            aDossier.HuidigeSituatie.getHuidigeSituatie()
                .AlgemeneGegevens.getAnalyseAlgemeen()
                .KlantProfielNew.getKlantProfielNew()
                .KFDMotivatie.setValue(true);
        });
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
};

TEST_P(ProgramDocumentenHuishoudens, EveryChapterHasThisHouseholdsContentAndEachFactOneFigure)
{
    const DocumentHuishoudenT &h = GetParam();
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
    ASSERT_NE(wizard->GetBerekeningItem(), nullptr);
    const HypotheekBerekeningItemDataT &item = *wizard->GetBerekeningItem();
    const FinancieringsOverzichtT overzicht = item.getFinancieringsOverzicht();
    // The item goes with the analysis; what the checks below read of it is
    // taken now.
    const TDateTime start = item.getIngangsdatum();
    const int soort = item.SoortScenario.getValue();
    const bool isBestaandeWoning = item.isBestaandeWoning();
    // The property tax of the home after a renovation the advice finances,
    // by the one rule the run and the tables take.
    const std::optional<qint64> ozbNaVerbouwing =
        item.getVerbouwingskosten() > 0
            ? std::optional<qint64>(qint64(WoningWaardenNaAdvies(item, h.dossier().HuidigeSituatie).ozbPerJaar))
            : std::nullopt;
    const bool chfOke = item.CHFoke.getValue();
    const bool chfAfwijking = !chfOke && item.MaximaalLeningCHF.getValue() > 0;
    const qint64 nhgProvisie =
        soort == ssAankoopBestaandeBouw && item.AankoopBestaandeBouw.getBestaandeBouw().NHG.getValue()
            ? qRound64(item.AankoopBestaandeBouw.getBestaandeBouw().BorgtochtprovisieNHG.getValue() * 100)
            : 0;
    ASSERT_GE(start, 1.0) << "the advice has its start date";
    // The test income's shortfall as the norm-test page shows it, the one
    // figure both documents are to print.
    std::optional<ToetsinkomenTekortT> paginaTekort;
    QString paginaTekst;
    // The code of conduct's limits at the income and at the home's value.
    double codeInkomen = 0;
    double codeWaarde = 0;
    if (const std::unique_ptr<MaximaalCalculationResultT> u = NormtoetsUitkomst(
            wizard->GetDossierData()->HuidigeSituatie, *wizard->GetBerekeningItem(), item.ArrangementId.getValue())) {
        paginaTekort = u->TekortToetsinkomen();
        paginaTekst = CHFInkomenTekst(u->ResterendeWoonlast, u->WoonquoteGebruikt);
        codeInkomen = u->MaxHypotheekInkomen;
        codeWaarde = u->MaxHypotheekMarktwaardeInclRestschuld;
    }
    const double codeLening = GevraagdeHypotheek(item, wizard->GetDossierData()->HuidigeSituatie);
    const QStringList c1 = pfa_document::c1Renten(item);
    // The current situation's NBI per month by year, as the documents' run
    // of it beside this advice gives it: the one run every table of the
    // current situation reads.
    QMap<int, qint64> huidigNBI;
    {
        HypotheekCalculatorT run(wizard->GetDossierData()->HuidigeSituatie, wizard->GetDossierData(), nullptr);
        run.setHuidigeSchuldTot(HuidigeSchuldTot(&item));
        run.Bereken(12, {}, false);
        const CalculationResultsT &r = run.getResults();
        for (int i = 0; i < r.getYearCount(); ++i) {
            const CalculationYearResultsT &j = r.getYears(i);
            huidigNBI.insert(r.startYear() + i,
                             qint64(RoundHalfEven((j.getAmount(Categorie::Inkomen, ResultaatPersoonT::Beide) -
                                                   j.getAmount(Categorie::Uitgaven, ResultaatPersoonT::Beide)) /
                                                  12.0)));
        }
    }
    const double ingebracht = overzicht.eigenGeldIngebracht();
    const qint64 woningNaAdvies = qRound64(
        wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getObject().Onderpand.getOnderpandItem().VVW.getValue());
    // The death cover the lender asks, as the construction's validation
    // works it out, and the figure of its too-low message, if it gives one.
    const std::optional<VereisteOverlijdensdekkingT> vereist =
        vereisteDekking(*wizard->GetBerekeningItem(), wizard->GetDossierData()->HuidigeSituatie);
    // A construction without a known lender (the reference arrangement) is
    // judged by no lender's rules: the documents then claim no demand.
    const double nodigeDekking = vereist ? vereist->Bedrag : 0.0;
    const bool dekkingGeadviseerd = vereist && (vereist->DekkingClient > 0 || vereist->DekkingPartner > 0);
    const QByteArray pfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
    const QByteArray adviesXml = docx_test::deel(advies, QStringLiteral("word/document.xml"));
    if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty()) {
        QFile::copy(pfa, QDir(bewaren).filePath(QString::fromUtf8(h.naam) + QStringLiteral("-pfa.docx")));
        QFile::copy(advies, QDir(bewaren).filePath(QString::fromUtf8(h.naam) + QStringLiteral("-advies.docx")));
    }
    closeAnalysis();
    // The pictures' work folder goes once the documents are made: the
    // dossier's folder holds the documents the adviser looks for.
    for (const QString &document : {pfa, advies})
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(document).dir().filePath(QStringLiteral("pfa_temp"))))
            << document.toStdString();
    ASSERT_TRUE(docx_test::xmlFout(pfaXml).isEmpty());
    ASSERT_TRUE(docx_test::xmlFout(adviesXml).isEmpty());

    const QStringList tekst = pfa_document::alineas(pfaXml);
    const QStringList grenzen = pfa_document::grenzenVan(pfaXml);
    const QStringList adviesTekst = pfa_document::alineas(adviesXml);

    // No chapter of either document is its heading and introduction alone;
    // those this household has are there.
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(pfaXml).join('|').toStdString(), "");
    EXPECT_EQ(pfa_document::hoofdstukkenZonderInhoud(adviesXml).join('|').toStdString(), "");
    // The retirement scenario switched on has its chapter in the advice
    // report too, a section for each person it tells of (the check above
    // then holds it filled); switched off, none.
    {
        const RisicoEnLifeCycleScenarioDataT &scenarios =
            h.dossier().RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
        int personen = 0;
        for (const bool partner : {false, true})
            personen += scenario_hoofdstukken::heeftHoofdstuk(&scenarios, scenario_hoofdstukken::kLangLeven, partner,
                                                              h.partner)
                            ? 1
                            : 0;
        const QStringList koppen = pfa_document::koppenVan(adviesXml);
        EXPECT_EQ(koppen.count(QStringLiteral("Uw inkomen na pensionering")), personen > 0 ? 1 : 0)
            << koppen.join('|').toStdString();
        EXPECT_EQ(koppen.filter(QRegularExpression(QStringLiteral("^Pensionering van "))).size(), personen)
            << koppen.join('|').toStdString();
    }
    // The chapter of the maximum has one name in both documents and their
    // contents: the advice report once called it "Maximale hypotheek".
    for (const QByteArray *xml : {&pfaXml, &adviesXml}) {
        const QStringList koppen = pfa_document::koppenVan(*xml);
        EXPECT_EQ(koppen.count(QStringLiteral("Maximaal leenbedrag")), 1) << koppen.join('|').toStdString();
        EXPECT_FALSE(koppen.contains(QStringLiteral("Maximale hypotheek"))) << koppen.join('|').toStdString();
        EXPECT_FALSE(pfa_document::inhoudsopgave(*xml).contains(QStringLiteral("Maximale hypotheek")));
    }
    for (const char *kop : h.hoofdstukken)
        EXPECT_FALSE(pfa_document::hoofdstuk(tekst, QString::fromUtf8(kop), grenzen).isEmpty())
            << kop << '\n' << pfa_document::koppenVan(pfaXml).join('|').toStdString();

    // The costs overview promises the gross and net costs per year: it
    // shows them, beside its income chart.
    {
        const QStringList lasten = pfa_document::hoofdstuk(tekst, QStringLiteral("Lastenoverzicht"), grenzen);
        for (const char *rij : {"Totale Bruto last", "Totale netto last"})
            EXPECT_TRUE(lasten.contains(QString::fromUtf8(rij))) << rij << '\n' << lasten.join('|').toStdString();
    }

    // The sentence on the test income's chart stands with the chart, on its
    // page: the walk's PDF printed it at a page's foot, the chart (a picture
    // taller than the rest of the page) on the next.
    {
        const QDomDocument dom = docx_test::dom(pfaXml);
        int zinnen = 0;
        for (const QDomElement &p : docx_test::elementen(dom.documentElement(), QStringLiteral("w:p"))) {
            if (!p.text().startsWith(QStringLiteral("De grafiek laat zien hoe uw toetsinkomen")))
                continue;
            ++zinnen;
            EXPECT_FALSE(p.firstChildElement(QStringLiteral("w:pPr")).firstChildElement(QStringLiteral("w:keepNext")).isNull())
                << "kept with its chart";
            EXPECT_GT(p.nextSiblingElement().elementsByTagName(QStringLiteral("w:drawing")).size(), 0)
                << "the chart follows the sentence";
        }
        EXPECT_EQ(zinnen, pfa_document::koppenVan(pfaXml).contains(QStringLiteral("Toetsinkomen")) ? 1 : 0);
    }

    // The overview's columns are years and its figures a month's costs (the
    // rate of a month's interest, € 999 on € 365.250 at 4,40 %): its
    // introduction and the appendix's say so, where they once promised the
    // costs "per jaar".
    for (const char *kop : {"Lastenoverzicht", "Bijlage: lastenoverzicht per jaar"}) {
        const QStringList h = pfa_document::hoofdstuk(tekst, QString::fromUtf8(kop), grenzen);
        if (h.isEmpty())
            continue;
        EXPECT_TRUE(h.first().contains(QStringLiteral("per maand"))) << kop << ": " << h.first().toStdString();
        EXPECT_FALSE(h.first().contains(QStringLiteral("per jaar zien"))) << kop << ": " << h.first().toStdString();
    }

    // The first year's costs are one set of figures: the overview's column
    // and the appendix's row read the same year, the overview adding the
    // other housing costs to the mortgage's, and the table's interest says
    // whether it is the gross interest or the interest after the fiscal
    // advantage (a caption without its form read the net interest as the
    // interest charged).
    if (const QStringList jaartabel =
            pfa_document::hoofdstuk(tekst, QStringLiteral("Bijlage: lastenoverzicht per jaar"), grenzen);
        !jaartabel.isEmpty()) {
        const EersteJaarLastenT lasten =
            eersteJaarLasten(pfa_document::hoofdstuk(tekst, QStringLiteral("Lastenoverzicht"), grenzen));
        ASSERT_EQ(lasten.regels.size(), 7) << "the costs overview's first year";
        // Its column adds up: the cost lines to the gross total, the gross
        // less the tax advantage to the net.
        const auto som = [&lasten](const char *aLabel) { return lasten.regels.value(QString::fromUtf8(aLabel)); };
        EXPECT_EQ(lasten.somKosten, som("Totale Bruto last"));
        EXPECT_EQ(som("Totale Bruto last") - som("Belastingvoordeel"), som("Totale netto last"));
        const QMap<QString, qint64> rij = jaarRij(jaartabel, lasten.jaar);
        ASSERT_FALSE(rij.isEmpty()) << "the year table has the overview's first year " << lasten.jaar;
        const auto l = [&lasten](const char *aLabel) { return lasten.regels.value(QString::fromUtf8(aLabel)); };
        const auto j = [&rij](const char *aKop) { return rij.value(QString::fromUtf8(aKop), -1); };
        EXPECT_EQ(j("Aflossing"), l("Aflossing"));
        EXPECT_EQ(j("Premies en inleg"), l("Premie/inleg"));
        EXPECT_EQ(j("Last hyp./huur (bruto)") + l("Overige woonlasten"), l("Totale Bruto last"));
        EXPECT_EQ(j("Last hyp./huur (netto)") + l("Overige woonlasten"), l("Totale netto last"));
        const bool bruto = rij.contains(QStringLiteral("Hyp. rente (Bruto)"));
        ASSERT_TRUE(bruto || rij.contains(QStringLiteral("Hyp. rente (Netto)")))
            << "the interest's caption names its form: " << QStringList(rij.keys()).join('|').toStdString();
        // The gross table (the scenario tab's proposal) has no column of
        // the fiscal advantage; the net one has.
        if (!bruto) {
            EXPECT_EQ(j("Fiscaal voordeel (Netto)"), l("Belastingvoordeel"));
        }
        EXPECT_EQ(bruto ? j("Hyp. rente (Bruto)") : j("Hyp. rente (Netto)"),
                  bruto ? l("Bruto Hypotheekrente") : l("Bruto Hypotheekrente") - l("Belastingvoordeel"));
    }

    // The loan: one figure, the financing summary's, wherever a document
    // names it.
    const qint64 lening = qint64(overzicht.hypotheek);
    ASSERT_GT(lening, 0);
    for (const QStringList *doc : {&tekst, &adviesTekst})
        for (const char *label : {"Gewenst hypotheekbedrag", "Uw hypotheek bedraagt daarmee"})
            for (qint64 e : bedragenVan(*doc, QString::fromUtf8(label)))
                EXPECT_EQ(e, lening) << label;
    EXPECT_FALSE(bedragenVan(tekst, QStringLiteral("Gewenst hypotheekbedrag")).isEmpty())
        << "the financing set-up names the loan";

    // Each loan part's rate as C.1 shows it (two decimals), everywhere the
    // advice prints one.
    QSet<QString> renten(c1.begin(), c1.end());
    for (const QString &r : pfa_document::gedrukteRenten(tekst))
        EXPECT_TRUE(renten.contains(r)) << r.toStdString() << " not on C.1: " << c1.join('|').toStdString();

    // The maximum's table names the advice lender's row at the parts' own
    // rates, the rates C.1 shows, also when the lender's validation stopped
    // the test: the rate is a fact of the construction, not of the test.
    for (const QStringList *doc : {&tekst, &adviesTekst}) {
        const qsizetype kop = doc->indexOf(QStringLiteral("Max bedrag (inkomen)"));
        if (kop < 0)
            continue;
        ASSERT_EQ(doc->value(kop - 2), QStringLiteral("Werkelijke rente"));
        QStringList cel = doc->value(kop + 6).split(QLatin1Char('%'), Qt::SkipEmptyParts);
        for (QString &r : cel)
            r = r.trimmed();
        EXPECT_EQ(QSet<QString>(cel.begin(), cel.end()), renten)
            << (doc == &tekst ? "personal advice: " : "advice report: ") << doc->mid(kop - 4, 16).join('|').toStdString();
    }

    // The current debt: the debt table's total and the own funds' debt are
    // what the current loan and the other debts owe when the advice starts, the figure the
    // maximum's block names (not what it owes at the end of the first year).
    {
        const HSKoopFieldT &koop = h.dossier().HuidigeSituatie.getHuidigeWoonsituatie().Koop;
        // The credits and student loans beside the mortgage count in both.
        double overige = 0;
        for (const OverigeSchuldT &o : OverigeSchulden(h.dossier().HuidigeSituatie))
            overige += o.bedrag;
        const qint64 schuld = qRound64(koop.getSchuldOp(start) + overige);
        const qsizetype tabel = tekst.indexOf(QStringLiteral("Schuld specificatie"));
        ASSERT_GE(tabel, 0) << "the PFA has the debt table";
        const qsizetype totaal = tekst.indexOf(QStringLiteral("Totaal"), tabel);
        ASSERT_GE(totaal, 0);
        ASSERT_LT(totaal + 1, tekst.size());
        EXPECT_EQ(euros(tekst[totaal + 1]), schuld) << "the debt table's total";
        const qsizetype nu = tekst.indexOf(QStringLiteral("Eigen vermogen nu"), tabel);
        ASSERT_GE(nu, 0) << "the PFA has the own funds now";
        const qsizetype rij = tekst.indexOf(QStringLiteral("Schuld"), nu);
        ASSERT_GE(rij, 0);
        ASSERT_LT(rij + 1, tekst.size());
        EXPECT_EQ(euros(tekst[rij + 1]), schuld) << "the own funds' debt";
    }

    // The savings: "now" is the balance typed, in the assets table, in the
    // own capital now (whose assets are that table's total) and in the
    // buffer's text, in both documents, whatever year the advice starts in;
    // after the advice the own money brought in is taken off that balance,
    // no interest added, and the own capital's assets move by the home
    // bought less that money, the buffer the text names.
    {
        const AnalyseBestaandeVoorzieningenDataT &v =
            h.dossier().HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
        const qint64 getypt = qRound64(TegoedenVoorInbreng(v));
        if (std::string(h.naam) == "StelSpaartVolgendJaar") {
            EXPECT_EQ(getypt, qint64(kWalkSpaargeld));
            EXPECT_GE(YearOfDate(start), CurrentYear() + 1) << "the advice starts after the run's first year";
        }
        for (const QStringList *doc : {&tekst, &adviesTekst}) {
            const char *waar = doc == &tekst ? "personal advice" : "advice report";
            const qsizetype tabel = doc->indexOf(QStringLiteral("Bezit specificatie"));
            ASSERT_GE(tabel, 0) << waar;
            const qsizetype totaal = doc->indexOf(QStringLiteral("Totaal"), tabel);
            ASSERT_GE(totaal, 0) << waar;
            if (getypt > 0) {
                const qsizetype spaar = doc->indexOf(QStringLiteral("Spaarrekening"), tabel);
                ASSERT_TRUE(spaar > tabel && spaar < totaal) << waar << ": the savings in the assets table";
                EXPECT_EQ(euros(doc->value(spaar + 1)), getypt) << waar << ": the savings as typed";
            }
            // The own capital now: the first own-capital table after it.
            qsizetype nu = tabel;
            while ((nu = doc->indexOf(QStringLiteral("Specificatie"), nu + 1)) >= 0 &&
                   doc->value(nu + 2) != QLatin1String("Bezit")) {
            }
            ASSERT_GE(nu, 0) << waar << ": the own capital now";
            EXPECT_EQ(euros(doc->value(nu + 3)), euros(doc->value(totaal + 1)))
                << waar << ": the own capital's assets now are the assets table's";
        }
        const QStringList bufferZin = tekst.filter(QRegularExpression(QStringLiteral("^Van uw spaargeld en beleggingen ")));
        if (getypt > 0 && std::string(h.naam) == "StelSpaartVolgendJaar") {
            ASSERT_EQ(bufferZin.size(), 1);
            const qint64 over = qint64(kWalkSpaargeld) - qRound64(ingebracht);
            EXPECT_EQ(bufferZin[0], QStringLiteral("Van uw spaargeld en beleggingen van %1 houdt u na het advies %2 over "
                                                   "als buffer voor tegenvallers.")
                                        .arg(FormatBedragKaal(kWalkSpaargeld, true), FormatBedragKaal(double(over), true)));
            const qsizetype nu = tekst.indexOf(QStringLiteral("Eigen vermogen nu"), 30);
            const qsizetype na = tekst.lastIndexOf(QStringLiteral("Eigen vermogen na het advies"));
            ASSERT_GE(nu, 0);
            ASSERT_GT(na, nu);
            const qint64 bezitNu = euros(tekst.value(tekst.indexOf(QStringLiteral("Bezit"), nu) + 1));
            const qint64 bezitNa = euros(tekst.value(tekst.indexOf(QStringLiteral("Bezit"), na) + 1));
            // A renting couple: the home bought is the one asset the advice
            // adds, the money brought in the one it takes off the savings.
            EXPECT_EQ(bezitNa - bezitNu, woningNaAdvies - qRound64(ingebracht))
                << "after the advice " << bezitNa << ", now " << bezitNu;
        }
    }

    // The current rent follows the rise typed with it: in the year of the
    // state pension the current situation pays the rent of the run's first
    // year raised by it every year since.
    if (std::string(h.naam) == "StelSpaartVolgendJaar") {
        const double huur =
            h.dossier().HuidigeSituatie.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.getValue();
        static const QRegularExpression aowJaar(QStringLiteral("^Samenstelling inkomen ([0-9]{4})$"));
        int jaar = 0;
        for (const QString &a : adviesTekst)
            if (const QRegularExpressionMatch m = aowJaar.match(a); m.hasMatch() && jaar == 0)
                jaar = m.captured(1).toInt();
        ASSERT_GT(jaar, CurrentYear()) << "the advice report names the year of the state pension";
        const qsizetype overzicht = adviesTekst.indexOf(QStringLiteral("Jaaroverzichten in het jaar van de AOW"));
        ASSERT_GE(overzicht, 0);
        const auto regel = std::find_if(adviesTekst.begin() + overzicht, adviesTekst.end(),
                                        [](const QString &a) { return a.trimmed().startsWith(QLatin1String("Huur ")); });
        ASSERT_NE(regel, adviesTekst.end()) << "the current situation's rent in the state pension's year";
        EXPECT_EQ(euros(regel->mid(regel->indexOf(QStringLiteral("€")))),
                  qRound64(12 * huur * std::pow(1 + kWalkHuurstijging / 100, jaar - CurrentYear())))
            << regel->toStdString() << " in " << jaar;
    }

    // The advice report's inventory names each current part at what it owes
    // when the advice starts, the debt the tables above give: the balance
    // as typed.
    {
        const HSKoopFieldT &koop = h.dossier().HuidigeSituatie.getHuidigeWoonsituatie().Koop;
        const qsizetype woning = adviesTekst.indexOf(QStringLiteral("Huidige woonsituatie - koopwoning"));
        if (koop.getTotaalBedrag() > 0 && woning >= 0) {
            const QList<qint64> box1 = bedragenVan(adviesTekst.mid(woning, 12), QStringLiteral("Bedrag Box 1:"));
            ASSERT_FALSE(box1.isEmpty()) << "the inventory names the current part";
            EXPECT_EQ(box1.first(), qRound64(koop.Deel1.BedragBox1->getValue() * koop.Deel1.aandeelOp(start)))
                << "the current part at the advice's start";
        }
    }

    // Every obligation of the household is named with its debt and its
    // monthly charge in both documents: the instalment as typed, a student
    // loan without one at the annuity DUO charges over its system's term
    // (18.000 on SF15 at 2,29 %: € 118,25).
    {
        const VerplichtingenBKRFieldT &lijst =
            h.dossier().HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject().Verplichtingen;
        for (int i = 0; i < lijst.getCount(); ++i) {
            const VerplichtingBKRDataT &v = lijst.getVerplichtingenBKR(i);
            const QString soortNaam = v.Soort.getDisplayName();
            const bool studie = v.Soort.getValue() == 7 && v.Maandtermijn.getValue() <= 0;
            const qint64 maandlast =
                qRound64(studie ? studieschuld::DUOMaandtermijn(
                                      v.Limiet.getValue(), v.Rente.getValue(),
                                      12 * (v.StudieAflossysteem.getValue() == 1 ? studieschuld::kAflosjarenSF15
                                                                                  : studieschuld::kAflosjarenSF35))
                                : v.Maandtermijn.getValue());
            for (const QStringList *doc : {&tekst, &adviesTekst}) {
                bool schuld = false;
                bool last = false;
                for (qsizetype k = 0; k < doc->size() && !(schuld && last); ++k)
                    if ((*doc)[k].contains(soortNaam)) {
                        schuld = last = false;
                        for (qsizetype j = k; j < std::min(doc->size(), k + 12); ++j) {
                            schuld = schuld || euros((*doc)[j]) == qRound64(v.UitstaandSaldo.getValue());
                            last = last || ((*doc)[j].startsWith(QLatin1String("Maandbedrag")) &&
                                            euros((*doc)[j]) == maandlast);
                        }
                    }
                const char *waar = doc == &tekst ? "personal advice" : "advice report";
                EXPECT_TRUE(schuld) << soortNaam.toStdString() << " with its debt in the " << waar;
                EXPECT_TRUE(last) << soortNaam.toStdString() << " with its monthly charge " << maandlast << " in the "
                                  << waar;
            }
        }
    }

    // An increase keeps the current loan: both documents name it at what it
    // owes when the advice starts (the one debt the year table opens with),
    // and the mortgage chapter states the total it becomes.
    // The increase household is read as one (its checks below never skipped).
    EXPECT_EQ(soort == ssVerhogen, std::string(h.naam) == "VerhogingAlleen" ||
                                       std::string(h.naam) == "VerhogingOranjebank" ||
                                       std::string(h.naam) == "VerhogingLopendeAnnuiteit");
    if (std::string(h.naam) == "VerhogingOranjebank") {
        EXPECT_EQ(lening, qint64(kWalkVerhoging)) << "the walk's increase";
    }
    if (std::string(h.naam) == "VerhogingLopendeAnnuiteit") {
        EXPECT_EQ(lening, qint64(kLopendeVerhoging)) << "the walk's increase";
        // The debt after the advice: the typed debt and the new part,
        // 205.104, as the loan-to-value on the page takes it.
        const HSKoopFieldT &koop = h.dossier().HuidigeSituatie.getHuidigeWoonsituatie().Koop;
        EXPECT_EQ(qRound64(koop.getSchuldOp(start)) + lening, qint64(kLopendeSchuld + kLopendeVerhoging));
        EXPECT_FALSE(bedragenVan(tekst, QStringLiteral("Uw hypotheek na dit advies is in totaal")).isEmpty())
            << "the personal advice states the debt after the advice";
    }
    if (soort == ssVerhogen) {
        const HSKoopFieldT &koop = h.dossier().HuidigeSituatie.getHuidigeWoonsituatie().Koop;
        const qint64 huidig = qRound64(koop.getSchuldOp(start));
        const qint64 huidigBox1 = qRound64(koop.getSchuldBox1Op(start));
        ASSERT_GT(huidig, 0);
        // The current debt as typed is the debt when the advice starts: no
        // repayment before the advice counts on it.
        EXPECT_EQ(huidig, qRound64(koop.getTotaalBedrag())) << "the current debt as typed";
        for (const QStringList *doc : {&tekst, &adviesTekst})
            EXPECT_FALSE(doc->filter(FormatBedragKaal(double(huidig), true)).isEmpty())
                << "the typed debt is printed in the " << (doc == &tekst ? "personal advice" : "advice report");
        // The year table begins in the year the advice starts, not this year
        // as if the advice began today.
        static const QRegularExpression rij(QStringLiteral("^(20[0-9]{2}) \\([0-9/]+\\)$"));
        const auto eerste = std::find_if(tekst.begin(), tekst.end(),
                                         [](const QString &a) { return rij.match(a).hasMatch(); });
        ASSERT_NE(eerste, tekst.end()) << "the PFA has the year table";
        EXPECT_EQ(rij.match(*eerste).captured(1).toInt(), YearOfDate(start)) << eerste->toStdString();
        for (const QStringList *doc : {&tekst, &adviesTekst}) {
            const QList<qint64> bestaand = bedragenVan(*doc, QStringLiteral("Bestaand hypotheekbedrag box 1:"));
            EXPECT_FALSE(bestaand.isEmpty()) << "the maximum's block names the current loan";
            for (qint64 e : bestaand)
                EXPECT_EQ(e, huidigBox1) << "the current loan at the advice's start";
        }
        for (qint64 e : bedragenVan(tekst, QStringLiteral("Uw hypotheek na dit advies is in totaal")))
            EXPECT_EQ(e, huidig + lening);
        const QString zin = QStringLiteral("Uw huidige hypotheek van %1 blijft bestaan; samen met het nieuwe deel is "
                                           "uw hypotheek na dit advies in totaal %2.")
                                .arg(FormatBedragKaal(double(huidig), true), FormatBedragKaal(double(huidig + lening), true));
        for (const QStringList *doc : {&tekst, &adviesTekst})
            EXPECT_TRUE(doc->contains(zin)) << zin.toStdString() << " in the "
                                            << (doc == &tekst ? "personal advice" : "advice report");
    }

    // The property tax of a home: what the calculation takes (the page's
    // default of the WOZ value unless typed over), never a stale field; the
    // home after the advice is among the homes named, after a renovation
    // with the tax of its WOZ value after it (the run's rule).
    {
        const HuidigeSituatieDataT &situatie = h.dossier().HuidigeSituatie.getHuidigeSituatie();
        const qint64 na =
            ozbNaVerbouwing ? *ozbNaVerbouwing
            : isBestaandeWoning ? ozbVan(situatie.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop)
                                : ozbVan(situatie.OnderpandGegevens.getObject().Onderpand.getOnderpandItem());
        // The inventory lists the property entered even when the advice
        // keeps the current home.
        QSet<qint64> woningen{na, ozbVan(situatie.OnderpandGegevens.getObject().Onderpand.getOnderpandItem())};
        for (const auto *w : {&situatie.HuidigeWoonsituatieClient, &situatie.HuidigeWoonsituatiePartner})
            woningen << ozbVan(w->getHuidigeWoonsituatie().Koop);
        ASSERT_GT(na, 0);
        for (const QStringList *doc : {&tekst, &adviesTekst}) {
            const QList<qint64> gedrukt = bedragenVan(*doc, QStringLiteral("OZB"));
            EXPECT_TRUE(gedrukt.contains(na)) << "the home after the advice: " << na;
            for (qint64 e : gedrukt)
                EXPECT_TRUE(woningen.contains(e)) << "OZB " << e << " is no home's tax";
        }
    }

    // The NHG guarantee fee: one figure, to the cent, wherever it is printed.
    if (nhgProvisie > 0) {
        int genoemd = 0;
        for (const QStringList *doc : {&tekst, &adviesTekst})
            for (qsizetype i = 0; i < doc->size(); ++i) {
                const QString &a = (*doc)[i];
                if (!a.startsWith(QLatin1String("Borgtochtprovisie NHG")))
                    continue;
                static const QRegularExpression label(QStringLiteral("^Borgtochtprovisie NHG[^0-9€]*"));
                const QString rest = a.mid(label.match(a).capturedLength());
                const qint64 c = rest.isEmpty() && i + 1 < doc->size() ? centen((*doc)[i + 1]) : centen(rest);
                ++genoemd;
                EXPECT_EQ(c, nhgProvisie) << a.toStdString();
            }
        EXPECT_GT(genoemd, 0) << "the documents name the guarantee fee";
    }

    // Each person's income tax says whose it is; a line of the name alone
    // would be one of two for a couple.
    for (const QStringList *doc : {&tekst, &adviesTekst})
        for (const QString &a : *doc) {
            static const QRegularExpression zonderWie(QStringLiteral("^\\s*Inkomstenbelasting(\\s+€.*)?\\s*$"));
            EXPECT_FALSE(zonderWie.match(a).hasMatch()) << a.toStdString();
        }

    // The code of conduct's chapter compares the loan with a maximum found:
    // never one of € 0, never "above" a maximum the test did not give (a
    // lender's validation stop leaves none), and then it says so.
    {
        const QString gedragscode = pfa_document::hoofdstuk(tekst, QStringLiteral("Gedragscode Hypothecaire Financieringen"),
                                                            grenzen)
                                        .join('\n');
        EXPECT_FALSE(gedragscode.contains(QStringLiteral("tot € 0,-"))) << gedragscode.toStdString();
        // The limit that binds is the lower of the two, named as which; the
        // verdict is the loan beside it, never "within" a limit it exceeds.
        if (std::string(h.naam) == "AankoopBovenExecutiewaarde") {
            EXPECT_GT(codeInkomen, kBovenExecutieLening);
            EXPECT_GE(codeWaarde, kBovenExecutieLening);
        }
        const bool inkomenBindt = codeInkomen > 0 && (codeWaarde <= 0 || codeInkomen <= codeWaarde);
        const double grens = inkomenBindt ? codeInkomen : codeWaarde;
        const QString zin = QStringLiteral("De grens die de Gedragscode voor u stelt, is die %1: een hypotheek tot € %2,-.")
                                .arg(inkomenBindt ? QStringLiteral("bij uw inkomen")
                                                  : QStringLiteral("bij de waarde van uw woning"),
                                     QLocale(QLocale::Dutch).toString(qint64(std::round(grens))));
        // A chapter the document has, on limits the norm test found (the
        // reference arrangement's lender is none the test knows).
        if (!gedragscode.isEmpty() && grens > 0) {
            EXPECT_TRUE(gedragscode.contains(zin)) << zin.toStdString() << "\n" << gedragscode.toStdString();
            EXPECT_EQ(gedragscode.contains(QStringLiteral("gaat uit boven wat de Gedragscode")), codeLening > grens)
                << codeLening << " beside " << grens << "\n" << gedragscode.toStdString();
            EXPECT_EQ(gedragscode.contains(QStringLiteral("blijft binnen wat de Gedragscode")), codeLening <= grens)
                << codeLening << " beside " << grens << "\n" << gedragscode.toStdString();
            // "Within" never stands beside a limit below the loan.
            static const QRegularExpression tot(QStringLiteral("een hypotheek tot (€ [0-9.]+)"));
            if (gedragscode.contains(QStringLiteral("blijft binnen wat de Gedragscode")))
                for (auto m = tot.globalMatch(gedragscode); m.hasNext();) {
                    const QString bedrag = m.next().captured(1);
                    EXPECT_GE(euros(bedrag), qint64(codeLening)) << bedrag.toStdString() << "\n"
                                                                 << gedragscode.toStdString();
                }
        }
        if (grens <= 0) {
            EXPECT_EQ(gedragscode.contains(QStringLiteral("gaat uit boven wat de Gedragscode")), chfAfwijking)
                << gedragscode.toStdString();
        }
        if (!chfOke && !chfAfwijking && !gedragscode.isEmpty() && grens <= 0) {
            EXPECT_TRUE(gedragscode.contains(QStringLiteral("nog niet kunnen vaststellen"))) << gedragscode.toStdString();
        }
    }

    // No calamity raises the NBI above the household's without one in the
    // same year unless the table says why; the heading is that line.
    for (const QStringList *doc : {&tekst, &adviesTekst}) {
        int tabellen = 0;
        EXPECT_EQ(calamiteitenBovenDeLijn(*doc, tabellen).join('\n').toStdString(), "");
        if (doc == &tekst) {
            EXPECT_GT(tabellen, 0) << "the personal advice has its calamity tables";
        }
    }

    // One NBI per year of the current situation in each document: the NBI
    // table names its year (this year) and the risk tables theirs (next
    // year at the earliest), and every figure is the one run's of its year,
    // so a year both name gives one figure. The risk tables once read a
    // run of their own that let the current loan amortise from January.
    {
        const qsizetype naAdvies =
            tekst.indexOf(QStringLiteral("Samenvatting van de risico's voor de aanvrager na het advies"));
        // The walk's single client: this year's NBI by hand (a euro a month
        // for the roundings of the tax).
        if (std::string(h.naam) == "VerhogingLopendeAnnuiteit") {
            ASSERT_TRUE(huidigNBI.contains(CurrentYear()));
            EXPECT_NEAR(double(huidigNBI.value(CurrentYear())), handNBILopendeAnnuiteit(), 1.0);
        }
        for (const auto &[doc, tot] : {std::pair{&tekst, naAdvies >= 0 ? naAdvies : tekst.size()},
                                       std::pair{&adviesTekst, adviesTekst.size()}}) {
            const char *waar = doc == &tekst ? "personal advice" : "advice report";
            const QMap<int, QList<qint64>> gedrukt = huidigeNBIPerJaar(*doc, tot);
            EXPECT_TRUE(gedrukt.contains(CurrentYear())) << waar << ": the NBI table names this year";
            EXPECT_TRUE(std::any_of(gedrukt.keyBegin(), gedrukt.keyEnd(), [](int j) { return j > CurrentYear(); }))
                << waar << ": the risk tables name their year";
            for (auto it = gedrukt.cbegin(); it != gedrukt.cend(); ++it) {
                ASSERT_TRUE(huidigNBI.contains(it.key())) << waar << ' ' << it.key();
                for (qint64 e : it.value())
                    EXPECT_EQ(e, huidigNBI.value(it.key())) << waar << ": the NBI of " << it.key();
            }
        }
    }

    // The test income: the page's shortfall, per year and its twelfth per
    // month, wherever a document tells it; "voldoende" only without one.
    ASSERT_TRUE(paginaTekort.has_value()) << "the norm test of the advice gives an outcome";
    {
        const bool kort = paginaTekort->tekort && paginaTekort->berekenbaar;
        EXPECT_EQ(paginaTekst.isEmpty(), !paginaTekort->tekort) << paginaTekst.toStdString();
        if (kort) {
            EXPECT_EQ(euros(paginaTekst.mid(paginaTekst.indexOf(QStringLiteral("€")))),
                      euros(FormatBedragKaal(paginaTekort->perJaar, true)))
                << "the page prints the function's figure: " << paginaTekst.toStdString();
        }
        const QString toets = pfa_document::hoofdstuk(tekst, QStringLiteral("Toetsinkomen"), grenzen).join('\n');
        ASSERT_FALSE(toets.isEmpty()) << "the personal advice has its test-income chapter";
        const QString voldoende = QStringLiteral("Uw toetsinkomen is voldoende voor deze hypotheek.");
        EXPECT_EQ(toets.contains(QStringLiteral("voldoende")), !paginaTekort->tekort) << toets.toStdString();
        if (kort) {
            const QString zin = QStringLiteral("Om de gevraagde hypotheek te kunnen lenen, zou uw toetsinkomen %1 per "
                                               "jaar hoger moeten zijn (%2 per maand, bij gelijke woonquote).")
                                    .arg(FormatBedragKaal(paginaTekort->perJaar, true),
                                         FormatBedragKaal(paginaTekort->perMaand(), true));
            EXPECT_TRUE(toets.contains(zin)) << zin.toStdString() << "\n" << toets.toStdString();
            // The advice report's code-of-conduct chapter, and the personal
            // advice's, name the same yearly figure.
            if (!chfOke) {
                const QString jaar = QStringLiteral("Om de gevraagde hypotheek onder GHF te kunnen lenen, zou het "
                                                    "toets-jaarinkomen %1 hoger moeten zijn (bij gelijke woonquote).")
                                         .arg(FormatBedragKaal(paginaTekort->perJaar, true));
                EXPECT_TRUE(adviesTekst.contains(jaar)) << jaar.toStdString() << " in the advice report";
                // The personal advice's names it where it finds a maximum to
                // go beyond.
                if (chfAfwijking) {
                    EXPECT_TRUE(tekst.contains(jaar)) << jaar.toStdString() << " in the personal advice\n"
                                                      << pfa_document::hoofdstuk(tekst, QStringLiteral("Gedragscode Hypothecaire Financieringen"), grenzen).join('\n').toStdString();
                }
            }
        } else if (!paginaTekort->tekort) {
            EXPECT_TRUE(toets.contains(voldoende)) << toets.toStdString();
        } else {
            EXPECT_TRUE(toets.contains(QStringLiteral("Wegens een fout in de gegevens kan niet worden berekend")))
                << toets.toStdString();
        }
        // No other yearly test-income figure in either document.
        static const QRegularExpression hoger(QStringLiteral("toets(-jaar)?inkomen (€ [0-9.]+)( per jaar)? hoger"));
        for (const QStringList *doc : {&tekst, &adviesTekst})
            for (const QString &a : *doc)
                for (auto m = hoger.globalMatch(a); m.hasNext();)
                    EXPECT_EQ(euros(m.next().captured(2)), euros(FormatBedragKaal(paginaTekort->perJaar, true)))
                        << a.toStdString();
    }

    // Going beyond the code of conduct, neither document gives "within the
    // norms" as its reason.
    if (chfAfwijking) {
        for (const QStringList *doc : {&tekst, &adviesTekst})
            EXPECT_FALSE(doc->join('\n').contains(QStringLiteral("binnen de leennormen")));
    }

    // The lender's death cover: with a demand both documents' policies
    // chapters state the validation's figure and, without a cover advised,
    // the adviser's reason or that none was given; never the bare "we advise
    // none" beside it.
    EXPECT_EQ(nodigeDekking > 0, h.dekkingGevraagd) << nodigeDekking;
    for (const QStringList *doc : {&tekst, &adviesTekst}) {
        const char *waar = doc == &tekst ? "personal advice" : "advice report";
        const QString vraag = QStringLiteral("Uw geldverstrekker vraagt bij deze hypotheek een overlijdensrisicodekking van ");
        QStringList genoemd;
        for (const QString &a : *doc)
            if (a.startsWith(vraag))
                genoemd << a;
        if (nodigeDekking <= 0) {
            EXPECT_TRUE(genoemd.isEmpty()) << genoemd.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(genoemd.size(), 1) << waar;
        EXPECT_TRUE(genoemd[0].startsWith(vraag + FormatBedragKaal(nodigeDekking, true) + QLatin1Char(' ')))
            << genoemd[0].toStdString();
        if (!dekkingGeadviseerd) {
            EXPECT_TRUE(genoemd[0].contains(QStringLiteral("Onze reden: ")) ||
                        genoemd[0].contains(QStringLiteral("Een reden daarvoor is in dit advies niet vastgelegd.")))
                << genoemd[0].toStdString();
        }
        for (const QString &a : *doc)
            EXPECT_FALSE(a.contains(QStringLiteral("wij adviseren u er ook geen"))) << waar << ": " << a.toStdString();
    }
    // A client alone reads of one person in both documents.
    if (!h.partner) {
        EXPECT_EQ(pfa_document::partnerWoorden(tekst).join('\n').toStdString(), "");
        EXPECT_EQ(pfa_document::partnerWoorden(adviesTekst).join('\n').toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Huishoudens, ProgramDocumentenHuishoudens,
    ::testing::Values(
        // A single client buying, her own home's debt moving along.
        DocumentHuishoudenT{"AankoopAlleen", []() -> const NewDossierDataT & { return referentie::aankoopHuishouden(); },
                            false, {"De financieringsopzet", "Bijlage: lastenoverzicht per jaar"}},
        // A couple buying with savings, the advice fees partly paid in
        // instalments outside the loan, the guarantee fee in cents.
        DocumentHuishoudenT{"AankoopStel",
                            stelMetNHGInCenten, true,
                            {"De financieringsopzet", "Bijlage: uw huidige vermogen", "Financiering van de advieskosten",
                             "Betaling van de advieskosten"}},
        DocumentHuishoudenT{"VerhogingAlleen", verhogingHuishouden, false, {"De financieringsopzet"}},
        DocumentHuishoudenT{"StelMetStudieschuld", stelMetStudieschuld, true, {"De financieringsopzet"}},
        DocumentHuishoudenT{"StelSpaartVolgendJaar", stelSpaartVolgendJaar, true, {"De financieringsopzet"}},
        DocumentHuishoudenT{"AankoopBovenExecutiewaarde", aankoopBovenExecutiewaarde, false,
                            {"De financieringsopzet", "Gedragscode Hypothecaire Financieringen"}, true},
        DocumentHuishoudenT{"VerhogingOranjebank", verhogingOranjebank, false, {"De financieringsopzet"}},
        DocumentHuishoudenT{"VerhogingLopendeAnnuiteit", verhogingLopendeAnnuiteit, false,
                            {"De financieringsopzet"}}),
    [](const ::testing::TestParamInfo<DocumentHuishoudenT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
