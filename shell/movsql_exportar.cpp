#include "shell/movsql_exportar.h"

#include <QSaveFile>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/erros.h"

namespace {
QByteArray LinhaExportada(const TDataSet& ds, const std::function<QString(const TField&)>& texto) {
  QString linha;
  for (const auto& f : ds.Fields()) linha += texto(*f) + QLatin1Char('\t');
  return (linha + QStringLiteral("\r\n")).toUtf8();
}

[[noreturn]] void ErroExportacao(const QSaveFile& f) {
  throw EArquivo(QStringLiteral("Erro de entrada/saída no arquivo ") + f.fileName() + QStringLiteral(": ") +
                     f.errorString(),
                 f.fileName());
}
}  // namespace

void ExportarComTabulacoes(TDataSet& ds, const QString& arquivo) {
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) ErroExportacao(f);
  f.write(LinhaExportada(ds, [](const TField& c) { return c.DisplayLabel.isEmpty() ? c.FieldName() : c.DisplayLabel; }));
  const int atual = ds.RecNo();
  ds.DisableControls();
  try {
    for (ds.First(); !ds.Eof(); ds.Next()) f.write(LinhaExportada(ds, [](const TField& c) { return c.DisplayText(); }));
    if (atual > 0) ds.SetRecNo(atual);
  } catch (...) {
    ds.EnableControls();
    throw;
  }
  ds.EnableControls();
  if (!f.commit()) ErroExportacao(f);
}
