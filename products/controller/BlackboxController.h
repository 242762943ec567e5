#pragma once

#include "products/constants/Constanten.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/controller/ModuleSelectie.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/records/Arrangementen.h"
#include "products/records/BlackboxRecords.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ProductDb;

// An entry of a lender or insurer list.
struct MaatschappijLijstItemT
{
    int id = 0;
    QString naam;
    BlackboxMaatschappijP maatschappij;
};

// The product-module controller: creates product modules by code, name or
// loan product, gives the lenders, arrangements and products of the product
// database, and keeps the text of its last failure. Safe to use from any
// thread once built (each thread reads through its own connection).
class BlackboxControllerT
{
public:
    using BeleggingFabriekT = std::function<std::unique_ptr<BeleggingBlackboxT>(ProductDb &)>;

    BlackboxControllerT(ProductDb &aDb, BlackboxRegistryT aRegistry, ModuleSchakelaarsT aSchakelaars = {});
    ~BlackboxControllerT();

    // ---- Factories -------------------------------------------------------------
    // A new module for a product code (case ignored; the free-input codes
    // XXXXSP, XXXXLEV, XXXXBSP and XXXXRIS included), owned by the caller;
    // none with the last error "Verzekering niet gevonden".
    std::unique_ptr<VerzekeringBlackboxT> CreateVerzekeringBlackbox(const QString &aCode, bool aLijst = false);
    std::unique_ptr<VerzekeringBlackboxT> CreateVerzekeringBlackboxOpNaam(const QString &aNaam);
    // The policy module belonging to a loan product, or none.
    std::unique_ptr<VerzekeringBlackboxT> CreateVerzekeringBlackboxVoorLening(const QString &aLeningCode);
    // The bank-savings module of a bank-savings loan product: its own policy
    // module when it has one, else the general one ("XXXXBSP"); none for a
    // code that is no bank-savings loan product.
    std::unique_ptr<VerzekeringBlackboxT> CreateBankSpaarBlackbox(const QString &aLeningCode);

    // A new funeral module for an insurer code ("YUV" ...; case ignored),
    // owned by the caller; none with the last error "Verzekering niet
    // gevonden".
    std::unique_ptr<UitvaartBlackboxT> CreateUitvaartBlackbox(const QString &aCode);
    // The investment-account module of a code (case ignored): a registered
    // class for the code when there is one, else the base module; "XXXXBEL"
    // and "XXXXBEW" give the basic modules; none for an unknown code.
    std::unique_ptr<BeleggingBlackboxT> GetBeleggingBlackbox(const QString &aCode, int aVlag = 0);
    void registreerBelegging(const QString &aCode, BeleggingFabriekT aFabriek);

    // The loan product of a code (case ignored), or none; the gateway keeps
    // the last one found.
    std::unique_ptr<HypotheekBlackboxT> GetHypotheekBlackbox(const QString &aCode);
    std::unique_ptr<HypotheekVerkortT> GetHypotheekVerkort(const QString &aKey);

    // ---- Lookups -----------------------------------------------------------------
    ArrangementBlackboxP GetArrangement(const QString &anId);
    QStringList GetArrangementLijst();
    BlackboxMaatschappijP GetMaatschappij(int anId);
    // "" for an unknown id.
    QString GetMaatschappijNaam(int anId);
    // -1 when no company has that name (trimmed, case ignored).
    int GetMaatschappijIdOpNaam(const QString &aNaam);
    // The active lenders with the general entry (id 0), without those
    // switched off.
    QList<MaatschappijLijstItemT> GetGeldverstrekkers();
    // Kind 7: the active insurers without those switched off; other kinds
    // give an empty list.
    QList<MaatschappijLijstItemT> GetLijst(int aSoort);
    QStringList GetHDNMaatschappijen();
    // The name from the arrangement, insurance, loan and investment lists;
    // "Ongeldige code opgegeven" when none has the code.
    QString GetProductNaam(const QString &aCode);
    // The code of the insurance product with that name (case ignored) and
    // kind; empty when none.
    QString GetProductCodeByName(const QString &aNaam, int aSoort);
    // The active insurance codes of a kind, without switched-off insurers.
    QStringList GetVerzekeringCodes(int aSoort, bool aLijst = true);
    QStringList GetBeleggingCodes();

    ConstantenT &Constanten() { return fConstanten; }
    const BlackboxRegistryT &registry() const { return fRegistry; }
    const ModuleSchakelaarsT &schakelaars() const { return fSchakelaars; }
    TMaatschappijDB &maatschappijen() { return fMaatschappijen; }
    ProductDb &db() const { return fDb; }

    QString lastError() const;

private:
    void zetFout(const QString &aTekst);
    QList<MaatschappijLijstItemT> lijst(const QString &aSql, const std::function<bool(int)> &aToegestaan);

    ProductDb &fDb;
    BlackboxRegistryT fRegistry;
    ModuleSchakelaarsT fSchakelaars;
    TMaatschappijDB fMaatschappijen;
    ArrangementenT fArrangementen;
    ConstantenT fConstanten;
    mutable QMutex fLock;
    QString fLastError;
    QHash<QString, BeleggingFabriekT> fBeleggingen; // by upper-cased code
};
