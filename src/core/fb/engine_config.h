#pragma once

#include <QString>

namespace fb {

// The embedded engine, as Debian configures it, lets only one process open a database
// file at a time: a second program on the same demo database (zelvan61 and zelstock,
// or zelbase testing the connection) is refused. In the engine's Classic mode the
// processes share the file through the lock table under /tmp/firebird. Every program of
// the system, and every test, must run the engine in that same mode: a process of the
// other mode on the same file is refused as well.
//
// The mode is set in a private copy of the client's configuration folder, named by the
// FIREBIRD environment variable before the client library reads its configuration. The
// system's own files stay untouched.

// Makes sure a private configuration folder made from `systemRoot` (the client's folder
// with firebird.conf, databases.conf, plugins.conf and intl/libfbintl.so) exists under
// `cacheFolder`, and returns its path. The folder's name carries a fingerprint of the
// system's files, so an upgraded Firebird gets a fresh copy. Safe when several
// processes create it at once: each builds under a temporary name and renames it into
// place. Returns an empty string when the folder cannot be made.
QString prepareSharedEngineConfig(const QString& systemRoot, const QString& cacheFolder);

// Points FIREBIRD at the private folder unless the environment already names a root.
// Called once, before the first use of the client library.
void useSharedEngineConfig();

}  // namespace fb
