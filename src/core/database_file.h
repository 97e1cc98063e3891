#pragma once

#include <sys/types.h>
#include <QString>
#include <optional>

namespace zel {

// The file of a database that the embedded engine opened by its path. The engine keeps
// working on the file it opened even when that file is deleted or replaced: every
// later change would go into a file nobody can open again. The guard remembers which
// file the path named at attach and tells when it names another one or none.
class DatabaseFileGuard {
  public:
    // Remembers the file behind a local connection string; a server's database
    // ("host:path") or a name that is not a file is not watched.
    void watch(const QString& connectionString);
    void forget() { watched_.reset(); }

    // Throws fb::Error with a Russian message when the watched file is gone or replaced.
    void check() const;

  private:
    struct Identity {
        QString path;
        dev_t device;
        ino_t inode;
    };
    static std::optional<Identity> identify(const QString& path);

    std::optional<Identity> watched_;
};

}  // namespace zel
