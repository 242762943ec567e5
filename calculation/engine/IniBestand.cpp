#include "calculation/engine/IniBestand.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cmath>

bool IniBestandT::laad(const QString &aBestand)
{
    fSecties.clear();
    QFile file(aBestand);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // Older installations wrote these files in Windows-1252; a text that is
    // not valid UTF-8 is read as Latin-1, which agrees for every key.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);
    laadTekst(text);
    return true;
}

void IniBestandT::laadTekst(const QString &aTekst)
{
    fSecties.clear();
    fSecties.push_back(Sectie{});
    QString text = aTekst;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (n == lines.size() - 1 && line.isEmpty())
            break; // the final line break
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            fSecties.push_back(Sectie{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        Regel regel;
        regel.ruw = line;
        const qsizetype is = line.indexOf(QLatin1Char('='));
        if (is > 0 && !trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('#'))) {
            regel.sleutel = line.left(is).trimmed();
            regel.waarde = line.mid(is + 1).trimmed();
        }
        fSecties.back().regels.push_back(regel);
    }
}

IniBestandT::Sectie *IniBestandT::zoek(const QString &aSectie)
{
    for (Sectie &sectie : fSecties)
        if (!sectie.naam.isEmpty() && sectie.naam.compare(aSectie, Qt::CaseInsensitive) == 0)
            return &sectie;
    return nullptr;
}

const IniBestandT::Sectie *IniBestandT::zoek(const QString &aSectie) const
{
    return const_cast<IniBestandT *>(this)->zoek(aSectie);
}

std::optional<QString> IniBestandT::lees(const QString &aSectie, const QString &aSleutel) const
{
    const Sectie *sectie = zoek(aSectie);
    if (!sectie)
        return std::nullopt;
    for (const Regel &regel : sectie->regels)
        if (!regel.sleutel.isEmpty() && regel.sleutel.compare(aSleutel, Qt::CaseInsensitive) == 0)
            return regel.waarde;
    return std::nullopt;
}

QStringList IniBestandT::sleutels(const QString &aSectie) const
{
    QStringList result;
    if (const Sectie *sectie = zoek(aSectie))
        for (const Regel &regel : sectie->regels)
            if (!regel.sleutel.isEmpty())
                result << regel.sleutel;
    return result;
}

QStringList IniBestandT::secties() const
{
    QStringList result;
    for (const Sectie &sectie : fSecties)
        if (!sectie.naam.isEmpty())
            result << sectie.naam;
    return result;
}

void IniBestandT::schrijf(const QString &aSectie, const QString &aSleutel, const QString &aWaarde)
{
    Sectie *sectie = zoek(aSectie);
    if (!sectie) {
        fSecties.push_back(Sectie{aSectie, {}});
        sectie = &fSecties.back();
    }
    for (Regel &regel : sectie->regels) {
        if (!regel.sleutel.isEmpty() && regel.sleutel.compare(aSleutel, Qt::CaseInsensitive) == 0) {
            regel.waarde = aWaarde;
            regel.ruw = regel.sleutel + QLatin1Char('=') + aWaarde;
            return;
        }
    }
    sectie->regels.push_back(Regel{aSleutel, aWaarde, aSleutel + QLatin1Char('=') + aWaarde});
}

void IniBestandT::verwijderSectie(const QString &aSectie)
{
    std::erase_if(fSecties, [&](const Sectie &sectie) {
        return !sectie.naam.isEmpty() && sectie.naam.compare(aSectie, Qt::CaseInsensitive) == 0;
    });
}

QString IniBestandT::tekst() const
{
    QString result;
    for (const Sectie &sectie : fSecties) {
        if (!sectie.naam.isEmpty())
            result += QLatin1Char('[') + sectie.naam + QStringLiteral("]\r\n");
        for (const Regel &regel : sectie.regels)
            result += regel.ruw + QStringLiteral("\r\n");
    }
    return result;
}

bool IniBestandT::bewaar(const QString &aBestand) const
{
    QSaveFile file(aBestand);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(tekst().toUtf8());
    return file.commit();
}

std::optional<double> leesIniGetal(const QString &aTekst)
{
    QString text = aTekst.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString schrijfIniGetal(double aWaarde)
{
    QString text = QString::number(aWaarde, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString zoekBestand(const QString &aMap, const QString &aNaam)
{
    if (aMap.isEmpty())
        return {};
    QDir dir(aMap);
    if (!dir.exists())
        return {};
    const QString exact = dir.filePath(aNaam);
    if (QFile::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(aNaam, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}
