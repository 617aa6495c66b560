// The fuel codes of the petroleum agency (AgeNacPet, \CodAnp.txt).
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QString>

#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/download.h"
#include "foundation/texto/separar.h"
#include "shell/carga_arquivo.h"
#include "shell/tabelas_referencia.h"

namespace {
const QString ArquivoAnp = QStringLiteral("\\CodAnp.txt");

QSet<qint64> CodigosAnpGravados() {
  QSet<qint64> codigos;
  const ResultadoPg r = ExecutarPg(*Conexao, QStringLiteral("select cod from agenacpet where cod is not null"));
  for (int i = 0; i < r.Linhas(); ++i) codigos.insert(r.Texto(i, 0).toLongLong());
  return codigos;
}

class CargaAnp {
public:
  CargaAnp()
      : codigos_(CodigosAnpGravados()),
        tamanhoDes_(TamanhoColunaCarga(QStringLiteral("agenacpet"), QStringLiteral("des"))) {}

  void Importar(QString linha) {
    QString codigo, descricao;
    SepararTexto(linha, {&codigo, &descricao}, QStringLiteral(";"));
    StatusCarga(QStringLiteral("Importanto Anp: ") + codigo);
    QCoreApplication::processEvents();
    codigo = codigo.trimmed();
    if (codigo.isEmpty()) {
      AvisarLinhaCarga(QStringLiteral("Erro na importação dos códigos da ANP"),
                       QStringLiteral("O código da ANP não foi informado no arquivo."));
      return;
    }
    bool numero = false;
    const qint64 cod = codigo.toLongLong(&numero);
    if (numero && codigos_.contains(cod)) return;
    descricao = descricao.trimmed();
    if (tamanhoDes_ > 0) descricao = descricao.left(tamanhoDes_);
    // A code the server refuses (not a number) is skipped like a row that
    // cannot be posted.
    if (GravarLinhaCarga(QStringLiteral("insert into agenacpet (cod, des, ativo) values ($1, $2, 1)"),
                         {codigo, descricao}))
      codigos_.insert(cod);
  }

private:
  QSet<qint64> codigos_;
  int tamanhoDes_;
};
}  // namespace

void ImportarCodigosAnp() {
  if (!QFile::exists(ResolverCaminho(ArquivoAnp))) {
    LimparCacheInternet();
    BaixarArquivoCarga(QStringLiteral("CodAnp.txt"));
  }
  if (!QFile::exists(ResolverCaminho(ArquivoAnp))) return;
  CargaAnp carga;
  for (const QString& linha : LinhasArquivoCarga(ArquivoAnp)) carga.Importar(linha);
}
