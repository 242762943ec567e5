#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <optional>

// The answer of one call of the universal calculation service. Data is the
// service's answer text: an envelope whose `UWSResult` element holds the
// result document and whose `Errors` element holds `ErrorCount` and the
// `Error` entries.
class TKPRResultaat
{
public:
    TKPRResultaat(bool aSuccess, QString aMessage, QString aData = QString());

    bool Success() const { return fSuccess; }
    QString Message() const { return fMessage; }
    QString Data() const { return fData; }

    // The first child element of the answer's UWSResult as a document of its
    // own; nothing when there is none. An answer that is no XML makes
    // Success false with Message "Exception in TKPRResultaat.GetAsXML: " and
    // the reader's reason.
    std::optional<QDomDocument> AsXML();
    // Errors/ErrorCount; -1 when absent or unreadable.
    int ErrorCount() const;
    // The first Error text; empty when none.
    QString FirstError() const;
    QStringList Errors() const;

private:
    std::optional<QDomDocument> envelop() const;

    bool fSuccess;
    QString fMessage;
    QString fData;
};
