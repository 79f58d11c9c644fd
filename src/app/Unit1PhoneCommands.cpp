// The File menu's phone commands: each starts one transfer worker, which reports back to
// this window.
#include "GetDictionary.h"
#include "Unit1.h"

void TForm1::OpenfromPhone1Click() {
  SetStatusText(QStringLiteral("Connecting to Smartphone..."));
  // What arrives has no file name, so a later Save asks for one.
  OpenDialog1.FileName.clear();
  TransferToPhone = false;
  (new TGetDictionary(*this, TransferToPhone))->start();
}

void TForm1::SaveonPhone1Click() {
  const QString fileName = OpenDialog1.FileName;
  if (!CalcFileChecksum()) {
    SetStatusText(QStringLiteral("Saving cancelled, checksum error"));
    return;
  }
  PadFile(TGetDictionary::TemporaryPath());
  // The temporary file is not the dictionary's name; the dictionary is still unsaved.
  OpenDialog1.FileName = fileName;
  MarkUnsaved();
  SetStatusText(QStringLiteral("Connecting to Smartphone..."));
  TransferToPhone = true;
  (new TGetDictionary(*this, TransferToPhone))->start();
}
