#include "pages/construction/ValidatieWatNu.h"

#include <initializer_list>

const QString kValidatieBewustAfwijken = QStringLiteral(
    "Wijkt u bewust af, vink dan \"Negeer deze validaties\" aan en leg de reden vast bij de gedragscode.");

namespace {

struct WatNuRijT
{
    std::initializer_list<int> codes;
    const char *watNu;
};

// The findings grouped by what mends them; codes not listed get the
// construction's general way out.
const WatNuRijT kWatNu[] = {
    {{1, 2},
     "Pas op het scherm van het leningdeel (tabblad \"Constructie\") de \"Looptijd:\" aan tot binnen wat de "
     "geldverstrekker toestaat."},
    {{61, 62, 63, 64, 110, 111, 195, 196},
     "Kies op het scherm \"Hypotheekconstructie\" (tabblad \"Constructie\") bij \"Risico\" een "
     "overlijdensrisicoverzekering en vul op het scherm \"Risicoverzekering\" bij \"Bedrag:\" ten minste dit "
     "bedrag in, of verlaag de hypotheek."},
    {{3, 37, 69, 160, 162, 163, 167, 183, 184, 214, 215, 216, 217, 218, 219, 220, 227, 228},
     "Verlaag de hypotheek, bijvoorbeeld met meer eigen middelen op het scherm van de financiering (tabblad "
     "\"Hypotheek\"), of controleer de marktwaarde en de executiewaarde bij het onderpand (tabblad \"Hypotheek\" "
     "of \"Onderpand\")."},
    {{118, 119},
     "Verlaag de verbouwing of de hypotheek op het scherm van de financiering (tabblad \"Hypotheek\"), of vul bij "
     "het onderpand (tabblad \"Hypotheek\" of \"Onderpand\") de waarde na verbouwing in."},
    {{59, 103, 230, 231},
     "Verklein het aflossingsvrije deel: kies op het scherm \"Hypotheekconstructie\" (tabblad \"Constructie\") voor "
     "een deel een aflossende vorm, of verlaag de hypotheek."},
    {{65, 104},
     "Verlaag de hypotheek zodat deze dekking niet nodig is, of kies op het maximaalscherm (tabblad \"Hypotheek\") "
     "een andere geldverstrekker."},
};

} // namespace

QString ValidatieWatNu(int aCode)
{
    for (const WatNuRijT &rij : kWatNu)
        for (int code : rij.codes)
            if (code == aCode)
                return QString::fromUtf8(rij.watNu) + QLatin1Char('|') + kValidatieBewustAfwijken;
    return QStringLiteral("Pas de hypotheekconstructie (tabblad \"Constructie\") of de financiering (tabblad "
                          "\"Hypotheek\") aan tot aan deze regel van de geldverstrekker is voldaan.|") +
           kValidatieBewustAfwijken;
}
