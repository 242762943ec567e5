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
    // Errors/ErrorCount of the answer; -1 when ErrorCount is absent. An answer
    // that is no XML, without Errors or with a count that is no number also
    // gives -1 and makes Success false with Message "Exception in
    // TKPRResultaat.GetErrorCount: " and the reason.
    int ErrorCount();
    // The first Error text; empty when none.
    QString FirstError();
    // The texts of the Error children of Errors, in order. An answer that is
    // no XML or has no Errors gives nothing and makes Success false with
    // Message "Exception in TKPRResultaat.GetErrors: " and the reason.
    std::optional<QStringList> Errors();
    // (A result that failed already keeps its message: the readers never
    // replace the reason of the first failure.)

private:
    // The answer's document element, or the parse failure's text.
    QDomElement wortel(QDomDocument &aDoc, QString &aFout) const;
    void faal(const char *aLezer, const QString &aReden);

    bool fSuccess;
    QString fMessage;
    QString fData;
};
