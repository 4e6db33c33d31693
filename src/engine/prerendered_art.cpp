#include "engine/prerendered_art.h"

#include <private/qquickpixmapcache_p.h>

#include <zstd.h>
#include <QFuture>
#include <QMutex>
#include <QResource>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

const QHash<QString, QSize>& OwnSizeTable() {
    static const QHash<QString, QSize> sizes = [] {
        QHash<QString, QSize> sizes;
        for (const QByteArray& line : QResource(":/" + PrerenderedArt::OwnSizes).uncompressedData().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3) sizes.insert(QString::fromUtf8(fields[0]), {fields[1].toInt(), fields[2].toInt()});
        }
        return sizes;
    }();
    return sizes;
}

/// For each "art/PATH/", the names of the sizes that it was drawn at, in order.
const QHash<QString, QStringList>& DrawnTable() {
    static const QHash<QString, QStringList> drawn = [] {
        QHash<QString, QStringList> drawn;
        QStringList* sizes = nullptr;
        for (const QByteArray& line : QResource(":/" + PrerenderedArt::DrawnList).uncompressedData().split('\n')) {
            if (line.endsWith('/')) {
                sizes = &drawn[QString::fromUtf8(line)];
            } else if (sizes && !line.isEmpty()) {
                sizes->append(QString::fromUtf8(line));
            }
        }
        for (QStringList& names : drawn) names.sort();
        return drawn;
    }();
    return drawn;
}

}  // namespace

QUrl PrerenderedArt::Find(const QUrl& svg, QSize asked, bool keepsShape) {
    if (!IsArt(svg)) return {};
    const QString name = svg.path().mid(1).chopped(4) + '/';
    const QStringList drawn = DrawnTable().value(name);
    for (const QString& size : {SizeName(asked), keepsShape ? SizeName(asked, true) : StretchedName(asked)}) {
        if (drawn.contains(size)) return QUrl("image://prerendered/" + name + size);
    }

    // Else the smallest drawing that is larger, made smaller as it is read.
    QString best;
    int bestWidth = INT_MAX;
    for (const QString& size : drawn) {
        // Out of its own shape, it would not come back to it.
        if (size.endsWith("-stretch")) continue;
        const int width = size.section('x', 0, 0).toInt();
        const int height = size.section('x', 1).section('-', 0, 0).toInt();
        if (width >= asked.width() && height >= asked.height() && width < bestWidth) {
            best = size;
            bestWidth = width;
        }
    }
    if (best.isEmpty()) return {};
    return QUrl("image://prerendered/" + name + best + (keepsShape ? "/fit" : "/stretch"));
}

QSize PrerenderedArt::OwnSize(const QUrl& svg) { return IsArt(svg) ? OwnSizeTable().value(svg.path().mid(1)) : QSize(); }

void PrerenderedArt::ReadLists() {
    OwnSizeTable();
    DrawnTable();
}

namespace {

QMutex readingAhead;
QHash<QString, QFuture<QImage>> readAhead;
PrerenderedArt::Reader reader;

/// Tells the memory of the larger pictures that this one is about to be read.
void ExpectPicture(const QString& id);

QString AheadKey(const QString& id, QSize requestedSize) {
    return QString("%1 %2x%3").arg(id).arg(requestedSize.width()).arg(requestedSize.height());
}

}  // namespace

void PrerenderedArt::ReadAhead(Wanted wanted) {
    // The largest first: the pool's threads take them in turn, and one that none has begun yet when the polish wants it
    // is read on the waiting thread itself, where the largest would hold up the frame the longest.
    std::ranges::stable_sort(wanted, std::greater{}, [](const auto& picture) {
        return qint64(picture.second.width()) * picture.second.height();
    });
    const QMutexLocker lock(&readingAhead);
    Wanted starting;
    for (const auto& picture : wanted) {
        const QString key = AheadKey(picture.first, picture.second);
        if (readAhead.contains(key)) continue;
        readAhead.insert(key, {});
        starting.append(picture);
        // Each is expected before any is read, so that one read first, which fits none of the memory let go of,
        // does not give back what one read after it would have taken up.
        ExpectPicture(picture.first);
    }
    for (const auto& [id, requestedSize] : starting) {
        const auto read = [id, requestedSize] { return Produce(id, requestedSize); };
        readAhead[AheadKey(id, requestedSize)] = reader ? reader(read) : QtConcurrent::run(read);
    }
}

void PrerenderedArt::ReadAheadWith(Reader with) {
    const QMutexLocker lock(&readingAhead);
    reader = std::move(with);
}

void PrerenderedArt::ForgetReadAhead(const Wanted& kept) {
    QSet<QString> keys;
    for (const auto& [id, requestedSize] : kept) keys.insert(AheadKey(id, requestedSize));
    const QMutexLocker lock(&readingAhead);
    readAhead.removeIf([&keys](const auto& entry) { return !keys.contains(entry.key()); });
}

QImage PrerenderedArt::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QFuture<QImage> ahead;
    {
        const QMutexLocker lock(&readingAhead);
        ahead = readAhead.take(AheadKey(id, requestedSize));
    }
    const QImage image = ahead.isValid() ? ahead.result() : Produce(id, requestedSize);
    if (size) *size = image.size();
    return image;
}

QImage PrerenderedArt::Produce(const QString& id, QSize requestedSize) {
    const QString scaling = id.section('/', -1);
    const bool scaled = scaling == "fit" || scaling == "stretch";
    QImage image = Read(scaled ? id.section('/', 0, -2) : id);
    if (scaled && !image.isNull() && requestedSize.isValid()) {
        // As Qt sizes an SVG that it draws for an image of that fill mode.
        QQuickImageProviderOptions options;
        options.setPreserveAspectRatioFit(scaling == "fit");
        const QSize target = QQuickImageProviderWithOptions::loadSize(image.size(), requestedSize, "svg", options, 1);
        if (target.isValid() && target != image.size()) {
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return image;
}

#ifdef Q_OS_LINUX
// Where the pack of the pictures drawn ahead lies, in a program that holds it.
extern const unsigned char* const prerendered_pack_begin __attribute__((weak));
extern const unsigned char* const prerendered_pack_end __attribute__((weak));
#endif

namespace {

#ifdef Q_OS_LINUX
/// Lets go of the whole pages that lie between the two addresses.
void DropPages(quintptr from, quintptr to) {
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = (from + page - 1) / page * page;
    const auto end = to / page * page;
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}
#endif

/// The packed bytes lie in the program's file, and are read again from it if they are wanted again.
void ForgetPacked(const QResource& packed) {
#ifdef Q_OS_LINUX
    if (!&prerendered_pack_begin || !&prerendered_pack_end) return;
    const auto first = quintptr(packed.data());
    const auto last = first + quintptr(packed.size());
    // Reading a page of the file maps the pages around it as well, up to this far, and those of other pictures go too:
    // all that lies within the pack, whose bytes are nothing but these lists and pictures.
    constexpr quintptr faultAround = 64 * 1024;
    DropPages(std::max(quintptr(prerendered_pack_begin), first / faultAround * faultAround),
              std::min(quintptr(prerendered_pack_end), last / faultAround * faultAround + faultAround));
#else
    Q_UNUSED(packed);
#endif
}

#ifdef Q_OS_LINUX
/// The memory of the larger pictures. One that is let go of keeps its pages for the next picture of about its size,
/// which a scene change reads just after letting go of the old scene's: given back to the system, each page would be
/// unmapped on the main thread, and then faulted in again one by one by the thread that unpacks the new picture.
class PictureMemory {
public:
    /// Smaller pictures come from the heap.
    static constexpr qsizetype Smallest = 1 << 20;

    /// Never destroyed: what the read-ahead holds at exit is let go of after the program's other statics are gone.
    static PictureMemory& Instance() {
        static PictureMemory& memory = *new PictureMemory;
        return memory;
    }

    /// Pixels of at least this many bytes, which the picture's cleanup gives back.
    std::pair<uchar*, QImageCleanupFunction> Take(qsizetype bytes) {
        const auto size = RoundedUp(bytes);
        {
            const QMutexLocker lock(&_lock);
            if (const auto expected = _expected.find(size); expected != _expected.end()) _expected.erase(expected);
            if (const auto found = _spare.lower_bound(size); found != _spare.end() && Fits(size, found->first)) {
                uchar* pixels = found->second;
                // Its own size, which is what is unmapped in the end.
                _taken[pixels] = found->first;
                _spare.erase(found);
                return {pixels, Give};
            }
        }
        // What does not fit this one is given back first, so that it and the new one are not held at once; but not
        // what fits one that is still to be read.
        LetGo(size);
        void* pixels = mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels == MAP_FAILED) return {nullptr, nullptr};
        const QMutexLocker lock(&_lock);
        _taken[static_cast<uchar*>(pixels)] = size;
        return {static_cast<uchar*>(pixels), Give};
    }

    /// Has what is spare and would fit a picture of this many bytes kept until it is read, or until ForgetExpected.
    void Expect(qsizetype bytes) {
        if (bytes < Smallest) return;
        const QMutexLocker lock(&_lock);
        _expected.insert(RoundedUp(bytes));
    }

    /// Once the pictures expected have been read, or will not be.
    void ForgetExpected() {
        const QMutexLocker lock(&_lock);
        _expected.clear();
    }

    /// Gives back, the largest first, up to this many bytes of what is spare and fits none of what is expected, or all
    /// of that.
    void LetGo(qsizetype bytes = std::numeric_limits<qsizetype>::max()) {
        std::vector<std::pair<qsizetype, uchar*>> going;
        {
            const QMutexLocker lock(&_lock);
            // Each expected picture keeps the block that it would take: the smallest that fits it.
            std::multiset<qsizetype> kept;
            for (const qsizetype picture : _expected) {
                for (auto block = _spare.lower_bound(picture); block != _spare.end() && Fits(picture, block->first);
                     ++block) {
                    if (kept.count(block->first) < _spare.count(block->first)) {
                        kept.insert(block->first);
                        break;
                    }
                }
            }
            qsizetype freed = 0;
            for (auto block = _spare.end(); freed < bytes && block != _spare.begin();) {
                --block;
                if (const auto keep = kept.find(block->first); keep != kept.end()) {
                    kept.erase(keep);
                    continue;
                }
                freed += block->first;
                going.emplace_back(*block);
                block = _spare.erase(block);
            }
        }
        for (const auto& [size, pixels] : going) munmap(pixels, size_t(size));
    }

    qsizetype Spare() {
        const QMutexLocker lock(&_lock);
        qsizetype bytes = 0;
        for (const auto& [size, pixels] : _spare) bytes += size;
        return bytes;
    }

    /// Gives back pixels that Take gave, in the end.
    static void Give(void* pixels) {
        PictureMemory& memory = Instance();
        const QMutexLocker lock(&memory._lock);
        const auto taken = memory._taken.find(static_cast<uchar*>(pixels));
        if (taken == memory._taken.end()) return;
        memory._spare.emplace(taken->second, taken->first);
        memory._taken.erase(taken);
    }

private:
    static qsizetype RoundedUp(qsizetype bytes) {
        const auto page = qsizetype(sysconf(_SC_PAGESIZE));
        return (bytes + page - 1) / page * page;
    }

    /// A block a little larger serves as well, as long as it wastes little.
    static bool Fits(qsizetype picture, qsizetype block) { return block >= picture && block <= picture + picture / 8; }

    QMutex _lock;
    /// By size.
    std::multimap<qsizetype, uchar*> _spare;
    std::unordered_map<uchar*, qsizetype> _taken;
    /// The sizes of the pictures that are about to be read, in whole pages.
    std::multiset<qsizetype> _expected;
};
#endif

/// An image of this size and format, whose pixels are not yet set. The size is one that Unpack has checked.
QImage NewPicture(QSize size, QImage::Format format) {
#ifdef Q_OS_LINUX
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes >= PictureMemory::Smallest) {
        const auto [pixels, cleanup] = PictureMemory::Instance().Take(bytes);
        if (pixels) {
            QImage image(pixels, size.width(), size.height(), bytesPerLine, format, cleanup, pixels);
            // Qt calls the cleanup only of an image that it made.
            if (image.isNull()) cleanup(pixels);
            return image;
        }
    }
#endif
    return QImage(size, format);
}

/// The header of a drawing's file, if its sizes are those of a drawing.
std::optional<PrerenderedArt::Header> HeaderOf(const uchar* bytes, qsizetype size) {
    PrerenderedArt::Header header;
    if (size < qsizetype(sizeof header)) return {};
    memcpy(&header, bytes, sizeof header);
    if (header.width <= 0 || header.height <= 0 || header.width > PrerenderedArt::LargestSide ||
        header.height > PrerenderedArt::LargestSide ||
        qint64(header.width) * header.height * 4 > PrerenderedArt::LargestBytes) {
        return {};
    }
    return header;
}

void ExpectPicture(const QString& id) {
#ifdef Q_OS_LINUX
    const QString scaling = id.section('/', -1);
    const QResource packed(":/" + PrerenderedArt::Folder +
                           (scaling == "fit" || scaling == "stretch" ? id.section('/', 0, -2) : id));
    if (!packed.isValid() || packed.compressionAlgorithm() != QResource::NoCompression) return;
    if (const auto header = HeaderOf(packed.data(), packed.size()))
        PictureMemory::Instance().Expect(qsizetype(header->width) * header->height * 4);
#else
    Q_UNUSED(id);
#endif
}

}  // namespace

void PrerenderedArt::LetGoOfSpareMemory() {
#ifdef Q_OS_LINUX
    PictureMemory::Instance().ForgetExpected();
    if (PictureMemory::Instance().Spare())
        QThreadPool::globalInstance()->start([] { PictureMemory::Instance().LetGo(); });
#endif
}

qsizetype PrerenderedArt::SpareMemory() {
#ifdef Q_OS_LINUX
    return PictureMemory::Instance().Spare();
#else
    return 0;
#endif
}

QImage PrerenderedArt::Read(const QString& id) {
    const QResource packed(":/" + Folder + id);
    // The drawings pack themselves, so the pack holds their bytes as they stand.
    if (!packed.isValid() || packed.compressionAlgorithm() != QResource::NoCompression) return {};
    QImage image = Unpack(packed.data(), packed.size());
    ForgetPacked(packed);
    return image;
}

QImage PrerenderedArt::Unpack(const uchar* bytes, qsizetype size) {
    const std::optional<Header> read = HeaderOf(bytes, size);
    if (!read) return {};
    const Header& header = *read;
    const std::vector<Band> bands = Bands({header.width, header.height});
    if (header.bands != qint32(bands.size()) ||
        size < qsizetype(sizeof header) + qsizetype(sizeof(qint32)) * header.bands) {
        return {};
    }
    std::vector<qint32> ends(header.bands);
    memcpy(ends.data(), bytes + sizeof header, sizeof(qint32) * ends.size());
    const uchar* frames = bytes + sizeof header + sizeof(qint32) * ends.size();
    const qsizetype framesSize = size - (frames - bytes);
    for (int band = 0; band < header.bands; ++band) {
        if (ends[band] < (band ? ends[band - 1] : 0) || ends[band] > framesSize) return {};
    }

    // An opaque picture is drawn by copying it, and hides what lies under it from the painting.
    QImage image = NewPicture({header.width, header.height},
                              header.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    uchar* pixels = image.bits();
    std::atomic<bool> whole = true;
    std::vector<int> indices(bands.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto unpack = [&](int index) {
        const qsizetype begin = index ? ends[index - 1] : 0;
        const qsizetype expected = qsizetype(bands[index].rows) * image.bytesPerLine();
        const size_t made = ZSTD_decompress(pixels + qsizetype(bands[index].first) * image.bytesPerLine(), expected,
                                            frames + begin, ends[index] - begin);
        if (ZSTD_isError(made) || qsizetype(made) != expected) whole = false;
    };
    if (indices.size() == 1) {
        unpack(0);
    } else {
        QtConcurrent::blockingMap(indices, unpack);
    }
    return whole ? image : QImage();
}
