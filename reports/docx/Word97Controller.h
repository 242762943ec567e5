#pragma once

// The Word back end without Word: the document is the template's package,
// changed at once by every operation with Word's own semantics (as Word's
// object model would change the document), and saved as a .docx by
// SetOutputFile. Unlike the OpenXML back end nothing is described for
// later: a variable the template lacks is not made, a bookmark operation
// needs the bookmark, a table is plain text in the visible columns.
//
// There is no Word application behind it: no computer to start it on, no
// window, nothing to end; the version is that of the Word whose documents
// it writes.

#include "reports/docx/DocxPakket.h"
#include "reports/framework/AbstractDocumentController.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDomDocument;
class QDomElement;

class Word97ApplicationControllerT : public AbstractApplicationControllerT
{
public:
    static inline const QString kNietAanTeMaken =
        QStringLiteral("Microsoft Word is niet in staat om dit document aan te maken.\r\nBericht: [");

    // aServer: the computer "dcom.ini" names; documents are made here all
    // the same (logged when another computer was named).
    explicit Word97ApplicationControllerT(const QString &aServer = QString());

    // The major version of the documents written.
    static int GetVersion() { return 16; }

    // A document on the template; none, after a message box with the
    // reason, when the template is no readable package (a Word 97 ".dot").
    std::unique_ptr<AbstractDocumentControllerT> OpenDocument(const QString &aTemplate) override;
};

class Word97DocumentControllerT : public AbstractDocumentControllerT
{
public:
    // The bookmark that makes SetOutputFile refresh the tables of contents.
    static inline const QString kPersoonlijkFinancieelAdvies = QStringLiteral("DocVarPersoonlijkFinancieelAdvies");

    // Raises ETarvoError when the template cannot be read as a package.
    explicit Word97DocumentControllerT(const QString &aTemplate);

    // The document as it stands (for tests and the caller's checks).
    const DocxPakketT &Package() const { return fPakket; }

    // The bookmark's contents go; inline, or at a frame's size (without
    // keeping the aspect) when the bookmark stands in a frame.
    void InsertMetafile(const QString &aBookmark, const QImage &aPicture) override;
    // Raises ETarvoError when the file is no picture.
    void InsertPictureFile(const QString &aBookmark, const QString &aFile) override;
    void InsertPictureFileFrom(const QString &aFile, const QString &aBookmark) override;
    // The bookmark's paragraph gets the tab stops of the layout; each
    // visible line becomes a paragraph before it, in list order.
    void InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag) override;
    // The bookmark's contents give way to a paragraph break; the text
    // starts the paragraph before the break.
    void SetBookmarkText(const QString &aBookmark, const QString &aText) override;
    // Only the visible columns' texts; one alignment for every cell (0
    // left, 1 right, 2 centre).
    void InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit, int anAlignment) override;
    // Only a variable the template has (null: an empty text); another name
    // is ignored without a message.
    void SetVariable(const QString &aName, const QVariant &aValue) override;
    // A check-box form field of that name.
    void SetCheckBox(const QString &aName, bool aChecked) override;
    // The DOCVARIABLE fields show their variables' values.
    void UpdateFields() override;
    // Never takes what the clipboard holds into a client's document.
    void PasteIncomeExpenses() override {}
    // Saves the document (raises ETarvoError when that fails).
    void SetOutputFile(const QString &aFile) override;
    void Generate() override {}
    // Not possible in Word: raises.
    void GeneratePdf() override;
    void Lock(const QString &aDocument) override { Q_UNUSED(aDocument); }
    void UpdateTablesOfContents() override;
    bool Contains(const QString &aName) const override;
    void LockFields() override;
    void SaveDescription() override {}

private:
    // Calls aDo with the part holding the bookmark and the bookmark's start
    // inside a paragraph, and stores the changed part; false without one.
    bool atBookmark(const QString &aBookmark,
                    const std::function<void(QDomDocument &, QDomElement &, const QString &)> &aDo);

    DocxPakketT fPakket;
    QStringList fBookmarks;
    // The variables of the document's fields and settings, read on the first
    // SetVariable; every operation that changes the text forgets them.
    std::optional<QStringList> fVariabelen;
};
