// Every document, folder and page that either section menu hands to the
// desktop exists in the application folder that the build assembles.
#include "screens/screen_data.h"
#include "services/services.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QStringList menuPaths() {
    QStringList p;
    for (const char* v : {"A", "B", "C", "E", "F"})
        p << QString("x\\2m2s1ctrl\\221%1.doc").arg(v);
    p << "x\\2m2s1ctrl\\221D.docx";
    for (const char* v : {"A", "B", "C1", "C2", "D1", "D2", "X"})
        p << QString("x\\2m2s2ctrl\\222%1.doc").arg(v);
    for (int n = 1; n <= 4; ++n)
        p << QString("x\\w2em\\w%1.doc").arg(n);
    for (int n = 1; n <= 7; ++n)
        p << QString("x\\wf22\\2-doc%1.docx").arg(n);
    p << "x\\c22\\2-pdf1.docx";
    for (int n = 3; n <= 12; ++n)
        p << QString("x\\c22\\2-pdf%1.docx").arg(n);
    p << "x\\c22\\fecon-interne.docx"
      << "x\\c22\\fecon-externe.docx";
    for (char c = 'a'; c <= 'l'; ++c)
        p << QString("x\\f221\\221%1.docx").arg(c);
    for (char c = 'a'; c <= 'g'; ++c)
        p << QString("x\\f222\\222%1.docx").arg(c);
    p << "x/dwrn.html"
      << "x\\heredite.pdf";
    return p;
}

const QStringList kFolders{"x\\fichiersdoc",    "x\\fichierscours",   "x\\fichiersflash",
                           "x\\fichiersexer",   "x\\fichierscontrol", "x\\f221Autres prof",
                           "x\\f222Autres prof"};

TEST(LauncherPaths, EveryPathTheMenusOpenExists) {
    QDir app(qEnvironmentVariable("COURSEWARE_APP_DIR"));
    ASSERT_TRUE(app.exists());
    QStringList files = menuPaths();
    EXPECT_EQ(files.size(), 58);
    for (const QString& path : files) {
        QFileInfo info(app.filePath(svc::nativePath(path)));
        EXPECT_TRUE(info.isFile() && info.size() > 0) << path.toStdString();
    }
    for (const QString& path : kFolders) {
        QDir folder(app.filePath(svc::nativePath(path)));
        EXPECT_TRUE(folder.exists()) << path.toStdString();
        EXPECT_FALSE(folder.isEmpty()) << path.toStdString();
    }
}

// The menus' own tables, read as the program reads them: whatever a menu
// hands to the launcher is in the application folder.
TEST(LauncherPaths, EveryPathTheMenuTablesNameExists) {
    QDir app(qEnvironmentVariable("COURSEWARE_APP_DIR"));
    int checked = 0;
    for (const char* menu : {"BACCueil", "Bacfr"}) {
        const screens::ScreenData* data = screens::screenDataOf(menu);
        ASSERT_NE(data, nullptr) << menu;
        for (const QJsonValue& v : data->json["menu"]["clicks"].toArray()) {
            const QString path = v["open"].toString();
            if (path.isEmpty()) continue;
            QFileInfo info(app.filePath(svc::nativePath(path)));
            EXPECT_TRUE(info.exists() && (info.isDir() || info.size() > 0))
                << menu << ": " << path.toStdString();
            ++checked;
        }
    }
    // The Arabic menu opens its heredity presentation as a file besides its 20 paths.
    EXPECT_EQ(checked, 21 + 47);
}

} // namespace
