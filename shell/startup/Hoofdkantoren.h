#pragma once

// The head offices the installation knows (table "HK" of the product
// database) and the office's choice of those it sends applications to. The
// choice is kept in the office record as "#" followed by every chosen
// module number and a "#" ("#3#12#").

#include <QList>
#include <QString>

#include <memory>

class QSqlDatabase;

struct HoofdkantoorDataT
{
    QString naam;      // "HKnaam"
    QString tarvonaam; // the name the workstation uses
    QString ipUrl;     // the server's address
    QString logo;      // full path of the logo file
    QString hkId;
    QString warehouseId;
    int moduleId = 0;  // 9999 when the table has 0
    bool gekozen = false;
};

class HoofdkantorenLijstT
{
public:
    // The program's list: built on first use from the program's product
    // database and office record, kept until forgotten.
    static HoofdkantorenLijstT &getInstance();
    // Thrown away after the choice was saved; the next use builds it again.
    static void vergeet();

    // The rows of aDatabase's table "HK" that are to be shown, by name, with
    // the choice aKeuze. A logo is looked for in aMaatschappijFolder + "HK/",
    // else the special layout folder's "logo.png" stands in. A database that
    // is not open gives an empty list.
    static std::unique_ptr<HoofdkantorenLijstT> lees(QSqlDatabase &aDatabase, const QString &aKeuze,
                                                     const QString &aMaatschappijFolder,
                                                     const QString &aSpecialFolder);

    int count() const { return int(fHoofdkantoren.size()); }
    const HoofdkantoorDataT &Hoofdkantoren(int anIndex) const { return fHoofdkantoren.at(anIndex); }
    // The first head office with that identifier; none when unknown.
    const HoofdkantoorDataT *find(const QString &aHkId) const;

    // Module aModuleId is a whole entry of the choice text.
    static bool isGekozen(const QString &aKeuze, int aModuleId);
    // The choice text of these module numbers in their order ("#" for none).
    static QString keuzeTekst(const QList<int> &someModules);

private:
    QList<HoofdkantoorDataT> fHoofdkantoren;
};
