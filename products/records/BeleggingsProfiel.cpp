#include "products/records/BeleggingsProfiel.h"

#include "core/platform/MiscClasses.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace {

using VeldSoortT = productdb::TControllerDB::VeldSoort;

// The column prefixes of the eight possible profiles; a profile's number is
// its place here, counted from 1.
constexpr const char *kProfielPrefixen[] = {"ZeerDefensief",     "Defensief", "GematigdDefensief", "Neutraal",
                                            "GematigdOffensief", "Offensief", "ZeerOffensief",     "ExtreemOffensief"};

// Reads the columns of one row after another, as the product reader's callers
// always did, but without raising: a column the query lacks is reported once
// per load and reads empty; once a required column of the row read NULL,
// the rest of the row reads empty.
class KolomLezerT
{
public:
    explicit KolomLezerT(productdb::TControllerDB &aReader) : fReader(aReader) {}

    void naarRij(RecordsetT &aRij)
    {
        fRij = &aRij;
        fRestLeeg = false;
    }

    QString tekst(const QString &aKolom, bool aVerplicht = false)
    {
        return lees(VeldSoortT::Tekst, aKolom, aVerplicht, QString()).toString();
    }
    int geheel(const QString &aKolom, bool aVerplicht = false)
    {
        return lees(VeldSoortT::Integer, aKolom, aVerplicht, 0).toInt();
    }
    bool waarheid(const QString &aKolom) { return lees(VeldSoortT::Boolean, aKolom, false, false).toBool(); }

private:
    QVariant lees(VeldSoortT aSoort, const QString &aKolom, bool aVerplicht, const QVariant &aLeeg)
    {
        if (fRestLeeg)
            return aLeeg;
        if (!fRij->hasField(aKolom)) {
            if (!fGemeld.contains(aKolom.toLower())) {
                fGemeld.insert(aKolom.toLower());
                ShowTarvoMessage(QStringLiteral("Fieldnaam ") + aKolom + QStringLiteral(" niet gevonden in de query."));
            }
            return aLeeg;
        }
        QVariant waarde = aLeeg;
        fReader.GetFieldValue(aSoort, *fRij, aKolom, waarde, fRestLeeg, aVerplicht);
        return waarde.isNull() ? aLeeg : waarde;
    }

    productdb::TControllerDB &fReader;
    RecordsetT *fRij = nullptr;
    bool fRestLeeg = false;
    QSet<QString> fGemeld;
};

BeleggingsProfielVraagDataT leesVraag(KolomLezerT &aLezer)
{
    BeleggingsProfielVraagDataT vraag;
    vraag.Vraag = aLezer.tekst(QStringLiteral("Vraag"), true);
    vraag.RestVraag = aLezer.tekst(QStringLiteral("RestVraag"));
    vraag.VolledigeVraag = vraag.Vraag.trimmed() + QLatin1Char(' ') + vraag.RestVraag.trimmed();
    vraag.VraagNummer = aLezer.tekst(QStringLiteral("VraagNummer"), true);
    vraag.VraagGUID = aLezer.tekst(QStringLiteral("VraagGUID"), true);
    vraag.AntwoordType = std::max(1, aLezer.geheel(QStringLiteral("AntwoordType")));
    vraag.AntwoordVerplicht = aLezer.waarheid(QStringLiteral("AntwoordVerplicht"));
    vraag.HeeftRestVraag = !vraag.RestVraag.trimmed().isEmpty();
    return vraag;
}

void leesAntwoorden(productdb::TControllerDB &aReader, KolomLezerT &aLezer, BeleggingsProfielVraagDataT &aVraag)
{
    std::unique_ptr<RecordsetT> rijen = aReader.OpenQuery(
        QStringLiteral("SELECT * FROM BeleggingsProfielAntwoorden WHERE vraagGUID = ? ORDER BY Volgorde"),
        {aVraag.VraagGUID});
    for (; !rijen->Eof(); rijen->Next()) {
        aLezer.naarRij(*rijen);
        BeleggingsProfielAntwoordDataT antwoord;
        antwoord.Antwoord = aLezer.tekst(QStringLiteral("Antwoord"), true);
        antwoord.Volgorde = aLezer.geheel(QStringLiteral("Volgorde"));
        antwoord.Punten = aLezer.geheel(QStringLiteral("Punten"));
        antwoord.Letter = QChar(u'a' + aVraag.getAantalAntwoorden());
        aVraag.Antwoorden.push_back(std::move(antwoord));
    }
    aReader.CloseQuery(rijen);
}

} // namespace

bool BeleggingsProfielDataT::Load(const QString &aGUID) { return Load(aGUID, ProductDb::instance()); }

bool BeleggingsProfielDataT::Load(const QString &aGUID, ProductDb &aDb)
{
    clear();
    std::unique_ptr<productdb::TControllerDB> reader;
    try {
        reader = std::make_unique<productdb::TControllerDB>(QStringLiteral("RazIvazidevizodUZ"), true, aDb);
    } catch (const ProductDbError &) {
        ShowTarvoMessage(QStringLiteral(
            "De RazIvazidevizodUZ kon niet worden geopend om het beleggingsprofiel in te lezen."));
        return false;
    }
    try {
        KolomLezerT lezer(*reader);
        GUID = aGUID;
        std::unique_ptr<RecordsetT> definitie = reader->OpenQuery(
            QStringLiteral("SELECT * FROM BeleggingsProfielDefinitie WHERE GUID = ?"), {aGUID});
        if (!definitie->Eof()) {
            lezer.naarRij(*definitie);
            MaatschappijNaam = lezer.tekst(QStringLiteral("MaatschappijNaam"), true);
            MaatschappijID = lezer.geheel(QStringLiteral("MaatschappijID"), true);
            ScoreBerekening = lezer.geheel(QStringLiteral("ScoreBerekening"));
            Titel = lezer.tekst(QStringLiteral("Titel"), true);
            Logo = lezer.tekst(QStringLiteral("Logo"));
            ProfielGUID = lezer.tekst(QStringLiteral("ProfielGUID"));
            int nummer = 0;
            for (const char *prefix : kProfielPrefixen) {
                ++nummer;
                const QString kolom = QString::fromLatin1(prefix);
                const QString naam = lezer.tekst(kolom + QStringLiteral("Naam"));
                if (naam.isEmpty())
                    continue;
                const int min = lezer.geheel(kolom + QStringLiteral("Min"));
                const int max = lezer.geheel(kolom + QStringLiteral("Max"));
                Profielen.push_back({naam, std::min(min, max), std::max(min, max), nummer});
            }
        }
        reader->CloseQuery(definitie);

        std::unique_ptr<RecordsetT> vragen = reader->OpenQuery(
            QStringLiteral("SELECT * FROM BeleggingsProfielVragen WHERE profielGUID = ? ORDER BY Volgorde"),
            {ProfielGUID});
        for (; !vragen->Eof(); vragen->Next()) {
            lezer.naarRij(*vragen);
            Vragen.push_back(leesVraag(lezer));
        }
        reader->CloseQuery(vragen);
        for (BeleggingsProfielVraagDataT &vraag : Vragen)
            leesAntwoorden(*reader, lezer, vraag);
    } catch (const ProductDbError &error) {
        // A product database without these tables (or one that fails while
        // being read) gives no half-read questionnaire.
        clear();
        ShowTarvoMessage(error.message());
        return false;
    }
    return true;
}

int BeleggingsProfielDataT::getProfielNummer(const QString &aNaam) const
{
    for (const BeleggingsProfielT &profiel : Profielen)
        if (profiel.Naam == aNaam)
            return profiel.ProfielNummer;
    return 0;
}

void BeleggingsProfielDataT::clear()
{
    *this = BeleggingsProfielDataT();
}
