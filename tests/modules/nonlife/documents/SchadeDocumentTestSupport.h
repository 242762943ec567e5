#pragma once

// A non-life calculation as an adviser leaves it, the generator's services
// on folders of the test's own, and the written document read back as its
// paragraphs' texts.

#include "core/base/Dates.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/documents/SchadeOverzichtReportGenerator.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <zip.h>

namespace schade_doc_test {

inline double dag(int aJaar, int aMaand, int aDag)
{
    return DateFromQDate(QDate(aJaar, aMaand, aDag));
}

// Piet de Vries at his own address, a single household; the covers, the
// payment and the package are the case's.
inline void vulClient(SchadeDataT &s)
{
    PersoonsGegevensFieldT &c = s.Algemeen.getAnalyseAlgemeen().ClientGegevens;
    c.Voornaam.setValue(QStringLiteral("Piet"));
    c.Voorvoegsel.setValue(QStringLiteral("de"));
    c.Achternaam.setValue(QStringLiteral("Vries"));
    c.Straat.setValue(QStringLiteral("Dorpsstraat"));
    c.Huisnummer.setValue(QStringLiteral("12"));
    c.Huisnummertoevoeging.setValue(QStringLiteral("a"));
    c.Postcode.setValue(QStringLiteral("3511 AB"));
    c.Plaats.setValue(QStringLiteral("Utrecht"));
    c.GeboorteDatum.setValue(dag(1980, 5, 17));
    c.Geslacht.setValue(0);
    SchadeAllBasisDataT &b = s.SchadeAllBasis.getSchadeAllBasis();
    b.OnderpandPostcode.setValue(QStringLiteral("3511 AB"));
    b.Straat.setValue(QStringLiteral("Dorpsstraat"));
    b.Huisnummer.setValue(QStringLiteral("12"));
    b.Huisnummertoe.setValue(QStringLiteral("a"));
    b.Plaats.setValue(QStringLiteral("Utrecht"));
    b.BouwJaarHuis.setValue(1975);
    s.HypotheekId.setValue(QStringLiteral("SCH-1"));
}

// The paragraphs of a part (w:p), each its w:t texts joined.
inline QStringList alineas(const QByteArray &aXml)
{
    QStringList regels;
    QXmlStreamReader lezer(aXml);
    QString regel;
    bool inAlinea = false;
    while (!lezer.atEnd()) {
        const auto soort = lezer.readNext();
        if (soort == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:p")) {
            inAlinea = true;
            regel.clear();
        } else if (soort == QXmlStreamReader::EndElement && lezer.qualifiedName() == QLatin1String("w:p")) {
            regels << regel;
            inAlinea = false;
        } else if (inAlinea && soort == QXmlStreamReader::StartElement && lezer.qualifiedName() == QLatin1String("w:t")) {
            regel += lezer.readElementText().replace(QChar(0x00A0), QLatin1Char(' '));
        }
    }
    return regels;
}

inline QByteArray zipDeel(const QString &aBestand, const char *aDeel)
{
    int fout = 0;
    zip_t *zip = zip_open(aBestand.toLocal8Bit().constData(), ZIP_RDONLY, &fout);
    if (!zip)
        return {};
    QByteArray inhoud;
    zip_stat_t info;
    if (zip_stat(zip, aDeel, 0, &info) == 0) {
        inhoud.resize(qsizetype(info.size));
        zip_file_t *f = zip_fopen(zip, aDeel, 0);
        if (!f || zip_fread(f, inhoud.data(), info.size) != zip_int64_t(info.size))
            inhoud.clear();
        if (f)
            zip_fclose(f);
    }
    zip_close(zip);
    return inhoud;
}

inline QStringList zipNamen(const QString &aBestand)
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

// A logo picture file in the folder.
inline void schrijfLogo(const QString &aMap, const QString &aNaam, Qt::GlobalColor aKleur)
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(aKleur);
    logo.save(QDir(aMap).filePath(aNaam), "BMP");
}

// The generator's services on the test's folders; the messages are kept.
struct GeneratorOmgevingT
{
    QTemporaryDir map;
    QStringList meldingen;
    KantoorDataT *kantoor = nullptr;

    QString layoutMap() const { return map.filePath(QStringLiteral("layout")); }
    QString sjabloonMap() const { return map.filePath(QStringLiteral("template")); }

    GeneratorOmgevingT()
    {
        QDir().mkpath(layoutMap());
        QDir().mkpath(sjabloonMap());
    }

    SchadeGeneratorDienstenT diensten()
    {
        SchadeGeneratorDienstenT d;
        d.layoutSpecialMap = [this] { return layoutMap(); };
        d.kantoor = [this] { return kantoor; };
        d.melding = [this](const QString &aTekst) { meldingen << aTekst; };
        return d;
    }
};

} // namespace schade_doc_test
