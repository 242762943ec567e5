#include "reports/docx/DocxPakket.h"

#include "core/base/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {

const QString kPakketInhoudTypen = QStringLiteral("[Content_Types].xml");

QString zipFout(zip_error_t *aFout)
{
    return QString::fromUtf8(zip_error_strerror(aFout));
}

// The picture parts Word documents carry, by their name.
bool isAlGecomprimeerd(const QString &aNaam)
{
    for (const char *soort : {".png", ".jpg", ".jpeg", ".gif"})
        if (aNaam.endsWith(QLatin1String(soort), Qt::CaseInsensitive))
            return true;
    return false;
}

struct ZipSluiterT
{
    void operator()(zip_t *aZip) const { zip_discard(aZip); }
};

} // namespace

DocxPakketT DocxPakketT::lees(const QString &aBestand)
{
    QFile bestand(aBestand);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aBestand), bestand.errorString()));
    const QByteArray bytes = bestand.readAll();
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t *bron = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &fout);
    if (!bron) {
        const QString reden = zipFout(&fout);
        zip_error_fini(&fout);
        throw ETarvoError(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                              .arg(QDir::toNativeSeparators(aBestand), reden));
    }
    std::unique_ptr<zip_t, ZipSluiterT> zip(zip_open_from_source(bron, ZIP_RDONLY, &fout));
    if (!zip) {
        zip_source_free(bron);
        const QString reden = zipFout(&fout);
        zip_error_fini(&fout);
        throw ETarvoError(QStringLiteral("Het bestand %1 is geen Word-document: %2")
                              .arg(QDir::toNativeSeparators(aBestand), reden));
    }
    zip_error_fini(&fout);

    DocxPakketT pakket;
    const zip_int64_t aantal = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < aantal; ++i) {
        zip_stat_t info;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)
            || !(info.valid & ZIP_STAT_NAME))
            continue;
        const QString naam = QString::fromUtf8(info.name);
        if (naam.endsWith(QLatin1Char('/')))
            continue; // a folder entry
        QByteArray inhoud(qsizetype(info.size), Qt::Uninitialized);
        zip_file_t *deel = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        const zip_int64_t gelezen = deel ? zip_fread(deel, inhoud.data(), info.size) : -1;
        if (deel)
            zip_fclose(deel);
        if (gelezen != zip_int64_t(info.size))
            throw ETarvoError(QStringLiteral("Het deel %1 van %2 kan niet worden gelezen")
                                  .arg(naam, QDir::toNativeSeparators(aBestand)));
        pakket.fDelen.emplace_back(naam, std::move(inhoud));
    }
    if (!pakket.heeft(kPakketInhoudTypen))
        throw ETarvoError(QStringLiteral("Het bestand %1 is geen Word-document: het mist %2")
                              .arg(QDir::toNativeSeparators(aBestand), kPakketInhoudTypen));
    return pakket;
}

void DocxPakketT::schrijf(const QString &aBestand) const
{
    auto mislukt = [&](const QString &aReden) {
        return ETarvoError(QStringLiteral("Het document %1 kan niet worden geschreven: %2")
                               .arg(QDir::toNativeSeparators(aBestand), aReden));
    };
    // Built in memory, then saved in one go.
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t *doel = zip_source_buffer_create(nullptr, 0, 0, &fout);
    if (!doel) {
        const QString reden = zipFout(&fout);
        zip_error_fini(&fout);
        throw mislukt(reden);
    }
    zip_source_keep(doel); // still ours after the archive is closed
    zip_t *zip = zip_open_from_source(doel, ZIP_TRUNCATE, &fout);
    if (!zip) {
        zip_source_free(doel);
        const QString reden = zipFout(&fout);
        zip_error_fini(&fout);
        throw mislukt(reden);
    }
    zip_error_fini(&fout);

    std::vector<const std::pair<QString, QByteArray> *> volgorde;
    for (const auto &deel : fDelen)
        if (deel.first == kPakketInhoudTypen)
            volgorde.insert(volgorde.begin(), &deel);
        else
            volgorde.push_back(&deel);
    auto afbreken = [&] {
        const QString reden = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(doel);
        return mislukt(reden);
    };
    for (const auto *deel : volgorde) {
        // libzip reads the buffer when the archive is closed; the parts
        // outlive that.
        zip_source_t *bron = zip_source_buffer(zip, deel->second.constData(), zip_uint64_t(deel->second.size()), 0);
        if (!bron)
            throw afbreken();
        const QByteArray naam = deel->first.toUtf8();
        const zip_int64_t plek = zip_file_add(zip, naam.constData(), bron, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (plek < 0) {
            zip_source_free(bron);
            throw afbreken();
        }
        // A picture is compressed already: deflating it again costs the
        // larger part of writing a document with charts and gains little.
        if (isAlGecomprimeerd(deel->first) && zip_set_file_compression(zip, zip_uint64_t(plek), ZIP_CM_STORE, 0) < 0)
            throw afbreken();
    }
    if (zip_close(zip) != 0)
        throw afbreken();

    QByteArray bytes;
    zip_stat_t info;
    if (zip_source_stat(doel, &info) == 0 && zip_source_open(doel) == 0) {
        bytes.resize(qsizetype(info.size));
        const zip_int64_t gelezen = zip_source_read(doel, bytes.data(), info.size);
        zip_source_close(doel);
        if (gelezen != zip_int64_t(info.size))
            bytes.clear();
    }
    zip_source_free(doel);
    if (bytes.isEmpty())
        throw mislukt(QStringLiteral("het pakket kon niet worden opgebouwd"));

    QSaveFile bestand(aBestand);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(bytes) != bytes.size() || !bestand.commit())
        throw mislukt(bestand.errorString());
}

bool DocxPakketT::heeft(const QString &aNaam) const
{
    for (const auto &deel : fDelen)
        if (deel.first == aNaam)
            return true;
    return false;
}

QByteArray DocxPakketT::deel(const QString &aNaam) const
{
    for (const auto &deel : fDelen)
        if (deel.first == aNaam)
            return deel.second;
    return {};
}

void DocxPakketT::zet(const QString &aNaam, const QByteArray &aInhoud)
{
    for (auto &deel : fDelen)
        if (deel.first == aNaam) {
            deel.second = aInhoud;
            return;
        }
    fDelen.emplace_back(aNaam, aInhoud);
}

QStringList DocxPakketT::namen() const
{
    QStringList namen;
    for (const auto &deel : fDelen)
        namen << deel.first;
    return namen;
}
