#pragma once

// The contract of a document back end. A report opens a document for a
// template through an application controller and hands every filling
// operation to the document controller it gets back. The OpenXML back end
// writes a description of the document and lets the document engine build
// it; a Word back end would fill the document in Word.

#include "reports/framework/ReportTable.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// One line of a paragraph: up to three texts (label, value, extra), a style
// and an indent. A hidden line is left out of the paragraph.
class AbstactLineT
{
public:
    // Style bits; they combine (6 = bold and underlined).
    static constexpr int kBold = 2;
    static constexpr int kUnderline = 4;
    static constexpr int kItalic = 8;

    virtual ~AbstactLineT() = default;

    QString Part1; // the label, or the whole line
    QString Part2; // the value; may be empty
    QString Part3; // may be empty
    int Style = 0;
    int Indent = 0; // steps of five spaces
    bool Hidden = false;

    bool isBold() const { return (Style & kBold) != 0; }
    bool isUnderline() const { return (Style & kUnderline) != 0; }
    bool isItalic() const { return (Style & kItalic) != 0; }

protected:
    AbstactLineT() = default;
};

// The lines of one paragraph, in order; the list owns them.
using LineListT = std::vector<std::unique_ptr<AbstactLineT>>;

class AbstractDocumentControllerT
{
public:
    virtual ~AbstractDocumentControllerT() = default;
    AbstractDocumentControllerT(const AbstractDocumentControllerT &) = delete;
    AbstractDocumentControllerT &operator=(const AbstractDocumentControllerT &) = delete;

    // A picture drawn by the program (a chart) at a bookmark.
    virtual void InsertMetafile(const QString &aBookmark, const QImage &aPicture) = 0;
    virtual void InsertPictureFile(const QString &aBookmark, const QString &aFile) = 0;
    // The same with the file first, as some callers pass them.
    virtual void InsertPictureFileFrom(const QString &aFile, const QString &aBookmark) = 0;
    // Takes over the lines. The layout number and the flag are the Word
    // back end's.
    virtual void InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag) = 0;
    virtual void SetBookmarkText(const QString &aBookmark, const QString &aText) = 0;
    // The table is read once, during the call.
    virtual void InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit,
                             int anAlignment) = 0;
    // A Boolean value gives "True" or "False".
    virtual void SetVariable(const QString &aName, const QVariant &aValue) = 0;
    virtual void SetCheckBox(const QString &aName, bool aChecked) = 0;
    virtual void UpdateFields() = 0;
    virtual void PasteIncomeExpenses() = 0;
    virtual void SetOutputFile(const QString &aFile) = 0;
    // Makes the document at the output file; raises when that fails.
    virtual void Generate() = 0;
    // Fills a PDF form; raises when that fails.
    virtual void GeneratePdf() = 0;
    // Locks the fields of a finished document; the base does nothing.
    virtual void Lock(const QString &aDocument);
    virtual void UpdateTablesOfContents() = 0;
    // Whether the template has the bookmark (case ignored).
    virtual bool Contains(const QString &aName) const = 0;
    virtual void LockFields() = 0;
    // Writes what was asked so far; the base does nothing.
    virtual void SaveDescription();
    // Whether the back end describes the document for the document engine
    // (OpenXML) rather than changing it in place as Word does. A few
    // generators fill a template of the one kind differently from the
    // other (the Word templates have a bookmark per table column).
    virtual bool DescribesDocument() const { return false; }

protected:
    AbstractDocumentControllerT() = default;
};

class AbstractApplicationControllerT
{
public:
    virtual ~AbstractApplicationControllerT() = default;
    AbstractApplicationControllerT(const AbstractApplicationControllerT &) = delete;
    AbstractApplicationControllerT &operator=(const AbstractApplicationControllerT &) = delete;

    // A document on the template; none when it cannot be opened (the
    // reason has been shown). The base opens none.
    virtual std::unique_ptr<AbstractDocumentControllerT> OpenDocument(const QString &aTemplate);
    // The application's window (Word's); a back end without one is never
    // visible and has nothing to end.
    virtual bool IsVisible() const { return false; }
    virtual void SetVisible(bool aVisible) { Q_UNUSED(aVisible); }
    virtual void Quit() {}

protected:
    AbstractApplicationControllerT() = default;
};
