#include "products/productdb/ProductDbBron.h"

#include "products/productdb/ProductDbError.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <zlib.h>

namespace {

const QString kVozu = QStringLiteral("VOZU('");
constexpr int kAantalBanden = 12;
constexpr double kOpenBovengrens = 999999999;

QString sqlTekst(const QString &aTekst)
{
    QString tekst = aTekst;
    tekst.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + tekst + QLatin1Char('\'');
}

QString xmlTekst(const QString &aTekst)
{
    return aTekst.toHtmlEscaped();
}

QString getal(double aWaarde)
{
    return QString::number(aWaarde, 'g', 15);
}

[[noreturn]] void fout(int aRegel, const QString &aReden)
{
    throw ProductDbError(QStringLiteral("De woonquotetabellen van de productdatabase zijn onleesbaar (regel %1): %2")
                             .arg(aRegel)
                             .arg(aReden));
}

double leesGetal(const QString &aTekst, int aRegel)
{
    bool ok = false;
    const double waarde = aTekst.toDouble(&ok);
    if (!ok)
        fout(aRegel, QStringLiteral("\"%1\" is geen getal").arg(aTekst));
    return waarde;
}

// One table of the text while it is read.
struct TabelT
{
    QString naam;
    QList<int> maatschappijen;
    QString jaar;
    QString bron;
    QString status;
    QList<double> grenzen;
    struct RijT
    {
        double vanaf = 0;
        QList<double> percentages;
        int regel = 0;
    };
    QList<RijT> rijen;
    int regel = 0;
};

void schrijfTabel(const TabelT &aTabel, QString &aSql)
{
    if (aTabel.grenzen.size() != kAantalBanden + 1)
        fout(aTabel.regel, QStringLiteral("tabel %1 heeft geen 13 rentegrenzen").arg(aTabel.naam));
    if (aTabel.maatschappijen.isEmpty())
        fout(aTabel.regel, QStringLiteral("tabel %1 noemt geen geldverstrekker").arg(aTabel.naam));
    // Every row names the year and the source of its figures.
    if (aTabel.jaar.isEmpty() || aTabel.bron.isEmpty())
        fout(aTabel.regel, QStringLiteral("tabel %1 noemt geen jaar of bron").arg(aTabel.naam));
    for (int r = 0; r < aTabel.rijen.size(); ++r) {
        const TabelT::RijT &rij = aTabel.rijen[r];
        if (r > 0 && rij.vanaf <= aTabel.rijen[r - 1].vanaf)
            fout(rij.regel, QStringLiteral("de inkomens lopen niet op"));
        const double tot = r + 1 < aTabel.rijen.size() ? aTabel.rijen[r + 1].vanaf : kOpenBovengrens;
        for (int b = 0; b < kAantalBanden; ++b) {
            const QString document =
                QStringLiteral("<?xml version=\"1.0\"?><VOZU_MZW>"
                               "<MinBedrag type=\"5\" value=\"%1\" /><MaxBedrag type=\"5\" value=\"%2\" />"
                               "<Percentage type=\"5\" value=\"%3\" /><GrensMin type=\"5\" value=\"%4\" />"
                               "<GrensMax type=\"5\" value=\"%5\" /><Jaar type=\"3\" value=\"%6\" />"
                               "<Bron type=\"256\" value=\"%7\" /></VOZU_MZW>")
                    .arg(getal(rij.vanaf), getal(tot), getal(rij.percentages[b]), getal(aTabel.grenzen[b]),
                         getal(aTabel.grenzen[b + 1]), aTabel.jaar,
                         xmlTekst(aTabel.bron + QStringLiteral("; ") + aTabel.status));
            const QString waarde = sqlTekst(ProductDbBronT::pak(document));
            for (int mij : aTabel.maatschappijen)
                aSql += QStringLiteral("INSERT INTO %1 VALUES (%2, %3);\n").arg(aTabel.naam).arg(mij).arg(waarde);
        }
    }
}

} // namespace

namespace {

// One compressor for all documents of a build. A fresh one per document
// (compress2) allocates and clears some 270 KB each time; with thousands of
// documents that heap churn made every database build take seconds. The
// output is the same: the same level and defaults, reset between documents.
class DocumentPakkerT
{
public:
    DocumentPakkerT() { fKlaar = deflateInit(&fStroom, Z_BEST_COMPRESSION) == Z_OK; }
    ~DocumentPakkerT()
    {
        if (fKlaar)
            deflateEnd(&fStroom);
    }
    DocumentPakkerT(const DocumentPakkerT &) = delete;
    DocumentPakkerT &operator=(const DocumentPakkerT &) = delete;

    std::optional<QByteArray> pak(const QByteArray &aBytes)
    {
        if (!fKlaar || deflateReset(&fStroom) != Z_OK)
            return std::nullopt;
        QByteArray gepakt(int(deflateBound(&fStroom, uLong(aBytes.size()))), Qt::Uninitialized);
        fStroom.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(aBytes.constData()));
        fStroom.avail_in = uInt(aBytes.size());
        fStroom.next_out = reinterpret_cast<Bytef *>(gepakt.data());
        fStroom.avail_out = uInt(gepakt.size());
        if (deflate(&fStroom, Z_FINISH) != Z_STREAM_END)
            return std::nullopt;
        gepakt.resize(int(fStroom.total_out));
        return gepakt;
    }

private:
    z_stream fStroom{};
    bool fKlaar = false;
};

} // namespace

QString ProductDbBronT::pak(const QString &aDocument)
{
    thread_local DocumentPakkerT pakker;
    const std::optional<QByteArray> gepakt = pakker.pak(aDocument.toLatin1());
    if (!gepakt)
        throw ProductDbError(QStringLiteral("Een regeldocument van de productdatabase kon niet worden ingepakt."));
    return QString::fromLatin1(gepakt->toBase64());
}

QString ProductDbBronT::pakDocumenten(const QString &aSql)
{
    QString uit;
    uit.reserve(aSql.size());
    int vanaf = 0;
    for (int start = aSql.indexOf(kVozu); start >= 0; start = aSql.indexOf(kVozu, vanaf)) {
        uit += QStringView(aSql).mid(vanaf, start - vanaf);
        // The literal runs to the first quote that is not doubled; then ")".
        QString document;
        int i = start + kVozu.size();
        for (;; ++i) {
            if (i >= aSql.size())
                throw ProductDbError(QStringLiteral("Een VOZU-document van de productdatabase is niet afgesloten."));
            if (aSql[i] == QLatin1Char('\'')) {
                if (i + 1 < aSql.size() && aSql[i + 1] == QLatin1Char('\'')) {
                    document += QLatin1Char('\'');
                    ++i;
                    continue;
                }
                break;
            }
            document += aSql[i];
        }
        if (i + 1 >= aSql.size() || aSql[i + 1] != QLatin1Char(')'))
            throw ProductDbError(QStringLiteral("Een VOZU-document van de productdatabase is niet afgesloten."));
        uit += sqlTekst(pak(document));
        vanaf = i + 2;
    }
    uit += QStringView(aSql).mid(vanaf);
    return uit;
}

QString ProductDbBronT::woonquoteSql(const QString &aTabellen)
{
    QString sql;
    std::optional<TabelT> tabel;
    const QStringList regels = aTabellen.split(QLatin1Char('\n'));
    for (int n = 0; n < regels.size(); ++n) {
        const int regelNr = n + 1;
        const QString regel = regels[n].trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const QStringList delen = regel.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString sleutel = delen.first();
        const QString rest = regel.mid(sleutel.size()).trimmed();
        if (sleutel == QLatin1String("tabel")) {
            if (tabel)
                schrijfTabel(*tabel, sql);
            tabel.emplace();
            tabel->regel = regelNr;
            if (delen.size() < 2)
                fout(regelNr, QStringLiteral("tabel zonder naam"));
            tabel->naam = delen[1];
            for (int i = 2; i < delen.size(); ++i)
                tabel->maatschappijen << int(leesGetal(delen[i], regelNr));
            continue;
        }
        if (!tabel)
            fout(regelNr, QStringLiteral("gegevens voor de eerste tabel"));
        if (sleutel == QLatin1String("jaar")) {
            tabel->jaar = QString::number(int(leesGetal(rest, regelNr)));
        } else if (sleutel == QLatin1String("bron")) {
            tabel->bron = rest;
        } else if (sleutel == QLatin1String("status")) {
            tabel->status = rest;
        } else if (sleutel == QLatin1String("renteband")) {
            tabel->grenzen.clear();
            for (int i = 1; i < delen.size(); ++i)
                tabel->grenzen << leesGetal(delen[i], regelNr);
        } else {
            if (delen.size() != kAantalBanden + 1)
                fout(regelNr, QStringLiteral("een inkomensrij heeft 12 percentages"));
            TabelT::RijT rij;
            rij.regel = regelNr;
            rij.vanaf = leesGetal(delen[0], regelNr);
            for (int i = 1; i < delen.size(); ++i)
                rij.percentages << leesGetal(delen[i], regelNr);
            tabel->rijen << rij;
        }
    }
    if (tabel)
        schrijfTabel(*tabel, sql);
    return sql;
}

QString ProductDbBronT::bouwSql(const QString &aSql, const QString &aWoonquoteTabellen)
{
    return pakDocumenten(aSql) + QStringLiteral("\n") + woonquoteSql(aWoonquoteTabellen);
}
