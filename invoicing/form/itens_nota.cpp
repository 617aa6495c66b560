#include "invoicing/form/itens_nota.h"

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/texto/numeros.h"
#include "invoicing/form/campos_nota.h"

namespace {
// The product's columns an item copies under the same name.
constexpr const char* ColunasCopiadasItem[] = {"CodBar", "CodSer", "Vol",   "PesLiq", "PesBru",     "CodClaFis",
                                               "CodOriMer", "Ncm", "CodAnp", "CodEspSubTri"};

void CopiarCampoItem(TDataSet& itens, const QString& destino, const TField* origem) {
  TField* d = itens.FindField(destino);
  if (!d || !origem) return;
  d->SetValue(origem->Value());
}

// The typed value in the database's notation, every digit kept.
QString ValorExatoItem(const QString& texto) {
  return QString::number(ConverterReal(texto), 'f', 10);
}

void GravarValorItem(TDataSet& itens, const ItemDigitadoNota& item, LeituraValorItem leitura) {
  switch (leitura) {
    case LeituraValorItem::MoedaEstrangeira:
      itens.FieldByName(QStringLiteral("ValUniMoeEst"))->SetAsCurrency(ConverterMoeda(item.valor));
      break;
    case LeituraValorItem::Precisao:
      itens.FieldByName(QStringLiteral("ValVen"))->SetAsString(ValorExatoItem(item.valor));
      break;
    case LeituraValorItem::Moeda:
      itens.FieldByName(QStringLiteral("ValVen"))->SetAsCurrency(ConverterMoeda(item.valor));
      break;
  }
}

// The item's tax situation: the product's (its CSOSN under the simplified
// regime), unless the fiscal class has a rule for the note's CFOP.
void GravarSituacaoItem(TDataSet& itens, const TDataSet& produto, const NotaDoItem& nota, bool simples) {
  CopiarCampoItem(itens, QStringLiteral("CodTriIcm"),
                  produto.FindField(simples ? QStringLiteral("CodSitOpeSimNac") : QStringLiteral("CodTriIcm")));
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select codtriicm from triicmcf where codclafis = $1 and codcfo = $2 limit 1"),
                  {itens.FieldByName(QStringLiteral("CodClaFis"))->AsString(), nota.cfop});
  if (r.Linhas() > 0 && !r.Nulo(0, 0)) itens.FieldByName(QStringLiteral("CodTriIcm"))->SetAsInteger(InteiroEm(r, 0, 0));
}

void GravarObservacaoItem(TDataSet& itens, const TDataSet& produto, const QString& memo) {
  TField* obs = itens.FindField(QStringLiteral("obs"));
  if (!obs) return;
  if (const TField* p = produto.FindField(QStringLiteral("obs"))) obs->SetValue(p->Value());
  if (!memo.trimmed().isEmpty()) obs->SetAsString(obs->AsString() + u' ' + memo);
}
}  // namespace

LeituraValorItem LeituraPorFormato(const QString& formatoValor) {
  const int ponto = formatoValor.indexOf(u'.');
  const int casas = ponto < 0 ? 0 : ConverterInteiro(formatoValor.mid(ponto + 1, 1));
  return casas > 4 ? LeituraValorItem::Precisao : LeituraValorItem::Moeda;
}

bool PreencherItemNota(TDataSet& itens, const NotaDoItem& nota, const ItemDigitadoNota& item,
                       const OpcoesItemNota& opcoes) {
  Consulta produto;
  produto.SetConnection(Conexao);
  produto.SQL << QStringLiteral("select * from mercador where cod = :cod");
  produto.SetParam(QStringLiteral("cod"), item.codMer);
  produto.Open();
  if (produto.IsEmpty()) return false;
  itens.FieldByName(QStringLiteral("cNotFis"))->SetAsInteger(nota.c);
  itens.FieldByName(QStringLiteral("CodNotFis"))->SetAsInteger(nota.cod);
  if (nota.proTer == QLatin1String("T")) itens.FieldByName(QStringLiteral("CodCli"))->SetAsInteger(nota.codCli);
  itens.FieldByName(QStringLiteral("CodMer"))->SetAsInteger(item.codMer);
  if (const TField* descricao = produto.FindField(opcoes.colunaDescricao))
    GravarTextoNota(itens, "Mer", descricao->AsString().trimmed());
  const QString uni = produto.FieldByName(QStringLiteral("Uni"))->AsString().trimmed();
  itens.FieldByName(QStringLiteral("Uni"))->SetAsString(uni.isEmpty() ? QStringLiteral("UN") : uni);
  for (const char* coluna : ColunasCopiadasItem)
    CopiarCampoItem(itens, QLatin1String(coluna), produto.FindField(QLatin1String(coluna)));
  GravarObservacaoItem(itens, produto, item.observacao);
  CopiarCampoItem(itens, QStringLiteral("Cf"), produto.FindField(QStringLiteral("CodFis")));
  CopiarCampoItem(itens, QStringLiteral("ValCus"), produto.FindField(QStringLiteral("ValCusFis")));
  itens.FieldByName(QStringLiteral("Qua"))->SetAsCurrency(item.qua);
  GravarValorItem(itens, item, opcoes.leitura);
  GravarSituacaoItem(itens, produto, nota, opcoes.simplesNacional);
  return true;
}

void MoverTotaisNota(int c, int codItem, int sinal, const Decimal& impostos) {
  ExecutarMeu(QStringLiteral("update notfis n set valbru = coalesce(n.valbru, 0) + $3 * i.total, "
                             "valliq = coalesce(n.valliq, 0) + $3 * i.total + $4::numeric, "
                             "qua = coalesce(n.qua, 0) + $3 * i.qua "
                             "from (select round(coalesce(qua, 0) * coalesce(valven, 0), 2) as total, "
                             "coalesce(qua, 0) as qua from itenotfi where cod = $2) i where n.c = $1"),
              {c, codItem, sinal, impostos.TextoSimples()});
}

void GravarUltimaCompraFiscal(int codMer, const QString& valVen) {
  if (!ExisteColuna(QStringLiteral("mercador"), QStringLiteral("estfis")) ||
      !ExisteColuna(QStringLiteral("mercador"), QStringLiteral("valultcomfis")))
    return;
  ExecutarMeu(QStringLiteral("update mercador set valultcomfis = $2::numeric where cod = $1"), {codMer, valVen});
}
