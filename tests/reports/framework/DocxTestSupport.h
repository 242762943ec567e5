#pragma once

// Reading a written Word document back the way any other program would:
// the zip file opened with libzip, a part's text taken out, and its XML
// parsed with namespace processing (an unbound prefix is an error).

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace docx_test {

// The part's bytes; empty when the file or the part is missing.
inline QByteArray deel(const QString &aBestand, const QString &aDeel)
{
    int fout = 0;
    zip_t *zip = zip_open(aBestand.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return {};
    QByteArray inhoud;
    zip_stat_t info;
    if (zip_stat(zip, aDeel.toUtf8().constData(), 0, &info) == 0) {
        inhoud.resize(qsizetype(info.size));
        zip_file_t *bestand = zip_fopen(zip, aDeel.toUtf8().constData(), 0);
        if (!bestand || zip_fread(bestand, inhoud.data(), info.size) != zip_int64_t(info.size))
            inhoud.clear();
        if (bestand)
            zip_fclose(bestand);
    }
    zip_close(zip);
    return inhoud;
}

inline QStringList namen(const QString &aBestand)
{
    QStringList namen;
    int fout = 0;
    zip_t *zip = zip_open(aBestand.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return namen;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        namen << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_close(zip);
    return namen;
}

// Empty when the XML is well formed with every prefix bound, else the
// reader's complaint.
inline QString xmlFout(const QByteArray &aXml)
{
    QXmlStreamReader lezer(aXml);
    lezer.setNamespaceProcessing(true);
    while (!lezer.atEnd())
        lezer.readNext();
    return lezer.hasError() ? lezer.errorString() + QStringLiteral(" op regel ") + QString::number(lezer.lineNumber())
                            : QString();
}

// The texts of the part's w:t elements, joined.
inline QString tekst(const QByteArray &aXml)
{
    QXmlStreamReader lezer(aXml);
    QString tekst;
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:t"))
            tekst += lezer.readElementText();
    return tekst;
}

inline int aantal(const QByteArray &aXml, const QString &aElement)
{
    QXmlStreamReader lezer(aXml);
    int n = 0;
    while (!lezer.atEnd())
        n += lezer.readNext() == QXmlStreamReader::StartElement && lezer.qualifiedName() == aElement;
    return n;
}

} // namespace docx_test
