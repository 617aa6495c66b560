#include "business/intercambio_tabelas.h"

#include <QRegularExpression>

#include "business/sql_meu.h"
#include "foundation/db/catalogo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"

const QStringList& TabelasCaixaIntercambio() {
  static const QStringList t = {
      "PedSai", "ItePedSa", "DesIPS", "Receber", "ParRec", "ChRec", "ChxRec", "PedEnt", "ItePedEn", "DevCom", "IteDevCo",
      "Pagar", "ParPag", "ChEmi", "ChxPag", "LanCc", "ParPed", "VenCon", "IteVenCo", "TroDev", "IteTroDe", "ReqMat",
      "IteReqMa"};
  return t;
}

const QStringList& TabelasCadastrosIntercambio() {
  static const QStringList t = {"Forneced", "Cliente", "PlaVei", "TipOpe", "Tipvei",
                                "Tipesp",   "SubEmp",  "mercador", "CenCus", "Trecho"};
  return t;
}

const QStringList& TabelasMovimentosIntercambio() {
  static const QStringList t = {"PedEnt", "ItePedEn", "ReqMat", "IteReqMa"};
  return t;
}

namespace {
// The product table file's tables.
const QStringList& TabelasProdutosIntercambio() {
  static const QStringList t = {"IteAceMer", "AceMer", "MerAce", "ComMer", "Mercador", "SecMer", "SubSecMer", "Marca",
                                "PadMer", "Tamanho", "genmer", "estmer", "tabpre", "itetabpr", "vendedor"};
  return t;
}
}  // namespace

bool TabelaEstoqueFilial(const QString& tabela) {
  static const QRegularExpression padrao(QStringLiteral("^estoque[0-9]{1,9}$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return padrao.match(tabela).hasMatch();
}

bool TabelaIntercambioAceita(const QString& tabela) {
  if (TabelaEstoqueFilial(tabela)) return true;
  const QString nome = tabela.trimmed();
  if (nome.compare(QStringLiteral("guia"), Qt::CaseInsensitive) == 0) return true;
  for (const QStringList* lista : {&TabelasCaixaIntercambio(), &TabelasCadastrosIntercambio(),
                                   &TabelasMovimentosIntercambio(), &TabelasProdutosIntercambio()})
    if (lista->contains(nome, Qt::CaseInsensitive)) return true;
  return false;
}

QString NomeEstoqueFilial(int categoria) { return QStringLiteral("Estoque") + QString::number(categoria); }

void CriarEstoqueFilial(const QString& tabela) {
  if (!TabelaEstoqueFilial(tabela))
    throw tMeuErro(QStringLiteral("Tabela de estoque inválida: ") + tabela);
  if (LerTabela(*Conexao, NomeSimples(tabela))) return;
  ExecutarMeu(QStringLiteral("create table %1 (codmer integer, estest numeric, primary key (codmer))")
                  .arg(Identificador(tabela)));
}
