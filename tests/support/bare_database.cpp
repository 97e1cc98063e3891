/*
 * Creates a new database file through the Firebird provider, with a parameter block carrying the
 * user, the password, the UTF-8 file name flag and the SQL dialect, and detaches right after.
 */
#include "support/bare_database.h"

#include "core/fb/client.h"
#include "core/fb/connection.h"
#include "core/fb/handles.h"

namespace zel::testing {

void createBareDatabase(const QString& path, int sqlDialect) {
    const QByteArray name = path.toUtf8();
    // fb::call hands in the throwing status wrapper, so any Firebird error in the steps below,
    // such as a file that already exists, leaves this function as an exception.
    fb::call([&](Firebird::ThrowStatusWrapper& status) {
        const fb::Disposed<Firebird::IXpbBuilder> dpb(
            fb::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&status, isc_dpb_user_name, fb::kUser);
        dpb->insertString(&status, isc_dpb_password, fb::kPassword);
        // The UTF-8 file name tag matches the name, which was converted with toUtf8 above.
        dpb->insertTag(&status, isc_dpb_utf8_filename);
        dpb->insertInt(&status, isc_dpb_sql_dialect, sqlDialect);
        Firebird::IAttachment* attachment = fb::provider()->createDatabase(
            &status, name.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        attachment->detach(&status);
    });
}

}  // namespace zel::testing
