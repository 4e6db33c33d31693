#include "engine/media_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "engine/log.h"

namespace Media {

Library* Get() {
    static Library* const library = []() -> Library* {
        // Beside the program, or beside the folder of a build's tests; else where the system keeps a program's own
        // libraries, as a phone does.
        const QDir folder(QCoreApplication::applicationDirPath());
        QString why;
        for (const QString& path : {folder.filePath("libzerinth-media.so"),
                                    folder.filePath("../bin/libzerinth-media.so"), QString("zerinth-media")}) {
            QLibrary module(path);
            if (const auto make = reinterpret_cast<Library* (*)()>(module.resolve(EntryPoint))) return make();
            if (why.isEmpty()) why = module.errorString();
        }
        Log::Error("No sound, camera or position: " + why);
        return nullptr;
    }();
    return library;
}

}  // namespace Media
