// Rings the simulated telephone line of a running program: zezodered-ring <number>.
#include <QCoreApplication>
#include <cstdio>

#include "PhoneBoxUnit.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 || args[1].trimmed().isEmpty()) {
        std::fprintf(stderr, "usage: zezodered-ring <number>\n");
        return 2;
    }
    if (!SendCallerNumber(args[1])) {
        std::fprintf(stderr, "no caller-ID box is open in a running program\n");
        return 1;
    }
    return 0;
}
