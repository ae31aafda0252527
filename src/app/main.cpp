/*
 * Constructs the application object first, then hands over to RunProgram, whose result becomes the
 * exit code.
 */
#include "ApplicationUnit.h"
#include "ProgramUnit.h"

int main(int argc, char** argv) {
    TVclApplication app(argc, argv);
    return RunProgram();
}
