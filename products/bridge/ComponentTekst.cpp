#include "products/bridge/ComponentTekst.h"

#include "core/base/Windows1252.h"

#include <algorithm>

namespace {

// The result of an entry as the program takes it: complete only when the
// entry says so and the length lies inside the buffer.
template <class Element, class Lezer>
ComponentAntwoordT lees(int aCapaciteit, const std::function<int(Element *, int, int *)> &aRoep, Lezer aLezer)
{
    ComponentAntwoordT antwoord;
    const int capaciteit = std::max(1, aCapaciteit);
    std::vector<Element> buffer(std::size_t(capaciteit), Element(0));
    int lengte = -1;
    antwoord.code = aRoep(buffer.data(), capaciteit, &lengte);
    if (antwoord.code == TARVO_ANTWOORD_TE_LANG) {
        antwoord.status = ComponentAntwoordT::StatusT::TeLang;
        antwoord.lengte = lengte;
        return antwoord;
    }
    if (antwoord.code != TARVO_ANTWOORD_GEREED)
        return antwoord;
    // Without a length the text ends at the first zero; a buffer without one
    // holds no complete text.
    if (lengte < 0)
        lengte = int(std::find(buffer.begin(), buffer.end(), Element(0)) - buffer.begin());
    if (lengte >= capaciteit) {
        antwoord.status = ComponentAntwoordT::StatusT::TeLang;
        antwoord.lengte = lengte;
        return antwoord;
    }
    antwoord.status = ComponentAntwoordT::StatusT::Gereed;
    antwoord.lengte = lengte;
    antwoord.tekst = aLezer(buffer.data(), lengte);
    return antwoord;
}

} // namespace

std::vector<TarvoUtf16> NaarUtf16(const QString &aTekst)
{
    std::vector<TarvoUtf16> tekst(aTekst.utf16(), aTekst.utf16() + aTekst.size());
    tekst.push_back(0);
    return tekst;
}

QByteArray NaarAnsi(const QString &aTekst)
{
    // A QByteArray keeps a zero after its data.
    return Windows1252T::encode(aTekst);
}

ComponentAntwoordT LeesUtf16Antwoord(int aCapaciteit, const std::function<int(TarvoUtf16 *, int, int *)> &aRoep)
{
    return lees<TarvoUtf16>(aCapaciteit, aRoep, [](const TarvoUtf16 *aData, int aLengte) {
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(aData), aLengte);
    });
}

ComponentAntwoordT LeesAnsiAntwoord(int aCapaciteit, const std::function<int(char *, int, int *)> &aRoep)
{
    return lees<char>(aCapaciteit, aRoep, [](const char *aData, int aLengte) {
        return Windows1252T::decode(QByteArray(aData, aLengte));
    });
}
