// Both documents of the reporting tab for a couple whose birthdays fall in
// the middle of a month late in the year, made from the browse window as the
// adviser makes them: the state-pension date every table prints is the day
// each reaches the state-pension age (67 years and 3 months from 7 November
// 1996 is 7 February 2064, from 22 November 1994 22 February 2062), the
// advice report's overview of the state pension's year is that of the
// client's AOW date, and the student loan's line of the maximum shows the
// monthly charge it multiplies to the cent.

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelInkomen.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVerplichtingen.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const TDateTime kClientGeboren = MakeDate(7, 11, 1996);
const TDateTime kPartnerGeboren = MakeDate(22, 11, 1994);
constexpr double kDUOMaandlast = 137.28;
constexpr double kPensioenWens = 3800.0;

// The reference couple buying, born in November, the client repaying a
// DUO student loan of € 137,28 a month as typed from its statement.
const NewDossierDataT &stelGeborenInNovember()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(referentie::referentieAdviesDossier());
        d->HypotheekId.setValue(QStringLiteral("NOVEMBER"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(kClientGeboren);
        algemeen.PartnerGegevens.GeboorteDatum.setValue(kPartnerGeboren);
        AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getObject();
        VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
        duo.Soort.setValue(7);
        duo.Contractant.setValue(0);
        duo.NaamVerstrekker.setValue(QStringLiteral("DUO"));
        duo.UitstaandSaldo.setValue(21000.0);
        duo.Limiet.setValue(21000.0);
        duo.Maandtermijn.setValue(kDUOMaandlast);
        duo.Rente.setValue(2.29);
        duo.StudieAflossysteem.setValue(1);
        duo.Ingangsdatum.setValue(MakeDate(1, 9, 2019));
        inkomen.SpecInkomenClient.VerplichtingenOverig.setValue(true);
        // Their one wish: € 3.800 net a month from 2056 to 2070, typed on the
        // pension scenario's tab "Gewenst N.B.I." as the page stores it,
        // without saving and dissaving to meet it.
        RisicoEnLifeCycleScenarioDataT &scenarios = d->RisicoEnLifeCycleScenario.getObject();
        for (quint8 soort : {0, 1, 5, 6, 7, 8})
            if (ScenarioInstellingenDataT *s = scenarios.getInstScenario(soort).getScenarioInstellingen())
                for (ScenarioInstellingenPersoonFieldT *p : {&s->client, &s->partner})
                    p->getScenarioInstellingenPersoon()->GewenstNettoinkomen.setValue(0.0);
        ScenarioInkomensVormingFieldT &wens = scenarios.InstScenarioLangLeven.getObject().Inkomensvorming;
        wens.Aan.setValue(false);
        while (wens.Periodes.getCount() < 3)
            wens.Periodes.addNew();
        ScenarioInkomensVormingPeriodeDataT &periode = wens.Periodes.getPeriodes(0);
        periode.Aan.setValue(true);
        periode.BeginJaar.setValue(2056);
        periode.EindJaar.setValue(2070);
        periode.GewenstOnderInkomen.setValue(kPensioenWens);
        return d;
    }();
    return *dossier;
}

class ProgramDocumentenAOWDatum : public ProgramWizardTest
{
protected:
    ProgramDocumentenAOWDatum() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("November"), QStringLiteral("November"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(huishouden());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
        });
    }

    virtual const NewDossierDataT &huishouden() const { return stelGeborenInNovember(); }

    // Both documents as the client gets them: the personal advice with
    // every chapter and the advice report beside it, each paragraph a line.
    void maakDocumenten()
    {
        openFromBrowse();
        pickAndGoForward(DossierNode::kAdviesItem);
        dialogs.clear();
        const QString pfa = pfa_document::maakPFA(*this);
        ASSERT_FALSE(pfa.isEmpty()) << dialogs.texts().join('|').toStdString();
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        ASSERT_FALSE(advies.isEmpty()) << dialogs.texts().join('|').toStdString();
        if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty()) {
            QFile::copy(pfa, QDir(bewaren).filePath(QStringLiteral("November-pfa.docx")));
            QFile::copy(advies, QDir(bewaren).filePath(QStringLiteral("November-advies.docx")));
        }
        const QByteArray pfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
        fPfaXml = QString::fromUtf8(pfaXml);
        fAdviesXml = QString::fromUtf8(docx_test::deel(advies, QStringLiteral("word/document.xml")));
        fPfa = pfa_document::alineas(pfaXml);
        fPfaKoppen = pfa_document::koppenVan(pfaXml);
        fAdvies = pfa_document::alineas(fAdviesXml.toUtf8());
        closeAnalysis();
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    // The main parts as written, before any reading joins their spaces.
    QString fPfaXml;
    QString fAdviesXml;
    QStringList fPfa;
    QStringList fPfaKoppen;
    QStringList fAdvies;
};

TEST_F(ProgramDocumentenAOWDatum, EveryStatePensionDateIsTheDayOfReachingTheAgeAndItsYearTheOverviews)
{
    // The settings' state-pension age for both: 67 years and 3 months.
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    ASSERT_EQ(DateToText(cijfers.getAOWDatum(kClientGeboren)), QStringLiteral("07-02-2064"));
    ASSERT_EQ(DateToText(cijfers.getAOWDatum(kPartnerGeboren)), QStringLiteral("22-02-2062"));
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());

    // The survivors' tables name each survivor's own date: the partner's
    // when the client dies, the client's when the partner dies.
    QStringList datums;
    static const QRegularExpression aowDatum(QStringLiteral("^Per jaar vanaf de AOW-datum \\((.+)\\)$"));
    for (const QString &a : fAdvies)
        if (const QRegularExpressionMatch m = aowDatum.match(a); m.hasMatch())
            datums << m.captured(1);
    EXPECT_EQ(datums.join('|').toStdString(), "22-02-2062|07-02-2064");

    // The state pension's year in the advice report is that of the client's
    // AOW date, three months after his 67th birthday in 2063.
    static const QRegularExpression aowJaar(QStringLiteral("^Samenstelling inkomen ([0-9]{4})$"));
    QStringList jaren;
    for (const QString &a : fAdvies)
        if (const QRegularExpressionMatch m = aowJaar.match(a); m.hasMatch())
            jaren << m.captured(1);
    ASSERT_FALSE(jaren.isEmpty()) << "the advice report shows the state pension's year";
    for (const QString &j : jaren)
        EXPECT_EQ(j.toStdString(), "2064");

    // The risk summary without the advice is the current situation's and
    // says so; its tables' heading names the NBI an NBI (the advice report's
    // word), never a "maandinkomen".
    int samenvattingen = 0;
    for (const QString &a : fPfaKoppen)
        if (a.startsWith(QLatin1String("Samenvatting van de risico's voor de "))) {
            ++samenvattingen;
            EXPECT_TRUE(a.endsWith(QLatin1String(" na het advies")) || a.endsWith(QLatin1String(" in de huidige situatie")))
                << a.toStdString();
        }
    EXPECT_EQ(samenvattingen, 4) << "a person's before and after the advice";
    const qsizetype huidig = fPfa.lastIndexOf(QStringLiteral("Samenvatting van de risico's voor de aanvrager in de huidige situatie"));
    ASSERT_GE(huidig, 0);
    EXPECT_TRUE(fPfa.value(huidig + 1).contains(QStringLiteral("in de huidige situatie, dus zonder ons advies")))
        << fPfa.value(huidig + 1).toStdString();
    EXPECT_TRUE(fPfa.value(huidig + 2).startsWith(QStringLiteral("Kees Referentie, gezamenlijk netto besteedbaar inkomen € ")))
        << fPfa.value(huidig + 2).toStdString();
    for (const QStringList *doc : {&fPfa, &fAdvies})
        for (const QString &a : *doc)
            EXPECT_FALSE(a.contains(QStringLiteral("maandinkomen"))) << a.toStdString();
    // The death in 2030, a year after the heading's, is read against the NBI
    // of 2030: the figure the advice report's death table starts from.
    const qsizetype overlijden = fAdvies.indexOf(QStringLiteral("Overlijden Kees in 2030"));
    ASSERT_GE(overlijden, 0) << "the advice report's death table";
    const QString van = fAdvies.value(overlijden + 1);
    ASSERT_TRUE(van.startsWith(QStringLiteral("€ "))) << van.toStdString();
    const QString zonder = QStringLiteral("Gezamenlijk netto besteedbaar inkomen zonder calamiteit in 2030: ") + van +
                           QStringLiteral(" per maand");
    EXPECT_TRUE(fPfa.mid(huidig, 60).contains(zonder)) << zonder.toStdString();

    // The student loan's line adds up: € 137,28 × 12 × 1,30 = € 2.141,57,
    // in whole euros € 2.142.
    for (const QStringList *doc : {&fPfa, &fAdvies}) {
        const char *waar = doc == &fPfa ? "personal advice" : "advice report";
        QStringList regels;
        for (const QString &a : *doc)
            if (a.startsWith(QLatin1String("Studieschuld (")))
                regels << a;
        ASSERT_FALSE(regels.isEmpty()) << waar;
        for (const QString &r : regels)
            EXPECT_EQ(r.toStdString(), "Studieschuld (€ 137,28 per maand × 12 × 1,30):€ 2.142,-") << waar;
    }
}

// The pension wish's row in the chapter of the wish of both, "Besteedbaar
// inkomen na het advies tegenover uw wens, van u beiden": its six cells
// (name, year, period, wish, NBI after the advice, shortfall); empty when
// the chapter or the row is missing.
QStringList pensioenWensRij(const QStringList &somePfa, const QString &aNaam, int *anAantal = nullptr)
{
    const QString kop = QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens, van u beiden");
    const qsizetype hoofdstuk = somePfa.indexOf(kop, 60);
    if (hoofdstuk < 0)
        return {};
    // The chapter's table ends where the next chapter's heading stands.
    const qsizetype eind = somePfa.indexOf(QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens"), hoofdstuk + 1);
    const QStringList tabel = somePfa.mid(hoofdstuk, eind < 0 ? 80 : eind - hoofdstuk);
    if (anAantal)
        *anAantal = int(std::count_if(tabel.begin(), tabel.end(),
                                      [](const QString &c) { return c.startsWith(QLatin1String("Pensioen")); }));
    const qsizetype rij = tabel.indexOf(aNaam);
    return rij < 0 ? QStringList() : tabel.mid(rij, 6);
}

// The whole euros of "€ 2.216"; nullopt for another text.
std::optional<qint64> wensEuro(const QString &aCel)
{
    static const QRegularExpression bedrag(QStringLiteral("^€ (-?[0-9.]+)$"));
    const QRegularExpressionMatch m = bedrag.match(aCel);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).remove(QLatin1Char('.')).toLongLong();
}

QString wensTekort(qint64 aWens, qint64 anNbi)
{
    return aWens > anNbi ? QStringLiteral("€ ") + QLocale(QLocale::Dutch).toString(aWens - anNbi)
                         : QStringLiteral("Geen tekort");
}

// The pension wish, typed as a period without saving and dissaving, has its
// chapter: the period's row with its years and the wish, the NBI after the
// advice in the year of the period it is lowest in and what that falls
// short.
TEST_F(ProgramDocumentenAOWDatum, ThePensionWishHasItsChapterWithTheNBIAndTheShortfall)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    int rijen = 0;
    const QStringList cellen = pensioenWensRij(fPfa, QStringLiteral("Pensioen: periode 1"), &rijen);
    ASSERT_EQ(cellen.size(), 6) << fPfa.join('|').toStdString();
    EXPECT_EQ(rijen, 1) << "the household's one period, no row per person";
    const int jaar = cellen.value(1).toInt();
    EXPECT_TRUE(jaar >= 2056 && jaar <= 2070) << cellen.join('|').toStdString();
    EXPECT_EQ(cellen.mid(2, 2).join('|').toStdString(), "2056 t/m 2070|€ 3.800") << cellen.join('|').toStdString();
    const std::optional<qint64> nbiNa = wensEuro(cellen.value(4));
    ASSERT_TRUE(nbiNa) << "the NBI after the advice: " << cellen.join('|').toStdString();
    EXPECT_EQ(cellen.value(5), wensTekort(qint64(kPensioenWens), *nbiNa)) << cellen.join('|').toStdString();
}

// The couple of the adviser's walk: Dhr. R. Lammers, born 14-06-1984,
// € 51.840 a year, his AOW on 14-09-2051, and Mevr. S. Prins, born
// 22-09-1994, € 45.360 a year, married; their one wish "Na pensioen" of
// € 3.500 net a month in 2052 and 2053. The document once printed the wish
// on his AOW year's row (2051, outside the period) without the NBI or the
// shortfall, and again on hers (2061) under "Periode 1".
constexpr double kNaPensioenWens = 3500.0;
const NewDossierDataT &stelWensNaPensioen()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(stelGeborenInNovember());
        d->HypotheekId.setValue(QStringLiteral("NAPENSIOEN"));
        HuidigeSituatieDataT &huidig = d->HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
        algemeen.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 6, 1984));
        algemeen.PartnerGegevens.GeboorteDatum.setValue(MakeDate(22, 9, 1994));
        AnalyseInkomenDataT &inkomen = huidig.InkomenGegevens.getObject();
        InkomenItemDataT &loon = inkomen.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(4000.0); // × 12 × 1,08 = € 51.840
        loon.Maand13.setValue(false);
        inkomen.SpecInkomenPartner.Inkomen.setValue(45360.0);
        ScenarioInkomensVormingPeriodeDataT &periode =
            d->RisicoEnLifeCycleScenario.getObject().InstScenarioLangLeven.getObject().Inkomensvorming.Periodes.getPeriodes(0);
        periode.Omschrijving.setValue(QStringLiteral("Na pensioen"));
        periode.BeginJaar.setValue(2052);
        periode.EindJaar.setValue(2053);
        periode.GewenstOnderInkomen.setValue(kNaPensioenWens);
        return d;
    }();
    return *dossier;
}

class ProgramDocumentenWensNaPensioen : public ProgramDocumentenAOWDatum
{
protected:
    const NewDossierDataT &huishouden() const override { return stelWensNaPensioen(); }
};

// The period is compared with the NBI after the advice in its own years,
// under its own name, once: by hand the wish less the lowest NBI of 2052
// and 2053. The pension table of the client names his NBI two years after
// the AOW (2053) from the same run: the period's lowest is not above it.
TEST_F(ProgramDocumentenWensNaPensioen, ThePeriodIsComparedInItsOwnYearsOnItsOwnRow)
{
    ASSERT_EQ(YearOfDate(InstellingenObjectT::getInstance().getAOWDatum(MakeDate(14, 6, 1984))), 2051);
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    int rijen = 0;
    const QStringList cellen = pensioenWensRij(fPfa, QStringLiteral("Pensioen: Na pensioen"), &rijen);
    ASSERT_EQ(cellen.size(), 6) << fPfa.join('|').toStdString();
    EXPECT_EQ(rijen, 1) << "no AOW year's row of either beside the period's";
    const QString jaar = cellen.value(1);
    EXPECT_TRUE(jaar == QLatin1String("2052") || jaar == QLatin1String("2053")) << cellen.join('|').toStdString();
    EXPECT_EQ(cellen.mid(2, 2).join('|').toStdString(), "2052 t/m 2053|€ 3.500");
    const std::optional<qint64> nbiNa = wensEuro(cellen.value(4));
    ASSERT_TRUE(nbiNa) << cellen.join('|').toStdString();
    EXPECT_GT(*nbiNa, 0);
    EXPECT_EQ(cellen.value(5), wensTekort(qint64(kNaPensioenWens), *nbiNa)) << cellen.join('|').toStdString();
    // No row of another year carries the period.
    EXPECT_EQ(fPfa.filter(QStringLiteral("2052 t/m 2053")).size(), 1) << "once, in the chapter of both";

    const qsizetype pensioen = fPfa.indexOf(QStringLiteral("Inkomen na het advies bij pensionering van de aanvrager"), 60);
    ASSERT_GE(pensioen, 0) << "the client's pension table";
    const qsizetype kop = fPfa.indexOf(QStringLiteral("Inkomen specificatie"), pensioen);
    const qsizetype tweeJaar = fPfa.indexOf(QRegularExpression(QStringLiteral("2 jaar na .*")), pensioen);
    const qsizetype totaal = fPfa.indexOf(QRegularExpression(QStringLiteral("Totaal Netto Besteedbaar.*")), pensioen);
    ASSERT_TRUE(kop > pensioen && tweeJaar > kop && totaal > tweeJaar) << fPfa.mid(pensioen, 12).join('|').toStdString();
    EXPECT_TRUE(fPfa.value(kop + 2).endsWith(QStringLiteral(" 2051"))) << "the AOW year: " << fPfa.value(kop + 2).toStdString();
    const std::optional<qint64> nbi2053 = wensEuro(fPfa.value(totaal + (tweeJaar - kop)));
    ASSERT_TRUE(nbi2053) << fPfa.mid(totaal, 6).join('|').toStdString();
    EXPECT_LE(*nbiNa, *nbi2053);
    if (jaar == QLatin1String("2053")) {
        EXPECT_EQ(*nbiNa, *nbi2053) << "the same run's NBI of 2053";
    }
}

// Every amount of both documents keeps its euro sign and stays with it on
// one line: "€", a no-break space, the figure; never "€0" nor a plain
// space the line may wrap at ("tot €" at a line's end, "385.000,-" on the
// next).
TEST_F(ProgramDocumentenAOWDatum, EveryAmountStaysWithItsEuroSign)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    static const QRegularExpression los(QStringLiteral("€( |)-?[0-9].{0,20}"));
    for (const QString *xml : {&fPfaXml, &fAdviesXml}) {
        const char *waar = xml == &fPfaXml ? "personal advice" : "advice report";
        QStringList fout;
        for (auto m = los.globalMatch(*xml); m.hasNext();)
            fout << m.next().captured(0);
        EXPECT_EQ(fout.join('\n').toStdString(), "") << waar;
        EXPECT_GT(xml->count(QStringLiteral("€\u00A0")), 50) << waar << " prints its amounts";
    }
    // The code of conduct's limit, written in a sentence, among them.
    EXPECT_TRUE(fPfaXml.contains(QRegularExpression(QStringLiteral("een hypotheek tot €\u00A0[0-9.]+,-"))) ||
                !fPfaXml.contains(QStringLiteral("een hypotheek tot")));
}

// The same couple without the term-life cover the advice had, its
// motivation chapters asked (the office's quality mark), the death scenario
// visited and no reason typed for death: the survivor's income carries less than the loan, and no
// policy is advised for it.
const NewDossierDataT &stelZonderOverlijdensdekking()
{
    static const std::unique_ptr<NewDossierDataT> dossier = [] {
        auto d = std::make_unique<NewDossierDataT>();
        d->assign(stelGeborenInNovember());
        d->HypotheekId.setValue(QStringLiteral("ZONDERORV"));
        RisicoVerzekeringDataT &orv =
            referentie::referentieAdvies(*d).HypotheekConstructie.getHypConstructie().RisicoVerzekering.getObject();
        orv.Product.setValue(QString());
        orv.BedragClient.setValue(0.0);
        orv.Premie.setValue(0.0);
        d->HuidigeSituatie.getHuidigeSituatie()
            .AlgemeneGegevens.getAnalyseAlgemeen()
            .KlantProfielNew.getKlantProfielNew()
            .KFDMotivatie.setValue(true);
        // The death scenario's page visited, as it stores the expenses'
        // share for both.
        ScenarioInstellingenDataT &overlijden =
            *d->RisicoEnLifeCycleScenario.getObject().InstScenarioOverlijden.getScenarioInstellingen();
        for (ScenarioInstellingenPersoonFieldT *p : {&overlijden.client, &overlijden.partner})
            p->getScenarioInstellingenPersoon()->PercentageUitgaveTabel.setValue(100);
        return d;
    }();
    return *dossier;
}

class ProgramDocumentenZonderOverlijdensdekking : public ProgramDocumentenAOWDatum
{
protected:
    const NewDossierDataT &huishouden() const override { return stelZonderOverlijdensdekking(); }
};

// The death chapter names what the norm asks as a shortfall that remains,
// and that the advice adds no cover for it, with no reason given; never
// that it "dient verzekerd te worden" beside a policies chapter without one.
TEST_F(ProgramDocumentenZonderOverlijdensdekking, TheDeathChapterSaysTheShortfallRemainsWithoutACover)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const qsizetype kop = fPfaKoppen.indexOf(QStringLiteral("Ons advies bij overlijden"));
    ASSERT_GE(kop, 0) << fPfaKoppen.join('|').toStdString();
    const qsizetype begin = fPfa.lastIndexOf(QStringLiteral("Ons advies bij overlijden"));
    const QString volgende = fPfaKoppen.value(kop + 1);
    const qsizetype eind = volgende.isEmpty() ? fPfa.size() : fPfa.indexOf(volgende, begin);
    const QString hoofdstuk = fPfa.mid(begin, eind - begin).join('\n');
    EXPECT_FALSE(hoofdstuk.contains(QStringLiteral("verzekerd te worden"))) << hoofdstuk.toStdString();
    EXPECT_TRUE(hoofdstuk.contains(QStringLiteral("het volgende bedrag verzekerd moeten worden")))
        << hoofdstuk.toStdString();
    EXPECT_TRUE(hoofdstuk.contains(QStringLiteral("Dit advies voegt geen overlijdensrisicoverzekering toe: dit tekort "
                                                  "blijft bestaan en komt voor uw rekening. Een reden daarvoor is in "
                                                  "dit advies niet vastgelegd.")))
        << hoofdstuk.toStdString();
    // The policies chapter agrees: no new term-life cover.
    EXPECT_FALSE(fPfa.join('\n').contains(QStringLiteral("Nieuwe losse Overlijdensrisicoverzekering")));
}

// The rows of the first table under a heading of the document body, each as
// its cells' texts (empty cells kept); empty when the heading or its table
// is missing.
QList<QStringList> tabelOnderKop(const QString &anXml, const QString &aKop)
{
    const QDomDocument doc = docx_test::dom(anXml.toUtf8());
    const QDomElement body = doc.documentElement().firstChildElement(QStringLiteral("w:body"));
    bool onder = false;
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString stijl = e.firstChildElement(QStringLiteral("w:pPr"))
                                  .firstChildElement(QStringLiteral("w:pStyle"))
                                  .attribute(QStringLiteral("w:val"));
        if (stijl.startsWith(QLatin1String("Heading"))) {
            if (onder)
                return {};
            onder = e.text().simplified() == aKop;
            continue;
        }
        if (!onder || e.tagName() != QLatin1String("w:tbl"))
            continue;
        QList<QStringList> rijen;
        for (const QDomElement &rij : docx_test::elementen(e, QStringLiteral("w:tr"))) {
            QStringList cellen;
            for (const QDomElement &cel : docx_test::elementen(rij, QStringLiteral("w:tc")))
                cellen << cel.text().simplified();
            rijen << cellen;
        }
        return rijen;
    }
    return {};
}

// The walk's couple read their wish twice, identically, under the chapter of
// both and again under the client's, each table listing every scenario with
// its year and nothing else: the couple's wish stands once, in the chapter
// of both, and every row of it holds a wish.
TEST_F(ProgramDocumentenWensNaPensioen, TheWishStandsOnceAndEachRowHoldsAWish)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const QString beiden = QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens, van u beiden");
    EXPECT_EQ(fPfaKoppen.count(beiden), 1) << fPfaKoppen.join('|').toStdString();
    EXPECT_EQ(fPfaKoppen.count(QStringLiteral("Besteedbaar inkomen na het advies tegenover uw wens")), 0)
        << "the client's own chapter is for a client alone";
    const QList<QStringList> rijen = tabelOnderKop(fPfaXml, beiden);
    ASSERT_GE(rijen.size(), 2) << "a heading row and the period's row";
    EXPECT_EQ(rijen.first().value(3), QStringLiteral("Gewenst NBI"));
    for (qsizetype r = 1; r < rijen.size(); ++r)
        EXPECT_TRUE(rijen[r].value(3).startsWith(QStringLiteral("€ "))) << rijen[r].join('|').toStdString();
}

// The advice report tells of each one's retirement, as the personal advice
// does: the state pension of each from the day the settings give (67 years
// and 3 months for both, born after 1960), in that person's own year, and
// the household's income after the advice from that year on in the figures
// of the personal advice's table of the same person (one run for both
// documents). The walk's couple found the client's alone, in neither
// document's words, and nothing of the partner's year.
TEST_F(ProgramDocumentenAOWDatum, TheAdviceReportTellsEachOnesRetirementInTheFiguresOfThePersonalAdvice)
{
    ASSERT_NO_FATAL_FAILURE(maakDocumenten());
    const QStringList koppen = pfa_document::koppenVan(fAdviesXml.toUtf8());
    ASSERT_EQ(koppen.count(QStringLiteral("Uw inkomen na pensionering")), 1) << koppen.join('|').toStdString();
    const QStringList personen = koppen.filter(QRegularExpression(QStringLiteral("^Pensionering van ")));
    ASSERT_EQ(personen.size(), 2) << koppen.join('|').toStdString();
    struct PersoonT
    {
        const char *wie;
        const char *aowDatum;
        const char *jaar;
        const char *pfaKop;
    };
    const PersoonT kPersonen[] = {
        {"client", "07-02-2064", "2064", "Inkomen na het advies bij pensionering van de aanvrager"},
        {"partner", "22-02-2062", "2062", "Inkomen na het advies bij pensionering van de partner"},
    };
    for (std::size_t i = 0; i < std::size(kPersonen); ++i) {
        const PersoonT &p = kPersonen[i];
        SCOPED_TRACE(p.wie);
        const QString kop = personen.value(qsizetype(i));
        const qsizetype begin = fAdvies.indexOf(kop);
        ASSERT_GE(begin, 0);
        const QString zin = fAdvies.value(begin + 1);
        EXPECT_TRUE(zin.startsWith(QStringLiteral("Op %1 bereikt ").arg(QString::fromUtf8(p.aowDatum))) &&
                    zin.contains(QStringLiteral(" de AOW-leeftijd van 67 jaar en 3 maanden.")) &&
                    zin.contains(QStringLiteral(" vanaf %1 ").arg(QString::fromUtf8(p.jaar))))
            << zin.toStdString();
        // The table starts with the person's own AOW year and is, row by
        // row, the personal advice's table of that person.
        const QList<QStringList> tabel = tabelOnderKop(fAdviesXml, kop);
        ASSERT_GE(tabel.size(), 3) << "the income after the advice";
        EXPECT_TRUE(tabel.first().join('|').contains(QString::fromUtf8(p.jaar))) << tabel.first().join('|').toStdString();
        bool bedragen = false;
        for (const QStringList &rij : tabel)
            bedragen = bedragen || rij.join('|').contains(QStringLiteral("€ "));
        EXPECT_TRUE(bedragen) << "figures, not only captions";
        const QList<QStringList> pfaTabel = tabelOnderKop(fPfaXml, QString::fromUtf8(p.pfaKop));
        ASSERT_FALSE(pfaTabel.isEmpty()) << p.pfaKop;
        const auto regels = [](const QList<QStringList> &someRijen) {
            QStringList uit;
            for (const QStringList &rij : someRijen)
                uit << rij.join('|');
            return uit.join('\n').toStdString();
        };
        EXPECT_EQ(regels(tabel), regels(pfaTabel));
    }
    // The chapter is filled: its heading and introduction never stand alone.
    const QStringList leeg = pfa_document::hoofdstukkenZonderInhoud(fAdviesXml.toUtf8());
    for (const QString &k : koppen)
        if (k == QLatin1String("Uw inkomen na pensionering") || k.startsWith(QLatin1String("Pensionering van "))) {
            EXPECT_FALSE(leeg.contains(k)) << k.toStdString();
        }
}

} // namespace
