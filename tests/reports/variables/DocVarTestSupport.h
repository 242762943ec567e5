#pragma once

// A report over the recording back end for the document-variable sets: the
// variables written reach the log as "SetVariable(name=text)", and the value
// of each name is kept with its type, so a test can tell a Boolean from text.

#include "tests/reports/framework/RecordingDocumentController.h"

#include "reports/framework/Report.h"

#include <QHash>

#include <memory>

namespace docvar_test {

class TypedRecordingControllerT : public report_test::RecordingDocumentControllerT
{
public:
    TypedRecordingControllerT(std::shared_ptr<report_test::RecordingLogT> aLog,
                              QStringList aBookmarks,
                              std::shared_ptr<QHash<QString, QVariant>> aValues)
        : RecordingDocumentControllerT(std::move(aLog), std::move(aBookmarks)),
          fValues(std::move(aValues))
    {
    }
    void SetVariable(const QString &aName, const QVariant &aValue) override
    {
        fValues->insert(aName, aValue);
        RecordingDocumentControllerT::SetVariable(aName, aValue);
    }

private:
    std::shared_ptr<QHash<QString, QVariant>> fValues;
};

// A report on a template with the given bookmarks (markers).
struct RecordedReportT
{
    explicit RecordedReportT(QStringList aBookmarks = {})
        : log(std::make_shared<report_test::RecordingLogT>()),
          values(std::make_shared<QHash<QString, QVariant>>()),
          report(std::make_unique<TypedRecordingControllerT>(log, std::move(aBookmarks), values))
    {
    }
    QStringList calls() const { return log->calls; }
    bool wrote(const QString &aName) const { return values->contains(aName); }
    QVariant value(const QString &aName) const { return values->value(aName); }

    std::shared_ptr<report_test::RecordingLogT> log;
    std::shared_ptr<QHash<QString, QVariant>> values;
    ReportT report;
};

} // namespace docvar_test
