#pragma once

// Reading a written Word document back the way any other program would:
// the zip file opened with libzip, a part's text taken out, and its XML
// parsed with namespace processing (an unbound prefix is an error).

#include "reports/docx/TekstMaat.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

#include <zip.h>

namespace docx_test {

// The part's bytes; empty when the file or the part is missing.
inline QByteArray deel(const QString &aBestand, const QString &aDeel)
{
    int fout = 0;
    zip_t *zip = zip_open(aBestand.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return {};
    QByteArray inhoud;
    zip_stat_t info;
    if (zip_stat(zip, aDeel.toUtf8().constData(), 0, &info) == 0) {
        inhoud.resize(qsizetype(info.size));
        zip_file_t *bestand = zip_fopen(zip, aDeel.toUtf8().constData(), 0);
        if (!bestand || zip_fread(bestand, inhoud.data(), info.size) != zip_int64_t(info.size))
            inhoud.clear();
        if (bestand)
            zip_fclose(bestand);
    }
    zip_close(zip);
    return inhoud;
}

inline QStringList namen(const QString &aBestand)
{
    QStringList namen;
    int fout = 0;
    zip_t *zip = zip_open(aBestand.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return namen;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        namen << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_close(zip);
    return namen;
}

// Empty when the XML is well formed with every prefix bound, else the
// reader's complaint.
inline QString xmlFout(const QByteArray &aXml)
{
    QXmlStreamReader lezer(aXml);
    lezer.setNamespaceProcessing(true);
    while (!lezer.atEnd())
        lezer.readNext();
    return lezer.hasError() ? lezer.errorString() + QStringLiteral(" op regel ") + QString::number(lezer.lineNumber())
                            : QString();
}

// The texts of the part's w:t elements, joined, as the reader sees them: a
// no-break space (the writer's between a euro sign and its amount) reads as
// a space. A check of the writer's spaces themselves reads the part.
inline QString tekst(const QByteArray &aXml)
{
    QXmlStreamReader lezer(aXml);
    QString tekst;
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:t"))
            tekst += lezer.readElementText();
    return tekst.replace(QChar(0x00A0), QLatin1Char(' '));
}

inline int aantal(const QByteArray &aXml, const QString &aElement)
{
    QXmlStreamReader lezer(aXml);
    int n = 0;
    while (!lezer.atEnd())
        n += lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == aElement;
    return n;
}

// ---- The package's structure, each check answering its faults as lines
// (empty: sound).

// The parts of a package: its entries without the folders.
inline QStringList delen(const QString &aBestand)
{
    QStringList lijst;
    for (const QString &naam : namen(aBestand))
        if (!naam.endsWith(QLatin1Char('/')))
            lijst << naam;
    return lijst;
}

// The elements of a part with that prefixed name (a part as written, no
// namespace processing).
inline QList<QDomElement> elementen(const QDomNode &aWortel, const QString &aNaam)
{
    QList<QDomElement> lijst;
    const QDomNodeList gevonden = aWortel.toElement().isNull() ? aWortel.toDocument().elementsByTagName(aNaam)
                                                               : aWortel.toElement().elementsByTagName(aNaam);
    for (int i = 0; i < gevonden.size(); ++i)
        lijst << gevonden.at(i).toElement();
    return lijst;
}

inline QDomDocument dom(const QByteArray &aXml)
{
    QDomDocument doc;
    doc.setContent(aXml);
    return doc;
}

// Every part has a content type: an override of its name or a default of
// its extension.
inline QStringList inhoudstypeFouten(const QString &aBestand)
{
    const QDomDocument typen = dom(deel(aBestand, QStringLiteral("[Content_Types].xml")));
    QSet<QString> overrides;
    QSet<QString> extensies;
    for (const QDomElement &e : elementen(typen, QStringLiteral("Override")))
        overrides << e.attribute(QStringLiteral("PartName")).toLower();
    for (const QDomElement &e : elementen(typen, QStringLiteral("Default")))
        extensies << e.attribute(QStringLiteral("Extension")).toLower();
    QStringList fouten;
    for (const QString &d : delen(aBestand)) {
        if (d == QLatin1String("[Content_Types].xml"))
            continue;
        if (!overrides.contains(QLatin1Char('/') + d.toLower()) && !extensies.contains(d.section(QLatin1Char('.'), -1).toLower()))
            fouten << QStringLiteral("geen inhoudstype: ") + d;
    }
    for (const QString &o : overrides)
        if (!delen(aBestand).contains(o.mid(1), Qt::CaseInsensitive))
            fouten << QStringLiteral("inhoudstype van een ontbrekend deel: ") + o;
    return fouten;
}

// Every internal relationship of every relationships part names a part
// of the package.
inline QStringList relatieFouten(const QString &aBestand)
{
    const QStringList alle = delen(aBestand);
    QStringList fouten;
    for (const QString &rels : alle) {
        if (!rels.endsWith(QLatin1String(".rels")))
            continue;
        // "word/_rels/document.xml.rels" speaks for "word/document.xml".
        const QString map = rels.section(QStringLiteral("_rels/"), 0, 0);
        for (const QDomElement &r : elementen(dom(deel(aBestand, rels)), QStringLiteral("Relationship"))) {
            if (r.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            const QString doel = r.attribute(QStringLiteral("Target"));
            const QString pad = doel.startsWith(QLatin1Char('/')) ? doel.mid(1) : QDir::cleanPath(map + doel);
            if (!alle.contains(pad))
                fouten << rels + QStringLiteral(": ") + r.attribute(QStringLiteral("Id")) + QStringLiteral(" -> ") + doel;
        }
    }
    return fouten;
}

// The parts that hold text: the main part, headers and footers.
inline QStringList tekstDelen(const QString &aBestand)
{
    QStringList lijst;
    for (const QString &d : delen(aBestand))
        if (d == QLatin1String("word/document.xml") ||
            QRegularExpression(QStringLiteral("^word/(header|footer)\\d*\\.xml$")).match(d).hasMatch())
            lijst << d;
    return lijst;
}

// Every bookmark start has one end of its id and the other way round; no
// id twice.
inline QStringList bladwijzerFouten(const QByteArray &aXml)
{
    const QDomDocument doc = dom(aXml);
    QHash<QString, int> starts;
    QHash<QString, int> eindes;
    for (const QDomElement &e : elementen(doc, QStringLiteral("w:bookmarkStart")))
        ++starts[e.attribute(QStringLiteral("w:id"))];
    for (const QDomElement &e : elementen(doc, QStringLiteral("w:bookmarkEnd")))
        ++eindes[e.attribute(QStringLiteral("w:id"))];
    QStringList fouten;
    for (auto it = starts.cbegin(); it != starts.cend(); ++it)
        if (it.value() != 1 || eindes.value(it.key()) != 1)
            fouten << QStringLiteral("bladwijzer %1: %2 begin, %3 eind").arg(it.key()).arg(it.value()).arg(eindes.value(it.key()));
    for (auto it = eindes.cbegin(); it != eindes.cend(); ++it)
        if (!starts.contains(it.key()))
            fouten << QStringLiteral("bladwijzer %1: eind zonder begin").arg(it.key());
    return fouten;
}

// The names of the bookmarks of a part.
inline QStringList bladwijzers(const QByteArray &aXml)
{
    QStringList lijst;
    for (const QDomElement &e : elementen(dom(aXml), QStringLiteral("w:bookmarkStart")))
        lijst << e.attribute(QStringLiteral("w:name"));
    return lijst;
}

// Every row of every table spans as many grid columns as the table's grid
// has (a cell counts its w:gridSpan; w:gridBefore and w:gridAfter count).
inline QStringList tabelFouten(const QByteArray &aXml)
{
    const auto kinderen = [](const QDomElement &anOuder, const QString &aNaam) {
        QList<QDomElement> lijst;
        for (QDomElement e = anOuder.firstChildElement(aNaam); !e.isNull(); e = e.nextSiblingElement(aNaam))
            lijst << e;
        return lijst;
    };
    const auto waarde = [](const QDomElement &anOuder, const QString &aPad) {
        QDomElement e = anOuder;
        for (const QString &stap : aPad.split(QLatin1Char('/')))
            e = e.firstChildElement(stap);
        return e.isNull() ? 0 : e.attribute(QStringLiteral("w:val")).toInt();
    };
    QStringList fouten;
    int nummer = 0;
    for (const QDomElement &tabel : elementen(dom(aXml), QStringLiteral("w:tbl"))) {
        ++nummer;
        const int grid = int(kinderen(tabel.firstChildElement(QStringLiteral("w:tblGrid")), QStringLiteral("w:gridCol")).size());
        if (grid == 0)
            fouten << QStringLiteral("tabel %1 heeft geen grid").arg(nummer);
        int rij = 0;
        for (const QDomElement &tr : kinderen(tabel, QStringLiteral("w:tr"))) {
            ++rij;
            int breedte = waarde(tr, QStringLiteral("w:trPr/w:gridBefore")) + waarde(tr, QStringLiteral("w:trPr/w:gridAfter"));
            for (const QDomElement &tc : kinderen(tr, QStringLiteral("w:tc")))
                breedte += std::max(1, waarde(tc, QStringLiteral("w:tcPr/w:gridSpan")));
            if (breedte != grid)
                fouten << QStringLiteral("tabel %1 rij %2: %3 cellen, grid %4").arg(nummer).arg(rij).arg(breedte).arg(grid);
        }
    }
    return fouten;
}

// The variables the DOCVARIABLE fields of a part name.
inline QStringList veldVariabelen(const QByteArray &aXml)
{
    QStringList lijst;
    const QRegularExpression veld(QStringLiteral("DOCVARIABLE\\s+(\\S+)"));
    for (const QDomElement &e : elementen(dom(aXml), QStringLiteral("w:fldSimple"))) {
        const QRegularExpressionMatch m = veld.match(e.attribute(QStringLiteral("w:instr")));
        if (m.hasMatch())
            lijst << m.captured(1);
    }
    for (const QDomElement &e : elementen(dom(aXml), QStringLiteral("w:instrText"))) {
        const QRegularExpressionMatch m = veld.match(e.text());
        if (m.hasMatch())
            lijst << m.captured(1);
    }
    return lijst;
}

// The document variables of the settings part as sorted "name=value"
// lines (a line break inside a value as "\r").
inline QString documentVariabelen(const QString &aBestand)
{
    QStringList regels;
    for (const QDomElement &e : elementen(dom(deel(aBestand, QStringLiteral("word/settings.xml"))), QStringLiteral("w:docVar")))
        regels << e.attribute(QStringLiteral("w:name")) + QLatin1Char('=') +
                      e.attribute(QStringLiteral("w:val")).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    regels.sort();
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Where the text of a paragraph ends before each of its tabs, and where that
// tab takes it: the paragraph's own stops, then the document's default
// stops (LibreOffice's 1,25 cm when the document gives none), with the
// report font's widths at 10 points.
struct TabSprongT
{
    QString label; // the text before the tab
    double eind;   // where that text ends, in twips
    double doel;   // where the tab takes the next text
};

inline std::vector<TabSprongT> tabSprongen(const QDomElement &aAlinea, double aStandaardStop)
{
    std::vector<double> stops;
    for (const QDomElement &tab : elementen(aAlinea.firstChildElement(QStringLiteral("w:pPr")), QStringLiteral("w:tab")))
        stops.push_back(tab.attribute(QStringLiteral("w:pos")).toDouble());
    std::sort(stops.begin(), stops.end());
    std::vector<TabSprongT> sprongen;
    double x = 0;
    QString tekst;
    for (const QDomElement &run : elementen(aAlinea, QStringLiteral("w:r"))) {
        const bool vet = !run.firstChildElement(QStringLiteral("w:rPr")).firstChildElement(QStringLiteral("w:b")).isNull();
        for (QDomElement e = run.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QStringLiteral("w:t")) {
                x += tekstmaat::Twips(e.text(), 10, vet);
                tekst += e.text();
            } else if (e.tagName() == QStringLiteral("w:tab")) {
                const auto stop = std::upper_bound(stops.begin(), stops.end(), x);
                const double doel = stop != stops.end() ? *stop : (std::floor(x / aStandaardStop) + 1) * aStandaardStop;
                sprongen.push_back({tekst, x, doel});
                x = doel;
                tekst.clear();
            }
        }
    }
    return sprongen;
}

// The lines of a document's main part (table cells aside: they have their
// own width and no stops) where a label that ends in a colon is followed by
// a tab: how many, and the labels that end less than a space's width before
// the value the tab brings ("Beroep:Projectleider" on the page).
struct LabelsTegenWaardeT
{
    int labels = 0;
    QStringList tegenElkaar;
};

inline LabelsTegenWaardeT LabelsTegenWaarde(const QString &aBestand)
{
    const QDomDocument document = dom(deel(aBestand, QStringLiteral("word/document.xml")));
    const QDomDocument instellingen = dom(deel(aBestand, QStringLiteral("word/settings.xml")));
    const QDomElement standaard = instellingen.documentElement().firstChildElement(QStringLiteral("w:defaultTabStop"));
    const double standaardStop = standaard.isNull() ? 709 : standaard.attribute(QStringLiteral("w:val")).toDouble();
    const double spatie = tekstmaat::Twips(QStringLiteral(" "), 10, false);
    LabelsTegenWaardeT uit;
    for (const QDomElement &alinea : elementen(document.documentElement(), QStringLiteral("w:p"))) {
        if (alinea.parentNode().toElement().tagName() == QStringLiteral("w:tc"))
            continue;
        for (const TabSprongT &s : tabSprongen(alinea, standaardStop)) {
            if (!s.label.trimmed().endsWith(QLatin1Char(':')))
                continue;
            ++uit.labels;
            if (s.doel - s.eind < spatie)
                uit.tegenElkaar << s.label.trimmed();
        }
    }
    return uit;
}

} // namespace docx_test
