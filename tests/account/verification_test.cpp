/*
 * Follows documents and pictures from the player's taps to what the test server has stored. The
 * Verification tests send the PAN card and the bank form, and the Pictures tests change the
 * profile picture and try the gallery, the camera and the desktop's folder view. A picked picture
 * comes from device->pictureFile, which tests point at files of their own, unless a test puts a
 * desktop source in Platform::pictures. Failures are staged through the server's overrides and
 * lostAnswers, and two helpers draw test pictures in formats that are hard to come by.
 */
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include "account/desktop/desktop_pictures.h"
#include "account/picture/select_image_ui.h"
#include "account/verification/account_verification.h"
#include "engine/media_library.h"
#include "foundation/profile/profile_data.h"
#include "support/account_driver.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class Verification : public AccountDriver {};

const QString Saved = "Your document was saved and is being verified.";
const QString NotSaved = "Your document was not saved. Please try again.";

namespace {

/// A grey picture with alpha, which Qt itself never writes: colour type 4, eight bits a channel.
QByteArray GreyWithAlphaPng(int width, int height, const std::function<std::pair<uchar, uchar>(int x)>& pixel) {
    // The CRC-32 that PNG asks for, worked out bit by bit without a table, since speed doesn't
    // matter here.
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xffffffff;
        for (const char byte : bytes) {
            c ^= uchar(byte);
            // 0 - (c & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial
            // goes in just for a set bit: 2 becomes 1, and 1 becomes 0xedb88320.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320 & (0 - (c & 1)));
        }
        return ~c;
    };
    // PNG stores its numbers with the highest byte first, whatever the machine's own order.
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, 0);
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        // The length counts the data alone, while the checksum covers the type and the data. IEND
        // thus has length 0 and still a checksum, over its four letters.
        return bigEndian(data.size()) + type + data + bigEndian(crc(type + data));
    };
    // Each row of a PNG starts with a filter byte, here 0 for none. All rows are alike, so one is
    // built and repeated: at a width of 2000 it has 1 + 2 * 2000 = 4001 bytes.
    QByteArray row(1, 0);
    for (int x = 0; x < width; ++x) row.append(char(pixel(x).first)).append(char(pixel(x).second));
    // The length 5 is given because the text holds zero bytes, at the first of which a plain C
    // string would end. After depth 8 and colour type 4 come compression, filter and interlacing,
    // all 0.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x04\x00\x00\x00", 5);
    // qCompress puts a four-byte length before the zlib stream. PNG wants the stream alone, so
    // mid(4) cuts the length off.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", qCompress(row.repeated(height)).mid(4)) +
           chunk("IEND", {});
}

/// Left half `left`, right half `right`, in a picture of the given format, drawn without a painter where Qt has none.
QImage Halves(QImage::Format format, QSize size, QColor left, QColor right) {
    const int half = size.width() / 2;
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        QImage picture(size, format);
        // Index 0 is the left colour and index 1 the right one, so filling with 0 paints the whole
        // picture in the left colour first.
        picture.setColorTable({left.rgba(), right.rgba()});
        picture.fill(0);
        for (int y = 0; y < size.height(); ++y) {
            uchar* line = picture.scanLine(y);
            if (format == QImage::Format_Mono) {
                // Eight pixels share a byte, so the width must be a multiple of 16 for the halves
                // to meet at a byte's edge. At 3200 pixels, bytes 200 to 399 are set.
                std::fill(line + half / 8, line + size.width() / 8, 0xff);
            } else {
                std::fill(line + half, line + size.width(), 1);
            }
        }
        return picture;
    }
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(left);
    QPainter painter(&picture);
    // Source mode writes the right colour with its own alpha. The default mode would blend a
    // see-through colour over the left one already there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(half, 0, size.width() - half, size.height(), right);
    painter.end();
    return picture.convertToFormat(format);
}

}  // namespace
class Pictures : public AccountDriver {
public:
    // The picture is null while the item has none to show, so tests can wait for it or check that
    // it is gone.
    static QImage AvatarIn(const QQuickItem* item) { return Find<NetworkRawImage>(item)->texture(); }
};

TEST_F(Verification, BothDocumentsAreVerifiedAndThenWinningsCanBeWithdrawn) {
    GiveWinnings(300);
    Tap("Withdraw");
    // Winnings alone are not enough: until the documents are verified, the tap brings this alert
    // in place of the withdrawal.
    EXPECT_THAT(Texts("alert"), ElementsAre("KYC", "Your kyc is pending", "OK"));
    Tap("OK");

    PickFromGallery("Upload PAN card");
    EXPECT_THAT(Texts("alert"), Contains("Success"));
    Tap("OK");
    EXPECT_TRUE(Sees("pan > Verification in progress"));

    Tap("Add bank details");
    Tap("Submit");
    EXPECT_TRUE(Sees("Please fill all the details"));
    FillBankForm();
    EXPECT_TRUE(Sees("HRBR0004321"));
    // The fields are filled now but no picture is chosen, which is refused with a message of its
    // own.
    Tap("Submit");
    EXPECT_TRUE(Sees("Failed to pick an image."));
    Tap("OK");
    PickFromGallery("Select Image");
    EXPECT_TRUE(Sees("Image Selected"));
    Tap("Submit");
    Tap("OK");
    // The review runs on the server after the upload, so the status is waited for, not read at
    // once.
    WaitToSee("bank > Verified");
    EXPECT_TRUE(Sees("pan > Verified"));
    EXPECT_FALSE(Sees("bankForm"));

    Back();
    Tap("Withdraw");
    Withdraw("120");
    // 300 won less 120 withdrawn leaves 180, on the screen and in the server's account alike.
    EXPECT_THAT(Texts("withdrawal"), IsSupersetOf({"Withdrawal request placed successfully.", "₹180"}));
    EXPECT_EQ(OwnAccount().wallets.win, 180);

    Back();
    Tap("Withdrawals");
    WaitToSee("rows > BANK");
    EXPECT_THAT(Texts("rows"), IsSupersetOf({"₹120", "Pending"}));
    Back();
    Tap("Transactions");
    Tap("View");
    // The withdrawal is listed as a transaction too, taken wholly from winnings. The parts it did
    // not touch show ₹0 and not dashes, since the server does send them.
    EXPECT_EQ(Texts("transactionDetails").join(' '),
              "Transaction Type OTHER Status Success Amount ₹-120 Cash ₹0 Winnings ₹-120 Bonus ₹0");

    QFile preferences(folder.filePath("preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    // The log and the saved preferences are searched as one text, as bank details must not be
    // written to either.
    const std::string kept = (log.join('\n') + preferences.readAll()).toStdString();
    for (const char* secret : {"50100987654321", "HRBR0004321", "Harbour"}) EXPECT_THAT(kept, Not(HasSubstr(secret)));
}

TEST_F(Verification, ABankPictureIsNotThePanCardAndARejectionSaysWhy) {
    // The server now turns down what it reviews and gives a reason, which the bank panel has to
    // show.
    server->settings.rejectDocuments = true;
    Tap("Verification");
    Tap("Add bank details");
    FillBankForm();
    PickFromGallery("Select Image");
    Tap("Submit");
    Tap("OK");
    WaitToSee("bank > Rejected\nThe picture could not be read.");
    // A rejection is not final: the form can be opened again for another try.
    EXPECT_TRUE(CanTap("Add bank details"));
    // The bank picture must be filed as a bank document, so the PAN card's state on the server
    // stays untouched.
    EXPECT_EQ(server->store.accounts.State(OwnAccount().id, Server::Document::Pan).status,
              Server::Verification::Unverified);
}

TEST_F(Verification, ARefusedBankFieldIsNamedAndWhatWasTypedStays) {
    Tap("Verification");
    Tap("Add bank details");
    FillBankForm();
    // A field is found by the text it holds at the moment, so the first argument is what
    // FillBankForm typed.
    Type("50100987654321", "12ab");
    Type("HRBR0004321", "xyz");
    PickFromGallery("Select Image");
    // Both fields are wrong from the start, and the refusals come one at a time, the account
    // number first. The code typed as "xyz" is looked for as "XYZ", since the form shows it in
    // capitals.
    const struct {
        const char* refusal;
        const char* typed;
        const char* corrected;
    } corrections[] = {
        {"The account number must have 9 to 18 digits.", "12ab", "50100987654321"},
        {"The IFSC code must be 4 letters, a 0 and 6 letters or digits.", "XYZ", "HRBR0004321"},
    };
    for (const auto& [refusal, typed, corrected] : corrections) {
        Tap("Submit");
        EXPECT_THAT(Texts("alert"), ElementsAre("Failed", refusal, "OK"));
        Tap("OK");
        EXPECT_TRUE(Sees("bankForm > Image Selected")) << "a refusal leaves the form open";
        Type(typed, corrected);
    }
    Tap("Submit");
    EXPECT_THAT(Texts("alert"), Contains("Success"));
}

TEST_F(Verification, AnUploadThatFailsSaysSoAndChangesNothing) {
    Tap("Verification");
    // A reply with status 0 has a message of its own, unlike the broken replies below.
    Answer("kyc_document", R"({"status": 0})");
    PickFromGallery("Upload PAN card");
    EXPECT_TRUE(Sees("Some thing went wrong, Please try again later."));
    Tap("OK");

    // An error status, a page that is not JSON under a good status, and no answer at all must look
    // the same to the player.
    const std::optional<Server::Response> failures[] = {Server::Response{500}, Server::Response{200, "<html>"},
                                                        std::nullopt};
    for (const auto& failure : failures) {
        server->http.overrides["/api/kyc_document"] = failure;
        PickFromGallery("Upload PAN card");
        // With no answer, the alert can't come before the request has run out of time.
        if (!failure) Wait(31, 0.5);
        WaitToSee("alert");
        EXPECT_THAT(Texts("alert"), ElementsAre("Failed", NotSaved, "OK"));
        Tap("OK");
        EXPECT_TRUE(CanTap("Upload PAN card"));
    }
    EXPECT_EQ(ProfileData::PanStatus, 1);
}

TEST_F(Verification, ADocumentWhoseAnswerIsLostIsLookedUpAndTheBankFormStaysUntilItIsSaved) {
    const QString path = "/api/kyc_document";
    Tap("Verification");
    Tap("Add bank details");
    FillBankForm();
    PickFromGallery("Select Image");
    // An override replies in place of the work, so nothing is saved; a lost answer spoils the
    // reply after the work is done. The flag picks between the two, and with them the message that
    // the player should get.
    const struct {
        const char* name;
        std::optional<Server::Response> answer;
        bool done;
        double seconds = 0;
    } bankCases[] = {
        {"an error page before the work", Server::Response{500}, false},
        {"no answer before the work", std::nullopt, false, 31},
        {"a cut body after the work", Server::Response{200, R"({"status":1,"mes)"}, true},
    };
    for (const auto& [name, answer, done, seconds] : bankCases) {
        SCOPED_TRACE(name);
        (done ? server->http.lostAnswers : server->http.overrides)[path] = answer;
        Tap("Submit");
        Wait(seconds, 0.5);
        WaitToSee("alert");
        EXPECT_FALSE(Sees("toast"));
        EXPECT_THAT(Texts("alert"), ElementsAre(done ? "Success" : "Failed", done ? Saved : NotSaved, "OK"));
        Tap("OK");
        // The fault is removed before the next round, or it would still be in force when the other
        // map is used.
        server->http.overrides.clear();
        server->http.lostAnswers.clear();
        // The form closes once the document is saved, so a saved case has to come last in the
        // table.
        if (done) break;
        ASSERT_TRUE(Sees("bankForm"));
        // The next round submits this same form again, so the fields and the picture must outlast
        // the failure.
        EXPECT_THAT(Texts("bankForm"), IsSupersetOf({"50100987654321", "HRBR0004321", "Image Selected"}));
    }
    Wait(0.3);
    EXPECT_FALSE(Sees("bankForm"));
    EXPECT_TRUE(Sees("bank > Verification in progress"));

    // The PAN card is saved but the reply never comes. The app has to ask the server what became
    // of it, and then report success.
    server->http.lostAnswers[path] = std::nullopt;
    PickFromGallery("Upload PAN card");
    Wait(31, 0.5);
    WaitToSee("alert");
    EXPECT_THAT(Texts("alert"), ElementsAre("Success", Saved, "OK"));
    Tap("OK");
    EXPECT_TRUE(Sees("pan > Verified")) << "the server had it reviewed while the answer was awaited";
}

TEST_F(Verification, ADocumentStillArrivesWhenTheScreenIsClosedAtOnce) {
    Tap("Verification");
    // Nothing runs between the upload call and the hiding of the screen, so the request is at its
    // very start when the screen goes.
    AccountVerification::Instance->UploadKycRequest(QImage(device->pictureFile), "pan", false);
    Item("verification")->setVisible(false);
    Wait(0.3);
    // The closed screen stays silent, while the server has the document all the same.
    EXPECT_FALSE(Sees("alert"));
    EXPECT_EQ(server->store.accounts.State(OwnAccount().id, Server::Document::Pan).status,
              Server::Verification::InProgress);
}

TEST_F(Pictures, ADesktopWithoutACameraGivesNoPicture) {
    // With a real camera the tap would go on to use it, so the message could not be tested. The
    // library may also be absent, which counts as no camera.
    if (Media::Library* media = Media::Get(); media && media->HasCamera()) GTEST_SKIP() << "This machine has a camera";
    // Puts the desktop's own picture source in place of the one that the test device provides.
    Platform::pictures = std::make_shared<DesktopPictureSource>();
    Tap("changePicture");
    Tap("Camera");
    EXPECT_TRUE(Sees("toast > No camera was found."));
    EXPECT_FALSE(Sees("picturePicker"));
}

TEST_F(Pictures, ANewPictureShowsInTheLobbysHeader) {
    PickFromGallery("changePicture");
    EXPECT_FALSE(Sees("picturePicker"));
    Back();
    // The header loads its picture over the network, so its size is waited for before a pixel is
    // read.
    WaitFor([&] { return AvatarIn(Item("profile")).size() == QSize(512, 384); });
    EXPECT_EQ(AvatarIn(Item("profile")).pixelColor(9, 9), Qt::darkCyan);
}

TEST_F(Pictures, AProfileWithoutAPictureShowsTheDefaultOneEvenOverAPictureOnItsWay) {
    PickFromGallery("changePicture");
    Back();
    WaitFor([&] { return !AvatarIn(Item("profile")).isNull(); });

    // The server pushes a profile with an empty address, which must take the picture away and not
    // leave the old one standing.
    OwnUser().Send("sync_profile", {{"imageUrl", ""}});
    Wait(0.2);
    EXPECT_TRUE(AvatarIn(Item("profile")).isNull());

    QFile picture(device->pictureFile);
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    // A real picture is served, so the download would succeed and show if its result were not
    // dropped.
    server->http.overrides["/pictures/other.png"] = Server::Response{200, picture.readAll(), "image/png"};
    OwnUser().Send("sync_profile", {{"imageUrl", server->Url("/pictures/other.png").toStdString()}});
    // Sent straight after the address of the other picture, so that one may still be loading when
    // the empty address arrives. The later message has to win.
    OwnUser().Send("sync_profile", {{"imageUrl", ""}});
    Wait(0.5);
    EXPECT_TRUE(AvatarIn(Item("profile")).isNull()) << "the picture before the empty one came too late";
}

TEST_F(Pictures, AFileThatIsNoUsablePictureUploadsNothing) {
    QFile good(device->pictureFile);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Plain text, a PNG cut in half, a header with no pixels behind it, and an empty file. The
    // header claims 60000 by 60000 pixels, about 10.8 GB at three bytes each, so a reader that
    // trusted it would ask for that much memory.
    const QByteArray files[] = {"just some text", good.read(good.size() / 2), "P6 60000 60000 255\n", ""};
    const QString before = ProfileData::ProfilePic;
    for (const QByteArray& content : files) {
        // Points the device at the bad file in passing, so the next pick from the gallery returns
        // it.
        QFile file(device->pictureFile = folder.filePath("bad.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        PickFromGallery("changePicture");
        EXPECT_TRUE(SelectImageUI::Instance->mainTexture.isNull()) << content.left(20).toStdString();
        EXPECT_FALSE(Sees("picturePicker"));
    }
    // The address is compared after all four files, so an upload of just one of them would show.
    EXPECT_EQ(ProfileData::ProfilePic, before);
}

TEST_F(Pictures, ALargePictureIsShrunkInItsOwnColours) {
    // Each picture is well over 512 pixels a side and stored in a way that shrinking could spoil:
    // by palette, in grey, with sixteen bits or with alpha. The invalid format marks the one that
    // Halves can't make.
    const struct {
        const char* name;
        QImage::Format format;
        QSize size;
        QColor left, right;
    } cases[] = {
        {"a one-bit palette", QImage::Format_Mono, {3200, 3200}, QColor(255, 0, 0), QColor(0, 0, 255)},
        {"a palette with a see-through colour",
         QImage::Format_Indexed8,
         {5000, 3000},
         QColor(0, 128, 0),
         QColor(0, 0, 255, 128)},
        {"grey", QImage::Format_Grayscale8, {2400, 1800}, QColor(30, 30, 30), QColor(220, 220, 220)},
        {"grey in sixteen bits", QImage::Format_Grayscale16, {2000, 2000}, QColor(30, 30, 30), QColor(220, 220, 220)},
        {"colour in sixteen bits", QImage::Format_RGBA64, {2000, 2000}, QColor(200, 30, 30), QColor(20, 220, 20, 100)},
        {"grey with alpha", QImage::Format_Invalid, {2000, 2000}, QColor(30, 30, 30), QColor(220, 220, 220, 100)},
    };
    // Scaling and changing formats round the values, so each channel may be off by 2 of 255.
    const auto near = [](QColor seen, QColor wanted) {
        return std::abs(seen.red() - wanted.red()) <= 2 && std::abs(seen.green() - wanted.green()) <= 2 &&
               std::abs(seen.blue() - wanted.blue()) <= 2 && std::abs(seen.alpha() - wanted.alpha()) <= 2;
    };
    const auto expectHalves = [&](const QImage& picture, QColor left, QColor right) {
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(std::max(picture.width(), picture.height()), 512);
        // The samples lie at a quarter and three quarters of the width, far from the middle, where
        // shrinking mixes the two colours. In a picture 512 wide they are at 128 and 384.
        const QColor seenLeft = picture.pixelColor(picture.width() / 4, picture.height() / 2);
        const QColor seenRight = picture.pixelColor(picture.width() * 3 / 4, picture.height() / 2);
        EXPECT_TRUE(near(seenLeft, left)) << seenLeft.name(QColor::HexArgb).toStdString();
        EXPECT_TRUE(near(seenRight, right)) << seenRight.name(QColor::HexArgb).toStdString();
    };
    for (const auto& [name, format, size, left, right] : cases) {
        SCOPED_TRACE(name);
        QFile file(device->pictureFile = folder.filePath(QString(name) + ".png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (format == QImage::Format_Invalid) {
            file.write(GreyWithAlphaPng(size.width(), size.height(), [&](int x) {
                const QColor colour = x < size.width() / 2 ? left : right;
                // In a grey all three channels are equal, so red alone gives the brightness.
                return std::pair(uchar(colour.red()), uchar(colour.alpha()));
            }));
        } else {
            ASSERT_TRUE(Halves(format, size, left, right).save(&file, "png"));
        }
        // Closing writes out what is still buffered, and the file is read by name right after.
        file.close();

        QSize thumbnailSize;
        expectHalves(ThumbnailProvider().requestImage(ThumbnailProvider::Url(file.fileName()).section('/', 3),
                                                      &thumbnailSize, {160, 160}),
                     left, right);

        const QString before = OwnAccount().imageUrl;
        PickFromGallery("changePicture");
        expectHalves(SelectImageUI::Instance->mainTexture, left, right);
        // A changed address shows that the upload is through; before that the server would still
        // give the earlier picture.
        WaitFor([&] { return OwnAccount().imageUrl != before; });
        // The store's keys have no leading slash, so "/a/b.png" is looked up as "a/b.png".
        const QString stored = QUrl(OwnAccount().imageUrl).path().mid(1);
        expectHalves(QImage::fromData(server->store.accounts.Picture(stored), "png"), left, right);
    }
}

TEST_F(Pictures, APictureWhoseAnswerIsLostIsLookedUp) {
    const QString path = "/api/profile_update";
    const QString before = OwnAccount().imageUrl;
    // The server fails before it saves anything, so the lookup finds the old address and the
    // player is told to try again.
    server->http.overrides[path] = Server::Response{500};
    PickFromGallery("changePicture");
    WaitToSee("toast > Your picture was not saved. Please try again.");
    EXPECT_EQ(OwnAccount().imageUrl, before);
    Wait(4);

    server->http.overrides.clear();
    // The same error, but after the picture was saved. The lookup now finds a new address, and the
    // app must take it over although the reply did not carry it.
    server->http.lostAnswers[path] = Server::Response{500};
    PickFromGallery("changePicture");
    WaitToSee("toast > Your new picture was saved.");
    EXPECT_NE(OwnAccount().imageUrl, before);
    EXPECT_EQ(ProfileData::ProfilePic, OwnAccount().imageUrl);
}

TEST_F(Pictures, APictureTooLargeForTheServerIsNotSent) {
    int uploads = 0;
    for (const char* path : {"/api/profile_update", "/api/kyc_document"}) {
        // Both upload routes get a handler that just counts, so whatever the app sends is noticed,
        // from either screen.
        server->http.Post(path, [&](const Server::Request&) { return ++uploads, Server::Response{200, "{}"}; });
    }
    QImage noise(1200, 1200, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        // Random pixels hardly compress, so the file stays near its raw size of 1200 * 1200 * 4 =
        // 5,760,000 bytes.
        for (int x = 0; x < noise.width(); ++x) line[x] = QRandomGenerator::global()->generate();
    }

    Component<UpdateProfilePic>()->UpdateKycPic(noise);
    EXPECT_TRUE(Sees("toast > This picture is too large to send."));
    Wait(3.5, 0.5);
    Tap("Verification");
    AccountVerification::Instance->UploadKycRequest(noise, "pan", false);
    EXPECT_TRUE(Sees("toast > This picture is too large to send."));
    Wait(0.5);
    EXPECT_EQ(uploads, 0);

    // A cut of 512 by 512, about 1 MB raw, does go out. This shows that the counter works, and
    // that the 0 above came from the size check.
    AccountVerification::Instance->UploadKycRequest(noise.copy(0, 0, 512, 512), "pan", false);
    Wait(0.5);
    EXPECT_EQ(uploads, 1);
}

TEST_F(Pictures, TheCameraWaitsForItsPermission) {
    device->grantedPermissions.clear();
    SelectImageUI::Instance->isCameraPermissionAllow = false;
    const auto tapCamera = [&](Permissions::Answer answer) {
        device->permissionAnswer = answer;
        // The picker may still be open from the tap before, so it is opened just when it is
        // missing.
        if (!Sees("picturePicker")) Tap("changePicture");
        Tap("Camera");
        Wait(0.3);
    };

    tapCamera(Permissions::Answer::Denied);
    // Neither refusal may send the player out of the app by itself.
    tapCamera(Permissions::Answer::DeniedPermanently);
    EXPECT_TRUE(device->intents.empty());
    // After a permanent refusal the next tap opens an intent instead of taking a photo, even
    // though the answer laid ready is Granted.
    tapCamera(Permissions::Answer::Granted);
    ASSERT_EQ(device->intents.size(), 1u);
    EXPECT_EQ(device->photosTaken, 0);

    device->grantedPermissions << Permissions::Camera;
    // Plays the player's return from the settings: the focus goes and comes back, and the app then
    // has to notice the permission given meanwhile.
    for (const bool hasFocus : {false, true}) Stage::Instance().SetFocus(hasFocus);
    // The answer laid ready is a refusal, so the photo proves that the player was not asked again.
    tapCamera(Permissions::Answer::Denied);
    EXPECT_EQ(device->photosTaken, 1);

    // With the flag cleared, a granted answer leads to the photo within the same tap.
    SelectImageUI::Instance->isCameraPermissionAllow = false;
    tapCamera(Permissions::Answer::Granted);
    EXPECT_EQ(device->photosTaken, 2);
}

TEST_F(Pictures, TheDesktopGalleryShowsTheFoldersAndPicturesOfThePicturesFolder) {
    const QDir pictures(folder.filePath("Pictures"));
    for (const char* subfolder : {"Holidays", "Empty", ".hidden"}) ASSERT_TRUE(pictures.mkpath(subfolder));
    // The "#" would start a fragment in an address, so the name checks that it is escaped. The
    // names with a leading dot are there to be left out.
    for (const char* file : {"pan card.png", "Holidays/beach#1.png", ".secret.png"}) {
        ASSERT_TRUE(QFile::copy(device->pictureFile, pictures.filePath(file)));
    }
    QFile notes(pictures.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    Platform::pictures = std::make_shared<DesktopPictureSource>(pictures.path());

    Tap("Verification");
    PickFromGallery("Upload PAN card");
    // The title and the folder's name come first, then subfolders, then pictures. The text file
    // and the hidden entries don't appear, while an empty folder does.
    EXPECT_THAT(Texts("gallery"), ElementsAre("Choose your PAN card", "Pictures", "Empty", "Holidays", "pan card.png"));
    Tap("Empty");
    EXPECT_TRUE(Sees("gallery > No pictures here"));
    Tap("up");
    Tap("Holidays");
    EXPECT_TRUE(Sees("gallery > beach#1.png"));
    Tap("beach#1.png");
    Wait(0.3);
    EXPECT_FALSE(Sees("gallery"));
    EXPECT_THAT(Texts("alert"), Contains("Success"));
    // The file chosen in the folder view takes the same way to the server as a picture from the
    // device.
    EXPECT_EQ(server->store.accounts.State(OwnAccount().id, Server::Document::Pan).status,
              Server::Verification::InProgress);
}

TEST_F(Pictures, TheBackKeyClosesTheDesktopGalleryWithNoPicture) {
    Platform::pictures = std::make_shared<DesktopPictureSource>(folder.path());
    PickFromGallery("changePicture");
    EXPECT_TRUE(Sees("gallery > Choose your picture"));
    // One press closes the gallery and the picker behind it, but must stop short of the account
    // menu.
    Back();
    Wait(0.3);
    EXPECT_FALSE(Sees("gallery"));
    EXPECT_FALSE(Sees("picturePicker"));
    EXPECT_TRUE(Sees("accountMenu"));
}
