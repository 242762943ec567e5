#pragma once

// How an intermediary's applications travel per lender: directly to the
// lender ("Rechtstreeks"), through a head office ("Via een HK", or "Via "
// and the name of one of the office's first four head offices), or chosen
// at each sending ("Later Kiezen"). The choices live in "CommMijTP.ini" in
// the installation's INI folder: six sections, each with one key "ids"
// listing lender numbers, each followed by a comma; a lender in none has
// "Later Kiezen". No widgets here: the program installs the window that
// shows the choices.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Where the handler's data come from.
struct CommunicatieKeuzeBronT
{
    // Every lender of the installation: number and display name (unique).
    // Only numbers below 1000 take part.
    std::function<QList<QPair<int, QString>>()> geldverstrekkers;
    // The displayNaam of each entry of the office's head-office list, in
    // list order.
    std::function<QStringList()> hoofdkantoren;
    // The folder of "CommMijTP.ini".
    std::function<QString()> iniMap;
};

class CommunicatieKeuzeHandlerT
{
public:
    static inline const QString kRechtstreeks = QStringLiteral("Rechtstreeks");
    static inline const QString kViaEenHK = QStringLiteral("Via een HK");
    static inline const QString kLaterKiezen = QStringLiteral("Later Kiezen");
    static inline const QString kBestand = QStringLiteral("CommMijTP.ini");
    // The sections in the order they are read (a later one overrides).
    static const QStringList &Secties();

    // One lender in dictionary (display name) order.
    struct RijT
    {
        QString naam;
        QString nummer;
        QString keuze;
    };

    // The shared handler, made on first use from the installed sources.
    static CommunicatieKeuzeHandlerT &Instance();
    static void Installeer(CommunicatieKeuzeBronT aBron);
    // The window: shows the handler's rows, true after "OK".
    using VensterT = std::function<bool(CommunicatieKeuzeHandlerT &aHandler)>;
    static void InstalleerVenster(VensterT aVenster);
    // Forgets the shared handler (the office changed its head offices).
    static void Vergeet();

    explicit CommunicatieKeuzeHandlerT(const CommunicatieKeuzeBronT &aBron);

    // The window; after "OK" the file is written (a file that cannot be
    // written is said to the adviser; the choices then hold for this run),
    // after "Annuleren" the choices are put back as they were.
    void ShowKeuze();

    bool ViaFunder(const QString &aNummer) const;
    bool ViaHoofdkantoor(const QString &aNummer) const;
    // The head office of a "Via <name>" choice; empty otherwise.
    QString GetHoofdkantoorNaam(const QString &aNummer) const;
    // No head office prescribes a lender's channel in this system.
    bool IsVoorgeschrevenViaHoofdkantoor(const QString &) const { return false; }
    bool IsVoorgeschrevenViaFunder(const QString &) const { return false; }

    // A click: aKeuze becomes the lender's choice at once.
    void SelectKeuze(const QString &aNummer, const QString &aKeuze);
    // Writes all six sections (empty lists included); false when the file
    // cannot be written (logged).
    bool SaveKeuze() const;

    QString Keuze(const QString &aNummer) const;
    QList<RijT> Rijen() const;
    // The four head-office choice texts; empty for a missing or unnamed entry.
    const QStringList &HoofdkantoorKeuzes() const { return fHKKeuzes; }
    // The non-empty ones.
    QStringList GenoemdeHoofdkantoorKeuzes() const;
    QString Bestand() const;

private:
    void lees();
    QString naamVan(const QString &aNummer) const;

    QString fMap;
    QStringList fHKKeuzes;
    QStringList fHKNamen;
    // display name -> lender number; display name -> choice.
    QMap<QString, QString> fGeldverstrekkers;
    QMap<QString, QString> fKeuzes;
};
