// Creates the initial user table of the application folder, with its
// administrator row, only when the file is absent: a table that exists is
// never touched.
//   make_database PATH
#include "users/user_store.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_database PATH\n");
        return 2;
    }
    QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path)) return 0;
    QString reason;
    if (!users::UserStore::create(path, &reason)) {
        std::fprintf(stderr, "make_database: %s: %s\n", qPrintable(path), qPrintable(reason));
        return 1;
    }
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
