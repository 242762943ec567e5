#include "pages/inventory/AdresHulp.h"

#include "core/base/Postcode.h"
#include "model/databases/PostcodeDatabase.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QVariant>

#include <array>
#include <optional>

namespace {

const QString kBevestiging = QStringLiteral("Bevestiging");

QString zonderSpaties(const QString &aText)
{
    return QString(aText).remove(QLatin1Char(' '));
}

// Whether the entered value differs from the found one: an empty entry is
// not compared.
bool wijktAf(const QString &aGevonden, const QString &aIngevoerd)
{
    const QString ingevoerd = aIngevoerd.trimmed();
    return !ingevoerd.isEmpty() && aGevonden.toUpper() != ingevoerd.toUpper();
}

bool wijktAf(const PostcodeAdresT &anAdres, const QString &aStraat, const QString &aPlaats)
{
    return wijktAf(anAdres.straat, aStraat) || wijktAf(anAdres.plaats, aPlaats);
}

void neemOver(const PostcodeAdresT &anAdres, QString &aStraat, QString &aPlaats, QString &aTelefoon)
{
    aStraat = anAdres.straat;
    aPlaats = anAdres.plaats;
    if (aTelefoon.isEmpty() || aTelefoon.endsWith(QLatin1Char('-')))
        aTelefoon = anAdres.netnummer;
}

// Nine digits after removing spaces and full stops; none for anything else.
std::optional<std::array<int, 9>> negenCijfers(const QString &aText)
{
    const QString tekst = ZonderSpatiesEnPunten(aText);
    if (tekst.size() != 9)
        return std::nullopt;
    std::array<int, 9> cijfers{};
    for (int i = 0; i < 9; ++i) {
        const QChar c = tekst.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        cijfers[size_t(i)] = c.unicode() - '0';
    }
    return cijfers;
}

// 9·d1 + 8·d2 + … + 2·d8.
int gewogenSomAchtCijfers(const std::array<int, 9> &someCijfers)
{
    int som = 0;
    for (int i = 0; i < 8; ++i)
        som += (9 - i) * someCijfers[size_t(i)];
    return som;
}

// A postcode the data do not hold: its place from the ranges of four digits
// when they know it, in an empty place only; the street is the adviser's.
PostcodeUitkomstT plaatsVanCijfers(const QString &aCode, QString &aPlaats, QString &aTelefoon)
{
    const QString onbekend =
        QStringLiteral("De postcode %1 komt niet voor in de postcodegegevens").arg(NormaalPostcode(aCode));
    PostcodeUitkomstT uitkomst;
    const std::optional<PlaatsBijCijfersT> plaats = PostcodeDatabaseT::plaatsBijCijfers(aCode);
    if (!plaats) {
        uitkomst.melding = onbekend + QStringLiteral(": vul straat en plaats zelf in.");
        return uitkomst;
    }
    // The line under the address has room for two lines.
    if (wijktAf(plaats->plaats, aPlaats)) {
        uitkomst.melding =
            onbekend + QStringLiteral("; de cijfers horen bij %1 (plaats niet aangepast).").arg(plaats->plaats);
        return uitkomst;
    }
    if (!aPlaats.trimmed().isEmpty()) {
        uitkomst.melding = onbekend + QStringLiteral(": vul de straat zelf in.");
        return uitkomst;
    }
    aPlaats = plaats->plaats;
    if (aTelefoon.isEmpty() || aTelefoon.endsWith(QLatin1Char('-')))
        aTelefoon = plaats->netnummer;
    uitkomst.overgenomen = true;
    // A range whose bounds are estimated may name the neighbouring place.
    const QString tekst = plaats->schatting ? QStringLiteral(". Geschatte plaats: %1; vul de straat zelf in.")
                                            : QStringLiteral(". Plaats bij de cijfers: %1; vul de straat zelf in.");
    uitkomst.melding = onbekend + tekst.arg(plaats->plaats);
    return uitkomst;
}

} // namespace

QString ZonderSpatiesEnPunten(const QString &aText)
{
    return QString(aText).remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
}

QString ZonderSpatiesEnPuntenVariant(const QVariant &aValue)
{
    if (aValue.isNull() || !aValue.isValid())
        return QString();
    return ZonderSpatiesEnPunten(aValue.toString());
}

bool IsGeldigePostcode(const QString &aPostcode)
{
    if (aPostcode.trimmed().isEmpty())
        return false;
    const QString code = zonderSpaties(aPostcode);
    if (code.size() != 6)
        return false;
    // Four digits: a sign or a hexadecimal prefix makes no postcode.
    for (int i = 0; i < 4; ++i)
        if (!code.at(i).isDigit() || code.at(i).unicode() > '9')
            return false;
    for (int i = 4; i < 6; ++i) {
        const QChar letter = code.at(i).toUpper();
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
            return false;
    }
    return true;
}

bool ZoekPostcodeAdresNetnummer(const QString &aPostcode, QString &aStraat, QString &aPlaats,
                                QString &aTelefoon)
{
    if (!IsGeldigePostcode(aPostcode))
        return true;
    const QList<PostcodeAdresT> adressen = PostcodeDatabaseT::adressen(aPostcode);
    // A valid postcode the data does not hold is said, not passed over: the
    // adviser would otherwise wait for a street and town that never come.
    if (adressen.isEmpty() && PostcodeDatabaseT::aanwezig()) {
        MessageBoxEx(QStringLiteral("De postcode %1 komt niet voor in de postcodegegevens; straat en plaats zijn "
                                    "niet ingevuld.\r\nControleer de postcode of vul straat en plaats zelf in.")
                         .arg(NormaalPostcode(aPostcode)),
                     QStringLiteral("Postcode onbekend"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (adressen.size() == 1) {
        const PostcodeAdresT &adres = adressen.first();
        if (wijktAf(adres, aStraat, aPlaats) &&
            MessageBoxEx(
                QStringLiteral("De postcode komt niet overeen met de reeds ingevoerde straat en/of "
                               "plaats.\r\nAanpassen in %1, %2?")
                    .arg(adres.straat, adres.plaats),
                kBevestiging, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        neemOver(adres, aStraat, aPlaats, aTelefoon);
        return true;
    }
    if (adressen.size() != 2)
        return false;
    const PostcodeAdresT &eerste = adressen.at(0);
    const PostcodeAdresT &tweede = adressen.at(1);
    // An entered address that is one of the two stays as it is. Nothing
    // entered matches neither: the adviser chooses.
    const bool ingevoerd = !aStraat.trimmed().isEmpty() || !aPlaats.trimmed().isEmpty();
    if (ingevoerd && (!wijktAf(eerste, aStraat, aPlaats) || !wijktAf(tweede, aStraat, aPlaats)))
        return false;
    const int keuze =
        MessageBoxEx(QStringLiteral("Er zijn twee adressen gevonden bij deze postcode!\r\n"
                                    "Kies 'Ja'  voor %1, %2\r\nKies 'Nee' voor %3, %4\r\n"
                                    "of kies 'Annuleren'")
                         .arg(eerste.straat, eerste.plaats, tweede.straat, tweede.plaats),
                     kBevestiging, MB_YESNO_CANCEL | MB_ICONQUESTION);
    if (keuze == IDYES)
        neemOver(eerste, aStraat, aPlaats, aTelefoon);
    else if (keuze == IDNO)
        neemOver(tweede, aStraat, aPlaats, aTelefoon);
    else
        return false;
    return true;
}

bool ZoekPostcodeAdres(const QString &aPostcode, QString &aStraat, QString &aPlaats)
{
    QString telefoon;
    return ZoekPostcodeAdresNetnummer(aPostcode, aStraat, aPlaats, telefoon);
}

PostcodeUitkomstT ZoekPostcodeAdresZonderVragen(const QString &aPostcode, QString &aStraat, QString &aPlaats,
                                                QString &aTelefoon)
{
    PostcodeUitkomstT uitkomst;
    if (!IsGeldigePostcode(aPostcode))
        return uitkomst;
    const QString code = zonderSpaties(aPostcode).toUpper();
    const QList<PostcodeAdresT> adressen = PostcodeDatabaseT::adressen(aPostcode);
    if (adressen.isEmpty()) {
        if (PostcodeDatabaseT::aanwezig())
            uitkomst = plaatsVanCijfers(code, aPlaats, aTelefoon);
        return uitkomst;
    }
    if (adressen.size() == 1) {
        const PostcodeAdresT &adres = adressen.first();
        if (wijktAf(adres, aStraat, aPlaats)) {
            uitkomst.melding = QStringLiteral("Bij de postcode %1 hoort %2, %3; de ingevoerde straat en plaats zijn "
                                              "niet aangepast.")
                                   .arg(NormaalPostcode(code), adres.straat, adres.plaats);
            return uitkomst;
        }
        neemOver(adres, aStraat, aPlaats, aTelefoon);
        uitkomst.overgenomen = true;
        return uitkomst;
    }
    // Of two or more addresses the adviser knows which is hers: the page
    // names them and leaves the texts to her.
    QStringList namen;
    for (const PostcodeAdresT &adres : adressen) {
        if (!wijktAf(adres, aStraat, aPlaats) && (!aStraat.trimmed().isEmpty() || !aPlaats.trimmed().isEmpty()))
            return uitkomst;
        namen << adres.straat + QStringLiteral(", ") + adres.plaats;
    }
    uitkomst.melding = QStringLiteral("Bij de postcode %1 horen %2 adressen: %3. Vul straat en plaats zelf in.")
                           .arg(NormaalPostcode(code))
                           .arg(namen.size() == 2 ? QStringLiteral("twee") : QString::number(namen.size()))
                           .arg(namen.join(QStringLiteral("; ")));
    return uitkomst;
}

PostcodeUitkomstT ZoekPostcodeAdresZonderVragen(const QString &aPostcode, QString &aStraat, QString &aPlaats)
{
    QString telefoon;
    return ZoekPostcodeAdresZonderVragen(aPostcode, aStraat, aPlaats, telefoon);
}

bool ControleerHuisnummerReeks(const QString &aPostcode, const QString &aHuisnummer,
                               const QString &aOmschrijving)
{
    const QString tekst = aHuisnummer.trimmed();
    if (!IsGeldigePostcode(aPostcode) || tekst.isEmpty() || !PostcodeDatabaseT::aanwezig())
        return true;
    if (!tekst.at(0).isDigit())
        return true;
    bool geheel = false;
    const int nummer = tekst.toInt(&geheel);
    if (!geheel)
        return true;
    const QList<HuisnummerReeksT> reeksen = PostcodeDatabaseT::reeksen(aPostcode);
    if (reeksen.isEmpty())
        return true;
    QStringList regels;
    for (const HuisnummerReeksT &reeks : reeksen) {
        regels << QStringLiteral("%1 - %2 %3 nummers")
                      .arg(reeks.van)
                      .arg(reeks.tm)
                      .arg(reeks.oneven() ? QStringLiteral("oneven") : QStringLiteral("even"));
        const bool pariteit = (nummer % 2 != 0) == reeks.oneven();
        if (pariteit && reeks.van <= nummer && nummer <= reeks.tm)
            return true;
    }
    const QString omschrijving =
        aOmschrijving.isEmpty() ? QString() : aOmschrijving + QLatin1Char(' ');
    const QString postcode = NormaalPostcode(aPostcode);
    const QString lijst = regels.join(QLatin1Char('\r'));
    const QString vraag = reeksen.size() == 1
                              ? QStringLiteral("Het huisnummer %1ligt buiten de huisnummerreeks "
                                               "die bij de postcode %2 hoort: \r%3.\r"
                                               "Doorgaan?")
                                    .arg(omschrijving, postcode, lijst)
                              : QStringLiteral("Het huisnummer %1ligt buiten de huisnummerreeksen "
                                               "die bij de postcode %2 horen:\r%3\r"
                                               "Doorgaan?")
                                    .arg(omschrijving, postcode, lijst);
    return MessageDlgEx(vraag, TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == IDYES;
}

bool ControleerPostcodeHuisnummer(const StringControlAdapterT &aPostcode,
                                  const ControlAdapterT &aHuisnummer, const QString &aOmschrijving)
{
    const QString postcode = aPostcode.GetText();
    if (postcode.trimmed().isEmpty())
        return true;
    if (!IsGeldigePostcode(postcode))
        return false;
    if (const auto *tekst = dynamic_cast<const StringControlAdapterT *>(&aHuisnummer)) {
        if (tekst->GetText().trimmed().isEmpty())
            return true;
        return ControleerHuisnummerReeks(postcode, tekst->GetText(), aOmschrijving);
    }
    if (const auto *geheel = dynamic_cast<const IntegerControlAdapterT *>(&aHuisnummer)) {
        if (geheel->GetValue() > 0)
            return ControleerHuisnummerReeks(postcode, QString::number(geheel->GetValue()),
                                             aOmschrijving);
        return true;
    }
    return true;
}

int ZoekProvincie(const QString &aPostcode)
{
    return IsGeldigePostcode(aPostcode) ? getProvincieVanPostcode(aPostcode) : 0;
}

bool IsGeldigBSN(const QVariant &aNummer)
{
    const auto cijfers = negenCijfers(ZonderSpatiesEnPuntenVariant(aNummer));
    return cijfers && gewogenSomAchtCijfers(*cijfers) % 11 == (*cijfers)[8];
}

bool IsGeldigBankrekeningnummer(const QString &aNummer)
{
    const auto cijfers = negenCijfers(aNummer);
    return cijfers && (gewogenSomAchtCijfers(*cijfers) + (*cijfers)[8]) % 11 == 0;
}
