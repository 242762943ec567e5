#pragma once

// The personal financial advice as the program walks read it: made on the
// tab "Rapportage" with every chapter, then read from the .docx itself (as
// the client gets it by mail) paragraph by paragraph, chapter by chapter.

#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "model/ModelBerekeningItem.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/shell/startup/ProgramWizardTest.h"

namespace pfa_document {

// The paragraphs of the document's body, each as one line of text.
inline QStringList alineas(const QByteArray &anXml)
{
    QStringList uit;
    const QDomDocument doc = docx_test::dom(anXml);
    for (const QDomElement &p : docx_test::elementen(doc.documentElement(), QStringLiteral("w:p"))) {
        QString tekst;
        for (const QDomElement &t : docx_test::elementen(p, QStringLiteral("w:t")))
            tekst += t.text();
        if (!tekst.trimmed().isEmpty())
            uit << tekst.simplified();
    }
    return uit;
}

// The paragraphs of one chapter: from its heading up to the next of
// someGrenzen (see grenzenVan; empty when the heading is not there).
inline QStringList hoofdstuk(const QStringList &someAlineas, const QString &aKop, const QStringList &someGrenzen)
{
    const qsizetype start = someAlineas.indexOf(aKop);
    if (start < 0)
        return {};
    QStringList uit;
    for (qsizetype i = start + 1; i < someAlineas.size() && !someGrenzen.contains(someAlineas[i]); ++i)
        uit << someAlineas[i];
    return uit;
}

// The texts of the paragraphs whose style starts with one of somePrefixes,
// in order.
inline QStringList alineasMetStijl(const QByteArray &anXml, const QStringList &somePrefixes)
{
    QStringList uit;
    const QDomDocument doc = docx_test::dom(anXml);
    for (const QDomElement &p : docx_test::elementen(doc.documentElement(), QStringLiteral("w:p"))) {
        const QString stijl = p.firstChildElement(QStringLiteral("w:pPr"))
                                  .firstChildElement(QStringLiteral("w:pStyle"))
                                  .attribute(QStringLiteral("w:val"));
        if (std::none_of(somePrefixes.begin(), somePrefixes.end(),
                         [&stijl](const QString &aPrefix) { return stijl.startsWith(aPrefix); }))
            continue;
        QString tekst;
        for (const QDomElement &t : docx_test::elementen(p, QStringLiteral("w:t")))
            tekst += t.text();
        if (!tekst.trimmed().isEmpty())
            uit << tekst.simplified();
    }
    return uit;
}

// The headings of the document's chapters (style Heading1/Heading2), in
// order: what the contents page lists.
inline QStringList koppenVan(const QByteArray &anXml)
{
    return alineasMetStijl(anXml, {QStringLiteral("Heading")});
}

// Where a chapter ends: the next chapter heading or the title page of the
// next part ("Resultaat advies", style Title).
inline QStringList grenzenVan(const QByteArray &anXml)
{
    return alineasMetStijl(anXml, {QStringLiteral("Heading"), QStringLiteral("Title")});
}

// The tables and pictures under each heading of the body, up to the next
// heading: "Kop" -> count.
inline QMap<QString, int> figurenPerHoofdstuk(const QByteArray &anXml)
{
    QMap<QString, int> uit;
    const QDomDocument doc = docx_test::dom(anXml);
    const QDomElement body = doc.documentElement().firstChildElement(QStringLiteral("w:body"));
    QString kop;
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString stijl = e.firstChildElement(QStringLiteral("w:pPr"))
                                  .firstChildElement(QStringLiteral("w:pStyle"))
                                  .attribute(QStringLiteral("w:val"));
        if (stijl.startsWith(QLatin1String("Heading"))) {
            kop = e.text().simplified();
            uit[kop] += 0;
            continue;
        }
        if (kop.isEmpty())
            continue;
        if (e.tagName() == QLatin1String("w:tbl"))
            ++uit[kop];
        uit[kop] += e.elementsByTagName(QStringLiteral("w:drawing")).size();
    }
    return uit;
}

// The paragraphs the shipped templates print whatever the household: every
// unconditional paragraph of every template the program carries, read from
// the templates themselves, and every chapter's introduction (the paragraphs
// without a field or a placeholder right under its heading), also one kept
// on the heading's own condition: "Als ondernemer bent u niet verzekerd ..."
// stands under its heading only for an entrepreneur, and says nothing of his
// cover. A paragraph of figures or household facts, or a sentence the
// template keeps on a condition of its own (a verdict, "U heeft geen
// verzekeringen ..."), is not.
inline const QSet<QString> &vasteTeksten()
{
    static const QSet<QString> teksten = [] {
        QSet<QString> uit;
        QTemporaryDir map;
        QDirIterator it(QStringLiteral(":/rapport/sjablonen"), {QStringLiteral("*.dotx")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int n = 0;
        while (it.hasNext()) {
            const QString bron = it.next();
            const QString kopie = map.filePath(QString::number(n++) + QStringLiteral(".dotx"));
            if (!QFile::copy(bron, kopie))
                continue;
            const QDomDocument sjabloon = docx_test::dom(docx_test::deel(kopie, QStringLiteral("word/document.xml")));
            // Under a heading, its introduction: paragraphs without a field
            // or a placeholder, on no condition or on the heading's own.
            bool inleiding = false;
            QString kopVoorwaarde;
            for (const QDomElement &p : docx_test::elementen(sjabloon.documentElement(), QStringLiteral("w:p"))) {
                const QList<QDomElement> bladwijzers = docx_test::elementen(p, QStringLiteral("w:bookmarkStart"));
                QString eigenVoorwaarde; // "Als_<variable>_<n>" without its number
                for (const QDomElement &b : bladwijzers)
                    if (const QString naam = b.attribute(QStringLiteral("w:name")); naam.startsWith(QLatin1String("Als_")))
                        eigenVoorwaarde = naam.left(naam.lastIndexOf(QLatin1Char('_')));
                const bool voorwaarde = !eigenVoorwaarde.isEmpty();
                const bool vast = bladwijzers.size() == qsizetype(voorwaarde ? 1 : 0) &&
                                  p.elementsByTagName(QStringLiteral("w:fldSimple")).isEmpty() &&
                                  p.elementsByTagName(QStringLiteral("w:instrText")).isEmpty();
                QString tekst;
                for (const QDomElement &t : docx_test::elementen(p, QStringLiteral("w:t")))
                    tekst += t.text();
                if (p.firstChildElement(QStringLiteral("w:pPr"))
                        .firstChildElement(QStringLiteral("w:pStyle"))
                        .attribute(QStringLiteral("w:val"))
                        .startsWith(QLatin1String("Heading"))) {
                    inleiding = true;
                    kopVoorwaarde = eigenVoorwaarde;
                    continue;
                }
                // "U heeft geen verzekeringen ..." on a condition of its own
                // tells this household's case.
                inleiding = inleiding && vast && (!voorwaarde || eigenVoorwaarde == kopVoorwaarde);
                // Further down, a paragraph kept only on a condition of the
                // dossier ("?Var:" in the template's source) is a fact of the
                // household the document prints it for, no fixed text.
                if (voorwaarde && !inleiding)
                    continue;
                if (!tekst.trimmed().isEmpty())
                    uit.insert(tekst.simplified());
            }
        }
        return uit;
    }();
    return teksten;
}

// A caption announces what follows and says nothing itself: a template's
// fixed text, or a label ending in a colon ("Krediet Verplichtingen:").
inline bool isOpschrift(const QString &aTekst)
{
    const QString t = aTekst.simplified();
    return t.isEmpty() || t.endsWith(QLatin1Char(':')) || vasteTeksten().contains(t);
}

// A table row shows something of the household when it pairs a label with
// a value (two filled cells) or is a sentence of its own; a row of one
// caption ("Polissen Overzicht na Advies", "Leningdeel 1") is a heading that
// promises a block.
inline bool rijToontIets(const QDomElement &aRij)
{
    int gevuld = 0;
    for (const QDomElement &cel : docx_test::elementen(aRij, QStringLiteral("w:tc"))) {
        const QString tekst = cel.text().simplified();
        if (tekst.isEmpty())
            continue;
        ++gevuld;
        if (tekst.endsWith(QLatin1Char('.')))
            return true;
    }
    return gevuld >= 2;
}

// The chapters that hold nothing of this household: under the heading (up
// to the next heading or part title) no paragraph beyond captions (the
// templates' fixed texts, such as the introduction every chapter template
// starts with, and labels ending in a colon), no table with a row of
// figures or facts and no picture. The body is read element by element, so
// a paragraph that reads like a heading ("Verplichtingen" over the
// inventory's lines) does not end its chapter, and a table's cells are
// judged as rows, never as paragraphs of their own. A chapter whose sections
// follow at once holds its content in them. The signature page and the one
// sentence that the advice has no products are complete in their text; the
// acceptance declaration names the people and the loan, and the chapter on
// a cover not taken names the covers, so both are read as any chapter.
inline QStringList hoofdstukkenZonderInhoud(const QByteArray &anXml)
{
    static const QStringList tekstHoofdstukken = {QStringLiteral("Ondertekening")};
    static const QString geenPolissen = QStringLiteral("U heeft geen verzekeringen of andere producten die bij dit "
                                                       "advies horen, en wij adviseren u er ook geen.");
    struct HoofdstukT
    {
        QString kop;
        int niveau = 0;
        QStringList alineas;
        bool inhoud = false;
        bool leeg = true; // nothing at all under the heading
    };
    QList<HoofdstukT> hoofdstukken;
    const QDomDocument doc = docx_test::dom(anXml);
    const QDomElement body = doc.documentElement().firstChildElement(QStringLiteral("w:body"));
    bool inHoofdstuk = false;
    for (QDomElement e = body.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString stijl = e.firstChildElement(QStringLiteral("w:pPr"))
                                  .firstChildElement(QStringLiteral("w:pStyle"))
                                  .attribute(QStringLiteral("w:val"));
        QString tekst;
        for (const QDomElement &t : docx_test::elementen(e, QStringLiteral("w:t")))
            tekst += t.text();
        tekst = tekst.simplified();
        if (e.tagName() == QLatin1String("w:p") && stijl.startsWith(QLatin1String("Heading")) && !tekst.isEmpty()) {
            hoofdstukken.append({tekst, stijl.mid(7).toInt(), {}, false, true});
            inHoofdstuk = true;
            continue;
        }
        if (e.tagName() == QLatin1String("w:p") && stijl.startsWith(QLatin1String("Title")) && !tekst.isEmpty()) {
            inHoofdstuk = false;
            continue;
        }
        if (!inHoofdstuk)
            continue;
        HoofdstukT &h = hoofdstukken.last();
        const bool plaatje = e.elementsByTagName(QStringLiteral("w:drawing")).size() > 0;
        if (e.tagName() == QLatin1String("w:tbl")) {
            const QList<QDomElement> rijen = docx_test::elementen(e, QStringLiteral("w:tr"));
            h.leeg = h.leeg && std::all_of(rijen.begin(), rijen.end(), [](const QDomElement &aRij) {
                         return aRij.text().trimmed().isEmpty();
                     }) && !plaatje;
            h.inhoud = h.inhoud || plaatje ||
                       std::any_of(rijen.begin() + std::min<qsizetype>(1, rijen.size()), rijen.end(),
                                   [](const QDomElement &aRij) { return rijToontIets(aRij); });
            continue;
        }
        if (!tekst.isEmpty()) {
            h.alineas << tekst;
            h.leeg = false;
        }
        h.inhoud = h.inhoud || plaatje || !isOpschrift(tekst);
        h.leeg = h.leeg && !plaatje;
    }
    QStringList uit;
    for (qsizetype k = 0; k < hoofdstukken.size(); ++k) {
        const HoofdstukT &h = hoofdstukken[k];
        if (h.leeg && k + 1 < hoofdstukken.size() && hoofdstukken[k + 1].niveau > h.niveau)
            continue;
        if (!h.inhoud && !tekstHoofdstukken.contains(h.kop) && h.alineas != QStringList{geenPolissen})
            uit << h.kop;
    }
    return uit;
}

// The paragraphs that speak of a second person in the document of a client
// without a partner: "partner", "gezamenlijk", "u beiden", "uw beider".
inline QStringList partnerWoorden(const QStringList &someAlineas)
{
    static const QRegularExpression woorden(QStringLiteral("\\b(partner|gezamenlijke?|u beiden|uw beider)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList uit;
    for (const QString &alinea : someAlineas)
        if (woorden.match(alinea).hasMatch())
            uit << alinea;
    return uit;
}

// The entries of the contents page: the texts of its links.
inline QStringList inhoudsopgave(const QByteArray &anXml)
{
    QStringList uit;
    const QDomDocument doc = docx_test::dom(anXml);
    for (const QDomElement &link : docx_test::elementen(doc.documentElement(), QStringLiteral("w:hyperlink")))
        if (link.attribute(QStringLiteral("w:anchor")).startsWith(QLatin1String("_Toc")))
            uit << docx_test::elementen(link, QStringLiteral("w:t")).value(0).text();
    return uit;
}

// An amount as the documents print it: "€ 230.064".
// No chapter about a subject neither walk's household has (an enterprise,
// solar panels), and the contents page of the .docx itself lists every
// chapter heading.
inline void verwachtHoofdstukkenVanDitDossier(const QByteArray &anXml, const QStringList &someKoppen)
{
    for (const QString &kop : someKoppen) {
        EXPECT_FALSE(kop.contains(QStringLiteral("ondernemer"))) << kop.toStdString();
        EXPECT_FALSE(kop.contains(QStringLiteral("zonnepanelen"), Qt::CaseInsensitive)) << kop.toStdString();
    }
    const QStringList inhoud = inhoudsopgave(anXml);
    for (const char *kop : {"Motivatie van het hypotheekadvies", "Maximaal leenbedrag", "Lastenoverzicht"})
        EXPECT_TRUE(inhoud.contains(QString::fromUtf8(kop))) << kop << '\n' << inhoud.join('\n').toStdString();
    EXPECT_EQ(inhoud.size(), someKoppen.size())
        << inhoud.join('|').toStdString() << "\n" << someKoppen.join('|').toStdString();
}

inline QString alsBedrag(double anEuros)
{
    QString cijfers = QString::number(qint64(std::round(anEuros)));
    for (qsizetype i = cijfers.size() - 3; i > 0; i -= 3)
        cijfers.insert(i, QLatin1Char('.'));
    return QStringLiteral("€ ") + cijfers;
}

// The program's word after the document is made when a chapter routine
// failed: the chapters it could not fill.
inline bool meldtOnvolledig(const QStringList &someMeldingen)
{
    for (const QString &melding : someMeldingen)
        if (melding.contains(QStringLiteral("Niet alle hoofdstukken konden volledig worden gevuld")))
            return true;
    return false;
}

// Every rate the document prints for a loan part, as printed: the
// construction's lines "leningdeel - € 420.053, 4,20%, 10 jaar vast" and the
// parts' "Rente (%): 4,20", in the document's order. A rate in another form
// ("4,2%") is returned as it stands, so it differs from C.1's "4,20".
inline QStringList gedrukteRenten(const QStringList &someAlineas)
{
    static const QRegularExpression regel(QStringLiteral("^leningdeel - € [0-9.]+, ([0-9]+(,[0-9]+)?)%"));
    QStringList uit;
    for (const QString &alinea : someAlineas) {
        if (const QRegularExpressionMatch m = regel.match(alinea); m.hasMatch())
            uit << m.captured(1);
        else if (alinea.startsWith(QStringLiteral("Rente (%):")))
            uit << alinea.mid(10).trimmed();
    }
    return uit;
}

// The rates of the calculation's loan parts as C.1 shows them, "4,20".
inline QStringList c1Renten(const HypotheekBerekeningItemDataT &anItem)
{
    QStringList uit;
    const auto &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i)
        if (!delen.getItems(i).isLeeg())
            uit << QLocale(QLocale::Dutch).toString(delen.getItems(i).Rente.getValue(), 'f', 2);
    return uit;
}

// The newest document of the documents page whose name ends in anEinde
// (" Adviesrapport.docx"); empty when the page is not shown or lists none.
inline QString gemaaktDocument(ProgramWizardTest &t, const QString &anEinde)
{
    auto *overzicht = t.page<ResultaatRapportenPageControllerT>();
    if (!overzicht)
        return {};
    QString pad;
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (overzicht->PadVan(i).endsWith(anEinde) &&
            QFileInfo(overzicht->PadVan(i)).fileName() > QFileInfo(pad).fileName())
            pad = overzicht->PadVan(i);
    return pad;
}

// The office's standard set of the advice report.
inline const QString kNBIRapport = QStringLiteral("Standaardrapport hypotheekadvies op basis van NBI");

// Tab "Rapportage": the personal financial advice with every chapter, or
// with the chapters of the office's set chosen in the page's list of sets
// as the adviser picks it; answers the document's path.
inline QString maakPFA(ProgramWizardTest &t, const QString &aSet = {})
{
    t.selectTab(tabRapportage);
    auto *soort = t.page<SoortDocumentSelectorPageControllerT>();
    if (!soort)
        return {};
    soort->Plane().getForm().cxButton2->click();
    t.forward();
    auto *hoofdstukken = t.page<PFAChapterSelectorControllerT>();
    if (!hoofdstukken)
        return {};
    QComboBox *sets = hoofdstukken->Plane().getForm().cmbxConfig;
    if (aSet.isEmpty()) {
        hoofdstukken->Plane().getForm().btnAlles->click();
        sets->setEditText(QString());
    } else {
        const int index = sets->findText(aSet);
        if (index < 0)
            return {};
        sets->setCurrentIndex(index);
        emit sets->textActivated(aSet);
    }
    // A document's name starts with the moment it is made; the walks'
    // clock stands still, so a second document is made a minute later, as
    // an adviser makes it (within the same second it would carry a counter,
    // " (2)", after its name).
    std::optional<ScopedClockOverrideT> later;
    if (!aSet.isEmpty())
        later.emplace(Now() + 1.0 / (24 * 60));
    t.forward();
    auto *overzicht = t.page<ResultaatRapportenPageControllerT>();
    if (!overzicht)
        return {};
    // The document is named after its set; the newest of the list, whose
    // name's moment sorts last.
    const QString naam = (aSet.isEmpty() ? QStringLiteral("Persoonlijk Financieel Advies") : aSet) + QStringLiteral(".docx");
    QString pad;
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (overzicht->PadVan(i).endsWith(naam) &&
            QFileInfo(overzicht->PadVan(i)).fileName() > QFileInfo(pad).fileName())
            pad = overzicht->PadVan(i);
    return pad;
}

} // namespace pfa_document
