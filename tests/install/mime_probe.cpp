// Prints the MIME type that Qt's database gives each file named on the command line, one a
// line: the file managers of the desktop decide the same way which program opens a file.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase mimeTypes;
    QTextStream out(stdout);
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files) out << mimeTypes.mimeTypeForFile(file).name() << '\n';
    return 0;
}
