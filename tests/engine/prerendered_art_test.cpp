#include <private/qquickimagebase_p_p.h>
#include <private/qquickpixmapcache_p.h>

#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPromise>
#include <QResource>
#include <QThreadPool>
#include <optional>

#include "engine/prerendered_art.h"
#include "engine/stage.h"
#include "support/driver.h"

class Prerendered : public Driver {
protected:
    static double Ratio() {
        return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariableIntValue("QT_SCALE_FACTOR") : 1;
    }

    /// The pictures on show in the lobby, in the window that the benchmark measures or, at a phone's pixel ratio, on
    /// the phone.
    QList<QQuickImageBase*> PicturesOfTheLobby() {
        const QSize kept = std::exchange(windowSize, Ratio() == 1 ? QSize(675, 1200) : QSize(360, 780));
        const auto restore = qScopeGuard([&] { windowSize = kept; });
        SignInAsGuest();
        Frame();
        QList<QQuickImageBase*> pictures;
        const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            auto* image = qobject_cast<QQuickImageBase*>(item);
            if (image && image->isVisible()) pictures << image;
            for (QQuickItem* child : item->childItems()) look(child);
        };
        look(Stage::Instance().canvas());
        return pictures;
    }

    static QUrl Taken(QQuickImageBase* picture) {
        return static_cast<QQuickImageBasePrivate*>(QQuickItemPrivate::get(picture))->pix.url();
    }
};

namespace {

/// What drawing the SVG for a Picture gives, as Qt does it at run time.
QImage Drawn(const QString& svg, QSize asked) {
    QQuickImageProviderOptions fit;
    fit.setPreserveAspectRatioFit(true);
    QImageReader reader(svg, "svg");
    reader.setScaledSize(QQuickImageProviderWithOptions::loadSize(reader.size(), asked, "svg", fit, 1));
    return reader.read();
}

QImage Read(const QUrl& prerendered) {
    PrerenderedArt provider;
    return provider.requestImage(prerendered.path().mid(1), nullptr, {});
}

/// A drawing's file of this size, of one colour.
QByteArray Packed(QSize size) {
    const std::vector<PrerenderedArt::Band> bands = PrerenderedArt::Bands(size);
    const PrerenderedArt::Header header{size.width(), size.height(), 1, qint32(bands.size())};
    QByteArray frames;
    std::vector<qint32> ends;
    for (const PrerenderedArt::Band& band : bands) {
        const QByteArray rows(qsizetype(band.rows) * size.width() * 4, '\x7f');
        QByteArray frame(qsizetype(ZSTD_compressBound(rows.size())), 0);
        frame.resize(qsizetype(ZSTD_compress(frame.data(), frame.size(), rows.constData(), rows.size(), 1)));
        frames += frame;
        ends.push_back(qint32(frames.size()));
    }
    QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(ends.data()), qsizetype(sizeof(qint32) * ends.size()));
    return file + frames;
}

QImage Unpacked(const QByteArray& file) {
    return PrerenderedArt::Unpack(reinterpret_cast<const uchar*>(file.constData()), file.size());
}

/// The bytes of a picture's pixels, in the whole pages that they are mapped in.
qsizetype InPages(QSize size) {
    const qsizetype page = sysconf(_SC_PAGESIZE);
    return (qsizetype(size.width()) * size.height() * 4 + page - 1) / page * page;
}

/// Gives back what the memory of the larger pictures keeps, as the steps after a scene change do.
void GiveBackSpareMemory() {
    PrerenderedArt::LetGoOfSpareMemory();
    QThreadPool::globalInstance()->waitForDone();
}

/// How many of the pages from here on are mapped.
int MappedPages(const uchar* from, qsizetype bytes) {
    const qsizetype page = sysconf(_SC_PAGESIZE);
    int mapped = 0;
    unsigned char resident;
    for (qsizetype at = 0; at < bytes; at += page)
        mapped += mincore(const_cast<uchar*>(from) + at, page, &resident) == 0;
    return mapped;
}

/// The bytes of the program's address space.
qint64 AddressSpace() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

}  // namespace

TEST_F(Prerendered, ArtDrawnAtBuildTimeIsWhatDrawingItNowGives) {
    const struct {
        const char* svg;
        QSize own;
        bool opaque;
    } cases[] = {
        {"qrc:/art/signin/night.svg", {1120, 1600}, true},
        {"qrc:/art/lobby/ludo_online.svg", {660, 480}, false},  // with soft edges
        {"qrc:/art/common/backdrop.svg", {1080, 2400}, true},   // hand-made
    };
    for (const auto& [svg, own, opaque] : cases) {
        for (const double density : PrerenderedArt::Densities) {
            const QSize asked(std::ceil(own.width() * density), std::ceil(own.height() * density));
            const QUrl found = PrerenderedArt::Find(QUrl(svg), asked, true);
            ASSERT_FALSE(found.isEmpty()) << svg << " at " << density;
            const QImage drawn = Drawn(QUrl(svg).path().prepend(':'), asked);
            ASSERT_FALSE(drawn.isNull());
            const QImage read = Read(found);
            // An opaque one comes without its alpha, so that it is painted as such.
            EXPECT_EQ(read.hasAlphaChannel(), !opaque) << svg << " at " << density;
            EXPECT_EQ(read.convertToFormat(drawn.format()), drawn) << svg << " at " << density;
        }
    }
}

// Finding a drawing looks in the list that the build wrote beside them, not at the drawings themselves.
TEST_F(Prerendered, EveryDrawingIsFoundForTheSizeThatItWasDrawnFor) {
    const QString folder = ":/" + PrerenderedArt::Folder;
    int drawings = 0;
    for (QDirIterator files(folder + "art", QDir::Files, QDirIterator::Subdirectories); files.hasNext(); ++drawings) {
        const QString id = files.next().mid(folder.size());
        const QString name = id.section('/', -1);
        const QString size = name.section('-', 0, 0);
        const QSize asked(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
        const QUrl svg("qrc:/" + id.section('/', 0, -2) + ".svg");
        EXPECT_EQ(PrerenderedArt::Find(svg, asked, !name.endsWith("-stretch")).toString(), "image://prerendered/" + id);
    }
    EXPECT_GT(drawings, 300);
}

// Every drawing unpacks whole, band by band, into pixels of its own: at the size that it was asked for, or, where it
// keeps the art's shape, at the size that Qt draws the SVG at for that.
TEST_F(Prerendered, EveryDrawingUnpacksWholeAtItsSize) {
    const QString folder = ":/" + PrerenderedArt::Folder;
    QQuickImageProviderOptions fit;
    fit.setPreserveAspectRatioFit(true);
    int drawings = 0;
    for (QDirIterator files(folder + "art", QDir::Files, QDirIterator::Subdirectories); files.hasNext(); ++drawings) {
        const QString path = files.next();
        const QString name = path.section('/', -1);
        const QSize asked(name.section('x', 0, 0).toInt(), name.section('x', 1).section('-', 0, 0).toInt());
        const QUrl svg("qrc:/" + path.mid(folder.size()).section('/', 0, -2) + ".svg");
        const QImage read = Read(QUrl("image://prerendered/" + path.mid(folder.size())));
        ASSERT_FALSE(read.isNull()) << qPrintable(path);
        EXPECT_EQ(quintptr(read.constBits()) % alignof(QRgb), 0u) << qPrintable(path);
        EXPECT_EQ(read.size(), name.endsWith("-fit") ? QQuickImageProviderWithOptions::loadSize(
                                                           PrerenderedArt::OwnSize(svg), asked, "svg", fit, 1)
                                                     : asked)
            << qPrintable(path);
    }
    EXPECT_GT(drawings, 300);
}

// What is not a whole drawing gives no picture, rather than one of stray bytes.
TEST_F(Prerendered, BytesThatAreNotAWholeDrawingGiveNoPicture) {
    // A large one, of many bands.
    const QResource resource(":/" + PrerenderedArt::Folder + "art/common/backdrop/1080x2400");
    ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray whole(reinterpret_cast<const char*>(resource.data()), resource.size());
    PrerenderedArt::Header header;
    memcpy(&header, whole.constData(), sizeof header);
    ASSERT_GT(header.bands, 4);
    const qsizetype table = sizeof header, frames = table + sizeof(qint32) * header.bands;
    const auto setInt = [](QByteArray bytes, qsizetype at, qint32 value) {
        memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    qint32 firstEnd;
    memcpy(&firstEnd, whole.constData() + table, sizeof firstEnd);

    const QImage unpacked = PrerenderedArt::Unpack(reinterpret_cast<const uchar*>(whole.constData()), whole.size());
    ASSERT_FALSE(unpacked.isNull());
    EXPECT_EQ(unpacked, Read(QUrl("image://prerendered/art/common/backdrop/1080x2400")));

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"the header alone", whole.left(table)},
        {"cut short in its last band", whole.chopped(1)},
        {"cut short in its table of bands", whole.left(frames - 1)},
        {"no width", setInt(whole, 0, 0)},
        {"a negative height", setInt(whole, 4, -2400)},
        {"too few bands for its size", setInt(whole, 12, header.bands - 1)},
        {"a band that ends before the one above it", setInt(whole, table + 4, firstEnd - 1)},
        {"a band that ends past the file", setInt(whole, table + 4 * (header.bands - 1), whole.size())},
        {"a band that unpacks short", setInt(whole, table, firstEnd - 40)},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_TRUE(PrerenderedArt::Unpack(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).isNull())
            << what;
    }
}

// A header of sizes that no drawing has maps nothing for them, and gives no picture: one row too wide for an image, or
// a count of bytes that overflows, would leave its memory mapped for good.
TEST_F(Prerendered, AHeaderOfSizesThatNoDrawingHasGivesNoPictureAndHoldsNoMemory) {
    GiveBackSpareMemory();
    const struct {
        const char* what;
        qint32 width, height, bands;
    } cases[] = {
        {"a row wider than an image may be", 1 << 26, 1, 1},
        {"a row whose bytes overflow 32 bits", 1 << 29, 1, 1},
        {"16 GiB of pixels", 1 << 16, 1 << 16, 1 << 14},
        {"pixels whose bytes overflow 64 bits", INT_MAX, INT_MAX, 1},
    };
    for (const auto& [what, width, height, bands] : cases) {
        const PrerenderedArt::Header header{width, height, 1, bands};
        QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
        // Every band ends where it begins.
        file.append(QByteArray(qsizetype(sizeof(qint32)) * bands, 0));
        const qint64 before = AddressSpace();
        ASSERT_GT(before, 0);
        EXPECT_TRUE(Unpacked(file).isNull()) << what;
        EXPECT_LT(AddressSpace() - before, 64 << 20) << what;
        EXPECT_EQ(PrerenderedArt::SpareMemory(), 0) << what;
    }
}

// In the window that the benchmark measures and on a phone, the lobby reads each picture of the larger art as it was
// drawn for its size: a larger drawing made smaller as it is read costs more than drawing the SVG would.
TEST_F(Prerendered, TheLobbyTakesEachPictureOfTheLargerArtAsDrawnForItsSize) {
    QStringList madeSmaller;
    for (QQuickImageBase* picture : PicturesOfTheLobby()) {
        const QUrl url = Taken(picture);
        if (url.scheme() == "image" && PrerenderedArt::IsMadeSmaller(url)) madeSmaller << url.path();
    }
    EXPECT_EQ(madeSmaller, QStringList()) << "at a pixel ratio of " << Ratio();
}

// Also run at a phone's pixel ratios. What a screen draws from an SVG as it is shown is drawn in its first frame, on
// the main thread; what is read on a worker thread, as the frames of the tokens' animations are, may be drawn there.
TEST_F(Prerendered, TheLobbyDrawsNoneOfTheArtThatItShowsAtOnce) {
    QStringList drawn;
    for (QQuickImageBase* picture : PicturesOfTheLobby()) {
        const QUrl url = Taken(picture);
        if (picture->asynchronous() || !PrerenderedArt::IsArt(url)) continue;
        drawn << QString("%1 at %2x%3").arg(url.path()).arg(picture->sourceSize().width()).arg(picture->sourceSize().height());
    }
    EXPECT_EQ(drawn, QStringList()) << "at a pixel ratio of " << Ratio();
}

TEST_F(Prerendered, OnlyAnSvgOfTheResourcesAtASizeThatWasDrawnIsFound) {
    const QUrl night("qrc:/art/signin/night.svg");
    EXPECT_FALSE(PrerenderedArt::Find(night, {1120, 1600}, true).isEmpty());
    EXPECT_FALSE(PrerenderedArt::Find(night, {1120, 1600}, false).isEmpty());
    EXPECT_EQ(PrerenderedArt::Find(night, {1119, 1600}, true).toString(),
              "image://prerendered/art/signin/night/1120x1600/fit");
    EXPECT_EQ(PrerenderedArt::Find(night, {600, 900}, false).toString(),
              "image://prerendered/art/signin/night/700x1000/stretch");
    EXPECT_TRUE(PrerenderedArt::Find(night, {1495, 2134}, true).isEmpty());
    EXPECT_TRUE(PrerenderedArt::Find(QUrl("file:///art/signin/night.svg"), {1120, 1600}, true).isEmpty());
    EXPECT_TRUE(PrerenderedArt::Find(QUrl("qrc:/art/icons/play.svg"), {64, 64}, true).isEmpty());
    EXPECT_TRUE(Read(QUrl("image://prerendered/art/signin/night/1x1")).isNull());

    // A size that a screen asks for, out of the art's own shape: only a picture that stretches takes it.
    const QUrl beams("qrc:/art/lobby/beams.svg");
    EXPECT_EQ(PrerenderedArt::Find(beams, {573, 545}, false).toString(),
              "image://prerendered/art/lobby/beams/573x545-stretch");
    EXPECT_EQ(PrerenderedArt::Find(beams, {573, 545}, true).toString(), "image://prerendered/art/lobby/beams/632x632/fit");
}

// Also run at a phone's pixel ratios, where the window has more pixels than coordinates.
TEST_F(Prerendered, APictureHoldsThePixelsThatItCoversAndReadsWhatWasDrawnAtThatSize) {
    QQuickItem* pictures = StartWith(R"(
        Item {
            Picture { width: 1120 / Stage.pixelScale; height: 1600 / Stage.pixelScale; source: "qrc:/art/signin/night.svg" }
            Picture { width: 500; height: 500; source: "qrc:/art/signin/night.svg" }
            Picture { width: 3000; height: 3000; source: "qrc:/art/signin/night.svg" }
            Picture {
                width: 1120 / Stage.pixelScale; height: 1600 / Stage.pixelScale
                fillMode: Image.PreserveAspectCrop
                source: "qrc:/art/signin/night.svg"
            }
        })");
    Frame();
    const auto loaded = [&](int index) {
        auto* image = static_cast<QQuickImageBase*>(pictures->childItems().at(index));
        EXPECT_EQ(image->status(), QQuickImageBase::Ready) << index;
        const QQuickPixmap& pixmap = static_cast<QQuickImageBasePrivate*>(QQuickItemPrivate::get(image))->pix;
        return QString("%1 at %2x%3").arg(pixmap.url().toString()).arg(pixmap.width()).arg(pixmap.height());
    };
    // The drawing is 1120 by 1600, so a square shows it as high as the square, and no wider than the drawing's shape.
    const auto fitted = [](double side) {
        const int pixels = std::ceil(side * Stage::Instance().pixelScale());
        return QString("%1x%2").arg(std::ceil(pixels * 1120.0 / 1600)).arg(pixels);
    };
    const double ratio = Stage::Instance().window().devicePixelRatio();
    EXPECT_EQ(loaded(0), QString("image://prerendered/art/signin/night/1120x1600 at 1120x1600"))
        << "at a pixel ratio of " << ratio;
    EXPECT_THAT(loaded(1).toStdString(),
                testing::MatchesRegex("image://prerendered/art/signin/night/.*/fit at " + fitted(500).toStdString()))
        << "at a pixel ratio of " << ratio;
    // Larger than the largest drawing at ratios 2 and 3, and drawn from the SVG there.
    EXPECT_EQ(loaded(2), (ratio == 1 ? "image://prerendered/art/signin/night/1120x1600/fit at "
                                     : "qrc:/art/signin/night.svg at ") +
                             fitted(3000)) << "at a pixel ratio of " << ratio;
    EXPECT_EQ(loaded(3), QString("qrc:/art/signin/night.svg at 1120x1600")) << "at a pixel ratio of " << ratio;
}

TEST_F(Prerendered, AnImageReadAheadWhileHiddenIsWhatAPictureOfTheSameSizeTakesUp) {
    QQuickItem* images = StartWith(R"(
        Item {
            Picture { id: shown; width: 136; height: 136; source: "qrc:/art/common/backdrop.svg" }
            LazyImage {
                visible: false
                ahead: true
                fillMode: shown.fillMode
                sourceSize: shown.sourceSize
                source: "qrc:/art/common/star.svg"
            }
        })");
    Frame();
    const auto* shown = static_cast<QQuickImageBase*>(images->childItems().at(0));
    QQuickImageProviderOptions fit;
    fit.setPreserveAspectRatioFit(true);
    // What the build drew at that size, or else the SVG drawn now.
    const QUrl star("qrc:/art/common/star.svg");
    const QUrl drawn = PrerenderedArt::Find(star, shown->sourceSize(), true);
    EXPECT_TRUE(QQuickPixmap::isCached(drawn.isEmpty() ? star : drawn, {}, shown->sourceSize(), 0, fit))
        << "at a pixel ratio of " << Stage::Instance().window().devicePixelRatio();
}

TEST_F(Prerendered, ALargerDrawingMadeSmallerIsWhatDrawingTheSvgGivesToTheEye) {
    const QUrl svg("qrc:/art/lobby/ludo_online.svg");
    for (const bool keepsShape : {true, false}) {
        const QSize asked(549, 380);
        const QUrl found = PrerenderedArt::Find(svg, asked, keepsShape);
        ASSERT_TRUE(found.path().endsWith(keepsShape ? "/fit" : "/stretch")) << qPrintable(found.toString());
        PrerenderedArt provider;
        const QImage read = provider.requestImage(found.path().mid(1), nullptr, asked);

        QQuickImageProviderOptions options;
        options.setPreserveAspectRatioFit(keepsShape);
        QImageReader reader(":/art/lobby/ludo_online.svg", "svg");
        reader.setScaledSize(QQuickImageProviderWithOptions::loadSize(reader.size(), asked, "svg", options, 1));
        const QImage drawn = reader.read();
        ASSERT_EQ(read.size(), drawn.size()) << keepsShape;
        double difference = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor a = read.pixelColor(x, y), b = drawn.pixelColor(x, y);
                difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                              std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
            }
        }
        // Edges soften a little, the more so when the drawing is only a little larger; the drawing itself shifted by a
        // pixel differs by over 4, and a wrong size by more.
        EXPECT_LT(difference / (drawn.width() * drawn.height() * 4), 3.0) << keepsShape;
    }
}

// Filtering a picture that lies pixel for pixel on the screen changes nothing that the eye sees, and costs the painter
// several times what copying it does.
TEST_F(Prerendered, APictureShownPixelForPixelIsCopiedAndOneShownLargerSmallerOrTurnedIsFiltered) {
    QQuickItem* holder = StartWith(R"(
        Item {
            Picture { width: 1120 / Stage.pixelScale; height: 1600 / Stage.pixelScale; source: "qrc:/art/signin/night.svg" }
            Picture { x: 10.3; width: 330; height: 240; source: "qrc:/art/lobby/ludo_online.svg" }
            Picture { width: 300; height: 300; detail: 1.5; source: "qrc:/art/lobby/ludo_online.svg" }
            // A place that ends within a pixel, as the lobby's tiles give: Qt draws the art to cover the pixels asked for.
            Picture { width: 548.8 / Stage.pixelScale; height: 544.08 / Stage.pixelScale; source: "qrc:/art/lobby/ludo_online.svg" }
        })");
    const auto filtered = [&] {
        Frame();
        Stage::Instance().window().grabWindow();
        QList<bool> smooth;
        for (QQuickItem* picture : holder->childItems()) smooth << picture->smooth();
        return smooth;
    };
    const double ratio = Stage::Instance().window().devicePixelRatio();
    EXPECT_EQ(filtered(), QList<bool>({false, false, true, false})) << "at a pixel ratio of " << ratio;
    holder->setScale(0.8);
    EXPECT_EQ(filtered(), QList<bool>({true, true, true, true})) << "at a pixel ratio of " << ratio;
    holder->setScale(1);
    EXPECT_EQ(filtered(), QList<bool>({false, false, true, false})) << "at a pixel ratio of " << ratio;
    holder->childItems().at(1)->setRotation(90);
    EXPECT_EQ(filtered(), QList<bool>({false, true, true, false})) << "at a pixel ratio of " << ratio;
}

// A picture that lies pixel for pixel is copied whole to pixels within one of its place, wherever a coordinate falls
// within a pixel and as it is moved by fractions of one, and leaves nothing of itself where it was.
TEST_F(Prerendered, APictureShownPixelForPixelIsCopiedWholeAndLeavesNothingBehindAsItMoves) {
    QQuickItem* holder = StartWith(R"(
        Item {
            Rectangle { width: 440 / Stage.pixelScale; height: 640 / Stage.pixelScale; color: "red" }
            Picture { x: 10.3; y: 20.6; width: 392 / Stage.pixelScale; height: 560 / Stage.pixelScale; source: "qrc:/art/signin/night.svg" }
        })");
    auto* picture = static_cast<QQuickImageBase*>(holder->childItems().at(1));
    QQuickWindow& window = Stage::Instance().window();
    const double ratio = window.effectiveDevicePixelRatio();
    for (const double step : {0.0, 0.37, 0.41, 0.5, -1.3}) {
        holder->setX(holder->x() + step);
        Frame();
        const QImage shown = window.grabWindow();
        const QImage drawn = picture->image();
        ASSERT_FALSE(picture->smooth());
        ASSERT_EQ(drawn.size(), QSize(392, 560));
        const QPointF place = picture->mapToScene({0, 0}) * ratio;
        const auto differences = [&](QPoint corner) {
            int differ = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x)
                    differ += shown.pixel(corner + QPoint(x, y)) != drawn.pixel(x, y);
            }
            return differ;
        };
        std::optional<QPoint> copied;
        for (const int x : {int(std::floor(place.x())), int(std::ceil(place.x()))}) {
            for (const int y : {int(std::floor(place.y())), int(std::ceil(place.y()))}) {
                if (!copied && differences({x, y}) == 0) copied = QPoint(x, y);
            }
        }
        ASSERT_TRUE(copied) << "moved by " << step << " at a pixel ratio of " << ratio;
        // The red beneath shows all around it.
        const QRect around = QRect(*copied, drawn.size()).adjusted(-1, -1, 1, 1);
        ASSERT_TRUE(shown.rect().contains(around));
        for (const QPoint corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()}) {
            EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::red)) << step;
        }
        for (int x = around.left(); x <= around.right(); ++x) {
            ASSERT_EQ(shown.pixelColor(x, around.top()), QColor(Qt::red)) << step;
            ASSERT_EQ(shown.pixelColor(x, around.bottom()), QColor(Qt::red)) << step;
        }
        for (int y = around.top(); y <= around.bottom(); ++y) {
            ASSERT_EQ(shown.pixelColor(around.left(), y), QColor(Qt::red)) << step;
            ASSERT_EQ(shown.pixelColor(around.right(), y), QColor(Qt::red)) << step;
        }
    }
}

// Until the window next synchronizes, it keeps the paint nodes of deleted items and the textures of their pictures:
// kept while the next scene's pictures are read, both scenes' would be held at once.
TEST_F(Prerendered, AScenesPicturesAreLetGoBeforeTheNextScenesAreRead) {
    Start();
    Frame();
    Stage::Instance().window().grabWindow();
    QImage held;
    const std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        auto* image = qobject_cast<QQuickImageBase*>(item);
        if (held.isNull() && image && image->isVisible() && image->source().path().endsWith("signin/night.svg")) {
            held = static_cast<QQuickImageBasePrivate*>(QQuickItemPrivate::get(image))->pix.image();
        }
        for (QQuickItem* child : item->childItems()) find(child);
    };
    find(Stage::Instance().canvas());
    ASSERT_FALSE(held.isNull());
    EXPECT_FALSE(held.isDetached());

    Load("Dashboard");
    EXPECT_TRUE(held.isDetached()) << "at a pixel ratio of " << Stage::Instance().window().devicePixelRatio();
}

// A scene change lets go of the old scene's pictures just before it reads the new one's.
TEST_F(Prerendered, TheMemoryOfAPictureLetGoOfServesTheNextOfItsSizeAndWhatNoneTakesUpIsGivenBack) {
    const QUrl lobby("image://prerendered/art/lobby/backdrop/1080x2400");
    const QUrl tables("image://prerendered/art/common/backdrop/1080x2400");
    const uchar* pixels;
    {
        const QImage first = Read(lobby);
        ASSERT_FALSE(first.isNull());
        pixels = first.constBits();
    }
    const qsizetype spare = PrerenderedArt::SpareMemory();
    EXPECT_GE(spare, 1080 * 2400 * 4);
    {
        const QImage next = Read(tables);
        EXPECT_EQ(next.constBits(), pixels);
        // Less its pixels, in whole pages.
        EXPECT_LT(PrerenderedArt::SpareMemory(), spare - 1080 * 2400 * 4 + 4096);
        const QImage drawn = Drawn(":/art/common/backdrop.svg", {1080, 2400});
        EXPECT_EQ(next.convertToFormat(drawn.format()), drawn);
    }

    // In the game, the steps after a scene change give back what its pictures did not take up.
    Start();
    Frame();
    Load("Dashboard");
    EXPECT_GT(PrerenderedArt::SpareMemory(), 0);
    for (int step = 0; step < 3; ++step) Frame();
    // It is given back on a worker thread.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(PrerenderedArt::SpareMemory(), 0);
}

// A block reused for a picture a little smaller is given back whole, and not only as much of it as that picture needed.
TEST_F(Prerendered, MemoryReusedForASmallerPictureIsGivenBackWhole) {
    GiveBackSpareMemory();
    const uchar* pixels;
    {
        const QImage first = Unpacked(Packed({1024, 300}));
        ASSERT_FALSE(first.isNull());
        pixels = first.constBits();
    }
    {
        const QImage next = Unpacked(Packed({1024, 280}));
        ASSERT_FALSE(next.isNull());
        ASSERT_EQ(next.constBits(), pixels);
        EXPECT_EQ(next.pixel(1023, 279), qRgb(0x7f, 0x7f, 0x7f));
    }
    EXPECT_EQ(PrerenderedArt::SpareMemory(), InPages({1024, 300}));
    GiveBackSpareMemory();
    EXPECT_EQ(PrerenderedArt::SpareMemory(), 0);
    EXPECT_EQ(MappedPages(pixels, InPages({1024, 300})), 0);
}

// The new scene's pictures are read on several threads, in no fixed order: whichever comes first, each takes the memory
// of the old scene's that fits it, and one that fits none gives back none that one still to come fits.
TEST_F(Prerendered, AScenesPicturesReadInAnyOrderEachTakeTheMemoryLetGoOfThatFitsThem) {
    struct Picture {
        QString id;
        QSize size;
    };
    const Picture lobby{"art/lobby/backdrop/1080x2400", {1080, 2400}};
    const Picture night{"art/signin/night/1120x1600", {1120, 1600}};
    // The first two fit the memory of the old scene's two, and the third fits neither.
    const Picture scene[] = {
        {"art/common/backdrop/1080x2400", {1080, 2400}}, night, {"art/signin/night/700x1000", {700, 1000}}};
    struct Pending {
        std::function<QImage()> read;
        std::shared_ptr<QPromise<QImage>> promise;
    };
    std::vector<Pending> pending;
    PrerenderedArt::ReadAheadWith([&pending](std::function<QImage()> read) {
        pending.push_back({std::move(read), std::make_shared<QPromise<QImage>>()});
        return pending.back().promise->future();
    });
    const auto restore = qScopeGuard([] {
        PrerenderedArt::ReadAheadWith({});
        PrerenderedArt::ForgetReadAhead();
    });

    std::vector<int> order = {0, 1, 2};
    do {
        const QString named = QString("read in the order %1, %2, %3").arg(order[0]).arg(order[1]).arg(order[2]);
        // The pictures of the order before, which the promises hold as well.
        pending.clear();
        GiveBackSpareMemory();
        const uchar *lobbyPixels, *nightPixels;
        {
            const QImage lobbyRead = Read(QUrl("image://prerendered/" + lobby.id));
            const QImage nightRead = Read(QUrl("image://prerendered/" + night.id));
            ASSERT_FALSE(lobbyRead.isNull() || nightRead.isNull());
            lobbyPixels = lobbyRead.constBits();
            nightPixels = nightRead.constBits();
        }
        ASSERT_EQ(PrerenderedArt::SpareMemory(), InPages(lobby.size) + InPages(night.size));

        PrerenderedArt::Wanted wanted;
        for (const Picture& picture : scene) wanted.append({picture.id, picture.size});
        PrerenderedArt::ReadAhead(wanted);
        // The largest first, as they are given.
        ASSERT_EQ(pending.size(), std::size(scene));
        std::set<int> read;
        for (const int index : order) {
            pending[index].promise->start();
            pending[index].promise->addResult(pending[index].read());
            pending[index].promise->finish();
            read.insert(index);
            // What the pictures still to come fit is still there.
            EXPECT_EQ(PrerenderedArt::SpareMemory(),
                      (read.contains(0) ? 0 : InPages(lobby.size)) + (read.contains(1) ? 0 : InPages(night.size)))
                << qPrintable(named) << ", after " << index;
        }
        PrerenderedArt provider;
        std::vector<QImage> taken;
        for (const Picture& picture : scene) taken.push_back(provider.requestImage(picture.id, nullptr, picture.size));
        for (const QImage& image : taken) EXPECT_FALSE(image.isNull()) << qPrintable(named);
        EXPECT_EQ(taken[0].constBits(), lobbyPixels) << qPrintable(named);
        EXPECT_EQ(taken[1].constBits(), nightPixels) << qPrintable(named);
    } while (std::ranges::next_permutation(order).found);
    pending.clear();
    GiveBackSpareMemory();
}

// Once the game has quit, what was read ahead and never taken is let go of, rather than held until the program's
// statics are destroyed, the memory that it came from among them.
TEST_F(Prerendered, WhatWasReadAheadAndNeverTakenIsLetGoOfWhenTheGameQuits) {
    StartWith("Item {}");
    GiveBackSpareMemory();
    PrerenderedArt::ReadAhead({{"art/common/backdrop/1080x2400", {1080, 2400}}});
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_EQ(PrerenderedArt::SpareMemory(), 0);
    Stage::Instance().Quit();
    Frame();
    EXPECT_EQ(PrerenderedArt::SpareMemory(), InPages({1080, 2400}));
    GiveBackSpareMemory();
}
