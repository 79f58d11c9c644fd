#include <QApplication>

#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillix"));
  TForm1 form;
  form.show();
  return QApplication::exec();
}
