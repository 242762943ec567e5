#include "tests/analysis/lenderrules/RegelDocumentSchrijver.h"

#include <QByteArray>
#include <zlib.h>

RegelDocumentSchrijverT &RegelDocumentSchrijverT::ruw(const QString &aNaam, const QString &aType,
                                                      const QString &aWaarde)
{
    fElementen << QStringLiteral("<%1 type=\"%2\" value=\"%3\" />").arg(aNaam, aType, aWaarde);
    return *this;
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::integer(const QString &aNaam, int aWaarde)
{
    return ruw(aNaam, QStringLiteral("3"), QString::number(aWaarde));
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::getal(const QString &aNaam, double aWaarde, bool aKomma)
{
    QString tekst = QString::number(aWaarde, 'g', 15);
    if (aKomma)
        tekst.replace(QLatin1Char('.'), QLatin1Char(','));
    return ruw(aNaam, QStringLiteral("5"), tekst);
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::ja(const QString &aNaam, bool aWaarde)
{
    return ruw(aNaam, QStringLiteral("11"), aWaarde ? QStringLiteral("True") : QStringLiteral("False"));
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::datum(const QString &aNaam, const QString &aTekst)
{
    return ruw(aNaam, QStringLiteral("7"), aTekst);
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::tekst(const QString &aNaam, const QString &aWaarde)
{
    return ruw(aNaam, QStringLiteral("256"), aWaarde);
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::leeg(const QString &aNaam, int aType)
{
    return ruw(aNaam, QString::number(aType), QString());
}

RegelDocumentSchrijverT &RegelDocumentSchrijverT::letterlijk(const QString &aTekst)
{
    fElementen << aTekst;
    return *this;
}

QString RegelDocumentSchrijverT::document() const
{
    return QStringLiteral("<?xml version=\"1.0\"?><VOZU_MZW>") + fElementen.join(QString()) +
           QStringLiteral("</VOZU_MZW>");
}

QString RegelDocumentSchrijverT::pak(const QString &aDocument)
{
    const QByteArray bytes = aDocument.toLatin1();
    uLongf lengte = compressBound(uLong(bytes.size()));
    QByteArray gepakt(int(lengte), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(gepakt.data()), &lengte, reinterpret_cast<const Bytef *>(bytes.constData()),
              uLong(bytes.size()), Z_BEST_COMPRESSION);
    gepakt.resize(int(lengte));
    return QString::fromLatin1(gepakt.toBase64());
}

QString sqlTekst(const QString &aTekst)
{
    QString tekst = aTekst;
    tekst.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + tekst + QLatin1Char('\'');
}
