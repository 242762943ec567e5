#include "products/controller/ModuleSelectie.h"

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/productdb/ProductDb.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QSet<int> ModuleSchakelaarsT::leesBestand(const QString &aPad)
{
    QSet<int> uit;
    if (!QFileInfo::exists(aPad))
        return uit;
    QSettings ini(aPad, QSettings::IniFormat);
    // The section is written "Module" but read in any case.
    QString sectie;
    for (const QString &groep : ini.childGroups())
        if (groep.compare(QLatin1String("Module"), Qt::CaseInsensitive) == 0) {
            sectie = groep;
            break;
        }
    if (sectie.isEmpty())
        return uit;
    ini.beginGroup(sectie);
    for (int nummer = 1; nummer <= kHoogsteNummer; ++nummer) {
        if (nummer == 6)
            continue;
        bool ok = false;
        const int waarde = ini.value(QString::number(nummer)).toString().trimmed().toInt(&ok);
        if (ok && waarde == 2)
            uit.insert(nummer);
    }
    ini.endGroup();
    return uit;
}

ModuleSchakelaarsT ModuleSchakelaarsT::lees(const QString &aMap)
{
    const QDir map(aMap);
    ModuleSchakelaarsT s;
    s.fGeldverstrekkersUit = leesBestand(map.filePath(QString::fromLatin1(kGeldverstrekkersBestand)));
    s.fVerzekeraarsUit = leesBestand(map.filePath(QString::fromLatin1(kVerzekeraarsBestand)));
    return s;
}

ModuleCatalogusT ModuleCatalogusT::lees(ProductDb &aDb)
{
    ModuleCatalogusT catalogus;
    TMaatschappijDB lezer(aDb);
    auto rs = lezer.OpenQuery(QStringLiteral(
        "SELECT GUID, Naam, DisplayNaam, "
        "EXISTS (SELECT 1 FROM Verzekering WHERE Verzekering.MaatschappijID = Maatschappij.GUID) "
        "OR EXISTS (SELECT 1 FROM Beleggingrekening WHERE Beleggingrekening.MaatschappijID = Maatschappij.GUID) "
        "AS verzekert FROM Maatschappij WHERE GUID > 0 AND GUID < 1000 ORDER BY GUID"));
    for (; !rs->Eof(); rs->Next()) {
        ModuleT m;
        m.nummer = rs->intValue(QStringLiteral("GUID"));
        m.naam = rs->textValue(QStringLiteral("DisplayNaam"));
        if (m.naam.trimmed().isEmpty())
            m.naam = rs->textValue(QStringLiteral("Naam"));
        m.verzekeraar = rs->boolValue(QStringLiteral("verzekert"));
        catalogus.fModules << m;
    }
    rs.reset();
    for (ModuleT &m : catalogus.fModules)
        m.geldverstrekker = lezer.isGeldverstrekker(m.nummer);
    return catalogus;
}

const ModuleCatalogusT::ModuleT *ModuleCatalogusT::zoek(int aNummer) const
{
    for (const ModuleT &m : fModules)
        if (m.nummer == aNummer)
            return &m;
    return nullptr;
}
