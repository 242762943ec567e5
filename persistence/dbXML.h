#pragma once

#include "core/base/Types.h"

#include <QDomDocument>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// Typed-value records: a text column of the product database holding named,
// typed values as a compressed "<VOZU_MZW>" record.

// Base64 (standard alphabet), then zlib inflate (a zlib stream, or a raw
// deflate stream) in chunks of 16384 bytes; the bytes as 8-bit text. Text
// that is no Base64 or no compressed stream raises ETarvoError.
QString unpackRecordText(const QString &aText);

// One value of a record.
struct TmdbData
{
    QString name;
    int typeCode = 0;
    bool isNull = true;
    qint32 integerValue = 0;
    bool booleanValue = false;
    QString textValue;
    double doubleValue = 0.0;
    TDateTime dateTimeValue = 0.0;
};

class TdbXML
{
public:
    // Fills the items from a record text "<VOZU_MZW><Name "code" "value" /> ...</VOZU_MZW>".
    // A value that does not convert ends the parse: the message "Fout in
    // lezen VOZU-XML : ..." goes to the presenter; items read so far stay.
    void parse(const QString &aRecordText);

    // By name (upper-cased). Absent: invalid QVariant (Empty). Null: Empty
    // with aNullGivesEmpty, else the kind's zero (0 for numbers and
    // date-times, false, empty text).
    QVariant getValue(const QString &aName, bool aNullGivesEmpty) const;
    int count() const { return static_cast<int>(fItems.size()); }
    // Every value in document order (names as written).
    const std::vector<TmdbData> &items() const { return fItems; }
    const TmdbData *find(const QString &aName) const;

    // The message box of the shell; without one the message is logged.
    static void setMessagePresenter(std::function<void(const QString &)> aPresenter);

private:
    std::vector<TmdbData> fItems;
};

// Base of the HDN message writers: an XML document with a callback and the
// callback's user data.
class TXMLbase
{
public:
    using CallbackT = std::function<void(TXMLbase &aSender, QObject *aUserData)>;
    TXMLbase(QObject *anOwner, CallbackT aCallback, QObject *aUserData)
        : fOwner(anOwner), fCallback(std::move(aCallback)), fUserData(aUserData) {}
    virtual ~TXMLbase() = default;

    QDomDocument &document() { return fDocument; }
    const CallbackT &callback() const { return fCallback; }
    QObject *userData() const { return fUserData; }
    QObject *owner() const { return fOwner; }

private:
    QObject *fOwner;
    QDomDocument fDocument;
    CallbackT fCallback;
    QObject *fUserData;
};
