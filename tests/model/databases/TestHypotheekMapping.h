#pragma once

// The mappings of the dossier and non-life databases read from the source
// tree with only the classes the program knows (so a module still being
// written cannot break a test), and a filler that gives every field of a
// tree a value. Used by the tests and the benchmark.

#include "core/enum/Enumeration.h"
#include "core/model/ModelEnumerationFields.h"
#include "core/model/ModelObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <utility>
#include <vector>

namespace hypotheek_test {

// One mapping: sections in order, each with its lines in order (names and
// keys as written; comparison without regard to case).
struct IniT
{
    struct SectieT
    {
        QString naam;
        std::vector<std::pair<QString, QString>> regels;
    };
    std::vector<SectieT> secties;

    SectieT *sectie(const QString &aNaam)
    {
        for (SectieT &s : secties)
            if (s.naam.compare(aNaam, Qt::CaseInsensitive) == 0)
                return &s;
        return nullptr;
    }
    SectieT &maakSectie(const QString &aNaam)
    {
        if (SectieT *s = sectie(aNaam))
            return *s;
        secties.push_back({aNaam, {}});
        return secties.back();
    }
    void lees(const QString &aBestand)
    {
        QFile file(aBestand);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream in(&file);
        SectieT *huidig = nullptr;
        while (!in.atEnd()) {
            const QString regel = in.readLine().trimmed();
            if (regel.isEmpty() || regel.startsWith(QLatin1Char(';')))
                continue;
            if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
                huidig = &maakSectie(regel.mid(1, regel.size() - 2).trimmed());
                continue;
            }
            const qsizetype is = regel.indexOf(QLatin1Char('='));
            if (!huidig || is < 0)
                continue;
            const QString sleutel = regel.left(is).trimmed();
            bool al = false;
            for (const auto &r : huidig->regels)
                al = al || r.first.compare(sleutel, Qt::CaseInsensitive) == 0;
            if (!al)
                huidig->regels.emplace_back(sleutel, regel.mid(is + 1).trimmed());
        }
    }
};

// The mapping texts as the program has them compiled in.
inline QString mappingMap()
{
    return QStringLiteral(":/mapping");
}

// The main text of a mapping and its fragments, as the program merges them.
inline IniT leesMapping(const QString &aNaam)
{
    IniT ini;
    ini.lees(mappingMap() + QLatin1Char('/') + aNaam + QStringLiteral(".ini"));
    const QDir delen(mappingMap() + QLatin1Char('/') + aNaam);
    for (const QString &naam : delen.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        ini.lees(delen.filePath(naam));
    return ini;
}

// The mapping as text, with only the stored classes the registry knows and,
// of those, only the lines of paths that exist.
inline QString mappingTekst(const QString &aNaam)
{
    IniT ini = leesMapping(aNaam);
    QString tekst;
    auto schrijf = [&](const IniT::SectieT &s) {
        tekst += QLatin1Char('[') + s.naam + QStringLiteral("]\r\n");
        for (const auto &r : s.regels)
            tekst += r.first + QLatin1Char('=') + r.second + QStringLiteral("\r\n");
    };
    for (const char *vast : {"DATABASE", "Connection Parameters", "Browse Mapping"})
        if (IniT::SectieT *s = ini.sectie(QString::fromLatin1(vast)))
            schrijf(*s);
    IniT::SectieT tabellen{QStringLiteral("Table names"), {}};
    std::vector<IniT::SectieT> klassen;
    if (IniT::SectieT *s = ini.sectie(QStringLiteral("Table names"))) {
        for (const auto &r : s->regels) {
            const auto voorbeeld = ClassRegistryT::getInstance().createObject(r.first);
            if (!voorbeeld)
                continue;
            tabellen.regels.push_back(r);
            IniT::SectieT klasse{r.first, {}};
            if (IniT::SectieT *velden = ini.sectie(r.first))
                for (const auto &v : velden->regels)
                    if (voorbeeld->getFieldForPath(v.first))
                        klasse.regels.push_back(v);
            klassen.push_back(klasse);
        }
    }
    schrijf(tabellen);
    for (const auto &k : klassen)
        schrijf(k);
    return tekst;
}

// Gives every simple field a distinct value and every list one item, lists
// down to aNiveaus deep; links stay unset.
class VullerT
{
public:
    void vul(DataObjectT &anObject, int aNiveaus) { vulSamengesteld(anObject.root(), aNiveaus); }

private:
    void vulEenvoudig(DataSimpleFieldT &aField)
    {
        ++fTeller;
        if (auto *enumeration = dynamic_cast<DataEnumerationFieldT *>(&aField)) {
            const EnumerationT &values = enumeration->getEnumeration();
            enumeration->setValue(values.valueForIndex(fTeller % values.count()));
        } else if (auto *boolean = dynamic_cast<DataBooleanFieldT *>(&aField)) {
            boolean->setValue(fTeller % 2 == 0);
        } else if (auto *integer = dynamic_cast<DataIntegerFieldT *>(&aField)) {
            integer->setValue(fTeller);
        } else if (auto *dateTime = dynamic_cast<DataDateTimeFieldT *>(&aField)) {
            dateTime->setValue(45000.0 + fTeller + 0.25);
        } else if (auto *date = dynamic_cast<DataDateFieldT *>(&aField)) {
            date->setValue(45000.0 + fTeller);
        } else if (auto *number = dynamic_cast<DataFloatFieldT *>(&aField)) {
            number->setValue(fTeller * 10.5);
        } else if (auto *text = dynamic_cast<DataStringFieldT *>(&aField)) {
            text->setValue(QStringLiteral("%1 %2").arg(aField.getName()).arg(fTeller));
        }
    }
    void vulSamengesteld(DataCompositeFieldT &aComposite, int aNiveaus)
    {
        for (int i = 0; i < aComposite.getFieldCount(); ++i) {
            DataFieldT &field = aComposite.getFields(i);
            if (auto *composite = dynamic_cast<DataCompositeFieldT *>(&field))
                vulSamengesteld(*composite, aNiveaus);
            else if (auto *list = dynamic_cast<DataArrayFieldT *>(&field)) {
                if (aNiveaus > 0)
                    vul(list->addNew(), aNiveaus - 1);
            } else if (auto *object = dynamic_cast<DataObjectFieldT *>(&field))
                vul(object->getObject(), aNiveaus);
            else if (auto *simple = dynamic_cast<DataSimpleFieldT *>(&field))
                vulEenvoudig(*simple);
        }
    }
    int fTeller = 0;
};

// The paths of every field that needs a column (composites entered).
inline void veldPaden(const DataCompositeFieldT &aComposite, QStringList &somePaden)
{
    for (int i = 0; i < aComposite.getFieldCount(); ++i) {
        const DataFieldT &field = aComposite.getFields(i);
        if (const auto *composite = dynamic_cast<const DataCompositeFieldT *>(&field))
            veldPaden(*composite, somePaden);
        else
            somePaden << field.getPath();
    }
}

} // namespace hypotheek_test
