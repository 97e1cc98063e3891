// A small program on one database for tests that need a second process: attaches to the
// database named by its argument, answers "ready", then runs one command a line from
// standard input and answers one line each ("ok", "ok VALUE" or "error TEXT").
//   start | commit | rollback | exec SQL | value SQL (first column of a singleton select)
#include <iostream>
#include <string>

#include "core/fb/connection.h"
#include "core/fb/error.h"
#include "core/fb/statement.h"
#include "core/fb/transaction.h"

namespace {

std::string run(fb::Transaction& transaction, const QString& line) {
    const QString command = line.section(u' ', 0, 0);
    const QString sql = line.section(u' ', 1);
    if (command == "start") {
        transaction.start();
    } else if (command == "commit") {
        transaction.commit();
    } else if (command == "rollback") {
        transaction.rollback();
    } else if (command == "exec") {
        fb::Statement(transaction, sql).execute();
    } else if (command == "value") {
        fb::Statement select(transaction, sql);
        select.execute();
        return "ok " + select.value(0).toString().toStdString();
    } else {
        return "error unknown command";
    }
    return "ok";
}

std::string oneLine(const fb::Error& error) {
    return "error " + error.text().replace(u'\n', QStringLiteral(" / ")).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: sql_driver DATABASE\n";
        return 2;
    }
    fb::Connection connection;
    try {
        connection.attach(QString::fromLocal8Bit(argv[1]));
    } catch (const fb::Error& error) {
        std::cout << oneLine(error) << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    fb::Transaction transaction(connection);
    std::string line;
    while (std::getline(std::cin, line)) {
        try {
            std::cout << run(transaction, QString::fromStdString(line)) << std::endl;
        } catch (const fb::Error& error) {
            std::cout << oneLine(error) << std::endl;
        }
    }
    return 0;
}
