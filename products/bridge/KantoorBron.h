#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// What product modules read of the adviser's office: the office record, its
// commission entries and the installation's data folder. The office database
// sits above the product layer, so the program's start-up installs a source
// over it (SetKantoorBron); until then, and in tests that install none, there
// is no office and no entry.

struct KantoorGebruikerT
{
    QString inlognaam;
    QString naam; // the display name
};

struct KantoorGegevensT
{
    QString bedrijfsnaam;
    QString straatnaam;
    QString huisnummer;
    QString huisnummertoevoeging;
    QString postcode;
    QString plaatsnaam;
    QString telefoon;
    QString SERNummer;
    std::vector<KantoorGebruikerT> gebruikers;

    // Street, number and addition joined by blanks (a blank only between two
    // filled parts).
    QString adresregel() const;
};

// The commission entry of one product code.
struct ProvisieGegevensT
{
    QString productCode;
    QString Basis{};
    QString Doorlopend{};
    // The commission kind: "Geen provisie", "Vast bedrag aan afsluit- en
    // doorlopende provisie", "Standaard provisie" or another text.
    QString Uitruil{};
    QString Keten{};
    // ProvisieFalconEnumerationT value 0..4.
    int Optie = 0;
};

class KantoorBronT
{
public:
    virtual ~KantoorBronT() = default;
    // The current office record; nothing when there is none.
    virtual std::optional<KantoorGegevensT> kantoor() = 0;
    // The entry of a product code (letter case ignored), read only: nothing
    // when the office has none.
    virtual std::optional<ProvisieGegevensT> provisie(const QString &aProductCode) = 0;
    // The entry of a product code; a missing one is created with the office's
    // defaults for that code and saved. Without an office: an entry with only
    // the code, stored nowhere.
    virtual ProvisieGegevensT provisieAanmaken(const QString &aProductCode) = 0;
    // The installation's data folder with a trailing "/"; empty when unknown.
    virtual QString dataMap() { return QString(); }
};

// The source in use (never null); without an installed one, a source without
// an office.
std::shared_ptr<KantoorBronT> GetKantoorBron();
// Installs the program's source (nullptr: none again).
void SetKantoorBron(std::shared_ptr<KantoorBronT> aBron);
