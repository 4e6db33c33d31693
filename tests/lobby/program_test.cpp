#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QProcess>

namespace {

// Under the address sanitizer, the game itself must be playable: the desktop web engine deletes objects of its own
// through the wrong type when the payment page closes, which the sanitizer would otherwise stop the game for.
TEST(Program, TheSanitizedGameToleratesTheWebEnginesMismatchedDeletes) {
#ifndef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "only the sanitizer build has the check";
#endif
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "help=1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    // A missing settings file stops the game at once, after the sanitizer has listed its options.
    game.start(QCoreApplication::applicationDirPath() + "/../bin/zerinth", {"--config", "/nonexistent/zerinth.json"});
    ASSERT_TRUE(game.waitForFinished(60'000));
    const QString output = game.readAll();
    const qsizetype option = output.indexOf("\tnew_delete_type_mismatch\n");
    ASSERT_GE(option, 0) << output.left(300).toStdString();
    EXPECT_TRUE(output.mid(option, 200).contains("(Current Value: false)")) << output.mid(option, 200).toStdString();
}

}  // namespace
