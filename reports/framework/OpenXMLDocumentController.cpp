#include "reports/framework/OpenXMLDocumentController.h"

#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "reports/docx/DocGenerator.h"
#include "reports/docx/PngSchrijver.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const QString kBookmarkListName = QStringLiteral("bookmark.txt");
const QString kTemplateBookmarkListName = QStringLiteral("docbookmark.txt");

// The engine's failures reach the adviser and the caller alike. A document
// made on a worker thread (in the background) cannot open a message window
// there: its caller gets the error on the GUI thread and shows it.
[[noreturn]] void showAndRaise(const QString &aPrefix, const ETarvoError &anError)
{
    const QString tekst = aPrefix + anError.message();
    const QCoreApplication *programma = QCoreApplication::instance();
    if (programma && QThread::currentThread() == programma->thread())
        ShowMessageEx(tekst);
    throw ETarvoError(tekst);
}

} // namespace

// ---- OpenXMLApplicationControllerT

OpenXMLApplicationControllerT::OpenXMLApplicationControllerT(const QString &aOutputFolderName,
                                                             const QString &aReportOutputFolder)
    : fOutputFolderName(aOutputFolderName), fReportOutputFolder(aReportOutputFolder)
{
    if (!PlatformPathsT::isPlainFileName(aOutputFolderName))
        throw ETarvoError(QStringLiteral("Het dossiernummer \"%1\" is geen geldige mapnaam").arg(aOutputFolderName));
    const QDir map(PlatformPathsT::withDelimiter(fReportOutputFolder) + fOutputFolderName);
    for (const char *naam : kWorkFiles)
        QFile::remove(map.filePath(QLatin1String(naam)));
}

void OpenXMLApplicationControllerT::DeleteWorkFiles(const QString &aReportOutputFolder,
                                                    const QString &anOutputFolderName)
{
    if (!PlatformPathsT::isPlainFileName(anOutputFolderName) || aReportOutputFolder.trimmed().isEmpty())
        return;
    const QDir map(PlatformPathsT::withDelimiter(aReportOutputFolder) + anOutputFolderName);
    for (const char *naam : kWorkFiles)
        QFile::remove(map.filePath(QLatin1String(naam)));
    QFile::remove(map.filePath(QStringLiteral("missingdoc.txt")));
}

std::unique_ptr<AbstractDocumentControllerT> OpenXMLApplicationControllerT::OpenDocument(const QString &aTemplate)
{
    auto document = std::make_unique<OpenXMLDocumentControllerT>(aTemplate, fReportOutputFolder, fOutputFolderName);
    if (document->Failed())
        return nullptr;
    return document;
}

// ---- OpenXMLDocumentControllerT

const QStringList &OpenXMLDocumentControllerT::MarkerBookmarksForPdf()
{
    static const QStringList kMarkers{QStringLiteral("DocVarBasis"), QStringLiteral("DocVarGoudseAOV"),
                                      QStringLiteral("DocVarHypotheek"), QStringLiteral("DocVarNAWverplicht"),
                                      QStringLiteral("DocVarRisico")};
    return kMarkers;
}

OpenXMLDocumentControllerT::OpenXMLDocumentControllerT(const QString &aTemplate, const QString &aReportOutputFolder,
                                                       const QString &anOutputFolderName)
    : fTemplate(aTemplate)
{
    const QString map = PlatformPathsT::withDelimiter(aReportOutputFolder) + anOutputFolderName;
    if (aReportOutputFolder.trimmed().isEmpty() || !QDir().mkpath(map))
        throw ETarvoError(QStringLiteral("Kan de directory %1 niet aanmaken").arg(QDir::toNativeSeparators(map)));
    fWorkFolder = PlatformPathsT::withDelimiter(map);
    fDescriptionFileName = fWorkFolder + QLatin1String(DocumentDescriptionT::kFileName);

    const QString soort = QFileInfo(aTemplate).suffix().left(3).toUpper();
    if (soort == QLatin1String("PDF")) {
        gatherBookmarks(MarkerBookmarksForPdf());
    } else if (soort == QLatin1String("DOT")) {
        QStringList namen;
        try {
            namen = GetDocGenerator().TemplateBookmarks(aTemplate, fWorkFolder + kTemplateBookmarkListName);
        } catch (const ETarvoError &e) {
            ShowMessageEx(QStringLiteral("OpenXML fout: ") + e.message());
            fFailed = true;
            return;
        }
        gatherBookmarks(namen);
    }
    fDescription = std::make_unique<DocumentDescriptionT>(fDescriptionFileName);
    fDescription->addFile(aTemplate);
}

void OpenXMLDocumentControllerT::gatherBookmarks(const QStringList &aTemplateBookmarks)
{
    const QString verzameld = fWorkFolder + kBookmarkListName;
    fTemplateBookmarks = ReadNameList(verzameld) + aTemplateBookmarks;
    WriteNameList(verzameld, fTemplateBookmarks);
    QFile::remove(fWorkFolder + kTemplateBookmarkListName);
}

void OpenXMLDocumentControllerT::InsertMetafile(const QString &aBookmark, const QImage &aPicture)
{
    const QByteArray png = SnellePng(aPicture);
    if (png.isEmpty())
        throw ETarvoError(QStringLiteral("Het plaatje voor bladwijzer %1 kan niet worden opgeslagen").arg(aBookmark));
    fDescription->addMetafile(aBookmark, png);
}

void OpenXMLDocumentControllerT::InsertPictureFile(const QString &aBookmark, const QString &aFile)
{
    fDescription->addBitmap(aBookmark, aFile);
}

void OpenXMLDocumentControllerT::InsertPictureFileFrom(const QString &aFile, const QString &aBookmark)
{
    InsertPictureFile(aBookmark, aFile);
}

void OpenXMLDocumentControllerT::InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag)
{
    Q_UNUSED(aLayout);
    Q_UNUSED(aFlag);
    fDescription->addParagraph(aBookmark, aLines);
}

void OpenXMLDocumentControllerT::SetBookmarkText(const QString &aBookmark, const QString &aText)
{
    fDescription->addBookmark(aBookmark, aText);
}

void OpenXMLDocumentControllerT::InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit,
                                             int anAlignment)
{
    Q_UNUSED(anAutoFit);
    Q_UNUSED(anAlignment);
    const bool achterVorige = fTabelBladwijzers.contains(aBookmark);
    fDescription->addTable(aBookmark, aTable, achterVorige);
    fTabelBladwijzers.insert(aBookmark);
}

void OpenXMLDocumentControllerT::SetVariable(const QString &aName, const QVariant &aValue)
{
    fDescription->addDocVar(aName, aValue);
}

void OpenXMLDocumentControllerT::SetCheckBox(const QString &aName, bool aChecked)
{
    Q_UNUSED(aName);
    Q_UNUSED(aChecked);
}

void OpenXMLDocumentControllerT::SetOutputFile(const QString &aFile)
{
    fDescription->addOutputFile(aFile);
}

void OpenXMLDocumentControllerT::SaveDescription()
{
    fDescription->save();
}

void OpenXMLDocumentControllerT::Generate()
{
    try {
        GetDocGenerator().Generate(fDescriptionFileName);
    } catch (const ETarvoError &e) {
        showAndRaise(QStringLiteral("OpenXML fout: "), e);
    }
}

void OpenXMLDocumentControllerT::GeneratePdf()
{
    try {
        GetDocGenerator().GeneratePdf(fDescriptionFileName);
    } catch (const ETarvoError &e) {
        showAndRaise(QStringLiteral("OpenXML fout: "), e);
    }
}

void OpenXMLDocumentControllerT::Lock(const QString &aDocument)
{
    try {
        GetDocGenerator().Lock(aDocument);
    } catch (const ETarvoError &e) {
        showAndRaise(QStringLiteral("OpenXML lock fout: "), e);
    }
}

bool OpenXMLDocumentControllerT::Contains(const QString &aName) const
{
    return fTemplateBookmarks.contains(aName, Qt::CaseInsensitive);
}
