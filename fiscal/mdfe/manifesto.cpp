#include "fiscal/mdfe/manifesto.h"

#include "business/chave_acesso.h"
#include "foundation/db/conexao.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/erros.h"
#include "business/sql_meu.h"

namespace {
QVariant PrimeiroValorMdf(const QString& sql, const QVariantList& valores) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << sql;
  for (int i = 0; i < valores.size(); ++i) q.SetParam(QStringLiteral("p%1").arg(i), valores[i]);
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields().front()->Value();
}

void ExcluirFilhosMdf(const char* tabela, const char* vinculo, int codigo, void (*excluir)(int)) {
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod from %1 where %2 = :p order by cod")
               .arg(QLatin1String(tabela), QLatin1String(vinculo));
  q.SetParam(QStringLiteral("p"), codigo);
  q.Open();
  std::vector<int> codigos;
  for (q.First(); !q.Eof(); q.Next()) codigos.push_back(q.Fields().front()->AsInteger());
  for (int c : codigos) excluir(c);
}

void ApagarLinhasMdf(const char* tabela, const char* campo, int codigo) {
  Conexao->ExecSQL(QStringLiteral("delete from %1 where %2 = $1").arg(QLatin1String(tabela), QLatin1String(campo)),
                   {codigo});
}
}  // namespace

QString TextoSituacaoMdf(int situacao) {
  static const char* const textos[] = {"Em Digitação", "Favor re-enviar", "Falha na Validação", "Autorizado o Uso",
                                       "Inutilizado",  "Cancelado",       "Denegado",           "Encerrado"};
  if (situacao >= 0 && situacao < 8) return QString::fromUtf8(textos[situacao]);
  return QString::number(situacao);
}

int ProximoNumeroMdf(const QString& serie, const QString& modelo) {
  const QVariant ultimo = PrimeiroValorMdf(
      QStringLiteral("select max(num) from mandocfis where ser = :p0 and mod = :p1"), {serie, modelo});
  int numero = ultimo.isNull() ? 1 : ultimo.toInt() + 1;
  while (PrimeiroValorMdf(QStringLiteral("select 1 from mandocfis where ser = :p0 and mod = :p1 and num = :p2"),
                          {serie, modelo, numero})
             .isValid())
    ++numero;
  return numero;
}

BloqueioNumeracaoMdf::BloqueioNumeracaoMdf(const QString& serie) : serie_(serie) {
  Conexao->ExecSQL(QStringLiteral("select pg_advisory_lock(hashtext('mandocfis.' || $1::text))"), {serie_});
}

BloqueioNumeracaoMdf::~BloqueioNumeracaoMdf() {
  try {
    Conexao->ExecSQL(QStringLiteral("select pg_advisory_unlock(hashtext('mandocfis.' || $1::text))"), {serie_});
  } catch (const std::exception&) {
    // A connection gone takes its locks with it.
  }
}

QString ChaveExibidaMdf(const QString& uf, const QDate& emissao, const QString& cnpj, const QString& serie,
                        int numero) {
  const int numSerie = serie.trimmed().isEmpty() ? 1 : serie.trimmed().toInt();
  QString chave;
  if (!MontarChaveAcessoMDFe(chave, CodigoUFIBGE(uf), numero, 58, numSerie, numero, 1, emissao, cnpj)) return {};
  return chave;
}

void ExcluirUnidadeCargaMdf(int codUniCar) {
  ApagarLinhasMdf("LacUniCarUniTraDocFisMDF", "CodUniCarUniTraDocFisMDF", codUniCar);
  ApagarLinhasMdf("UniCarUniTraDocFisMDF", "Cod", codUniCar);
}

void ExcluirUnidadeTransporteMdf(int codUniTra) {
  ApagarLinhasMdf("LacUniTraDocFisMDF", "CodUniTraDocFisMDF", codUniTra);
  ExcluirFilhosMdf("UniCarUniTraDocFisMDF", "CodUniTraDocFisMDF", codUniTra, &ExcluirUnidadeCargaMdf);
  ApagarLinhasMdf("UniTraDocFisMDF", "Cod", codUniTra);
}

void ExcluirDocumentoMdf(int codDocFisMDF) {
  ExcluirFilhosMdf("UniTraDocFisMDF", "CodDocFisMDF", codDocFisMDF, &ExcluirUnidadeTransporteMdf);
  ApagarLinhasMdf("DocFisMDF", "Cod", codDocFisMDF);
}

void ExcluirMunicipioMdf(int codMunDesMDF) {
  ExcluirFilhosMdf("DocFisMDF", "CodMunDesMDF", codMunDesMDF, &ExcluirDocumentoMdf);
  ApagarLinhasMdf("MunDesMDF", "Cod", codMunDesMDF);
}

QString TextoManifestoFinalizado() {
  return QStringLiteral(
      "Esse Manifesto de Documentos Fiscais está Autorizado, Cancelado ou Encerrado na Receita Estadual, sendo "
      "assim, não é possível realizar qualquer alteração.");
}

namespace {
struct ManifestoBloqueado {
  bool existe = false;
  int situacao = 0;
  int impresso = 0;
};

ManifestoBloqueado BloquearManifesto(int codManDocFis) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(sitmdf, 0), coalesce(imp, 0) from mandocfis where cod = $1 for update"),
      {codManDocFis});
  if (r.Linhas() == 0) return {};
  return {true, InteiroEm(r, 0, 0), InteiroEm(r, 0, 1)};
}
}  // namespace

QString RecusaListaManifestoBloqueado(int codManDocFis) {
  const ManifestoBloqueado m = BloquearManifesto(codManDocFis);
  if (!m.existe || m.situacao == 3 || m.situacao == 5 || m.situacao == 7) return TextoManifestoFinalizado();
  return {};
}

void ExcluirManifesto(int codManDocFis) {
  TransacaoGuarda transacao;
  // The window decided on the manifest as it read it; the deletion decides
  // again on the row locked now.
  const ManifestoBloqueado m = BloquearManifesto(codManDocFis);
  if (m.situacao == 1)
    throw tMeuErro(QStringLiteral(
        "Manifesto de Documentos Fiscais em processo, favor enviar novamente para verificar seu status."));
  if (m.situacao == 3)
    throw tMeuErro(QStringLiteral("Esse Manifesto de Documentos Fiscais está autorizado na Receita Estadual, sendo "
                                  "assim, não é possível excluí-lo. Caso ele esteja incorreto, você pode cancelá-lo."));
  if (m.impresso == 1) throw tMeuErro(QStringLiteral("Manifesto de Documentos Fiscais já foi Impresso."));
  if (m.situacao == 5) throw tMeuErro(QStringLiteral("Manifesto de Documentos Fiscais está Cancelado."));
  for (const char* tabela : {"LocCarMDF", "UniFedPerMDF", "ConMDF", "ValPedMDF"})
    ApagarLinhasMdf(tabela, "CodManDocFis", codManDocFis);
  ExcluirFilhosMdf("MunDesMDF", "CodManDocFis", codManDocFis, &ExcluirMunicipioMdf);
  ApagarLinhasMdf("ManDocFis", "Cod", codManDocFis);
  transacao.Confirmar();
}
