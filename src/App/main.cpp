// Corvale's entry point. The application shell (start-up sequence, window and tabs) is built on top of this.
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvale"));
    QApplication::setOrganizationName(QStringLiteral("Corvale"));
    return 0;
}
