#include "production/orders/transfers/transferencias.h"

#include <algorithm>

#include "business/bloqueio_parcelas.h"
#include "business/envio_producao.h"
#include "business/conflito_estacoes.h"
#include "business/estoque.h"
#include "business/estoque_itens.h"
#include "business/linha_etiqueta.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "sales/order/itementry/formato_item.h"

namespace {

const RecusaTransferencia kConcluidaAlterar{QStringLiteral("Não pode Alterar"),
                                           QStringLiteral("Não é possível alterar transf. concluídas")};
const RecusaTransferencia kPagaAlterar{QStringLiteral("Não pode Alterar"),
                                       QStringLiteral("Não é possível alterar transf. pagas")};
const RecusaTransferencia kPagaExcluir{QStringLiteral("Não pode Excluir"),
                                       QStringLiteral("Não é possível excluir transf. pagas")};
const RecusaTransferencia kConcluidaExcluir{QStringLiteral("Não pode Excluir"),
                                            QStringLiteral("Não é possível excluir transf. concluídas")};
const RecusaTransferencia kFinalAlterar{
    QStringLiteral("Não pode alterar"),
    QStringLiteral("Essa transferência é Final de Produção, não pode alterar o item, exclua e insira novamente")};
const RecusaSobBloqueio kItemSemDados{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};
const RecusaSobBloqueio kTransferenciaSumiu{QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos")};

EstadoTransferencia EstadoDaLinha(const ResultadoPg& r) {
  return {InteiroEm(r, 0, 0), InteiroEm(r, 0, 1) == 1, InteiroEm(r, 0, 2), InteiroEm(r, 0, 3), InteiroEm(r, 0, 4)};
}

const char* const kSqlEstado =
    "select coalesce(sta, 0), coalesce(pag, 0), coalesce(sitdes, 0), coalesce(codpedpro, 0), coalesce(codceldes, 0) "
    "from transfer where cod = $1";

// The transfer's state under its row lock; refuses the action as the form
// would have, now that the row cannot change.
EstadoTransferencia EstadoSobBloqueio(int codTra, AcaoTransferencia acao) {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(kSqlEstado) + QStringLiteral(" for update"), {codTra});
  if (r.Linhas() == 0) throw kTransferenciaSumiu;
  const EstadoTransferencia estado = EstadoDaLinha(r);
  if (const auto recusa = RecusaDaAcao(acao, estado)) throw RecusaSobBloqueio{recusa->titulo, recusa->texto};
  return estado;
}

// The cell's payment read under the paid transfers' locks.
std::optional<PagamentoCelula> PagamentoSobBloqueio(const EstadoTransferencia& e) {
  ExecutarMeu(QStringLiteral("select 1 from transfer where codpedpro = $1 and codcelori = $2 and pag = 1 for update"),
              {e.codPedPro, e.codCelDes});
  return PagamentoDaCelula(e.codPedPro, e.codCelDes);
}

// The item's product and quantity under its lock; refuses when it is not
// an item of the transfer.
std::pair<QString, Decimal> ItemSobBloqueio(int codTra, int codItem, const RecusaSobBloqueio& faltando) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codmer, coalesce(qua, 0) from itetra where cod = $1 and codtra = $2 for update"),
      {codItem, codTra});
  if (r.Linhas() == 0) throw faltando;
  return {TextoEm(r, 0, 0), DecimalEm(r, 0, 1)};
}

// One item gone, with its stock for a final-production transfer.
void DesfazerItem(int codTra, int codItem, const EstadoTransferencia& estado, const RecusaSobBloqueio& faltando) {
  const auto [codMer, qua] = ItemSobBloqueio(codTra, codItem, faltando);
  if (estado.sitDes == kSitFinal && !BaixarEstoqueItem(codMer, true, qua, true, true))
    throw RecusaSobBloqueio{QStringLiteral("Erro Desconhecido"),
                            QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|") + UltimaMensagemErro};
  ExecutarMeu(QStringLiteral("delete from itetra where cod = $1"), {codItem});
}

bool FalhaDesconhecida(const QString& titulo, const QString& texto, const std::exception& e) {
  ExibirMensagem(titulo, texto + TextoDaFalha(e), 1, 1);
  return false;
}

QVariant DataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

}  // namespace

QString TextoStatusTransferencia(std::optional<int> sta) {
  static const QStringList textos{QStringLiteral("Aberta"), QStringLiteral("Entregue"), QStringLiteral("Parcial"),
                                  QStringLiteral("Concluída")};
  return sta && *sta >= 0 && *sta < textos.size() ? textos[*sta] : QString();
}

QString TextoSituacaoDestino(std::optional<int> sitDes) {
  static const QStringList textos{QStringLiteral("Início Prod"), QStringLiteral("Produzindo"),
                                  QStringLiteral("Final Prod")};
  return sitDes && *sitDes >= 0 && *sitDes < textos.size() ? textos[*sitDes] : QString();
}

std::optional<EstadoTransferencia> LerEstadoTransferencia(int codTra) {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(kSqlEstado), {codTra});
  if (r.Linhas() == 0) return std::nullopt;
  return EstadoDaLinha(r);
}

std::optional<RecusaTransferencia> RecusaDaAcao(AcaoTransferencia acao, const EstadoTransferencia& e) {
  const bool concluida = e.sta == kStaConcluida;
  switch (acao) {
    case AcaoTransferencia::InserirItem:
    case AcaoTransferencia::ExcluirItem:
      if (concluida) return kConcluidaAlterar;
      if (e.pago) return kPagaAlterar;
      break;
    case AcaoTransferencia::AlterarItem:
      if (concluida) return kConcluidaAlterar;
      if (e.sitDes == kSitFinal) return kFinalAlterar;
      if (e.pago) return kPagaAlterar;
      break;
    case AcaoTransferencia::ExcluirTransferencia:
      if (e.pago) return kPagaExcluir;
      if (concluida) return kConcluidaExcluir;
      break;
    case AcaoTransferencia::EditarCabecalho:
      if (e.pago) return kPagaAlterar;
      break;
    case AcaoTransferencia::AlterarValores:
      if (concluida) return kConcluidaAlterar;
      break;
  }
  return std::nullopt;
}

std::optional<RecusaTransferencia> RecusaDaOrigem(std::optional<int> sitDes, bool temOrigem) {
  if (sitDes == kSitInicio && temOrigem)
    return RecusaTransferencia{QStringLiteral("Origem não pode ser preenchida"),
                               QStringLiteral("Quando se inicia uma produção não existe origem ainda, então deve-se "
                                              "deixar esse campo em branco")};
  return std::nullopt;
}

bool PodeExecutar(int codTra, AcaoTransferencia acao) {
  const auto estado = LerEstadoTransferencia(codTra);
  if (!estado) return false;
  if (const auto recusa = RecusaDaAcao(acao, *estado)) {
    ExibirMensagem(recusa->titulo, recusa->texto, 1, 1);
    return false;
  }
  return true;
}

std::optional<PagamentoCelula> PagamentoDaCelula(int codPedPro, int codCel) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select t.datpag, coalesce(t.codpag, 0), coalesce(c.cencus, '') from transfer t "
                     "left join cencus c on c.cod = $2 where t.codpedpro = $1 and t.codcelori = $2 and t.pag = 1 "
                     "order by t.cod limit 1"),
      {codPedPro, codCel});
  if (r.Linhas() == 0) return std::nullopt;
  return PagamentoCelula{QDate::fromString(TextoEm(r, 0, 0), Qt::ISODate), InteiroEm(r, 0, 1), codCel, TextoEm(r, 0, 2)};
}

namespace {
QString PartesPagamento(const PagamentoCelula& p) {
  return p.datPag.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", gerando a conta a pagar N° ") +
         QString::number(p.codPag) + QStringLiteral(", para o Centro de Custo ") + QString::number(p.codCel) +
         u'-' + p.cel + u'.';
}
}  // namespace

QString TextoPagamentoAlteracaoItem(const PagamentoCelula& p) {
  return QStringLiteral("A tela de alteração do produto será aberta, porém, não será possível alterar o valor, pois "
                        "já houve pagamento integral ou parcial dessa OP no dia ") +
         PartesPagamento(p);
}

QString TextoPagamentoValores(const PagamentoCelula& p) {
  return QStringLiteral("Não será possível alterar o valor, pois já houve pagamento integral ou parcial dessa OP no dia ") +
         PartesPagamento(p);
}

std::vector<int> ForaDoCorte(int codTra, const std::vector<int>& codMers) {
  const ResultadoPg t =
      ExecutarMeu(QStringLiteral("select coalesce(sitdes, 0), codpedpro from transfer where cod = $1"), {codTra});
  if (t.Linhas() == 0 || InteiroEm(t, 0, 0) == kSitInicio || t.Nulo(0, 1)) return {};
  // qTemQua: the products of the order's open start transfers.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct i.codmer from itetra i join transfer t on t.cod = i.codtra "
                     "where t.sitdes = 0 and t.sta = 0 and t.codpedpro = $1"),
      {InteiroEm(t, 0, 1)});
  std::vector<int> corte;
  for (int l = 0; l < r.Linhas(); ++l) corte.push_back(InteiroEm(r, l, 0));
  std::vector<int> fora;
  for (int c : codMers)
    if (std::find(corte.begin(), corte.end(), c) == corte.end()) fora.push_back(c);
  return fora;
}

int InserirItensTransferencia(int codTra, const std::vector<QuantidadeTransferencia>& itens, const Decimal& val,
                              const QString& descricao, const QString& lote) {
  QString codigos, quantidades;
  for (const QuantidadeTransferencia& i : itens) {
    codigos += QString::number(i.codMer) + u'\t';
    quantidades += i.qua.TextoSimples() + u'\t';
  }
  UltimaMensagemErro.clear();
  try {
    TransacaoGuarda t;
    EstadoSobBloqueio(codTra, AcaoTransferencia::InserirItem);
    const int ultimo = InserirItemMercadoria(QStringLiteral("Transfer"), codTra, true, codigos, quantidades,
                                             val.TextoSimples(), QString(), QString(), QString(), QString(), descricao,
                                             lote);
    if (!ultimo) throw RecusaSobBloqueio{QStringLiteral("Erro ao inserir item"), UltimaMensagemErro};
    t.Confirmar();
    return ultimo;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return 0;
  } catch (const std::exception& e) {
    return FalhaDesconhecida(QStringLiteral("Erro ao inserir item"), UltimaMensagemErro, e);
  }
}

bool AlterarItemTransferencia(int codTra, int codItem, const Decimal& qua, const QString& obs,
                              std::optional<Decimal> valor) {
  try {
    TransacaoGuarda t;
    const EstadoTransferencia e = EstadoSobBloqueio(codTra, AcaoTransferencia::AlterarItem);
    ItemSobBloqueio(codTra, codItem, kItemSemDados);
    if (valor && PagamentoSobBloqueio(e)) valor.reset();
    ExecutarMeu(QStringLiteral("update itetra set qua = $2, obs = $3, val = coalesce($4, val) where cod = $1"),
                {codItem, qua.TextoSimples(), obs, valor ? QVariant(valor->TextoSimples()) : QVariant()});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecida(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir"), e);
  }
}

bool ExcluirItemTransferencia(int codTra, int codItem) {
  try {
    TransacaoGuarda t;
    const EstadoTransferencia e = EstadoSobBloqueio(codTra, AcaoTransferencia::ExcluirItem);
    DesfazerItem(codTra, codItem, e, kItemSemDados);
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecida(QStringLiteral("Erro Desconhecido"),
                             QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), e);
  }
}

bool ExcluirTransferenciaProducao(int codTra) {
  try {
    TransacaoGuarda t;
    const EstadoTransferencia e = EstadoSobBloqueio(codTra, AcaoTransferencia::ExcluirTransferencia);
    const ResultadoPg itens = ExecutarMeu(QStringLiteral("select cod from itetra where codtra = $1 order by cod"), {codTra});
    if (e.sitDes == kSitFinal) BloquearEstoqueDoDocumento(QStringLiteral("itetra"), QStringLiteral("codtra"), codTra);
    const RecusaSobBloqueio faltando{QStringLiteral("Erro ao Excluir"), QStringLiteral("Item não encontrado")};
    for (int l = 0; l < itens.Linhas(); ++l) DesfazerItem(codTra, InteiroEm(itens, l, 0), e, faltando);
    ExecutarMeu(QStringLiteral("delete from transfer where cod = $1"), {codTra});
    t.Confirmar();
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecida(QStringLiteral("Erro Desconhecido"),
                             QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"), e);
  }
  RegistrarLogOperacao(QStringLiteral("TraPro"), QString::number(codTra), QStringLiteral("Exclusão"), QString(),
                       QString(), QString());
  return true;
}

std::optional<Decimal> LerValorUnitario(const QString& texto) {
  if (!VerificarNumero(texto)) return std::nullopt;
  return ConverterMoeda(texto);
}

bool AlterarValorTodosItens(int codTra, const Decimal& val) {
  try {
    TransacaoGuarda t;
    const EstadoTransferencia e = EstadoSobBloqueio(codTra, AcaoTransferencia::AlterarValores);
    if (const auto pago = PagamentoSobBloqueio(e))
      throw RecusaSobBloqueio{QStringLiteral("Atenção!"), TextoPagamentoValores(*pago), 4};
    ExecutarMeu(QStringLiteral("update itetra set val = $2 where codtra = $1"), {codTra, val.TextoSimples()});
    t.Confirmar();
    return true;
  } catch (const RecusaSobBloqueio& r) {
    return MostrarRecusaSobBloqueio(r);
  } catch (const std::exception& e) {
    return FalhaDesconhecida(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir"), e);
  }
}

void ConcluirOrdemProducao(int codPedPro) {
  ExecutarMeu(QStringLiteral("update transfer set sta = 3 where codpedpro = $1"), {codPedPro});
}

void EstornarConclusaoOrdem(int codPedPro) {
  ExecutarMeu(QStringLiteral("update transfer set sta = 0 where codpedpro = $1"), {codPedPro});
}

std::optional<int> PropostaNumeroOrdem() {
  const int maior = InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(max(codpedpro), 0) from transfer")), 0, 0);
  if (maior <= 0) return std::nullopt;
  return maior + 1;
}

int NumeroOrdemConfirmado(int numero, std::optional<int> proposto) {
  return proposto && numero == *proposto ? ConfirmarNumeroProducao(numero) : numero;
}

std::optional<DetalhesOrdem> LerDetalhesOrdem(int codPedPro) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select datpreter, coalesce(numpecpil, ''), coalesce(obs, '') from detordpro "
                     "where codpedpro = $1 order by cod limit 1"),
      {codPedPro});
  if (r.Linhas() == 0) return std::nullopt;
  return DetalhesOrdem{QDate::fromString(TextoEm(r, 0, 0), Qt::ISODate), TextoEm(r, 0, 1), TextoEm(r, 0, 2)};
}

void GravarDetalhesOrdem(int codPedPro, const DetalhesOrdem& d) {
  TransacaoGuarda t;
  // One details row per order, even when two workstations write at once.
  ExecutarMeu(QStringLiteral("select pg_advisory_xact_lock(hashtext('detordpro'), $1)"), {codPedPro});
  const QVariantList valores{codPedPro, DataOuNulo(d.datPreTer), d.numPecPil.left(20), d.obs.left(90)};
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update detordpro set datpreter = $2, numpecpil = $3, obs = $4 where codpedpro = $1 returning cod"),
      valores);
  if (r.Linhas() == 0)
    ExecutarMeu(QStringLiteral("insert into detordpro (codpedpro, datpreter, numpecpil, obs) values ($1, $2, $3, $4)"),
                valores);
  t.Confirmar();
}

QString CodigoEtiquetaProducao(int codMer, int codPedPro) {
  return QStringLiteral("%1%2").arg(codMer, 6, 10, QLatin1Char('0')).arg(codPedPro, 4, 10, QLatin1Char('0'));
}

QStringList LinhasEtiquetaTransferencia(int codTra) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(i.qua, 0), m.codbar, m.mer, m.uni, coalesce(m.valven, 0), m.codpad, "
                     "p.padmer, m.codtam, ma.mar, m.desfor, coalesce(t.codpedpro, 0) from itetra i "
                     "join transfer t on t.cod = i.codtra join mercador m on m.cod = i.codmer "
                     "left join padmer p on p.cod = m.codpad left join tamanho ta on ta.tam = m.codtam "
                     "left join marca ma on ma.cod = m.codmar where i.codtra = $1 "
                     "order by m.codbar, m.codpad, ta.ord, i.cod"),
      {codTra});
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    ValoresLinhaProduto v;
    v.cod = TextoEm(r, l, 0);
    v.quantidade = DecimalEm(r, l, 1).Truncar(0).TextoSimples();
    v.CodBar = TextoEm(r, l, 2);
    v.Mer = TextoEm(r, l, 3);
    v.Uni = TextoEm(r, l, 4);
    v.ValVen = FormatarValorItem(QStringLiteral("%n"), DecimalEm(r, l, 5));
    v.CodPad = TextoEm(r, l, 6);
    v.PadMer = TextoEm(r, l, 7);
    v.CodTam = TextoEm(r, l, 8);
    v.Mar = TextoEm(r, l, 9);
    v.DesFor = TextoEm(r, l, 10);
    v.CodPro = CodigoEtiquetaProducao(InteiroEm(r, l, 0), InteiroEm(r, l, 11));
    v.NumOrdPro = TextoEm(r, l, 11);
    linhas << MontarLinhaProduto(v);
  }
  return linhas;
}
