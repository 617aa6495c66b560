#include "sales/documents/imagem_cabecalho.h"

#include <utility>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"

void ImagemCabecalho::Guardar(const TDataSet& cabecalho) {
  campos_.clear();
  for (const auto& f : cabecalho.Fields()) campos_.insert(f->FieldName(), f->AsString());
}

void ImagemCabecalho::Registrar(const TDataSet& cabecalho, const QString& tabela, const QString& nota) {
  if (campos_.isEmpty()) return;
  const QMap<QString, QString> antes = std::exchange(campos_, {});
  const QString cod = cabecalho.FieldByName(QStringLiteral("Cod"))->AsString();
  for (const auto& f : cabecalho.Fields()) {
    if (f->FieldName().compare(QLatin1String("Cod"), Qt::CaseInsensitive) == 0) continue;
    const auto anterior = antes.constFind(f->FieldName());
    if (anterior == antes.constEnd() || *anterior == f->AsString()) continue;
    RegistrarLogOperacao(tabela, cod, QStringLiteral("Alteração"), f->FieldName(), QString(), nota + *anterior);
  }
}
