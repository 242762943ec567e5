#pragma once

// The local postcode database: street, town and telephone area code of a
// postcode, the house-number series it covers and its province. A read-only
// SQLite file in the data folder ("info.db"), built on first use from the SQL
// text the program ships, and rebuilt when a program update ships another.
// The program only reads it; a national table with the same tables and
// columns replaces the shipped sample without code changes.
//
// The postcode reaches SQL only as a bound parameter. Without the file every
// lookup finds nothing; a damaged file raises ETarvoError to the caller.

#include <QList>
#include <QString>

#include <optional>

struct PostcodeAdresT
{
    QString straat;
    QString plaats;
    QString netnummer;
};

// The place a postcode's four digits belong to.
struct PlaatsBijCijfersT
{
    QString plaats;
    QString netnummer;
    // The range was not checked against the national postcode data.
    bool schatting = false;
};

struct HuisnummerReeksT
{
    int van = 0;
    int tm = 0;
    int reeksIndicatie = 0; // 0 odd numbers, any other value even numbers

    bool oneven() const { return reeksIndicatie == 0; }
};

class PostcodeDatabaseT
{
public:
    static constexpr const char *kFileName = "info.db";

    // The shipped SQL text.
    static QString shippedSql();
    // The path of the database in aDataFolder, built there from the shipped
    // text when it is missing or was built from another one. Throws
    // ETarvoError when it cannot be made.
    static QString install(const QString &aDataFolder);

    // The file the lookups read: the one given to setPath, else the one in
    // the data folder, installed there on first use.
    static QString path();
    // Points the lookups at another file (an empty text: back to the data
    // folder's); returns the file given before.
    static QString setPath(const QString &aPath);
    // Whether the file the lookups read is there.
    static bool aanwezig();

    // The distinct street, town and area code of a postcode (four digits and
    // two letters, spaces left out; letters in any case).
    static QList<PostcodeAdresT> adressen(const QString &aPostcode);
    // The house-number series of a postcode, in table order.
    static QList<HuisnummerReeksT> reeksen(const QString &aPostcode);
    // The place of a postcode's four digits (four digits and two letters,
    // or the four digits alone), from the ranges of digits per place that
    // the shipped file holds beside its few whole postcodes; none when no
    // range holds the digits or the file has no such table (a national
    // table of whole postcodes needs none).
    static std::optional<PlaatsBijCijfersT> plaatsBijCijfers(const QString &aPostcode);
    // The province numbers (Provincie.ProvID) of a postcode's rows.
    static QList<int> provincies(const QString &aPostcode);
};

// The province of a postcode as the lender rules number them (1 Amsterdam,
// 2 The Hague, 3 Drenthe ... 16 Zuid-Holland without Rotterdam and The
// Hague; see the table in the .cpp), from the last of its rows; 0 when the
// postcode, its row or the database is missing, or the file cannot be read
// (logged).
int getProvincieVanPostcode(const QString &aPostcode);

// Points the lookups at a file while it lives (tests).
class ScopedPostcodeDatabaseT
{
public:
    explicit ScopedPostcodeDatabaseT(const QString &aPath)
        : fVorige(PostcodeDatabaseT::setPath(aPath))
    {
    }
    ~ScopedPostcodeDatabaseT() { PostcodeDatabaseT::setPath(fVorige); }
    ScopedPostcodeDatabaseT(const ScopedPostcodeDatabaseT &) = delete;
    ScopedPostcodeDatabaseT &operator=(const ScopedPostcodeDatabaseT &) = delete;

private:
    QString fVorige;
};
