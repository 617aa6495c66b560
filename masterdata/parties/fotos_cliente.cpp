#include "masterdata/parties/fotos_cliente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"

namespace {
bool ClienteTemCampoFoto() {
  return ExecutarMeu(QStringLiteral("select 1 from information_schema.columns where table_name = 'cliente' and "
                                    "column_name = 'temfot' and table_schema = current_schema()"))
             .Linhas() > 0;
}
}  // namespace

QString ArquivoFotoCliente(int cod) {
  return QDir(PastaImagens).filePath(QStringLiteral("cliente_%1.jpg").arg(cod));
}

ResultadoFoto SubstituirFotoCliente(int cod, const QString& origem) {
  if (QFileInfo(origem).suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) != 0)
    return ResultadoFoto::ExtensaoInvalida;
  const QString destino = ArquivoFotoCliente(cod);
  QDir().mkpath(QFileInfo(destino).absolutePath());
  // The old photo stays until the new one is in place.
  const QString temporario = destino + QStringLiteral(".novo");
  QFile::remove(temporario);
  if (!QFile::copy(origem, temporario)) return ResultadoFoto::Falhou;
  QFile::remove(destino);
  if (!QFile::rename(temporario, destino)) return ResultadoFoto::Falhou;
  MarcarFotoCliente(cod, true);
  return ResultadoFoto::Copiada;
}

void MarcarFotoCliente(int cod, bool temFoto) {
  if (!ClienteTemCampoFoto()) return;
  ExecutarMeu(QStringLiteral("update cliente set temfot = $1 where cod = $2"), {temFoto, cod});
}

int AtualizarMarcasFoto() {
  if (!ClienteTemCampoFoto()) return 0;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, coalesce(temfot, false) from cliente order by cod"));
  TransacaoGuarda t;
  int mudados = 0;
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    const bool existe = QFile::exists(ArquivoFotoCliente(cod));
    if (existe == (TextoEm(r, i, 1) == QLatin1String("t"))) continue;
    ExecutarMeu(QStringLiteral("update cliente set temfot = $1 where cod = $2"), {existe, cod});
    ++mudados;
  }
  t.Confirmar();
  return mudados;
}
