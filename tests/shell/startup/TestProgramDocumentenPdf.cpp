// The documents of a purchase advice as the adviser and the client read
// them: the purchase household opened from the browse window, every
// document of the documents page made, then the personal financial advice
// through its chapter choice; each document converted to PDF the program's
// own way (LibreOffice) and read back with pdftotext. A document fails on
// an empty contents page, "True"/"False", "-999", a word of a table cell
// broken over two lines, a euro sign parted from its amount at a line's
// end, a negative amount, or a heading or table printed twice.
//
// One LibreOffice conversion per document makes this the slowest walk of the
// program's tests: it is its own CTest entry (label "pdf"), run by ./test
// beside the shards. With TARVO_PDF_BEWAREN set to a folder, the documents
// and their PDFs are kept there.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "reports/docx/DocxSamenvoeger.h"
#include "reports/framework/LibreOffice.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The text of a PDF as pdftotext reads it: in reading order (a table's
// cells a line each), or as laid out on the page (a table's row a line);
// empty when it cannot be read.
QString pdfTekst(const QString &aPdf, bool aLayout = false)
{
    QProcess p;
    QStringList argumenten{QStringLiteral("-enc"), QStringLiteral("UTF-8"), aPdf, QStringLiteral("-")};
    if (aLayout)
        argumenten.prepend(QStringLiteral("-layout"));
    p.start(QStringLiteral("pdftotext"), argumenten);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a piece of a document part (its w:t elements; a tab or a
// break between them as a space). A piece does not declare the part's
// namespaces, so it is read as text, not as XML.
QString stukTekst(const QString &aStuk)
{
    static const QRegularExpression element(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>|<w:(?:tab|br)/>"));
    QString tekst;
    for (auto it = element.globalMatch(aStuk); it.hasNext();) {
        const auto m = it.next();
        tekst += m.captured(1).isNull() ? QStringLiteral(" ") : m.captured(1);
    }
    tekst.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return tekst.simplified();
}

// The texts of the elements aTag (w:tbl, w:tc, w:p) of a document part, in
// document order; an element inside another of the same tag counts in both.
QStringList elementTeksten(const QString &anXml, const QString &aTag)
{
    QStringList teksten;
    const QRegularExpression open(QStringLiteral("<%1[ >]").arg(aTag));
    const QString sluit = QStringLiteral("</%1>").arg(aTag);
    for (auto it = open.globalMatch(anXml); it.hasNext();) {
        const qsizetype begin = it.next().capturedStart();
        qsizetype diepte = 0;
        qsizetype pos = begin + 1;
        qsizetype eind = -1;
        while (eind < 0) {
            const qsizetype volgendeOpen = anXml.indexOf(open, pos);
            const qsizetype volgendeSluit = anXml.indexOf(sluit, pos);
            if (volgendeSluit < 0)
                break;
            if (volgendeOpen >= 0 && volgendeOpen < volgendeSluit) {
                ++diepte;
                pos = volgendeOpen + 1;
            } else if (diepte > 0) {
                --diepte;
                pos = volgendeSluit + 1;
            } else {
                eind = volgendeSluit + sluit.size();
            }
        }
        if (eind > begin)
            teksten << stukTekst(anXml.mid(begin, eind - begin));
    }
    return teksten;
}

// The heading paragraphs (a style "Heading..." or "Title") of a document.
QStringList koppen(const QString &anXml)
{
    QStringList uit;
    const QRegularExpression kop(QStringLiteral("<w:pStyle w:val=\"(Heading\\d|Kop\\d|Title)\"/>"));
    const QRegularExpression alinea(QStringLiteral("<w:p[ >].*?</w:p>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (auto it = alinea.globalMatch(anXml); it.hasNext();) {
        const QString p = it.next().captured();
        if (kop.match(p).hasMatch())
            if (const QString t = stukTekst(p); !t.isEmpty())
                uit << t;
    }
    return uit;
}

QStringList dubbelen(const QStringList &someTeksten, int aMinimumLengte)
{
    QSet<QString> gezien;
    QStringList dubbel;
    for (const QString &t : someTeksten) {
        if (t.size() < aMinimumLengte)
            continue;
        if (gezien.contains(t) && !dubbel.contains(t))
            dubbel << t;
        gezien.insert(t);
    }
    return dubbel;
}

// The words of the table cells that the PDF shows split over two lines
// ("Aankoopkost" / "en"): a cell too narrow for its word.
QStringList gebrokenCelwoorden(const QString &anXml, const QString &aPdfTekst)
{
    QStringList gebroken;
    QSet<QString> woorden;
    const QRegularExpression woord(QStringLiteral("[A-Za-zÀ-ÿ]{6,}"));
    for (const QString &cel : elementTeksten(anXml, QStringLiteral("w:tc")))
        for (auto it = woord.globalMatch(cel); it.hasNext();)
            woorden.insert(it.next().captured());
    for (const QString &w : woorden)
        for (qsizetype k = 2; k <= w.size() - 2; ++k) {
            const QRegularExpression delen(QStringLiteral("(^|[^A-Za-zÀ-ÿ])%1[ \\t]*\\n[ \\t]*%2([^A-Za-zÀ-ÿ]|$)")
                                               .arg(QRegularExpression::escape(w.left(k)),
                                                    QRegularExpression::escape(w.mid(k))));
            if (delen.match(aPdfTekst).hasMatch()) {
                gebroken << w.left(k) + QLatin1Char('|') + w.mid(k);
                break;
            }
        }
    return gebroken;
}

// A block of text the PDF prints twice: five lines in a row, each of some
// length, that come again further on (the first line of each repeat).
// Lines of table cells are passed over, also where a cell wraps over more
// lines: a table's heading row repeated on every page, or two tables with
// the same row labels (before and after the advice), are no repeat; a table
// printed twice is found as a table.
QStringList dubbeleBlokken(const QString &aPdfTekst, const QSet<QString> &someCelteksten = {})
{
    constexpr int kRegels = 5;
    constexpr int kLengte = 15;
    const auto inCel = [&someCelteksten](const QString &aRegel) {
        if (someCelteksten.contains(aRegel))
            return true;
        for (const QString &cel : someCelteksten)
            if (cel.contains(aRegel))
                return true;
        return false;
    };
    QStringList regels;
    for (const QString &r : aPdfTekst.split(QLatin1Char('\n')))
        if (const QString t = r.simplified(); t.size() >= kLengte && !inCel(t))
            regels << t;
    QSet<QString> gezien;
    QStringList dubbel;
    for (qsizetype i = 0; i + kRegels <= regels.size(); ++i) {
        const QString blok = regels.mid(i, kRegels).join(QLatin1Char('|'));
        if (gezien.contains(blok) && !dubbel.contains(regels[i]))
            dubbel << regels[i];
        gezien.insert(blok);
    }
    return dubbel;
}

// A chapter whose income table may end on a negative NBI: the household
// lives on and its costs are above its income, a shortfall the chapter is
// there to show. Each was checked by hand on the purchase household (a
// single client, € 4.500 a month and 8 % holiday pay, costs € 1.238 a
// month before the advice and € 1.297 after it).
struct WaarTekortT
{
    const char *hoofdstuk; // how the chapter's heading begins
    const char *waarom;
};
const WaarTekortT kWareTekorten[] = {
    {"Inkomen bij werkloosheid van ",
     "the WW pays 75 % of the wage (below the maximum daily wage) for two months, then 70 %, for as long as the "
     "work history gives (a scenario within three years of the start without the years' requirement counts three "
     "years); averaged over the year € 608 + € 567 = € 1.174 against € 1.238 of costs, and after the WW the run "
     "knows no income at all"},
    {"Inkomen bij gedeeltelijke arbeidsongeschiktheid zonder benutte ",
     "50 % disabled and none of the remaining capacity used: after the wage-related benefit the WGA follow-up "
     "benefit (a share of the minimum wage, € 892) is below the € 1.238 of costs"},
    {"Inkomen bij eerder stoppen met werken van ",
     "an empty \"Percentage minder werken\" is a full stop: no wage and no pension before the state pension, "
     "while the costs go on"},
    {"Inkomen na het advies bij eerder stoppen met werken van ", "as before the advice, with its costs"},
};

// The lines of the PDF's page layout that print a sum as a negative amount
// ("€ -1.215"): a total, or the income of a household after a death,
// except the NBI of a chapter of kWareTekorten. The death of a single client
// leaves no household, so its chapter is never among them. someKoppen are
// the document's headings: a line that begins one (a heading wraps over
// lines) opens its chapter.
QStringList negatieveSommen(const QString &aPdfRegels, const QStringList &someKoppen = {})
{
    static const QRegularExpression negatief(QStringLiteral("€\\s*[-−]\\s*\\d"));
    static const QRegularExpression som(QStringLiteral("^\\s*(Totaal|Overlijden)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nbi(QStringLiteral("^\\s*Totaal Netto( Besteedbaar( Inkomen)?)?\\s+€"));
    QStringList uit;
    QString hoofdstuk;
    for (const QString &regel : aPdfRegels.split(QLatin1Char('\n'))) {
        const QString tekst = regel.simplified();
        if (tekst.size() >= 15)
            for (const QString &kop : someKoppen)
                if (kop.startsWith(tekst))
                    hoofdstuk = kop;
        if (!som.match(regel).hasMatch() || !negatief.match(regel).hasMatch())
            continue;
        const bool waar = nbi.match(regel).hasMatch() &&
                          std::any_of(std::begin(kWareTekorten), std::end(kWareTekorten), [&](const WaarTekortT &t) {
                              return hoofdstuk.startsWith(QString::fromUtf8(t.hoofdstuk));
                          });
        if (!waar)
            uit << tekst;
    }
    return uit;
}

// The paragraphs that print the scaffolding of empty fields: a separator
// followed by nothing or by another separator ("bij , nummer", "Soort: ;"),
// or a joining word left at a separator or at the end ("ten name van te",
// "afgegeven te op").
QStringList losseSteigers(const QStringList &someAlineas)
{
    static const QRegularExpression steiger(
        QStringLiteral("[,;]\\s*([,;:.]|$)|:\\s*[,;]|\\b(te|op|bij|van|tot|nummer)\\s*([,;:]|$)"));
    QStringList uit;
    for (const QString &a : someAlineas)
        if (steiger.match(a.simplified()).hasMatch())
            uit << a.simplified();
    return uit;
}

// The headings (level 1 and 2) with no text below them before the next
// heading of their level or higher.
QStringList koppenZonderTekst(const QString &anXml)
{
    static const QRegularExpression kop(QStringLiteral("<w:pStyle w:val=\"(?:Heading|Kop)([12])\"/>"));
    static const QRegularExpression alinea(QStringLiteral("<w:p[ >].*?</w:p>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList leeg;
    QList<QPair<int, QString>> open; // headings still without text
    for (auto it = alinea.globalMatch(anXml); it.hasNext();) {
        const QString p = it.next().captured();
        const QString tekst = stukTekst(p);
        if (tekst.isEmpty())
            continue;
        if (const auto m = kop.match(p); m.hasMatch()) {
            const int niveau = m.captured(1).toInt();
            while (!open.isEmpty() && open.last().first >= niveau)
                leeg << open.takeLast().second;
            open.append({niveau, tekst});
        } else {
            open.clear();
        }
    }
    for (const auto &k : open)
        leeg << k.second;
    return leeg;
}

// An amount as the documents print it: "€ 230.064".
QString alsBedrag(double anEuros)
{
    QString cijfers = QString::number(qint64(std::round(anEuros)));
    for (qsizetype i = cijfers.size() - 3; i > 0; i -= 3)
        cijfers.insert(i, QLatin1Char('.'));
    return QStringLiteral("€ ") + cijfers;
}

// What a reader of the PDF would call wrong in it.
QStringList pdfFouten(const QString &aDocx, const QString &aPdfTekst, const QString &aPdfRegels)
{
    QStringList fouten;
    const QString xml = QString::fromUtf8(docx_test::deel(aDocx, QStringLiteral("word/document.xml")));
    if (aPdfTekst.trimmed().isEmpty())
        return {QStringLiteral("de PDF heeft geen tekst")};

    // A contents page lists its entries with a page number each.
    if (xml.contains(QStringLiteral("TOC \\o"))) {
        const QRegularExpression regel(QStringLiteral("^.*\\S.*\\.{4,}\\s*\\d+\\s*$"),
                                       QRegularExpression::MultilineOption);
        int regels = 0;
        for (auto it = regel.globalMatch(aPdfTekst); it.hasNext(); it.next())
            ++regels;
        if (regels < 2)
            fouten << QStringLiteral("lege inhoudsopgave");
    }
    for (const char *verboden : {"\\bTrue\\b", "\\bFalse\\b", "-999", ",\\s*;\\s*,"}) {
        const QRegularExpression r(QString::fromUtf8(verboden));
        if (const auto m = r.match(aPdfTekst); m.hasMatch())
            fouten << QStringLiteral("\"%1\" in: %2")
                          .arg(m.captured(), aPdfTekst.mid(qMax<qsizetype>(0, m.capturedStart() - 60), 120)
                                                 .simplified());
    }
    for (const QString &regel : negatieveSommen(aPdfRegels, koppen(xml)))
        fouten << QStringLiteral("negatief bedrag in een som: ") + regel;
    // The euro sign and its amount on one line: LibreOffice once broke
    // "een hypotheek tot €" from "385.000,-." at a line's end.
    for (const QString &regel : aPdfRegels.split(QLatin1Char('\n')))
        if (regel.trimmed().endsWith(QStringLiteral("€")))
            fouten << QStringLiteral("euroteken aan het eind van een regel: ") + regel.simplified();
    for (const QString &w : gebrokenCelwoorden(xml, aPdfTekst))
        fouten << QStringLiteral("woord gebroken in een tabelcel: ") + w;
    for (const QString &k : dubbelen(koppen(xml), 4))
        fouten << QStringLiteral("kop tweemaal: ") + k;
    for (const QString &t : dubbelen(elementTeksten(xml, QStringLiteral("w:tbl")), 60))
        fouten << QStringLiteral("tabel tweemaal: ") + t.left(100);
    QSet<QString> celteksten;
    for (const QString &cel : elementTeksten(xml, QStringLiteral("w:tc")))
        celteksten.insert(cel);
    for (const QString &b : dubbeleBlokken(aPdfTekst, celteksten))
        fouten << QStringLiteral("blok tweemaal, vanaf: ") + b;
    // Outside tables: a column heading may end on "van" ("gaat van").
    static const QRegularExpression tabel(QStringLiteral("<w:tbl>.*?</w:tbl>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QString &a : losseSteigers(elementTeksten(QString(xml).remove(tabel), QStringLiteral("w:p"))))
        fouten << QStringLiteral("lege velden met hun tekst eromheen: ") + a;
    return fouten;
}

class DISABLED_ProgramDocumentenPdf : public ProgramWizardTest
{
protected:
    DISABLED_ProgramDocumentenPdf() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        // The product layer and the lenders' rules as the start-up builds
        // them: M.1's maximum needs the lenders' rules.
        services.startProductBuild();
        services.waitForProductBuild();
        startMetDossier(QStringLiteral("Aankoop"), QStringLiteral("Aankoop"), [](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::aankoopHuishouden());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            // The reference calculation was walked: its collateral choice
            // (the dossier's property) was made, so the tab returns to M.1.
            referentie::referentieAdvies(aDossier).getScenariosVervolg().onderpandKeuze.setValue(3);
        });
    }

    // The tab "Hypotheek" as the adviser walks it, forward to M.1 and past
    // it: M.1 stores the test's fixed-rate period and term on the
    // calculation, which the documents' maximum and motivation read. Keeps
    // M.1's responsible maximum (GHF) for the calculation's arrangement.
    void langsMaximaal()
    {
        selectTab(tabHypotheek);
        for (int i = 0; i < 10 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << dialogs.texts().join('|').toStdString();
        }
        auto *maximaal = page<MaximaalPageControllerT>();
        ASSERT_NE(maximaal, nullptr) << dialogs.texts().join('|').toStdString();
        const MaximaalCalculationResultT *res = maximaal->Resultaat(QString::fromLatin1(referentie::kArrangement));
        ASSERT_NE(res, nullptr) << "M.1 has no row for the calculation's arrangement";
        fMaximumGHF = res->MaxLeningGHF();
        forward();
        ASSERT_EQ(page<MaximaalPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    double fMaximumGHF = 0;
};

TEST_F(DISABLED_ProgramDocumentenPdf, EveryDocumentReadsRightAsPdf)
{
    const LibreOfficeT office;
    if (!office.Installed() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice (soffice) or pdftotext (poppler-utils) is not installed");

    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(langsMaximaal());
    ASSERT_GT(fMaximumGHF, 0) << "M.1 gives the calculation's lender no maximum";
    dialogs.clear();
    selectTab(tabRapportage);
    auto *soort = page<SoortDocumentSelectorPageControllerT>();
    ASSERT_NE(soort, nullptr) << dialogs.texts().join('|').toStdString();
    soort->Plane().getForm().cxButton1->click();
    forward();
    auto *generatie = page<ResultaatRapportGeneratiePageControllerT>();
    ASSERT_NE(generatie, nullptr) << dialogs.texts().join('|').toStdString();
    generatie->Plane().getForm().btnAll->click();
    forward();
    ASSERT_NE(page<ResultaatRapportenPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();

    // Back to the choice of the kind, then the personal financial advice
    // with every chapter of the office's list.
    wizard->PostAction(waBack);
    run();
    wizard->PostAction(waBack);
    run();
    soort = page<SoortDocumentSelectorPageControllerT>();
    ASSERT_NE(soort, nullptr) << dialogs.texts().join('|').toStdString();
    soort->Plane().getForm().cxButton2->click();
    forward();
    auto *hoofdstukken = page<PFAChapterSelectorControllerT>();
    ASSERT_NE(hoofdstukken, nullptr) << dialogs.texts().join('|').toStdString();
    hoofdstukken->Plane().getForm().btnAlles->click();
    hoofdstukken->Plane().getForm().cmbxConfig->setEditText(QString());
    forward();
    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();

    QStringList documenten;
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (overzicht->PadVan(i).endsWith(QStringLiteral(".docx")))
            documenten << overzicht->PadVan(i);
    closeAnalysis();

    // The documents of the purchase advice that the issue of these checks
    // named, among whatever else the catalogue offers.
    for (const char *naam : {"Adviesrapport", "Persoonlijk Financieel Advies", "Algemene hypotheekaanvraag",
                             "Motivatie hypotheekadvies", "Maximaal"})
        EXPECT_FALSE(documenten.filter(QString::fromUtf8(naam)).isEmpty()) << naam << '\n'
                                                                           << documenten.join('\n').toStdString();

    QTemporaryDir tijdelijk;
    ASSERT_TRUE(tijdelijk.isValid());
    const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN");
    const QString pdfMap = bewaren.isEmpty() ? tijdelijk.path() : bewaren;
    QString motivatie;
    QString getoetsteJaren;
    for (const QString &docx : documenten) {
        const QString naam = QFileInfo(docx).fileName();
        SCOPED_TRACE(naam.toStdString());
        if (!bewaren.isEmpty())
            QFile::copy(docx, QDir(bewaren).filePath(naam));
        QString pdf;
        try {
            pdf = office.ConvertToPdf(docx, pdfMap);
        } catch (const ETarvoError &fout) {
            ADD_FAILURE() << fout.message().toStdString();
            continue;
        }
        const QString tekst = pdfTekst(pdf);
        const QStringList fouten = pdfFouten(docx, tekst, pdfTekst(pdf, true));
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join('\n').toStdString();
        // The application names the lender with the chosen product, the
        // market value and the advice's loan parts.
        if (naam.contains(QStringLiteral("Algemene hypotheekaanvraag"))) {
            for (const char *regel : {"Aanvraag bij Kustlicht (Kustlicht Woonhypotheek)", "Marktwaarde: € 400.000,-",
                                      "Leningdeel 1: Kustlicht", "Leningdeel 2: Kustlicht"})
                EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel << '\n' << tekst.toStdString();
        }
        // A chapter of the personal financial advice has its text.
        if (naam.contains(QStringLiteral("Persoonlijk Financieel Advies"))) {
            EXPECT_FALSE(tekst.contains(DocxSamenvoegerT::kGeenHoofdstukTekst)) << tekst.toStdString();
            const QString xml = QString::fromUtf8(docx_test::deel(docx, QStringLiteral("word/document.xml")));
            const QStringList leeg = koppenZonderTekst(xml);
            EXPECT_TRUE(leeg.isEmpty()) << "koppen zonder tekst: " << leeg.join(" | ").toStdString();
            // The chapters show the household's own figures: its gross
            // yearly income and the mortgage it asks, at least one table and
            // one chart or picture.
            const NewDossierDataT &huishouden = referentie::aankoopHuishouden();
            const InkomenItemDataT &loon = huishouden.HuidigeSituatie.getHuidigeSituatie()
                                               .InkomenGegevens.getAnalyseInkomen()
                                               .LoonInkomensClient.getItems(0);
            const double jaarinkomen = loon.Inkomen.getValue() * 12 * (1 + loon.Vakantiegeld.getValue() / 100);
            const double hypotheek = huishouden.Scenarios.getHypotheekBerekening(0)
                                         .AankoopBestaandeBouw.getBestaandeBouw()
                                         .HypothecaireInschrijving.getValue();
            for (const QString &bedrag : {alsBedrag(jaarinkomen), alsBedrag(hypotheek)})
                EXPECT_TRUE(tekst.contains(bedrag)) << bedrag.toStdString() << '\n' << tekst.toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("<w:tbl>")) || xml.contains(QStringLiteral("<w:tbl ")));
            EXPECT_TRUE(xml.contains(QStringLiteral("<w:drawing>")) || xml.contains(QStringLiteral("<w:drawing ")));
            // The stored .docx itself lists the chapters on its contents
            // page, as the client opening the mail sees it: one linked
            // entry per chapter heading.
            static const QRegularExpression link(QStringLiteral("<w:hyperlink [^>]*w:anchor=\"_Toc\\d+\"[^>]*>(.*?)</w:hyperlink>"));
            QStringList inhoud;
            for (auto it = link.globalMatch(xml); it.hasNext();)
                inhoud << stukTekst(it.next().captured(1));
            for (const char *hoofdstuk : {"Lastenoverzicht", "Toetsinkomen", "Maximaal leenbedrag"})
                EXPECT_FALSE(inhoud.filter(QRegularExpression(QStringLiteral("^%1 \\d+$").arg(QString::fromUtf8(hoofdstuk))))
                                 .isEmpty())
                    << hoofdstuk << '\n' << inhoud.join('\n').toStdString();
            // No chapter about an enterprise or solar panels the household
            // does not have.
            for (const QString &kop : koppen(xml))
                EXPECT_FALSE(kop.contains(QStringLiteral("ondernemer")) || kop.contains(QStringLiteral("zonnepanelen")))
                    << kop.toStdString();
        }
        // The maximum the documents show is M.1's for the calculation's
        // lender; the motivation gives a responsible mortgage and the
        // period the maximum was tested on.
        if (naam.contains(QStringLiteral("Maximaal berekening"))) {
            EXPECT_TRUE(tekst.contains(alsBedrag(fMaximumGHF))) << alsBedrag(fMaximumGHF).toStdString() << '\n'
                                                                << tekst.toStdString();
            const auto m = QRegularExpression(QStringLiteral("Rentevastperiode:\\s*(\\d+) jaar")).match(tekst);
            EXPECT_TRUE(m.hasMatch()) << tekst.toStdString();
            getoetsteJaren = m.captured(1);
            EXPECT_FALSE(tekst.contains(QStringLiteral("0,00%"))) << tekst.toStdString();
        }
        // The advice report's chapters have their text, the retirement
        // chapter of the scenario switched on among them: the client's state
        // pension from its day, at the age of the law for those born from
        // 1960 on.
        if (naam.endsWith(QStringLiteral(" Adviesrapport.docx"))) {
            const QString xml = QString::fromUtf8(docx_test::deel(docx, QStringLiteral("word/document.xml")));
            const QStringList leeg = koppenZonderTekst(xml);
            EXPECT_TRUE(leeg.isEmpty()) << "koppen zonder tekst: " << leeg.join(" | ").toStdString();
            const TDateTime geboren = referentie::aankoopHuishouden()
                                          .HuidigeSituatie.getHuidigeSituatie()
                                          .AlgemeneGegevens.getAnalyseAlgemeen()
                                          .ClientGegevens.GeboorteDatum.getValue();
            ASSERT_GE(YearOfDate(geboren), 1960);
            const QString vlak = tekst.simplified();
            EXPECT_TRUE(koppen(xml).contains(QStringLiteral("Uw inkomen na pensionering"))) << koppen(xml).join('|').toStdString();
            const QString zin = QStringLiteral("Op %1 bereikt ")
                                    .arg(DateToText(InstellingenObjectT::getInstance().getAOWDatum(geboren)));
            EXPECT_TRUE(vlak.contains(zin) && vlak.contains(QStringLiteral("de AOW-leeftijd van 67 jaar en 3 maanden.")))
                << zin.toStdString() << '\n' << vlak.toStdString();
        }
        if (naam.contains(QStringLiteral("Motivatie hypotheekadvies")))
            motivatie = tekst;
        if (naam.contains(QStringLiteral("Algemene hypotheekaanvraag"))) {
            for (const char *regel : {"Soort: Eengezinswoning", "huidige hypotheek € 200.000,-"})
                EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel << '\n' << tekst.toStdString();
        }
    }
    // The responsible burden and mortgage, of the client and the household:
    // amounts above 0, also when the mortgage asked is above the maximum.
    for (const char *soort : {"maandlast", "hypotheek"}) {
        const QRegularExpression verantwoord(
            QStringLiteral("[Vv]erantwoorde %1[^:]*: € (-?[\\d.]+),-").arg(QString::fromLatin1(soort)));
        int verantwoorde = 0;
        for (auto it = verantwoord.globalMatch(motivatie); it.hasNext(); ++verantwoorde)
            EXPECT_GT(it.next().captured(1).remove(QLatin1Char('.')).toDouble(), 0) << motivatie.toStdString();
        EXPECT_EQ(verantwoorde, 2) << soort << '\n' << motivatie.toStdString();
    }
    EXPECT_FALSE(getoetsteJaren.isEmpty());
    EXPECT_TRUE(motivatie.contains(QStringLiteral("geadviseerde rentevaste periode: %1 jaar").arg(getoetsteJaren)))
        << motivatie.toStdString();
}

// The rule of empty fields' scaffolding, on lines a form prints.
TEST(DocumentenPdfSteigers, EmptyFieldsLeaveNoSeparatorOrJoiningWordBehind)
{
    const struct
    {
        const char *regel;
        bool steiger;
    } gevallen[] = {
        {"Legitimatie:   , afgegeven te op", true},
        {"Rekening: ten name van te", true},
        {"Soort: ; bouwjaar ; energielabel", true},
        {"huidige hypotheek € 200.000,- bij , nummer", true},
        {"looptijd 30, rente 4,", true},
        {"Legitimatie: paspoort NX123, afgegeven te Utrecht op 01-02-2020", false},
        {"Soort: Eengezinswoning; bouwjaar 1995", false},
        {"Opbrengst huidige woning: € 350.000,-; huidige hypotheek € 200.000,-", false},
        {"Marktwaarde: € 400.000,-; na verbouwing € 400.000,-", false},
        {"Uw adviseur komt graag bij u op bezoek.", false},
        {"Inhoudsopgave", false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(!losseSteigers({QString::fromUtf8(g.regel)}).isEmpty(), g.steiger) << g.regel;
}

// The rule of negative sums: a chapter's NBI may be a true shortfall of a
// household that lives on (unemployment, partial disability, stopping
// early); the death of a single client has no NBI at all, and no other sum
// (costs, a purchase's totals, a row of a death) can be negative, in those
// chapters or elsewhere.
TEST(DocumentenPdfNegatief, OnlyATrueShortfallOfALivingHouseholdMayBeNegative)
{
    const QStringList koppen = {
        QStringLiteral("Inkomen bij overlijden van de aanvrager"),
        QStringLiteral("Inkomen bij werkloosheid van de aanvrager"),
        QStringLiteral("Inkomen bij gedeeltelijke arbeidsongeschiktheid zonder benutte restverdiencapaciteit van de "
                       "aanvrager"),
        QStringLiteral("Inkomen bij eerder stoppen met werken van de aanvrager"),
        QStringLiteral("Financiering"),
    };
    const struct
    {
        const char *hoofdstuk; // the chapter's heading as the PDF lays it out
        const char *regel;
        bool fout;
    } gevallen[] = {
        {"Inkomen bij overlijden van de aanvrager", "Totaal Netto Besteedbaar   € 2.537   € -1.238   € -1.238", true},
        {"Inkomen bij overlijden van de aanvrager", "Overlijden   2030   € -1.238", true},
        {"Inkomen bij werkloosheid van de aanvrager", "Totaal Netto   € 2.569   € -63   € -1.238", false},
        {"Inkomen bij werkloosheid van de aanvrager", "Totaal Netto Besteedbaar Inkomen  € 2.569  € −63", false},
        {"Inkomen bij werkloosheid van de aanvrager", "Totaal Uitgaven   € 1.238   € -1.238", true},
        {"Inkomen bij werkloosheid van de aanvrager", "Totaal belasting   € -12", true},
        // The heading wrapped over two lines in the PDF.
        {"Inkomen bij gedeeltelijke arbeidsongeschiktheid zonder benutte\nrestverdiencapaciteit van de aanvrager",
         "Totaal Netto Besteedbaar Inkomen   € 2.558   € 1.335   € -346", false},
        {"Inkomen bij eerder stoppen met werken van de aanvrager", "Totaal Netto Besteedbaar  € 2.477  € -1.238", false},
        {"Financiering", "Totaal Netto Besteedbaar   € -1.238", true},
        {"Financiering", "Totaal aankoopkosten   € -409.000,-", true},
        {"Inkomen bij werkloosheid van de aanvrager", "Totaal Netto Besteedbaar   € 2.569   € 63", false},
    };
    for (const auto &g : gevallen) {
        const QString pdf = QString::fromUtf8(g.hoofdstuk) + QStringLiteral("\nTekst van het hoofdstuk.\n") +
                            QString::fromUtf8(g.regel) + QLatin1Char('\n');
        EXPECT_EQ(!negatieveSommen(pdf, koppen).isEmpty(), g.fout) << g.hoofdstuk << " | " << g.regel;
    }
    // A negative NBI before any chapter of a true shortfall opened.
    EXPECT_FALSE(negatieveSommen(QStringLiteral("Totaal Netto Besteedbaar € -63\n"), koppen).isEmpty());
}

} // namespace
