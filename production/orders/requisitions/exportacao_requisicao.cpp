#include "production/orders/requisitions/exportacao_requisicao.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <libpq-fe.h>

#include "business/bloqueio_parcelas.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/intercambio_importa.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/transferencia_requisicao.h"
#include "business/valor_campo.h"
#include "foundation/db/resultado.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/ini/cp1252.h"
#include "foundation/ini/formato_ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"

namespace {

// Every row of the query as a line of the name, the columns as the database names them.
QStringList LinhasDaConsultaExp(const QString& nome, const QString& sql, const QVariantList& valores = {}) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    ParesTransferencia pares;
    for (int c = 0; c < r.Colunas(); ++c) pares.append({QString::fromUtf8(PQfname(r.get(), c)), TextoValorCampo(r, l, c)});
    linhas << EscreverLinhaTransferencia(nome, pares);
  }
  return linhas;
}

// The file's old lines (unless limpar) and the new ones, written whole.
void AcrescentarArquivoExp(const QString& caminho, const QStringList& linhas, bool limpar) {
  QByteArray bytes;
  QFile antigo(caminho);
  if (!limpar && antigo.open(QIODevice::ReadOnly)) bytes = antigo.readAll();
  for (const QString& l : linhas) bytes += Cp1252::CodificarSubstituindo(l) + "\r\n";
  GravarArquivoIni(caminho, bytes);
}

// An imported item's values are stored as the file wrote them.
QVariant ValorDoArquivoExp(const QString& texto) {
  const std::optional<Decimal> v = LerValorCampo(texto);
  return v ? QVariant::fromValue(*v) : QVariant();
}

}  // namespace

QStringList LinhasRequisicaoExportada(int codReqMat) {
  return LinhasDaConsultaExp(QStringLiteral("transferenciafabricaloja"),
                             QStringLiteral("select cod, codreqmat, codmer, qua, val, codplacon, coditeresmer "
                                            "from itereqma where codreqmat = $1 order by cod"),
                             {codReqMat});
}

QStringList LinhasTabelaExportada() {
  return LinhasDaConsultaExp(QStringLiteral("mercador"),
                             QStringLiteral("select cod,codbar,mer,uni,codpad,codtam,gra,codsecmer,ativo,ValVen,PorCom,"
                                            "CodOriMer,CodTriIcm,Ncm from Mercador order by cod")) +
         LinhasDaConsultaExp(QStringLiteral("secmer"), QStringLiteral("select distinct secmer.* from secmer order by 1"));
}

bool ExportarRequisicao(int codReqMat, const QString& pasta, bool limparRequisicao, bool limparTabela) {
  const QDir dir(pasta);
  try {
    AcrescentarArquivoExp(dir.filePath(QStringLiteral("Requisicao.txt")), LinhasRequisicaoExportada(codReqMat),
                          limparRequisicao);
    AcrescentarArquivoExp(dir.filePath(QStringLiteral("tabela.txt")), LinhasTabelaExportada(), limparTabela);
    return true;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao exportar"), TextoDaFalha(e), 1, 1);
    return false;
  }
}

int ImportarRequisicaoTxt(const QString& pasta) {
  const QString caminho = QDir(pasta).filePath(QStringLiteral("Requisicao.txt"));
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    ExibirMensagem(QStringLiteral("Erro ao importar"), QStringLiteral("Não foi possível abrir o arquivo ") + caminho, 1, 1);
    return 0;
  }
  const QList<LinhaTransferenciaCompra> linhas = LerTransferenciaCompra(Cp1252::Decodificar(arquivo.readAll()));
  arquivo.close();
  int nova = 0;
  try {
    TransacaoGuarda t;
    nova = InteiroEm(ExecutarMeu(QStringLiteral("insert into reqmat (dat, entsai, pen, codcat) values ($1, 'E', 1, $2) "
                                                "returning cod"),
                                 {Relogio::Agora().date(), CategoriaAtual != 0 ? QVariant(CategoriaAtual) : QVariant()}),
                     0, 0);
    QList<int> produtos;
    for (const LinhaTransferenciaCompra& l : linhas) produtos << l.codMer.trimmed().toInt();
    BloquearLinhasEstoque(produtos);
    for (const LinhaTransferenciaCompra& l : linhas) {
      if (!BaixarEstoqueItem(l.codMer, false, l.qua, true, true)) RecusarFalhaEstoqueItem();
      ExecutarMeu(QStringLiteral("insert into itereqma (codreqmat, codmer, qua, val) values ($1, $2::integer, $3, $4)"),
                  {nova, l.codMer, ValorDoArquivoExp(l.quaTexto), ValorDoArquivoExp(l.valTexto)});
    }
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return 0;
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + TextoDaFalha(e), 1, 1);
    return 0;
  }
  GuardarGeracaoImportada(caminho);
  return nova;
}
