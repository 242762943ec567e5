#include "persistence/dbXML.h"

#include "core/base/Exceptions.h"
#include "core/base/Texts.h"
#include "core/model/DataValue.h"
#include "core/platform/Log.h"

#include <zlib.h>

namespace {

constexpr int kChunk = 16384;

// Inflates with the given window bits; false when the data is no such stream.
bool inflateAll(const QByteArray &anInput, int aWindowBits, QByteArray &anOutput)
{
    z_stream stream{};
    if (inflateInit2(&stream, aWindowBits) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(anInput.constData()));
    stream.avail_in = static_cast<uInt>(anInput.size());
    QByteArray chunk(kChunk, Qt::Uninitialized);
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            return false;
        }
        anOutput.append(chunk.constData(), kChunk - static_cast<int>(stream.avail_out));
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            return false; // the stream ends too early
        }
    }
    inflateEnd(&stream);
    return true;
}

std::function<void(const QString &)> &messagePresenter()
{
    static std::function<void(const QString &)> presenter;
    return presenter;
}

std::optional<bool> booleanWord(const QString &aText)
{
    const QString word = UpperCaseAscii(aText.trimmed());
    for (const char *yes : {"TRUE", "JA", "T", "J", "Y"})
        if (word == QLatin1String(yes))
            return true;
    for (const char *no : {"FALSE", "NEE", "F", "N"})
        if (word == QLatin1String(no))
            return false;
    bool ok = false;
    const int number = word.toInt(&ok);
    if (ok)
        return number != 0;
    return std::nullopt;
}

} // namespace

QString unpackRecordText(const QString &aText)
{
    const auto decoded = QByteArray::fromBase64Encoding(aText.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ETarvoError(QStringLiteral("Ongeldige Base64-tekst"));
    const QByteArray &packed = decoded.decoded;
    if (packed.isEmpty())
        return {};
    QByteArray output;
    if (!inflateAll(packed, MAX_WBITS, output)) {
        output.clear();
        if (!inflateAll(packed, -MAX_WBITS, output))
            throw ETarvoError(QStringLiteral("Ongeldige gecomprimeerde gegevens"));
    }
    return QString::fromLatin1(output);
}

void TdbXML::setMessagePresenter(std::function<void(const QString &)> aPresenter)
{
    messagePresenter() = std::move(aPresenter);
}

void TdbXML::parse(const QString &aRecordText)
{
    const QString open = QStringLiteral("<VOZU_MZW>");
    const int start = aRecordText.indexOf(open);
    const int end = aRecordText.indexOf(QStringLiteral("</VOZU_MZW>"));
    if (start < 0 || end < start)
        return;
    QString body = aRecordText.mid(start + open.size(), end - start - open.size()).trimmed();
    try {
        while (!body.isEmpty()) {
            const int lt = body.indexOf(QLatin1Char('<'));
            const int close = body.indexOf(QStringLiteral("/>"), lt + 1);
            if (lt < 0 || close < 0)
                throw ETarvoError(QStringLiteral("Onvolledig element: ") + body.left(40));
            const QString element = body.mid(lt + 1, close - lt - 1).trimmed();
            body = body.mid(close + 2).trimmed();
            if (element.isEmpty())
                continue;
            const int blank = element.indexOf(QLatin1Char(' '));
            const QString name = blank < 0 ? element : element.left(blank);
            // The first quoted value is the type code, the second the value.
            QStringList quoted;
            int at = blank;
            while (at >= 0 && quoted.size() < 2) {
                const int q1 = element.indexOf(QLatin1Char('"'), at + 1);
                const int q2 = q1 < 0 ? -1 : element.indexOf(QLatin1Char('"'), q1 + 1);
                if (q2 < 0)
                    break;
                quoted << element.mid(q1 + 1, q2 - q1 - 1);
                at = q2;
            }
            if (quoted.size() < 2)
                throw ETarvoError(QStringLiteral("Ontbrekend aanhalingsteken in ") + name);
            TmdbData item;
            item.name = name;
            bool ok = false;
            item.typeCode = quoted[0].toInt(&ok);
            if (!ok)
                throw ETarvoError(QStringLiteral("'%1' is geen geldig type").arg(quoted[0]));
            const QString value = quoted[1];
            item.isNull = value.isEmpty();
            if (!item.isNull) {
                switch (item.typeCode) {
                case 2:
                case 3:
                    item.integerValue = value.trimmed().toInt(&ok);
                    if (!ok)
                        throw EConvertError(QStringLiteral("'%1' is geen geldig geheel getal").arg(value));
                    break;
                case 5: {
                    QString number = value.trimmed();
                    number.replace(QLatin1Char(','), QLatin1Char('.'));
                    item.doubleValue = number.toDouble(&ok);
                    if (!ok)
                        throw EConvertError(QStringLiteral("'%1' is geen geldig getal").arg(value));
                    break;
                }
                case 7: {
                    const auto moment = DataValueT::fromText(value.trimmed()).toDateTime();
                    if (!moment)
                        throw EConvertError(QStringLiteral("'%1' is geen geldige datum en tijd").arg(value));
                    item.dateTimeValue = *moment;
                    break;
                }
                case 11: {
                    const auto flag = booleanWord(value);
                    if (!flag)
                        throw EConvertError(QStringLiteral("'%1' is geen geldige booleaanse waarde").arg(value));
                    item.booleanValue = *flag;
                    break;
                }
                default:
                    item.textValue = value;
                    break;
                }
            }
            fItems.push_back(item);
        }
    } catch (const ETarvoError &error) {
        const QString message = QStringLiteral("Fout in lezen VOZU-XML: ") + error.message();
        if (messagePresenter())
            messagePresenter()(message);
        else
            TDebug::Log(message, QStringLiteral("TdbXML.parse"));
    }
}

const TmdbData *TdbXML::find(const QString &aName) const
{
    const QString key = UpperCaseAscii(aName);
    for (const auto &item : fItems)
        if (UpperCaseAscii(item.name) == key)
            return &item;
    return nullptr;
}

QVariant TdbXML::getValue(const QString &aName, bool aNullGivesEmpty) const
{
    const TmdbData *item = find(aName);
    if (!item)
        return {};
    const int code = item->typeCode;
    if (item->isNull) {
        if (aNullGivesEmpty)
            return {};
        if (code == 2 || code == 3 || code == 5 || code == 7)
            return 0;
        if (code == 11)
            return false;
        return QString();
    }
    switch (code) {
    case 2:
    case 3: return item->integerValue;
    case 5: return item->doubleValue;
    case 7: return item->dateTimeValue;
    case 11: return item->booleanValue;
    default: return item->textValue;
    }
}
