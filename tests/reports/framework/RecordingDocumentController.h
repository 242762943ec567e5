#pragma once

// A document back end that records every call with its arguments, for tests
// of reports and generators. Contains answers from a bookmark list (case
// ignored, as the back ends do); the calls are kept as lines such as
// "SetVariable(Naam= )" in order, pictures by their size. What a bookmark
// got last is kept whole too (its text, a copy of its table, its picture),
// for tests that read a generator's contents.

#include "reports/framework/AbstractDocumentController.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

namespace report_test {

struct RecordingLogT
{
    QStringList calls;
    QSize lastPicture;
    bool destroyed = false;
    // The recorded document stands for the OpenXML description unless a
    // test has it filled in place, as Word does.
    bool describes = true;
    std::map<QString, QString> texts;
    std::map<QString, std::shared_ptr<const StoredReportTableT>> tables;
    std::map<QString, QImage> pictures;

    // The text at a bookmark; "<leeg>" when none was set.
    QString text(const QString &aBookmark) const
    {
        const auto it = texts.find(aBookmark);
        return it == texts.end() ? QStringLiteral("<leeg>") : it->second;
    }
    // The table at a bookmark; null when none was placed.
    const StoredReportTableT *table(const QString &aBookmark) const
    {
        const auto it = tables.find(aBookmark);
        return it == tables.end() ? nullptr : it->second.get();
    }
};

class RecordingDocumentControllerT : public AbstractDocumentControllerT
{
public:
    RecordingDocumentControllerT(std::shared_ptr<RecordingLogT> aLog, QStringList aBookmarks)
        : fLog(std::move(aLog)), fBookmarks(std::move(aBookmarks))
    {
    }
    ~RecordingDocumentControllerT() override { fLog->destroyed = true; }

    bool DescribesDocument() const override { return fLog->describes; }

    void InsertMetafile(const QString &aBookmark, const QImage &aPicture) override
    {
        fLog->lastPicture = aPicture.size();
        fLog->pictures[aBookmark] = aPicture;
        record(QStringLiteral("InsertMetafile(%1,%2x%3)").arg(aBookmark).arg(aPicture.width()).arg(aPicture.height()));
    }
    void InsertPictureFile(const QString &aBookmark, const QString &aFile) override
    {
        record(QStringLiteral("InsertPictureFile(%1,%2)").arg(aBookmark, aFile));
    }
    void InsertPictureFileFrom(const QString &aFile, const QString &aBookmark) override
    {
        InsertPictureFile(aBookmark, aFile);
    }
    void InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag) override
    {
        record(QStringLiteral("InsertParagraph(%1,%2 regels,%3,%4)")
                   .arg(aBookmark)
                   .arg(aLines.size())
                   .arg(aLayout)
                   .arg(aFlag ? 1 : 0));
    }
    void SetBookmarkText(const QString &aBookmark, const QString &aText) override
    {
        fLog->texts[aBookmark] = aText;
        record(QStringLiteral("SetBookmarkText(%1=%2)").arg(aBookmark, aText));
    }
    void InsertTable(const QString &aBookmark, const ReportTableT &aTable, bool anAutoFit, int anAlignment) override
    {
        fLog->tables[aBookmark] = std::make_shared<StoredReportTableT>(aTable);
        QStringList eerste;
        for (int k = 0; k < aTable.getColumnCount() && aTable.getRowCount() > 0; ++k)
            eerste << aTable.getCellTexts(k, 0);
        record(QStringLiteral("InsertTable(%1,%2x%3,%4,%5,%6)")
                   .arg(aBookmark)
                   .arg(aTable.getRowCount())
                   .arg(aTable.getColumnCount())
                   .arg(anAutoFit ? 1 : 0)
                   .arg(anAlignment)
                   .arg(eerste.join(QLatin1Char('|'))));
    }
    void SetVariable(const QString &aName, const QVariant &aValue) override
    {
        record(QStringLiteral("SetVariable(%1=%2)").arg(aName, aValue.toString()));
    }
    void SetCheckBox(const QString &aName, bool aChecked) override
    {
        record(QStringLiteral("SetCheckBox(%1=%2)").arg(aName).arg(aChecked ? 1 : 0));
    }
    void UpdateFields() override { record(QStringLiteral("UpdateFields")); }
    void PasteIncomeExpenses() override { record(QStringLiteral("PasteIncomeExpenses")); }
    void SetOutputFile(const QString &aFile) override { record(QStringLiteral("SetOutputFile(%1)").arg(aFile)); }
    void Generate() override { record(QStringLiteral("Generate")); }
    void GeneratePdf() override { record(QStringLiteral("GeneratePdf")); }
    void Lock(const QString &aDocument) override { record(QStringLiteral("Lock(%1)").arg(aDocument)); }
    void UpdateTablesOfContents() override { record(QStringLiteral("UpdateTablesOfContents")); }
    bool Contains(const QString &aName) const override { return fBookmarks.contains(aName, Qt::CaseInsensitive); }
    void LockFields() override { record(QStringLiteral("LockFields")); }
    void SaveDescription() override { record(QStringLiteral("SaveDescription")); }

private:
    void record(const QString &aCall) { fLog->calls << aCall; }

    std::shared_ptr<RecordingLogT> fLog;
    QStringList fBookmarks;
};

// Opens recording documents; a template named in aFailing opens none.
class RecordingApplicationControllerT : public AbstractApplicationControllerT
{
public:
    RecordingApplicationControllerT(std::shared_ptr<RecordingLogT> aLog, QStringList aBookmarks,
                                    std::shared_ptr<bool> aDestroyed = {})
        : fLog(std::move(aLog)), fBookmarks(std::move(aBookmarks)), fDestroyed(std::move(aDestroyed))
    {
    }
    ~RecordingApplicationControllerT() override
    {
        if (fDestroyed)
            *fDestroyed = true;
    }
    std::unique_ptr<AbstractDocumentControllerT> OpenDocument(const QString &aTemplate) override
    {
        if (aTemplate.isEmpty())
            return nullptr;
        return std::make_unique<RecordingDocumentControllerT>(fLog, fBookmarks);
    }

private:
    std::shared_ptr<RecordingLogT> fLog;
    QStringList fBookmarks;
    std::shared_ptr<bool> fDestroyed;
};

} // namespace report_test
