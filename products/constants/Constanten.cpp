#include "products/constants/Constanten.h"

#include "core/platform/Log.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <QMutexLocker>
#include <algorithm>
#include <initializer_list>

using productdb::TControllerDB;

namespace {

bool heeftId(std::initializer_list<int> anIds, int anId)
{
    return std::find(anIds.begin(), anIds.end(), anId) != anIds.end();
}

bool heeftCode(std::initializer_list<const char *> aCodes, const QString &aCode)
{
    for (const char *code : aCodes)
        if (aCode == QLatin1String(code))
            return true;
    return false;
}

bool tussen(int anId, int aVan, int aTot)
{
    return anId >= aVan && anId <= aTot;
}

} // namespace

ConstantenT &ConstantenT::Instance()
{
    static ConstantenT theInstance(ProductDb::instance());
    return theInstance;
}

ConstantenT::ConstantenT(ProductDb &aDb)
    : fDb(aDb)
{
}

// ---- Lender-id tests ----------------------------------------------------------

bool ConstantenT::IsINGMij(int anId)
{
    return anId == 272 || tussen(anId, 274, 276);
}

bool ConstantenT::IsINGGroepMij(int anId)
{
    return heeftId({3, 43, 187, 197, 265, 272, 274, 275, 276}, anId);
}

bool ConstantenT::IsMarktwaarde85Mij(int anId)
{
    return heeftId({86, 241, 292, 328, 329, 338, 352, 384, 386, 387, 406, 407}, anId);
}

bool ConstantenT::IsNieuwbouw110Mij(int anId)
{
    return heeftId({129, 224, 322, 323}, anId);
}

bool ConstantenT::IsNNMij(int anId)
{
    return anId == 7 || anId == 256;
}

bool ConstantenT::IsWestlandUtrechtMij(int anId)
{
    return anId == 80 || anId == 363;
}

bool ConstantenT::IsABNAMROMij(int anId)
{
    return heeftId({169, 232, 347, 348}, anId);
}

bool ConstantenT::IsABNAMROZonderProvisieMij(int anId)
{
    return anId == 347 || anId == 348;
}

bool ConstantenT::IsASRMij(int anId)
{
    return anId == 320 || anId == 321;
}

bool ConstantenT::IsASRGroepMij(int anId)
{
    return heeftId({205, 206, 255, 320, 321, 340}, anId);
}

bool ConstantenT::IsASRPersoneelMij(int anId)
{
    return tussen(anId, 374, 376);
}

bool ConstantenT::IsAMEVPersoneelMij(int anId)
{
    return tussen(anId, 377, 379);
}

bool ConstantenT::IsDeltaLloydMij(int anId)
{
    return anId == 303 || tussen(anId, 259, 262);
}

bool ConstantenT::IsZLMaatschappij(int anId)
{
    return heeftId({186, 200, 201, 202, 203, 268}, anId);
}

bool ConstantenT::IsMijGroep10(int anId)
{
    return heeftId({10, 178, 359}, anId);
}

bool ConstantenT::IsMijGroep13(int anId)
{
    return heeftId({13, 38, 99, 107, 248, 266, 311}, anId);
}

bool ConstantenT::IsMijGroep115(int anId)
{
    return heeftId({115, 188, 189, 190, 271, 293}, anId);
}

bool ConstantenT::IsMijGroep186(int anId)
{
    return heeftId({186, 248, 285, 286, 320}, anId);
}

bool ConstantenT::IsMijGroep205(int anId)
{
    // Both lists in use: the ASR group, and the same with the staff lenders.
    return IsASRGroepMij(anId) || IsASRPersoneelMij(anId) || IsAMEVPersoneelMij(anId);
}

bool ConstantenT::IsMijGroep292(int anId)
{
    return heeftId({292, 328, 329, 338, 351, 352, 384, 386, 387, 406, 407}, anId);
}

bool ConstantenT::IsWelkeFDMaatschappij(int anId)
{
    return tussen(anId, 292, 295) || anId == 301 || anId == 310 || anId == 384;
}

bool ConstantenT::IsDAKMaatschappij(int anId)
{
    return anId == 338 || anId == 386;
}

// ---- Product-code tests ---------------------------------------------------------

bool ConstantenT::IsAegonProduct(const QString &aCode)
{
    return heeftCode({"AEGLLH", "AEGSPR", "AEGLHV", "AEGOVR", "AEGOVRWS", "AEGOVR_OUD", "AEGLLW", "AEGVBW",
                      "AEGVBWG", "AEGVBWHYP", "AEGVBWGHYP"},
                     aCode);
}

bool ConstantenT::IsAEGVBWProduct(const QString &aCode)
{
    return heeftCode({"AEGVBW", "AEGVBWG", "AEGVBWHYP", "AEGVBWGHYP"}, aCode);
}

bool ConstantenT::IsReaalBeleggingsProduct(const QString &aCode)
{
    return heeftCode({"REALDRGR", "REALOHV", "REALKVB", "REALOPST"}, aCode);
}

bool ConstantenT::IsReaalRisicoProduct(const QString &aCode)
{
    return heeftCode({"REALHYPRIS", "REALRIS", "WLRISBR", "BLGRIS", "SNSRIS", "SNSHYPRIS", "WLRISNET"}, aCode);
}

bool ConstantenT::IsOnderlingeGemengdProduct(const QString &aCode)
{
    return aCode == CodeOnderlingeGemengd || aCode == CodeOnderlingePremieRestitutie76;
}

bool ConstantenT::IsSNSFondsenArrangement(const QString &aCode)
{
    return heeftCode({"SNSDAF", "SNSBEW", "SNSPBEW", "SNSPB_DAF", "SNSPB_BEW", "SNSBDAFDAG", "SNSBDAFOFF",
                      "SNSBBEWDAG", "SNSBBEWOFF"},
                     aCode);
}

bool ConstantenT::IsHTArrangement(const QString &aCode)
{
    return heeftCode({"HTST", "HTBST", "HTZWBST", "HTZWST", "HTZWPST", "HTOST", "HTPST"}, aCode);
}

bool ConstantenT::IsINGFMProduct(const QString &aCode)
{
    return heeftCode({"INFM", "INVFM", "INWFM", "INWVFM"}, aCode);
}

bool ConstantenT::IsINGFMELProduct(const QString &aCode)
{
    return heeftCode({"INFMEL", "INVFMEL", "INWFMEL", "INWVFMEL"}, aCode);
}

bool ConstantenT::IsINGBELProduct(const QString &aCode)
{
    return heeftCode({"INBEL", "INVBEL", "INWBEL", "INWVBEL"}, aCode);
}

bool ConstantenT::IsINGBELELProduct(const QString &aCode)
{
    return heeftCode({"INBELEL", "INVBELEL", "INWBELEL", "INWVBELEL"}, aCode);
}

bool ConstantenT::IsINGBasisArrangement(const QString &aCode)
{
    return heeftCode({"IN", "INV", "INW", "INWV"}, aCode);
}

bool ConstantenT::IsWestlandUtrechtProduct(const QString &aCode)
{
    // Each code exists with the prefix "WU" and with "WUBM".
    static const std::initializer_list<const char *> kRest = {"AN",    "HSEW",  "FFBEW",  "FFBEL",  "AF",
                                                              "SP",    "ULBL",  "LIN",    "SPX",    "VABEL",
                                                              "VAABEW", "VBBEL", "VBEBEW"};
    for (const char *prefix : {"WUBM", "WU"}) {
        if (!aCode.startsWith(QLatin1String(prefix)))
            continue;
        const QString rest = aCode.mid(int(qstrlen(prefix)));
        for (const char *r : kRest)
            if (rest == QLatin1String(r))
                return true;
    }
    return false;
}

bool ConstantenT::IsASRPersoneelArrangement(const QString &aCode)
{
    return heeftCode({"ASRB_PAM", "ASRB_PAS", "ASRR_PAM", "ASRR_PAS", "ASRWT_PAM", "ASRWT_PAS"}, aCode.toUpper());
}

bool ConstantenT::IsTAFProduct(const QString &aCode)
{
    return aCode == QLatin1String("TAFOVR") || aCode == QLatin1String("TAFACEORV");
}

bool ConstantenT::HeeftReservewaarde(const QString &aCode)
{
    return aCode == QLatin1String("TAFOVR") || aCode == QLatin1String("TAFSOVRCL");
}

bool ConstantenT::IsFloriusRisicoProduct(const QString &aCode)
{
    return heeftCode({"FLRR", "FLRRN", "FLRR2L"}, aCode);
}

bool ConstantenT::IsDELAProduct(const QString &aCode)
{
    return aCode == QLatin1String("DELALDP");
}

bool ConstantenT::IsDeltaLloydRisicoProduct(const QString &aCode)
{
    return aCode == QLatin1String("DLORVWS");
}

bool ConstantenT::IsLegalGeneralRisicoProduct(const QString &aCode)
{
    return aCode == QLatin1String("LGORV");
}

bool ConstantenT::IsFalconProduct(const QString &aCode)
{
    return heeftCode({"FALP",   "FALP+",  "FAHH",   "ILHH",    "FABP",    "FABP+",  "FADF",  "FADF+",
                      "FAFP",   "FAFP+",  "FANP",   "NHPNP",   "NHPNPN",  "NHPNPB", "FAHP",  "FAHP+",
                      "FALZP",  "FALZP+", "FALZPN", "FALZPB",  "FALZP+N", "FALZP+B"},
                     aCode);
}

// ---- Lender groups ---------------------------------------------------------------

ConstantenT::MaatschappijSetT ConstantenT::groep(const QString &aHoofdCode)
{
    const QString key = aHoofdCode.trimmed().toUpper();
    {
        QMutexLocker locker(&fLock);
        const auto it = fGroepen.constFind(key);
        if (it != fGroepen.constEnd())
            return it.value();
    }
    MaatschappijSetT set;
    try {
        TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fDb);
        auto rs = reader.OpenQuery(
            QStringLiteral("SELECT MaatschappijRelatie.subMaatschappijID AS sub FROM MaatschappijRelatie "
                           "JOIN Maatschappij ON Maatschappij.GUID = MaatschappijRelatie.HoofdmaatschappijID "
                           "WHERE Maatschappij.HoofdCode = ?"),
            {key});
        for (; !rs->Eof(); rs->Next()) {
            const int id = rs->intValue(QStringLiteral("sub"));
            // A group holds ids below 256 only.
            if (id >= 0 && id < int(set.size()))
                set.set(std::size_t(id));
        }
    } catch (const ProductDbError &error) {
        // An unreadable database gives empty groups; it is reported where it
        // is opened, so a log line suffices here.
        TDebug::Log(error.message(), QStringLiteral("ConstantenT"));
        return set;
    }
    QMutexLocker locker(&fLock);
    fGroepen.insert(key, set);
    return set;
}

bool ConstantenT::inGroep(const QString &aHoofdCode, int anId)
{
    return anId >= 0 && anId < 256 && groep(aHoofdCode).test(std::size_t(anId));
}

bool ConstantenT::IsSNSMij(int anId)
{
    return anId == 283 || inGroep(QStringLiteral("SNS"), anId);
}

bool ConstantenT::inGroepNOVAL(int anId)
{
    return anId == 277 || inGroep(QStringLiteral("NOVAL"), anId);
}
