// Builds the database every database test starts from: the full schema, made once per
// build, with forced writes off so that the tests' commits do not wait for the disk.
// Each test then works on its own copy (see TempDatabase).
#include <QFile>
#include <QString>
#include <iostream>

#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/handles.h"
#include "core/schema/create_database.h"

namespace {

void turnForcedWritesOff(const QString& path) {
    fb::call([&](Firebird::ThrowStatusWrapper& status) {
        const fb::Disposed<Firebird::IXpbBuilder> dpb(
            fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&status, isc_dpb_user_name, fb::kUser);
        dpb->insertString(&status, isc_dpb_password, fb::kPassword);
        dpb->insertInt(&status, isc_dpb_force_write, 0);
        const QByteArray file = path.toUtf8();
        Firebird::IAttachment* attachment = fb::provider()->attachDatabase(
            &status, file.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        attachment->detach(&status);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_template_database PATH\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    try {
        fb::Connection connection;
        zel::schema::createDatabase(connection, path);
        connection.detach();
        turnForcedWritesOff(path);
    } catch (const fb::Error& error) {
        std::cerr << error.what() << '\n';
        QFile::remove(path);
        return 1;
    }
    return 0;
}
