#pragma once

// The OpenXML back end: every filling operation is written into the
// document description ("docvar.xml") in the dossier's work folder (the
// report output folder + the dossier's id), and the document engine
// (GetDocGenerator) lists the template's bookmarks, builds the document,
// fills PDF forms and locks documents. Reports opened on one application
// controller share the work folder: their descriptions and bookmark lists
// add up ("bookmark.txt"), as the personal financial advice needs.

#include "reports/framework/AbstractDocumentController.h"
#include "reports/framework/DocumentDescription.h"

#include <QSet>
#include <QStringList>

#include <memory>

class OpenXMLApplicationControllerT : public AbstractApplicationControllerT
{
public:
    // aOutputFolderName: the dossier's id, a plain file name (raises
    // ETarvoError otherwise). A new controller starts a new run: the work
    // files a broken-off earlier run left in the folder are removed.
    OpenXMLApplicationControllerT(const QString &aOutputFolderName, const QString &aReportOutputFolder);

    const QString &OutputFolderName() const { return fOutputFolderName; }
    // Raises ETarvoError when the work folder cannot be made.
    std::unique_ptr<AbstractDocumentControllerT> OpenDocument(const QString &aTemplate) override;

    // The work files of the back end in a work folder.
    static inline const char *const kWorkFiles[] = {"docvar.xml", "bookmark.txt", "docbookmark.txt"};

    // Removes the work files of a finished run, the list of missing chapter
    // templates ("missingdoc.txt") among them, from the dossier's folder; an
    // id that is no plain file name is left alone.
    static void DeleteWorkFiles(const QString &aReportOutputFolder, const QString &anOutputFolderName);

private:
    QString fOutputFolderName;
    QString fReportOutputFolder;
};

class OpenXMLDocumentControllerT : public AbstractDocumentControllerT
{
public:
    // The bookmark names a PDF form is given besides those gathered.
    static const QStringList &MarkerBookmarksForPdf();

    // Makes the work folder (raises ETarvoError "Kan de directory ... niet
    // aanmaken"), lists the template's bookmarks and appends its "File"
    // entry. When listing fails the reason is shown and Failed() is set.
    OpenXMLDocumentControllerT(const QString &aTemplate, const QString &aReportOutputFolder,
                               const QString &anOutputFolderName);

    bool Failed() const { return fFailed; }
    const QString &DescriptionFileName() const { return fDescriptionFileName; }
    const QStringList &TemplateBookmarks() const { return fTemplateBookmarks; }

    void InsertMetafile(const QString &aBookmark, const QImage &aPicture) override;
    void InsertPictureFile(const QString &aBookmark, const QString &aFile) override;
    void InsertPictureFileFrom(const QString &aFile, const QString &aBookmark) override;
    void InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag) override;
    void SetBookmarkText(const QString &aBookmark, const QString &aText) override;
    void InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit, int anAlignment) override;
    void SetVariable(const QString &aName, const QVariant &aValue) override;
    void SetCheckBox(const QString &aName, bool aChecked) override;
    void UpdateFields() override {}
    void PasteIncomeExpenses() override {}
    void SetOutputFile(const QString &aFile) override;
    // Both show "OpenXML fout: " and the reason (on the GUI thread only), and
    // raise it.
    void Generate() override;
    void GeneratePdf() override;
    // Shows "OpenXML lock fout: " and the reason, and raises it.
    void Lock(const QString &aDocument) override;
    void UpdateTablesOfContents() override {}
    bool Contains(const QString &aName) const override;
    void LockFields() override {}
    void SaveDescription() override;
    bool DescribesDocument() const override { return true; }

private:
    void gatherBookmarks(const QStringList &aTemplateBookmarks);

    QString fTemplate;
    QString fWorkFolder;
    QString fDescriptionFileName;
    QStringList fTemplateBookmarks;
    // The bookmarks this document has put a table at: a second table there
    // goes below the first.
    QSet<QString> fTabelBladwijzers;
    bool fFailed = false;
    std::unique_ptr<DocumentDescriptionT> fDescription;
};
