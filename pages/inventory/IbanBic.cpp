#include "pages/inventory/IbanBic.h"

#include <optional>

namespace {

const QString kLandcode = QStringLiteral("Elk IBAN-nummer begint met een landcode");
const QString kLengte = QStringLiteral("Een (Nederlands) IBAN-nummer heeft 18 tekens");
const QString kLetters =
    QStringLiteral("Een (Nederlands) IBAN-nummer heeft 4 letters op positie 5 t/m 8");
const QString kGeenGetal = QStringLiteral("De controlecode is geen getal (karakters 3 en 4)");
const QString kMisControle =
    QStringLiteral("Iets ging mis bij het controleren van het IBAN-nummer");
const QString kNietGelijk =
    QStringLiteral("De controlecode komt niet overeen met het opgegeven rekeningnummer");
const QString kOngeldigNummer = QStringLiteral("ongeldig rekeningnummer");
const QString kBankOnbekend = QStringLiteral("Bank niet gevonden");
const QString kMisGenereren = QStringLiteral("Iets ging mis bij het genereren van het IBAN-nummer");

const QString kRabo = QStringLiteral("RABOBANK NEDERLAND");
const QString kIng = QStringLiteral("ING BANK N.V.");
const QString kAbnAmro = QStringLiteral("ABN AMRO BANK N.V.");
const QString kSns = QStringLiteral("SNS BANK N.V.");
const QString kAegon = QStringLiteral("AEGON BANK N.V.");
const QString kFriesland = QStringLiteral("FRIESLAND BANK");
const QString kAsn = QStringLiteral("ASN BANK N.V.");

bool isLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isCijfer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The remainder modulo 97 of a decimal digit string, reduced digit by digit
// so that any length fits; none when the string holds no digit or anything
// but digits.
std::optional<int> rest97(const QString &aCijfers)
{
    if (aCijfers.isEmpty())
        return std::nullopt;
    int rest = 0;
    for (QChar c : aCijfers) {
        if (!isCijfer(c))
            return std::nullopt;
        rest = (rest * 10 + (c.unicode() - '0')) % 97;
    }
    return rest;
}

// The digit string of the check: bank code as numbers, the account digits,
// the country code as numbers and "00". Non-digits among the account
// characters add nothing.
QString controleCijfers(const QString &aBankcode, const QString &aRekening, const QString &aLand)
{
    QString cijfers;
    for (QChar c : aBankcode)
        cijfers += IBANTekenNaarGetal(c);
    for (QChar c : aRekening)
        if (isCijfer(c))
            cijfers += c;
    for (QChar c : aLand)
        cijfers += IBANTekenNaarGetal(c);
    return cijfers + QStringLiteral("00");
}

const IBANBankT *zoekBank(const QString &aNaam)
{
    for (const IBANBankT &bank : IBANBankTabel())
        if (bank.naam == aNaam)
            return &bank;
    return nullptr;
}

bool tussen(int aWaarde, int aVan, int aTot)
{
    return aWaarde >= aVan && aWaarde <= aTot;
}

bool eenVan(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int w : someWaarden)
        if (w == aWaarde)
            return true;
    return false;
}

} // namespace

const QList<IBANBankT> &IBANBankTabel()
{
    static const QList<IBANBankT> tabel{
        {"RABO", "RABONL2U", "RABOBANK NEDERLAND"},
        {"INGB", "INGBNL2A", "ING BANK N.V."},
        {"ABNA", "ABNANL2A", "ABN AMRO BANK N.V."},
        {"FTSB", "FTSBNL2R", "ABN AMRO BANK N.V. (FORMELY KNOWN AS FORTIS BANK (NEDERLAND) N.V.)"},
        {"SNSB", "SNSBNL2A", "SNS BANK N.V."},
        {"AEGO", "AEGONL2U", "AEGON BANK N.V."},
        {"FRBK", "FRBKNL2L", "FRIESLAND BANK"},
        {"SNSB", "SNSBNL2A", "ASN BANK N.V."},
        {"SNSB", "SNSBNL2A", "REGIOBANK N.V."},
        {"AKBK", "AKBKNL2R", "AKBANK N.V."},
        {"ANDL", "ANDLNL2A", "ANADOLUBANK NEDERLAND N.V."},
        {"ARBN", "ARBNNL22", "ACHMEA RETAIL BANK N.V."},
        {"ARSN", "ARSNNL21", "ARGENTA SPAARBANK-BIJKANTOOR NEDERLAND"},
        {"ARTE", "ARTENL2A", "GE ARTESIA BANK (FORMERLY BANQUE ARTESIA NEDERLAND N.V.)"},
        {"BBRU", "BBRUNL2X", "ING BELGIUM NV/SA (FORMERLY BANK BRUSSELS LAMBERT SA, BREDA BRANCH)"},
        {"BCDM", "BCDMNL21", "BANQUE CHAABI DU MAROC"},
        {"BCIT", "BCITNL2A",
         "INTESA SANPAOLO S.P.A. (FORMER SANPAOLO IMI), AMSTERDAM BRANCH, AMSTERDAM"},
        {"BICK", "BICKNL2A", "BINCKBANK N.V."},
        {"BKMG", "BKMGNL2A", "BANK MENDES GANS N.V."},
        {"BNGH", "BNGHNL2G", "NV BANK NEDERLANDSE GEMEENTEN"},
        {"BNPA", "BNPANL2A", "BNP PARIBAS S.A. - THE NETHERLANDS BRANCH"},
        {"BOFA", "BOFANLNX", "BANK OF AMERICA, N.A. AMSTERDAM"},
        {"BOTK", "BOTKNL2X", "BANK OF TOKYO-MITSUBISHI UFJ (HOLLAND) N.V."},
        {"CITC", "CITCNL2A", "CITCO BANK NEDERLAND N.V."},
        {"CITI", "CITINL2X", "CITIBANK INTERNATIONAL PLC NETHERLANDS BRANCH"},
        {"COBA", "COBANL2X", "COMMERZBANK AG KANTOOR AMSTERDAM"},
        {"DEUT", "DEUTNL2A", "DEUTSCHE BANK A.G. AMSTERDAM"},
        {"DHBN", "DHBNNL2R", "DEMIR-HALK BANK (NEDERLAND) N.V."},
        {"DLBK", "DLBKNL2A", "DELTA LLOYD BANK N.V."},
        {"DNIB", "DNIBNL2G", "NIBC BANK N.V."},
        {"DRES", "DRESNL2X",
         "COMMERZBANK AG, AMSTERDAM BRANCH (FORMERLY DRESDNER BANK AG, AMSTERDAM BRANCH)"},
        {"FBHL", "FBHLNL2A", "CREDIT EUROPE BANK N.V."},
        {"FLOR", "FLORNL2A", "NEDERLANDSCHE BANK (DE) N.V."},
        {"FVLB", "FVLBNL22", "LANSCHOT BANKIERS NV F. VAN"},
        {"GILL", "GILLNL2A", "THEODOOR GILISSEN BANKIERS N.V."},
        {"HAND", "HANDNL2A", "Svenska Handelsbanken AB"},
        {"HSBC", "HSBCNL2A", "HSBC BANK PLC."},
        {"INKB", "INKBNL21", "INTERBANK N.V."},
        {"INSI", "INSINL2A", "BANK INSINGER DE BEAUFORT N.V."},
        {"ISBK", "ISBKNL2A", "ISBANK GMBH, AMSTERDAM BRANCH"},
        {"KABA", "KABANL2A", "YAPI KREDI BANK NEDERLAND N.V."},
        {"KASA", "KASANL2A", "KAS BANK N.V."},
        {"KOEX", "KOEXNL2A", "KOREA EXCHANGE BANK, AMSTERDAM BRANCH"},
        {"KRED", "KREDNL2X", "KBC BANK NEDERLAND N.V."},
        {"LOYD", "LOYDNL2A", "LLOYDS TSB BANK PLC."},
        {"LPLN", "LPLNNL2A", "LEASEPLAN CORPORATION N.V."},
        {"MHCB", "MHCBNL2A", "MIZUHO CORPORATE BANK NEDERLAND N.V."},
        {"NWAB", "NWABNL2G", "NEDERLANDSE WATERSCHAPSBANK N.V."},
        {"OVBN", "OVBNNL22", "LEVOB BANK N.V."},
        {"RBOS", "RBOSNL2A", "THE ROYAL BANK OF SCOTLAND N.V."},
        {"SOGE", "SOGENL2A", "SOCIETE GENERALE"},
        {"STAL", "STALNL2G", "STAALBANKIERS N.V."},
        {"STOL", "STOLNL2A", "AMSTERDAM TRADE BANK N.V."},
        {"TEBU", "TEBUNL2A", "ECONOMY BANK N.V.,THE"},
        {"TRIO", "TRIONL2U", "TRIODOS BANK N.V."},
        {"UBSW", "UBSWNL2A", "UBS BANK (NETHERLANDS) B.V."},
        {"UGBI", "UGBINL2A", "GARANTIBANK INTERNATIONAL N.V."},
    };
    return tabel;
}

QString IBANTekenNaarGetal(QChar aTeken)
{
    if (isLetter(aTeken))
        return QString::number(aTeken.unicode() - 'A' + 10);
    return QString(aTeken);
}

bool ControleerIBAN(const QString &anIBAN, QString &aReden)
{
    aReden.clear();
    const QString iban = anIBAN.toUpper();
    if (iban.size() < 16)
        return false;
    if (!isLetter(iban.at(0)) || !isLetter(iban.at(1))) {
        aReden = kLandcode;
        return false;
    }
    if (iban.left(2) != QLatin1String("NL"))
        return true;
    if (iban.size() != 18) {
        aReden = kLengte;
        return false;
    }
    for (int i = 4; i < 8; ++i)
        if (!isLetter(iban.at(i))) {
            aReden = kLetters;
            return false;
        }
    if (!isCijfer(iban.at(2)) || !isCijfer(iban.at(3))) {
        aReden = kGeenGetal;
        return false;
    }
    const int controle = 10 * (iban.at(2).unicode() - '0') + (iban.at(3).unicode() - '0');
    // A character other than a digit among the account positions leaves no
    // number to check: left out, it would check another account.
    for (int i = 8; i < 18; ++i)
        if (!isCijfer(iban.at(i))) {
            aReden = kMisControle;
            return false;
        }
    const std::optional<int> rest =
        rest97(controleCijfers(iban.mid(4, 4), iban.mid(8, 10), iban.left(2)));
    if (!rest) {
        aReden = kMisControle;
        return false;
    }
    if (98 - *rest != controle) {
        aReden = kNietGelijk;
        return false;
    }
    return true;
}

bool IsGeldigNederlandsIBAN(const QString &anIBAN, QString &aBIC)
{
    const QString iban = anIBAN.toUpper();
    QString reden;
    if (iban.size() != 18 || !iban.startsWith(QLatin1String("NL")) || !ControleerIBAN(iban, reden))
        return false;
    aBIC = ZoekBICBijIBAN(iban);
    return true;
}

QString ZoekBICBijIBAN(const QString &anIBAN)
{
    const QString code = anIBAN.mid(4, 4).toUpper();
    for (const IBANBankT &bank : IBANBankTabel())
        if (bank.code == code)
            return bank.bic;
    return QStringLiteral("<onbekend>");
}

void GenereerIBAN(const QString &aRekeningnummer, const QString &aBanknaam, QString &aBIC,
                  QString &aIBAN)
{
    aBIC.clear();
    aIBAN.clear();
    // Up to ten digits: a longer number would lose its leading digits and
    // give the IBAN of another account.
    if (aRekeningnummer.isEmpty() || aRekeningnummer.size() > 10) {
        aIBAN = kOngeldigNummer;
        return;
    }
    for (QChar c : aRekeningnummer)
        if (!isCijfer(c)) {
            aIBAN = kOngeldigNummer;
            return;
        }
    const QString rekening = aRekeningnummer.rightJustified(10, QLatin1Char('0'));
    const IBANBankT *bank = zoekBank(aBanknaam);
    if (!bank) {
        aIBAN = kBankOnbekend;
        return;
    }
    aBIC = bank->bic;
    const std::optional<int> rest =
        rest97(controleCijfers(bank->code, rekening, QStringLiteral("NL")));
    if (!rest) {
        aIBAN = kMisGenereren;
        return;
    }
    aIBAN = QStringLiteral("NL%1%2%3")
                .arg(98 - *rest, 2, 10, QLatin1Char('0'))
                .arg(bank->code, rekening);
}

QString BepaalBankBijRekeningnummer(const QString &aRekeningnummer)
{
    const qsizetype lengte = aRekeningnummer.size();
    if (lengte >= 5 && lengte <= 7)
        return kIng; // the old giro numbers
    if (lengte != 9)
        return QString();
    const int a = aRekeningnummer.left(2).toInt();
    const int b = aRekeningnummer.left(3).toInt();
    const int c = aRekeningnummer.left(4).toInt();
    // The ranges do not overlap; the first that matches is the only one.
    const struct
    {
        bool geldt;
        const QString &bank;
    } regels[] = {
        {tussen(a, 10, 19) || tussen(a, 30, 38), kRabo},
        {tussen(a, 86, 89) || tussen(a, 21, 25) || eenVan(a, {64, 80, 81, 83, 84, 94, 97, 98, 99}),
         kAbnAmro},
        {a == 29, kFriesland},
        {tussen(a, 40, 59) || eenVan(a, {61, 62, 71, 76}), kAbnAmro},
        {tussen(a, 65, 69) || a == 75, kIng},
        {c == 7075 || c == 7071, kAsn},
        {c == 6350 || eenVan(a, {82, 85, 95, 96}), kSns},
        {eenVan(a, {72, 73, 74, 77}) || b == 780, kAegon},
    };
    for (const auto &regel : regels)
        if (regel.geldt)
            return regel.bank;
    return QString();
}
