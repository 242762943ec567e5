#include "reports/docx/DocxEngine.h"
#include "reports/framework/XmlDocument.h"

#include "core/base/Exceptions.h"
#include "core/base/UtilityTexts.h"
#include "core/platform/MiscClasses.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxSamenvoeger.h"
#include "reports/docx/DocxVuller.h"
#include "reports/docx/PdfFormulier.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/docx/DocxInhoud.h"
#include "reports/framework/AbstractDocumentController.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <map>
#include <tuple>
#include <mutex>
#include <utility>

namespace {

const QString kEngineContentTypes = QStringLiteral("[Content_Types].xml");

QDomDocument engineXml(const QByteArray &aBytes, const QString &aWhat)
{
    QDomDocument doc;
    QString fout;
    int regel = 0;
    if (!LeesXmlDocument(doc, aBytes, &fout, &regel))
        throw ETarvoError(QStringLiteral("%1 is geen geldige XML (regel %2: %3)").arg(aWhat).arg(regel).arg(fout));
    return doc;
}

// A document description as the engine reads it: its picture values taken
// out before the XML reader (LeesBeschrijvingXml).
QDomDocument beschrijvingXml(const QByteArray &aBytes, const QString &aWhat)
{
    QDomDocument doc;
    QString fout;
    int regel = 0;
    if (!LeesBeschrijvingXml(doc, aBytes, &fout, &regel))
        throw ETarvoError(QStringLiteral("%1 is geen geldige XML (regel %2: %3)").arg(aWhat).arg(regel).arg(fout));
    return doc;
}

// The parts that hold text (main part, headers, footers) as the content
// types name them, the main part first.
QStringList engineTextParts(const DocxPakketT &aPakket)
{
    const QDomDocument typen = engineXml(aPakket.deel(kEngineContentTypes), kEngineContentTypes);
    QStringList hoofd;
    QStringList overige;
    const QDomNodeList overrides = typen.documentElement().elementsByTagName(QStringLiteral("Override"));
    for (int i = 0; i < overrides.size(); ++i) {
        const QDomElement o = overrides.at(i).toElement();
        const QString type = o.attribute(QStringLiteral("ContentType"));
        const QString deel = o.attribute(QStringLiteral("PartName")).mid(1);
        if (type.endsWith(QLatin1String("wordprocessingml.document.main+xml"))
            || type.endsWith(QLatin1String("wordprocessingml.template.main+xml")))
            hoofd << deel;
        else if (type.endsWith(QLatin1String(".header+xml")) || type.endsWith(QLatin1String(".footer+xml")))
            overige << deel;
    }
    return hoofd + overige;
}

QString childText(const QDomElement &anEntry, const char *aName)
{
    return anEntry.firstChildElement(QLatin1String(aName)).text();
}

// The last entry's value of a section.
QString lastValue(const QDomElement &aRoot, const char *aSection)
{
    const QDomElement sectie = aRoot.firstChildElement(QLatin1String(aSection));
    const QDomElement laatste = sectie.lastChildElement();
    return laatste.isNull() ? QString() : childText(laatste, "value");
}

std::shared_ptr<StoredReportTableT> tableFromEntry(const QDomElement &anEntry)
{
    std::vector<QDomElement> rijen;
    int kolommen = 0;
    for (QDomElement r = anEntry.firstChildElement(QStringLiteral("row")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("row"))) {
        rijen.push_back(r);
        const QDomElement cellen = r.firstChildElement(QStringLiteral("columns"));
        for (QDomElement c = cellen.firstChildElement(QStringLiteral("column")); !c.isNull();
             c = c.nextSiblingElement(QStringLiteral("column")))
            kolommen = std::max(kolommen, childText(c, "volgnr").toInt() + 1);
    }
    QList<int> breedtes;
    const QDomElement kolomBreedtes = anEntry.firstChildElement(QStringLiteral("columnwidths"));
    for (QDomElement w = kolomBreedtes.firstChildElement(QStringLiteral("width")); !w.isNull();
         w = w.nextSiblingElement(QStringLiteral("width")))
        breedtes << w.text().toInt();
    kolommen = std::max<int>(kolommen, int(breedtes.size()));
    auto tabel = std::make_shared<StoredReportTableT>(int(rijen.size()), kolommen);
    tabel->basic = !anEntry.firstChildElement(QStringLiteral("basic")).isNull();
    tabel->frame = !anEntry.firstChildElement(QStringLiteral("frame")).isNull();
    tabel->fontsize = childText(anEntry, "fontsize").toInt();
    if (const int breedte = childText(anEntry, "width").toInt(); breedte > 0)
        tabel->width = breedte;
    for (int c = 0; c < breedtes.size(); ++c)
        tabel->setColumnWidth(c, breedtes[c]);
    // Columns that no row writes were hidden.
    std::vector<bool> gezien(size_t(kolommen), false);
    for (int r = 0; r < int(rijen.size()); ++r) {
        const QDomElement cellen = rijen[size_t(r)].firstChildElement(QStringLiteral("columns"));
        for (QDomElement e = cellen.firstChildElement(QStringLiteral("column")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("column"))) {
            const int c = childText(e, "volgnr").toInt();
            if (c < 0 || c >= kolommen)
                continue;
            gezien[size_t(c)] = true;
            FilledInTableCellT &cel = tabel->getCells(c, r);
            cel.Text = childText(e, "value");
            cel.ImageText = childText(e, "imageValue");
            cel.Bold = !e.firstChildElement(QStringLiteral("bold")).isNull();
            cel.Italic = !e.firstChildElement(QStringLiteral("italic")).isNull();
            cel.Underline = !e.firstChildElement(QStringLiteral("underline")).isNull();
            if (const QString kleur = childText(e, "color"); kleur.size() == 6) {
                const unsigned int rgb = kleur.toUInt(nullptr, 16);
                cel.Color = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
            }
            cel.FontSizeAdjustment = childText(e, "fontsizeadjustment").toInt();
            tabel->setCellAlignments(c, r, CellAlignmentT(std::clamp(childText(e, "alignment").toInt(), 0, 2)));
        }
    }
    if (!rijen.empty())
        for (int c = 0; c < kolommen; ++c)
            tabel->setColumnHidden(c, !gezien[size_t(c)]);
    return tabel;
}

// The picture of a description value. A PNG file that the caller takes as
// it is (aPng) is only checked and measured from its header: decoding it
// would be the larger part of writing a document with charts.
QImage pictureFromValue(const QString &aValue, const QString &aName, QByteArray *aPng = nullptr,
                        QSize *aMaat = nullptr)
{
    const QByteArray bytes = QByteArray::fromBase64(aValue.toLatin1());
    if (aPng && aMaat && bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader lezer(&buffer, "png");
        const QSize maat = lezer.size();
        if (!lezer.canRead() || !maat.isValid() || maat.isEmpty())
            throw ETarvoError(QStringLiteral("Het plaatje voor %1 is geen leesbaar plaatje").arg(aName));
        *aPng = bytes;
        *aMaat = maat;
        return {};
    }
    QImage plaatje;
    if (!plaatje.loadFromData(bytes))
        throw ETarvoError(QStringLiteral("Het plaatje voor %1 is geen leesbaar plaatje").arg(aName));
    if (aPng && bytes.startsWith("\x89PNG\r\n\x1a\n"))
        *aPng = bytes;
    if (aMaat)
        *aMaat = plaatje.size();
    return plaatje;
}

// Everything the description asks for, by bookmark.
std::vector<DocxInhoudT> contentsOf(const QDomElement &aRoot)
{
    std::vector<DocxInhoudT> inhoud;
    auto nieuw = [&](DocxInhoudT::SoortT aSoort, const QString &aBookmark) -> DocxInhoudT & {
        DocxInhoudT &i = inhoud.emplace_back();
        i.soort = aSoort;
        i.bookmark = aBookmark;
        return i;
    };
    auto entries = [&](const char *aSection, auto aDo) {
        const QDomElement sectie = aRoot.firstChildElement(QLatin1String(aSection));
        for (QDomElement e = sectie.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            aDo(e);
    };
    entries("Bookmarks", [&](const QDomElement &e) {
        nieuw(DocxInhoudT::SoortT::Tekst, childText(e, "name")).tekst = TUtilityTexts::DecodeHTML(childText(e, "value"));
    });
    entries("Paragraphs", [&](const QDomElement &e) {
        std::vector<DocxInhoudT::RegelT> regels;
        for (QDomElement l = e.firstChildElement(QStringLiteral("line")); !l.isNull();
             l = l.nextSiblingElement(QStringLiteral("line"))) {
            DocxInhoudT::RegelT regel;
            for (QDomElement p = l.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
                if (p.tagName() == QLatin1String("part"))
                    regel.delen << p.text();
                else if (p.text() == QLatin1String("bold"))
                    regel.stijl |= AbstactLineT::kBold;
                else if (p.text() == QLatin1String("underline"))
                    regel.stijl |= AbstactLineT::kUnderline;
                else if (p.text() == QLatin1String("italic"))
                    regel.stijl |= AbstactLineT::kItalic;
            }
            regels.push_back(std::move(regel));
        }
        nieuw(DocxInhoudT::SoortT::Regels, childText(e, "name")).regels = std::move(regels);
    });
    entries("Tables", [&](const QDomElement &e) {
        DocxInhoudT &i = nieuw(DocxInhoudT::SoortT::Tabel, childText(e, "name"));
        auto tabel = tableFromEntry(e);
        i.kolomBreedtes = tabel->columnWidths();
        i.opmaak1 = tabel->basic ? 1 : 0;
        i.tabel = std::move(tabel);
    });
    entries("Metafiles", [&](const QDomElement &e) {
        const QString naam = childText(e, "name");
        DocxInhoudT &i = nieuw(DocxInhoudT::SoortT::Plaatje, naam);
        i.plaatje = pictureFromValue(childText(e, "value"), naam, &i.plaatjePng, &i.plaatjeMaat);
    });
    // A bitmap is a table cell's picture when a table names it, else the
    // picture of a bookmark.
    std::map<QString, DocxInhoudT *> celPlaatjes;
    for (DocxInhoudT &i : inhoud)
        if (i.tabel)
            for (int r = 0; r < i.tabel->getRowCount(); ++r)
                for (int c = 0; c < i.tabel->getColumnCount(); ++c)
                    if (const QString naam = i.tabel->getCellImageTexts(c, r); !naam.isEmpty())
                        celPlaatjes[naam] = &i;
    std::vector<std::tuple<QString, QImage, QByteArray, QSize>> bladwijzerPlaatjes;
    entries("Bitmaps", [&](const QDomElement &e) {
        const QString naam = childText(e, "name");
        // A table cell's picture is drawn into the table: decoded.
        if (const auto it = celPlaatjes.find(naam); it != celPlaatjes.end()) {
            it->second->celPlaatjes[naam] = pictureFromValue(childText(e, "value"), naam);
            return;
        }
        QByteArray png;
        QSize maat;
        QImage plaatje = pictureFromValue(childText(e, "value"), naam, &png, &maat);
        bladwijzerPlaatjes.emplace_back(naam, std::move(plaatje), std::move(png), maat);
    });
    for (auto &[naam, plaatje, png, maat] : bladwijzerPlaatjes) {
        DocxInhoudT &i = nieuw(DocxInhoudT::SoortT::Plaatje, naam);
        i.plaatje = std::move(plaatje);
        i.plaatjePng = std::move(png);
        i.plaatjeMaat = maat;
    }
    return inhoud;
}

std::vector<std::pair<QString, QString>> variablesOf(const QDomElement &aRoot)
{
    std::vector<std::pair<QString, QString>> variabelen;
    const QDomElement sectie = aRoot.firstChildElement(QStringLiteral("DocVars"));
    for (QDomElement e = sectie.firstChildElement(QStringLiteral("DocVar")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("DocVar")))
        variabelen.emplace_back(childText(e, "name"), TUtilityTexts::DecodeHTML(childText(e, "value")));
    return variabelen;
}

} // namespace

DocxPakketT DocxEngineT::readTemplate(const QString &aTemplate)
{
    const QString soort = QFileInfo(aTemplate).suffix().toLower();
    if (soort == QLatin1String("dot") || soort == QLatin1String("doc"))
        throw ETarvoError(QStringLiteral("%1 is een Word 97-bestand; alleen OpenXML-sjablonen (.dotx) kunnen worden gelezen")
                              .arg(QDir::toNativeSeparators(aTemplate)));
    if (!QFileInfo(aTemplate).isFile())
        throw ETarvoError(QStringLiteral("Het sjabloon %1 is niet gevonden").arg(QDir::toNativeSeparators(aTemplate)));
    return DocxPakketT::lees(aTemplate);
}

QStringList DocxEngineT::Bookmarks(const QString &aTemplate)
{
    const DocxPakketT pakket = readTemplate(aTemplate);
    QStringList namen;
    for (const QString &deel : engineTextParts(pakket)) {
        if (!pakket.heeft(deel))
            continue;
        const QDomDocument doc = engineXml(pakket.deel(deel), deel);
        const QDomNodeList starts = doc.elementsByTagName(QStringLiteral("w:bookmarkStart"));
        for (int i = 0; i < starts.size(); ++i) {
            const QString naam = starts.at(i).toElement().attribute(QStringLiteral("w:name"));
            if (!naam.isEmpty() && !naam.startsWith(QLatin1Char('_')) && !naam.startsWith(SjabloonBronT::kAlsPrefix)
                && !naam.startsWith(SjabloonBronT::kDeelPrefix) && !namen.contains(naam))
                namen << naam;
        }
    }
    return namen;
}

void DocxEngineT::ListBookmarks(const QString &aTemplate, const QString &aListFile)
{
    WriteNameList(aListFile, Bookmarks(aTemplate));
}

QStringList DocxEngineT::TemplateBookmarks(const QString &aTemplate, const QString &)
{
    return Bookmarks(aTemplate);
}

void DocxEngineT::Generate(const QString &aDescription)
{
    QFile bestand(aDescription);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("De documentbeschrijving %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aDescription), bestand.errorString()));
    const QDomDocument beschrijving = beschrijvingXml(bestand.readAll(), QDir::toNativeSeparators(aDescription));
    const QDomElement root = beschrijving.documentElement();
    const QString uitvoer = lastValue(root, "OutputFiles");
    if (uitvoer.isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen uitvoerbestand voor het document opgegeven"));
    // Several templates (the chapters of one document) are joined in the
    // order listed, the first being the master.
    QStringList sjablonen;
    const QDomElement bestanden = root.firstChildElement(QStringLiteral("Files"));
    for (QDomElement e = bestanden.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (const QString pad = childText(e, "value"); !pad.isEmpty())
            sjablonen << pad;
    if (sjablonen.isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen sjabloon voor het document opgegeven"));
    DocxPakketT pakket = readTemplate(sjablonen.first());
    if (sjablonen.size() > 1) {
        // One joiner for all: the master's growing body is read and written
        // once, not once per chapter. A failed join ends the document.
        DocxSamenvoegerT samen(std::move(pakket));
        for (qsizetype i = 1; i < sjablonen.size(); ++i) {
            try {
                samen.voegToe(readTemplate(sjablonen[i]));
            } catch (const ETarvoError &e) {
                throw ETarvoError(QStringLiteral("Het sjabloon %1 kan niet worden toegevoegd: %2")
                                      .arg(QDir::toNativeSeparators(sjablonen[i]), e.message()));
            }
        }
        pakket = samen.resultaat();
    }
    DocxVullerT::Vul(pakket, contentsOf(root), variablesOf(root));
    pakket.schrijf(uitvoer);
}

void DocxEngineT::Lock(const QString &aDocument)
{
    DocxPakketT pakket = readTemplate(aDocument);
    DocxVullerT::VergrendelVelden(pakket);
    pakket.schrijf(aDocument);
}

void DocxEngineT::GeneratePdf(const QString &aDescription)
{
    QFile bestand(aDescription);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("De documentbeschrijving %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aDescription), bestand.errorString()));
    const QDomDocument beschrijving = engineXml(bestand.readAll(), QDir::toNativeSeparators(aDescription));
    const QDomElement root = beschrijving.documentElement();
    const QString formulier = lastValue(root, "Files");
    const QString uitvoer = lastValue(root, "OutputFiles");
    if (uitvoer.isEmpty())
        throw ETarvoError(QStringLiteral("Er is geen uitvoerbestand voor het PDF-formulier opgegeven"));
    if (QFileInfo(formulier).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        throw ETarvoError(QStringLiteral("%1 is geen PDF-formulier").arg(QDir::toNativeSeparators(formulier)));
    // The document variables name the fields; a set serves several forms,
    // so a name one form lacks is only noted.
    for (const QString &naam : PdfFormulierT::Vul(formulier, uitvoer, variablesOf(root)))
        qInfo().noquote() << QStringLiteral("PDF-formulier %1 heeft geen veld %2; overgeslagen")
                                 .arg(QFileInfo(formulier).fileName(), naam);
}

// ---- the engine of the process

namespace {

struct DocGeneratorHolderT
{
    std::mutex lock;
    std::shared_ptr<IDocGenerator> generator;
};

DocGeneratorHolderT &docGeneratorHolder()
{
    static DocGeneratorHolderT holder;
    return holder;
}

} // namespace

IDocGenerator &GetDocGenerator()
{
    DocGeneratorHolderT &h = docGeneratorHolder();
    std::lock_guard<std::mutex> slot(h.lock);
    if (!h.generator)
        h.generator = std::make_shared<DocxEngineT>();
    return *h.generator;
}

QStringList IDocGenerator::TemplateBookmarks(const QString &aTemplate, const QString &aListFile)
{
    try {
        ListBookmarks(aTemplate, aListFile);
    } catch (...) {
        QFile::remove(aListFile);
        throw;
    }
    const QStringList namen = ReadNameList(aListFile);
    QFile::remove(aListFile);
    return namen;
}

QStringList ReadNameList(const QString &aFile)
{
    QFile bestand(aFile);
    QStringList namen;
    if (!bestand.open(QIODevice::ReadOnly))
        return namen;
    for (const QString &regel : QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n')))
        if (const QString naam = regel.trimmed(); !naam.isEmpty())
            namen << naam;
    return namen;
}

void WriteNameList(const QString &aFile, const QStringList &aNames)
{
    const QByteArray tekst = aNames.isEmpty() ? QByteArray() : (aNames.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    WriteWorkFile(aFile, tekst, QStringLiteral("De lijst"));
}

void WriteWorkFile(const QString &aFile, const QByteArray &aBytes, const QString &aWat)
{
    QFile bestand(aFile);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) || bestand.write(aBytes) != aBytes.size()
        || !bestand.flush()) {
        const QString reden = bestand.errorString();
        bestand.close();
        // What was written of it is no work file.
        QFile::remove(aFile);
        throw ETarvoError(QStringLiteral("%1 %2 kan niet worden geschreven: %3")
                              .arg(aWat, QDir::toNativeSeparators(aFile), reden));
    }
}

void SetDocGenerator(std::shared_ptr<IDocGenerator> aGenerator)
{
    DocGeneratorHolderT &h = docGeneratorHolder();
    std::lock_guard<std::mutex> slot(h.lock);
    h.generator = std::move(aGenerator);
}

namespace {

class DocxFieldUpdaterT : public WordFieldUpdaterT
{
public:
    bool updateAndLockFields(const QString &aDocument) override
    {
        GetDocGenerator().Lock(aDocument);
        return true;
    }
};

} // namespace

void InstallDocxFieldUpdater()
{
    SetWordFieldUpdater(std::make_shared<DocxFieldUpdaterT>());
}
